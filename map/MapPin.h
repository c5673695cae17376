#pragma once
// Keeps a screen-canvas element (a level badge, a checkpoint flag, a location title) over a point
// of the map, so it scrolls with the map while still taking taps, clicks and the keyboard focus
// like any other button. Put it on a RectTransform under a screen canvas; its anchors should
// be the bottom left corner of the canvas.
//
//   { "type": "MapPin", "anchor": "/Map/Points/Level1", "offset": [0, 40] }

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Camera;
class Canvas;
class RectTransform;

class MapPin : public Component {
    TS_COMPONENT(MapPin)
public:
    Ref<Entity> anchor;    // the map point followed
    Vec2 offset{0, 0};     // canvas pixels from the point
    Ref<Camera> camera;    // default: the main camera

    void Start() override;
    void LateUpdate() override;
    // Moves the element over its point now (Start and every late tick do it).
    void Place();
    static void Describe(Describer<MapPin>& d);

private:
    RectTransform* rt_ = nullptr;
    Canvas* canvas_ = nullptr;
};

}  // namespace ts
