/*
 * Maps points between world, viewport and screen space for orthographic cameras, moves cameras
 * after their targets, and sums short decaying shakes. FollowCamera::Step writes the camera
 * entity's position and orthographicSize, and the conversions read both back through viewCenter()
 * and viewSize(). Shakes live in one fixed pool shared by the whole process: sources add to it,
 * CameraImpulses::Step ages it and Offset() reads the sum. That sum belongs in a camera's
 * shakeOffset, apart from the entity position, so following never chases the shake.
 */
#include "platform/render/Camera.h"

#include <array>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/MediaSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldTransform.h"

namespace ts {

// ---- RenderTexture -------------------------------------------------------------------------

namespace detail {
// Set by the renderer that creates the pixels, so a texture can be released with it.
void (*g_releaseRenderTexture)(RenderTexture*) = nullptr;
}  // namespace detail

// Sizes below 1 become 1, so aspect() and ScreenToViewportPoint never divide by a zero texture
// size.
RenderTexture::RenderTexture(int width, int height) : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {}

// The hook runs only when a renderer has attached pixels (native is set) and has installed the
// hook; a texture never drawn into has nothing to release.
RenderTexture::~RenderTexture() {
    if (native && detail::g_releaseRenderTexture) detail::g_releaseRenderTexture(this);
}

// ---- Camera --------------------------------------------------------------------------------

void Camera::Describe(Describer<Camera>& d) {
    d.Field("orthographicSize", &Camera::orthographicSize);
    d.Field("backgroundColor", &Camera::backgroundColor);
    d.Field("clear", &Camera::clear);
    d.Field("depth", &Camera::depth);
    d.Field("cullingMask", &Camera::cullingMask);
    d.Field("impulseGain", &Camera::impulseGain);
}

void Camera::OnCreate() { MediaSystem::AddCamera(this); }
void Camera::OnDestroy() { MediaSystem::RemoveCamera(this); }

Vec2 Camera::viewCenter() const { return WorldTransform::Of(entity()).position + shakeOffset; }
int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

// With orthographicSize 5 on the 1920 x 1080 screen the view is about 17.78 x 10 units, so a point
// 5 units above the centre gives y = 5 / 10 + 0.5 = 1, the top edge. The result's z is the
// distance in front of the camera entity, not a 0..1 value.
Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    Vec2 vs = viewSize();
    Vec2 c = viewCenter();
    return {(w.x - c.x) / vs.x + 0.5f, (w.y - c.y) / vs.y + 0.5f, w.z - WorldTransform::Of(entity()).z};
}

