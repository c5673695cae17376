#include "world/ParallaxLayer.h"

#include "platform/core/ContentLoader.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MediaSystem.h"

namespace ts {

void ParallaxLayer::Describe(Describer<ParallaxLayer>& d) {
    d.Field("camera", &ParallaxLayer::camera);
    d.Field("factor", &ParallaxLayer::factor);
    d.Field("loopWidth", &ParallaxLayer::loopWidth);
    d.Field("scaleWithView", &ParallaxLayer::scaleWithView);
}

void ParallaxLayer::Start() {
    anchor_ = entity().localPosition();
    LateUpdate();
}

void ParallaxLayer::LateUpdate() {
    if (world().framesDrawn()) Follow();
}

// The camera the player sees: of the cameras drawing to the screen, the one drawn last (a
// cutscene camera over the follow camera, say).
static Camera* ViewingCamera() {
    Camera* best = nullptr;
    for (Camera* c : MediaSystem::Cameras()) {
        if (!c || !c->IsActiveAndEnabled() || c->targetTexture) continue;
        if (!best || c->depth >= best->depth) best = c;
    }
    return best;
}

void ParallaxLayer::Follow() {
    Camera* cam = camera.get();
    if (!cam) cam = ViewingCamera();
    if (!cam) return;
    Vec3 c = cam->entity().position();
    Vec3 p{anchor_.x + c.x * factor.x, anchor_.y + c.y * factor.y, anchor_.z};
    entity().SetLocalPosition(p);
    if (scaleWithView && cam->orthographicSize > 0) {
        if (baseViewSize_ <= 0) baseViewSize_ = cam->orthographicSize;
        const float k = cam->orthographicSize / baseViewSize_;
        if (entity().localScale().x != k) entity().SetLocalScale({k, k});
    }
    if (loopWidth <= 0) return;
    // The view's centre in the layer's own space (layers are not scaled or turned).
    float centre = c.x - p.x;
    float lo = centre - loopWidth * 0.5f;
    for (Entity* child : entity().children()) {
        Vec3 lp = child->localPosition();
        float x = lo + std::fmod(lp.x - lo, loopWidth);
        if (x < lo) x += loopWidth;
        if (x != lp.x) child->SetLocalPosition({x, lp.y, lp.z});
    }
}

}  // namespace ts
