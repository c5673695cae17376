#include "world/TrackCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ts {

namespace {
// The fraction of the remaining gap closed in dt: about 98% of it within `time` seconds.
float Ease(float time, float dt) { return time <= 0 ? 1.0f : 1.0f - std::exp(-4.0f * dt / time); }
}  // namespace

void TrackCamera::Describe(Describer<TrackCamera>& d) {
    d.Field("follow", &TrackCamera::follow);
    d.Field("groundLayer", &TrackCamera::groundLayer);
    d.Field("groundMargin", &TrackCamera::groundMargin);
    d.Field("topMargin", &TrackCamera::topMargin);
    d.Field("topFraction", &TrackCamera::topFraction);
    d.Field("maxOrthographicSize", &TrackCamera::maxOrthographicSize);
    d.Field("probeLength", &TrackCamera::probeLength);
    d.Field("probeSpread", &TrackCamera::probeSpread);
    d.Field("zoomOutTime", &TrackCamera::zoomOutTime);
    d.Field("zoomInTime", &TrackCamera::zoomInTime);
}

void TrackCamera::OnCreate() {
    if (groundLayer.value == 0) groundLayer = LayerMask::GetMask({"Ground"});
}

void TrackCamera::Start() {
    if (!follow) follow = GetComponent<FollowCamera>();
    if (FollowCamera* fc = follow.get()) {
        restLens_ = lens_ = fc->lensOrthographicSize;
        restOffsetY_ = offsetY_ = fc->followOffset.y;
        started_ = true;
    }
}

TrackCamera::Framing TrackCamera::Frame(float targetY, float groundY, float restHalf, float restCentre) const {
    Framing f{restHalf, restCentre};
    const float floor = groundY - groundMargin;  // the view's bottom may go no higher than this
    if (restCentre - restHalf <= floor) return f;
    // Room the vehicle needs above the street's floor for a view of half height h: its own
    // margin plus a share of the view (the HUD covers the top of the screen).
    const float above = targetY + topMargin - floor;
    const float share = 2 * std::clamp(topFraction, 0.0f, 0.45f);
    // Lower the view first, as far as the vehicle allows.
    f.centreY = floor + restHalf;
    if (2 * restHalf >= above + share * restHalf) return f;
    // Then widen it to hold both, up to the widest view; past that the vehicle wins.
    const float need = above / (2 - share);
    f.halfHeight = std::min(need, std::max(restHalf, maxOrthographicSize));
    f.centreY = need <= f.halfHeight ? floor + f.halfHeight : targetY + topMargin + share * f.halfHeight - f.halfHeight;
    return f;
}

void TrackCamera::LateUpdate() {
    FollowCamera* fc = follow.get();
    if (!fc || !started_) return;
    Entity* target = fc->follow.get();
    const float dt = world().time().deltaTime;
    if (!target || dt <= 0 || fc->lensOrthographicSize <= 0) return;

    // Someone else changed the framing: that is the resting framing from now on.
    if (fc->lensOrthographicSize != lens_) restLens_ = fc->lensOrthographicSize;
    if (fc->followOffset.y != offsetY_) restOffsetY_ = fc->followOffset.y;

    const Vec2 p = target->position().xy();
    // The street is the lowest track under the vehicle and either side of it: the top of a
    // ramp or a parked wreck passing under it is not where the street is.
    bool hit = false;
    float lowest = 0;
    for (float dx : {-probeSpread, 0.0f, probeSpread}) {
        if (RaycastHit h = Physics::Raycast({p.x + dx, p.y + 0.5f}, {0, -1}, probeLength, groundLayer)) {
            lowest = hit ? std::min(lowest, h.point.y) : h.point.y;
            hit = true;
        }
    }
    if (hit) {
        groundY_ = lowest;
        haveGround_ = true;
    }
    if (!haveGround_) return;

    // The level's depth zoom scales the lens; frame in world units and convert back.
    const float depthScale = fc->TargetOrthographicSize() / fc->lensOrthographicSize;
    const Framing f = Frame(p.y, groundY_, restLens_ * depthScale, p.y + restOffsetY_);
    const float wantLens = f.halfHeight / depthScale;
    const float wantOffset = f.centreY - p.y;

    const bool widening = wantLens > lens_ + 1e-4f;
    lens_ += (wantLens - lens_) * Ease(widening ? zoomOutTime : zoomInTime, dt);
    // The height follows at once while the view is pulled down to the street (the follow
    // camera damps it); it eases back up with the zoom.
    const bool lowering = wantOffset < offsetY_;
    offsetY_ = lowering ? wantOffset : offsetY_ + (wantOffset - offsetY_) * Ease(zoomInTime, dt);
    fc->lensOrthographicSize = lens_;
    fc->followOffset.y = offsetY_;
}

}  // namespace ts
