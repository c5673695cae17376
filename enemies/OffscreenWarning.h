#pragma once
// A marker at the edge of the view for a shot coming from off screen (a homing rocket): while
// its entity is switched on and outside the view the camera shows, the Marker stands just inside
// the nearest edge, level with the shot and turned towards it; once the shot is in view, or
// gone, the marker is hidden. The marker is a child of the shot placed in world space.
//
//   { "type": "OffscreenWarning", "Marker": "Marker", "margin": 0.9 }

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"

namespace ts {

class Camera;

class OffscreenWarning : public Component {
    TS_COMPONENT(OffscreenWarning)
public:
    Ref<Entity> Marker;
    float margin = 0.9f;   // how far inside the view's edge the marker stands
    Ref<Camera> camera;    // default: the main camera

    bool showing() const;

    void OnDisable() override;
    void LateUpdate() override;

    static void Describe(Describer<OffscreenWarning>& d);
};

}  // namespace ts
