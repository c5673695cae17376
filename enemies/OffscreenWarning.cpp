/*
 * Each late update compares the entity's position with the camera's view rectangle, then hides the
 * marker or places and turns it at the edge.
 */
#include "enemies/OffscreenWarning.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

namespace ts {

void OffscreenWarning::Describe(Describer<OffscreenWarning>& d) {
    d.Field("Marker", &OffscreenWarning::Marker);
    d.Field("margin", &OffscreenWarning::margin);
    d.Field("camera", &OffscreenWarning::camera);
}

bool OffscreenWarning::showing() const {
    const Entity* m = Marker.get();
    return m && m->activeSelf();
}

// No LateUpdate follows once this is off, so the marker has to be hidden here.
void OffscreenWarning::OnDisable() {
    if (Entity* m = Marker.get()) m->SetActive(false);
}

void OffscreenWarning::LateUpdate() {
    Entity* m = Marker.get();
    if (!m) return;
    Camera* cam = camera.get();
    if (!cam) cam = Camera::main();
    if (!cam) {
        if (m->activeSelf()) m->SetActive(false);
        return;
    }
    const Vec2 centre = cam->entity().position().xy();
    const Vec2 half = cam->viewSize() * 0.5f;
    const Vec2 p = entity().position().xy();
    const bool outside = std::fabs(p.x - centre.x) > half.x || std::fabs(p.y - centre.y) > half.y;
    if (m->activeSelf() != outside) m->SetActive(outside);
    if (!outside) return;
    // The floor of 0 keeps clamp's lower bound from passing its upper one when margin exceeds half
    // the view. With centre 0, half width 10 and margin 0.9, a shot at x 25 puts the marker at
    // 9.1.
    const float mx = std::max(0.0f, half.x - margin), my = std::max(0.0f, half.y - margin);
    const Vec2 at{std::clamp(p.x, centre.x - mx, centre.x + mx), std::clamp(p.y, centre.y - my, centre.y + my)};
    m->SetPosition(Vec3{at.x, at.y, m->position().z});
    // The marker's art points along +x: turned towards the shot.
    m->SetRotation(std::atan2(p.y - at.y, p.x - at.x) * 57.29578f);
}

}  // namespace ts
