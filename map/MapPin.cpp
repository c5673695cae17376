/*
 * Projects a map point through a camera and puts a canvas element over it. The RectTransform and
 * the canvas are looked up once at the start, while the position is worked out again every late
 * tick, so scrolling done in Update is already included.
 */
#include "map/MapPin.h"

#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ts {

void MapPin::Start() {
    rt_ = entity().GetComponent<RectTransform>();
    canvas_ = entity().GetComponentInParent<Canvas>();
    if (!rt_ || !canvas_) Log::Warning("MapPin on \"" + entity().Path() + "\": needs a RectTransform under a canvas");
    if (!anchor) Log::Warning("MapPin on \"" + entity().Path() + "\": no map point to follow");
    Place();
}

void MapPin::LateUpdate() { Place(); }

void MapPin::Place() {
    Entity* a = anchor.get();
    Camera* cam = camera ? camera.get() : Camera::main();
    if (!a || !rt_ || !canvas_ || !cam) return;
    const Vec3 screen = cam->WorldToScreenPoint(a->position());
    // Screen pixels divided by the scale factor give canvas units: x 960 at a factor of 1.5
    // becomes 640.
    const float k = canvas_->scaleFactor();
    if (k <= 0) return;
    rt_->SetAnchoredPosition(Vec2{screen.x / k + offset.x, screen.y / k + offset.y});
}

void MapPin::Describe(Describer<MapPin>& d) {
    d.Field("anchor", &MapPin::anchor);
    d.Field("offset", &MapPin::offset);
    d.Field("camera", &MapPin::camera);
}

}  // namespace ts
