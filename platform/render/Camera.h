#pragma once
// Cameras look along +z with an orthographic view. The screen is a fixed 1920 x 1080 logical
// canvas (scaled to fit the window, letterboxed); screen points are in canvas pixels with the
// origin at the bottom left, y up. Viewport points are 0..1 over the camera's view.

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"

namespace ts {

class SpriteRenderer;

struct Screen {
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    static int width() { return kWidth; }
    static int height() { return kHeight; }
};

// An offscreen image a camera can draw into. The pixels live with the renderer; read them back
// with ScreenCapture::ReadRenderTexture.
class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    int width() const { return width_; }
    int height() const { return height_; }
    // Renderer-side handle (opaque to game code).
    void* native = nullptr;
    void* nativeOwner = nullptr;

private:
    int width_, height_;
};

//   { "type": "Camera", "orthographicSize": 5, "backgroundColor": "#8fd3f4", "depth": 0 }
class Camera : public Component {
    TS_COMPONENT(Camera)
public:
    float orthographicSize = 5;   // half the view height in world units
    Color backgroundColor{0.56f, 0.83f, 0.96f, 1};
    bool clear = true;            // fill with backgroundColor before drawing
    int depth = 0;                // cameras draw in increasing depth
    int cullingMask = -1;         // layers drawn: bit n for layer n (-1: all)
    float impulseGain = 1;        // how strongly camera impulses shake this camera

    // Runtime state.
    RenderTexture* targetTexture = nullptr;            // draw here instead of the screen
    std::function<void(Camera&)> onPostRender;         // after each draw of this camera
    Vec2 shakeOffset;                                  // written by the media system

    Vec2 viewCenter() const;      // entity position + shake
    int pixelWidth() const;       // the target's size (the screen, or targetTexture)
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
    Vec2 viewSize() const { return {orthographicSize * 2 * aspect(), orthographicSize * 2}; }
    Rect ViewRect() const { return Rect::FromCenter(viewCenter(), viewSize()); }
    float PixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2 * orthographicSize); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    bool DrawsLayer(int layer) const { return (cullingMask >> layer) & 1; }

    // The camera tagged "MainCamera", else the enabled camera of lowest depth; nullptr if none.
    static Camera* main();

    void OnCreate() override;
    void OnDestroy() override;
    static void Describe(Describer<Camera>& d);
};

// Keeps a camera on a target, like a virtual camera rig. Each tick's late work (after every
// LateUpdate) moves the camera towards target + (offset.x, offset.y) with per-axis damping
// (seconds to cover most of the gap; 0 snaps). The depth offset z is the zoom: the camera's
// orthographic size is lensOrthographicSize x |offset.z| / referenceDepth, so a larger |z|
// shows more world.
//
//   { "type": "FollowCamera", "follow": "/Vehicle", "followOffset": [3, 1.5, -10],
//     "damping": [0.3, 0.6, 0.5], "lensOrthographicSize": 6 }
class FollowCamera : public Component {
    TS_COMPONENT(FollowCamera)
public:
    Ref<Entity> follow;
    Vec3 followOffset{0, 0, -10};
    Vec3 damping{0.5f, 0.5f, 0.5f};
    float lensOrthographicSize = 5;
    float referenceDepth = 10;
    Ref<Camera> camera;  // default: the camera on this entity, else the main camera

    void SetOrthographicSize(float lensSize) { lensOrthographicSize = lensSize; }
    // The orthographic size the camera gets for the current depth offset.
    float TargetOrthographicSize() const;
    void SetFollowOffset(Vec3 o) { followOffset = o; }
    // Puts the camera on its target at once (the first late work does this too).
    void SnapToTarget();
    // One step of the late work; the media system calls it with the scaled frame time.
    void Step(float dt);

    void Start() override;
    void OnCreate() override;
    void OnDestroy() override;
    static void Describe(Describer<FollowCamera>& d);
    static const std::vector<FollowCamera*>& All();

private:
    Camera* Target() const;
    bool snapped_ = false;
    float zoomDepth_ = 10;  // damped |offset.z|
};

// Sends a decaying shake to every camera (scaled by each camera's impulseGain).
//   { "type": "CameraImpulseSource", "amplitude": 0.25, "frequency": 16, "duration": 0.35 }
class CameraImpulseSource : public Component {
    TS_COMPONENT(CameraImpulseSource)
public:
    float amplitude = 0.25f;   // world units at force 1
    float frequency = 16;      // shakes per second
    float duration = 0.35f;    // seconds (scaled time) until it has died out
    Vec2 direction{0, -1};     // main axis of the shake

    void GenerateImpulse() { GenerateImpulse(1.0f); }
    void GenerateImpulse(float force);
    void GenerateImpulseWithVelocity(Vec2 velocity);

    static void Describe(Describer<CameraImpulseSource>& d);
};

// The shakes in flight, summed onto cameras during the late work.
class CameraImpulses {
public:
    static void Add(Vec2 velocity, float frequency, float duration);
    static void Step(float dt);
    static Vec2 Offset();          // the current summed offset at gain 1
    static int ActiveCount();
    static void Clear();
};

struct RendererExtensions {
    // True when the renderer's bounds intersect the camera's view.
    static bool IsVisibleFrom(const SpriteRenderer& renderer, const Camera& camera);
};

}  // namespace ts
