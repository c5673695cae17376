#pragma once
// The media layer's part of the frame loop.
//   BeforeTick:   device and injected input become this tick's key, pointer and action state;
//                 UI widgets get their presses, releases, drags and clicks
//   AfterLateTick (frame-order step 6): follow cameras, camera impulses, visibility events
//                 (OnBecameVisible / OnBecameInvisible), then captures asked for this tick
// Rendering itself happens outside the tick (Presenter::Render, or a capture).

#include <vector>

#include "platform/core/World.h"

namespace ts {

class SpriteRenderer;
class Camera;
class FollowCamera;
class FrameRenderer;

class MediaSystem : public System {
public:
    MediaSystem();
    ~MediaSystem() override;

    static MediaSystem* Get();  // the installed one, or nullptr

    void BeforeTick(World& w) override;
    void AfterLateTick(World& w) override;
    void OnSceneUnloading(World& w) override;
    void OnSceneLoaded(World& w) override;
    // Widgets' fades and squashes, skipped in a world whose frames are not drawn, settle.
    void CatchUpForDrawing(World& w) override;
    // Scene loads so far (the renderer gathers a new scene's art once it sees one).
    static uint32_t SceneLoads();

    // Visibility check of every tracked renderer against every enabled camera (also run by
    // AfterLateTick).
    void UpdateVisibility(World& w);

    // The renderer that draws frames for captures (set by the presenter; nullptr when none).
    // drawTargetsEachTick: headless, cameras with a target texture draw at the end of each tick
    // (there is no frame loop to draw them).
    void SetFrameRenderer(FrameRenderer* r, bool drawTargetsEachTick) {
        frameRenderer_ = r;
        drawTargetsEachTick_ = drawTargetsEachTick;
    }
    FrameRenderer* frameRenderer() const { return frameRenderer_; }

    // Every live renderer and camera (process-wide: one world runs at a time), in creation
    // order. The components register themselves, with or without an installed system.
    static void AddRenderer(SpriteRenderer* r);
    static void RemoveRenderer(SpriteRenderer* r);
    static void AddCamera(Camera* c);
    static void RemoveCamera(Camera* c);
    static const std::vector<SpriteRenderer*>& Renderers();
    static const std::vector<Camera*>& Cameras();

private:
    FrameRenderer* frameRenderer_ = nullptr;
    bool drawTargetsEachTick_ = false;
};

// Adds the media system to a world once (the runtime does this; tests may too).
MediaSystem& InstallMediaSystem(World& world);

}  // namespace ts
