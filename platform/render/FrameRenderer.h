#pragma once
// Draws a world (cameras, sprites, drawables, canvases) through an SDL_Renderer. Internal to the
// media layer: the presenter owns one, captures borrow it.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/capture/Capture.h"
#include "platform/core/Presenter.h"
#include "platform/render/Drawable.h"
#include "platform/render/Rect.h"
#include "platform/render/TextureCache.h"

namespace ts {

class World;
class Camera;
class Canvas;
class SpriteRenderer;
class RenderTexture;
class Text;
class Image;
class RenderBatch;
struct SpriteQuad;
class Material;
struct ImageAsset;

class FrameRenderer {
public:
    // Draws into `renderer`'s default target or into a canvas texture of the logical screen size.
    FrameRenderer(SDL_Renderer* renderer, bool useCanvasTexture);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache& textures() { return *textures_; }

    // Draws the whole frame (cameras without a target texture, then screen canvases) into the
    // frame target. Cameras with a target texture draw into it first.
    void DrawFrame(World& world);
    // The same into the window (the renderer's logical size letterboxes it): no extra copy of
    // the frame, and no more pixels filled than the window has.
    void DrawFrameToWindow(World& world);
    // The frame target (the canvas texture once a frame was drawn into it, or nullptr when
    // drawing straight to the renderer).
    SDL_Texture* frameTexture() const { return canvas_; }
    // Reads the frame target's pixels.
    CapturedImage ReadFrame(std::string* error);
    // Draws one camera (world and world canvases) into its target texture now.
    bool DrawCameraToTexture(World& world, Camera& camera, RenderTexture& target, std::string* error);
    CapturedImage ReadTexture(RenderTexture& target, std::string* error);
    // Draws every camera that has a target texture (used headless at the end of a tick).
    void DrawTargetCameras(World& world);

    // Draw-call and sprite counts of the last DrawFrame (benchmarks, tests).
    struct Stats {
        int drawCalls = 0;
        int sprites = 0;
        int vertices = 0;
    };
    const Stats& stats() const { return stats_; }
    // Where the last DrawFrameToWindow spent its time (the present is the presenter's to add).
    const FrameTimings& timings() const { return timings_; }

    static FrameRenderer* Live();  // the one that currently exists, or nullptr
    // Text on screen canvases (the HUD, the panels) is drawn this much larger, as far as each
    // label's box allows (never smaller than authored); 1 draws it as authored.
    static void SetScreenTextScale(float scale);
    static float ScreenTextScale();

private:
    struct Item {
        int layer;
        int order;
        float z;
        uint64_t seq;
        int kind;  // 0 sprite, 1 drawable, 2 world canvas
        void* ptr;
    };
    void DrawInto(World& world, SDL_Texture* target);
    void DrawCamera(Camera& camera, int w, int h);
    void DrawScreenCanvases();
    void DrawCanvas(Canvas& canvas, const Affine2& canvasToPixels, float pixelsPerCanvasUnit);
    void DrawSprite(SpriteRenderer& r);
    void DrawImage(const Affine2& toCanvas, const Rect& rect, Image& img, float alpha, float unitPx);
    void DrawText(const Affine2& toCanvas, const Rect& rect, Text& text, float alpha, float unitPx);
    // The largest pixel size up to the scaled one at which the text stays inside its box.
    int FittedPixelSize(Text& text, const Rect& rect, float scale, int basePx, int wrapPx);
    float textScale_ = 1;  // ScreenTextScale while the screen canvases draw, else 1
    SDL_Texture* EnsureTarget(RenderTexture& rt);
    SDL_Texture* EnsureCanvas();
    void SortCameras(World& world);
    // Queues the art of every renderer and canvas of the world and waits for it, at most
    // kFirstFrameBudgetMs: a new scene's first frame comes within that time, and art still being
    // made (a big backdrop) arrives in the frames after it.
    void Prewarm(World& world);
    static constexpr double kFirstFrameBudgetMs = 200.0;
    static constexpr double kUploadBudgetMs = 4.0;  // finished rasters made textures per frame
    static constexpr uint32_t kTextSettleFrames = 20;  // a text's size that held this long is at rest

    SDL_Renderer* renderer_;
    SDL_Texture* canvas_ = nullptr;
    bool wantCanvas_ = false;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<RenderBatch> batch_;
    std::vector<Item> items_;
    std::vector<Canvas*> canvases_;
    std::vector<Camera*> cameras_;
    std::vector<const ImageAsset*> named_;  // images named since the last gathering
    Stats stats_;
    FrameTimings timings_;
    uint32_t frameNo_ = 0;  // frames drawn
    uint32_t seenLoads_ = 0;
    uint64_t loadFrame_ = 0;
    int prewarmPending_ = 0;  // gatherings still due since the last scene load
    bool prewarm_ = false;
};

}  // namespace ts
