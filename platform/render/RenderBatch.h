#pragma once
// Collects triangles in target pixels and sends them through SDL_RenderGeometry, one call per
// run of the same texture and blend. Internal to the media layer.

#include <SDL.h>

#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Rect.h"
#include "platform/render/TextureCache.h"

namespace ts {

class Camera;

class RenderBatch final : public SpriteBatch {
public:
    RenderBatch(SDL_Renderer* r, TextureCache& cache);

    // World (or canvas) units -> target pixels (y down); `pixelsPerUnit` sizes the rasters.
    void Begin(const Camera* camera, const Affine2& toPixels, float pixelsPerUnit);
    void SetTransform(const Affine2& toPixels, float pixelsPerUnit);
    const Affine2& transform() const { return toPixels_; }
    float pixelsPerUnit() const { return ppu_; }

    // Triangles in the current units; uvs over the image are mapped into its part of the
    // texture through `map` (an atlas entry), when given.
    // While set, pushed vertices land on whole pixels: pieces drawn side by side (a sliced
    // image's nine) then share their edges exactly in every renderer, with no seam between them.
    void SetPixelSnap(bool on) { pixelSnap_ = on; }
    void Push(SDL_Texture* tex, BlendMode blend, const SpriteVertex* v, int n, const int* idx, int ni,
              const TexInfo* map = nullptr);
    void Flush();
    // Clip in target pixels (nullptr: none); flushes first.
    void SetClip(const SDL_Rect* r);

    // The texture of a sprite at an on-screen height in pixels.
    const TexInfo* Texture(const SpriteRef& s, float pixelHeight, TexVariant v = TexVariant::Plain, int param = 0);

    // SpriteBatch
    void Quad(const SpriteRef& sprite, Vec2 center, Vec2 size, float rotationDeg, Color color,
              BlendMode blend = BlendMode::Alpha) override;
    void Triangles(const SpriteRef& sprite, const SpriteVertex* vertices, int vertexCount, const int* indices,
                   int indexCount, BlendMode blend = BlendMode::Alpha) override;
    const Camera& camera() const override { return *camera_; }

    int drawCalls = 0;
    int vertexTotal = 0;
    // Only textures are asked for; nothing is drawn.
    bool collecting = false;
    // Sprites cover only the non-transparent part of their images (window frames: the same
    // picture for fewer pixels filled; captures keep the whole quads the software renderer
    // draws as stretched copies).
    bool cropToContent = false;
    void DropPending() {
        verts_.clear();
        indices_.clear();
    }

private:
    SDL_Renderer* renderer_;
    TextureCache& cache_;
    const Camera* camera_ = nullptr;
    Affine2 toPixels_;
    bool pixelSnap_ = false;
    float ppu_ = 1;
    SDL_Texture* tex_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

SDL_BlendMode ToSdl(BlendMode b);

}  // namespace ts