// Exact inverse of WorldToViewportPoint, so v.z must be a distance from the camera; z = 0 gives a
// point on the camera's own plane.
Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec2 vs = viewSize();
    Vec2 c = viewCenter();
    return {c.x + (v.x - 0.5f) * vs.x, c.y + (v.y - 0.5f) * vs.y, WorldTransform::Of(entity()).z + v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 v = WorldToViewportPoint(w);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Camera* Camera::main() {
    static const TagId kMainCamera = TagNames::Intern("MainCamera");
    Camera* best = nullptr;
    for (Camera* c : MediaSystem::Cameras()) {
        // Cameras drawing into a texture are passed over even when they carry the tag, since
        // main() stands for the view on screen.
        if (!c || !c->IsActiveAndEnabled() || c->targetTexture) continue;
        if (c->entity().CompareTag(kMainCamera)) return c;
        // The strict comparison keeps the earlier camera in the list when depths are equal.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

// ---- FollowCamera --------------------------------------------------------------------------

namespace {
std::vector<FollowCamera*>& Followers() {
    static std::vector<FollowCamera*> v;
    return v;
}

// The fraction of the remaining gap to close this step: about 98% of it within `damping`
// seconds, frame-rate independent.
float DampFactor(float damping, float dt) {
    // Zero damping closes the whole gap and also avoids the division below. With damping 0.5 and
    // dt 0.5 the result is 1 - e^-4, about 0.98; two steps of 0.25 each leave e^-2 of the gap,
    // which multiplies to the same remainder.
    if (damping <= 0) return 1;
    return 1 - std::exp(-4.0f * dt / damping);
}
}  // namespace

void FollowCamera::Describe(Describer<FollowCamera>& d) {
    d.Field("follow", &FollowCamera::follow);
    d.Field("followOffset", &FollowCamera::followOffset);
    d.Field("damping", &FollowCamera::damping);
    d.Field("lensOrthographicSize", &FollowCamera::lensOrthographicSize);
    d.Field("referenceDepth", &FollowCamera::referenceDepth);
    d.Field("camera", &FollowCamera::camera);
    d.Method("SnapToTarget", &FollowCamera::SnapToTarget);
    d.Method("SetOrthographicSize", &FollowCamera::SetOrthographicSize);
}

const std::vector<FollowCamera*>& FollowCamera::All() { return Followers(); }

void FollowCamera::OnCreate() {
    Followers().push_back(this);
    zoomDepth_ = std::fabs(followOffset.z);
}

void FollowCamera::OnDestroy() {
    auto& v = Followers();
    // The slot is nulled rather than erased, so a loop over All() stays valid if a follower is
    // destroyed during it. Readers of All() must skip null entries.
    for (auto& f : v)
        if (f == this) f = nullptr;
}

// Looked up again on each call, so a camera that appears or goes away later is picked up without
// any notification.
Camera* FollowCamera::Target() const {
    if (Camera* c = camera.get()) return c;
    if (Camera* c = GetComponent<Camera>()) return c;
    return Camera::main();
}

// The undamped goal: lens size 6 with offset z -20 and referenceDepth 10 gives 12. Step applies
// the same formula to the damped zoomDepth_.
float FollowCamera::TargetOrthographicSize() const {
    float depth = std::fabs(followOffset.z);
    if (referenceDepth <= 0 || depth <= 0) return lensOrthographicSize;
    return lensOrthographicSize * depth / referenceDepth;
}

void FollowCamera::Start() {
    if (follow) SnapToTarget();
}

void FollowCamera::SnapToTarget() {
    Camera* cam = Target();
    Entity* t = follow.get();
    if (!cam || !t) return;
    Vec3 tp = t->position();
    cam->entity().SetPosition(Vec3{tp.x + followOffset.x, tp.y + followOffset.y, tp.z + followOffset.z});
    zoomDepth_ = std::fabs(followOffset.z);
    cam->orthographicSize = TargetOrthographicSize();
    // Reached only when both camera and target exist; until then Step keeps trying to snap instead
    // of gliding in from an arbitrary place.
    snapped_ = true;
}

void FollowCamera::Step(float dt) {
    Camera* cam = Target();
    Entity* t = follow.get();
    if (!cam || !t) return;
    if (!snapped_) { SnapToTarget(); return; }
    Vec3 tp = t->position();
    Vec3 cur = cam->entity().position();
    Vec3 want{tp.x + followOffset.x, tp.y + followOffset.y, tp.z + followOffset.z};
    // Only x and y are damped. Depth does not change the size of things in an orthographic view,
    // so z is set directly and damping.z smooths the zoom below.
    Vec3 next{cur.x + (want.x - cur.x) * DampFactor(damping.x, dt), cur.y + (want.y - cur.y) * DampFactor(damping.y, dt),
              want.z};
    if (!(next == cur)) cam->entity().SetPosition(next);
    float depth = std::fabs(followOffset.z);
    zoomDepth_ += (depth - zoomDepth_) * DampFactor(damping.z, dt);
    float size = referenceDepth > 0 && zoomDepth_ > 0 ? lensOrthographicSize * zoomDepth_ / referenceDepth
                                                      : lensOrthographicSize;
    cam->orthographicSize = size;
}

// ---- impulses ------------------------------------------------------------------------------

namespace {
struct Impulse {
    Vec2 velocity;
    float frequency = 16;
    float duration = 0.3f;
    float t = 0;
    float phase = 0;
};
// The first `count` entries are live, in no particular order; `made` counts accepted impulses and
// only serves to vary their phase.
struct ImpulseSet {
    std::array<Impulse, 16> list;
    int count = 0;
    int made = 0;
};
ImpulseSet& Imp() {
    static ImpulseSet s;
    return s;
}
}  // namespace

void CameraImpulseSource::Describe(Describer<CameraImpulseSource>& d) {
    d.Field("amplitude", &CameraImpulseSource::amplitude);
    d.Field("frequency", &CameraImpulseSource::frequency);
    d.Field("duration", &CameraImpulseSource::duration);
    d.Field("direction", &CameraImpulseSource::direction);
    d.Method("GenerateImpulse", static_cast<void (CameraImpulseSource::*)()>(&CameraImpulseSource::GenerateImpulse));
    d.Method("GenerateImpulseWithForce",
             static_cast<void (CameraImpulseSource::*)(float)>(&CameraImpulseSource::GenerateImpulse));
}

void CameraImpulseSource::GenerateImpulse(float force) {
    Vec2 dir = direction.Normalized();
    // Add drops a zero velocity, so a source without a direction shakes downwards instead of doing
    // nothing.
    if (dir.LengthSquared() == 0) dir = {0, -1};
    CameraImpulses::Add(dir * (amplitude * force), frequency, duration);
}

void CameraImpulseSource::GenerateImpulseWithVelocity(Vec2 v) {
    CameraImpulses::Add(v * amplitude, frequency, duration);
}

void CameraImpulses::Add(Vec2 velocity, float frequency, float duration) {
    ImpulseSet& s = Imp();
    // Rejecting non-positive durations here keeps the t / duration divisions valid, and returning
    // before made++ leaves the phase sequence untouched.
    if (duration <= 0 || velocity.LengthSquared() == 0) return;
    Impulse imp{velocity, frequency, duration, 0, 1.7f * static_cast<float>(s.made++ % 7)};
    if (s.count < static_cast<int>(s.list.size())) {
        s.list[static_cast<size_t>(s.count++)] = imp;
    } else {
        // Full: replace the one closest to its end.
        int oldest = 0;
        // Compares the elapsed fraction, not the time: 0.2 s of 0.25 s (0.8) is replaced before
        // 0.3 s of 0.6 s (0.5).
        for (int i = 1; i < s.count; ++i)
            if (s.list[static_cast<size_t>(i)].t / s.list[static_cast<size_t>(i)].duration >
                s.list[static_cast<size_t>(oldest)].t / s.list[static_cast<size_t>(oldest)].duration)
                oldest = i;
        s.list[static_cast<size_t>(oldest)] = imp;
    }
}

void CameraImpulses::Step(float dt) {
    ImpulseSet& s = Imp();
    for (int i = 0; i < s.count;) {
        Impulse& m = s.list[static_cast<size_t>(i)];
        m.t += dt;
        // The last live entry fills the gap, and i stays put because that entry has not been aged
        // yet this step.
        if (m.t >= m.duration) s.list[static_cast<size_t>(i)] = s.list[static_cast<size_t>(--s.count)];
        else ++i;
    }
}

Vec2 CameraImpulses::Offset() {
    ImpulseSet& s = Imp();
    Vec2 sum;
    for (int i = 0; i < s.count; ++i) {
        const Impulse& m = s.list[static_cast<size_t>(i)];
        // Step removes finished impulses, so k stays above 0; squaring it makes the shake fade
        // fast at first, to a quarter strength at half time.
        float k = 1 - m.t / m.duration;
        float env = k * k;
        float w = 2 * kPi * m.frequency * m.t;
        Vec2 dir = m.velocity;
        Vec2 perp{-dir.y, dir.x};
        // A sharp kick along the impulse, and a smaller off-axis wobble so it reads as a shake.
        sum += dir * (env * std::sin(w + m.phase * 0.2f + kPi * 0.5f)) +
               perp * (0.35f * env * std::sin(1.37f * w + m.phase));
    }
    return sum;
}

int CameraImpulses::ActiveCount() { return Imp().count; }
// A new scene shakes as the first one did: the phases count again from the first impulse.
void CameraImpulses::Clear() { Imp().count = Imp().made = 0; }

// ---- visibility ----------------------------------------------------------------------------

bool RendererExtensions::IsVisibleFrom(const SpriteRenderer& renderer, const Camera& camera) {
    // Purely a rectangle test: the view includes the current shake, while cullingMask and the
    // enabled state play no part.
    return renderer.bounds().Overlaps(camera.ViewRect());
}

}  // namespace ts
