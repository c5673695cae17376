/*
 * Gives access to an element's place after layout and tests screen points against it. The rect and
 * matrix are those of the last canvas layout, so changed anchors or sizes show only after another
 * pass. The anchored position is not stored here but read from and written to the entity's local
 * position.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace ts {

void RectTransform::Describe(Describer<RectTransform>& d) {
    d.Field("anchorMin", &RectTransform::anchorMin);
    d.Field("anchorMax", &RectTransform::anchorMax);
    d.Field("pivot", &RectTransform::pivot);
    d.Field("sizeDelta", &RectTransform::sizeDelta);
}

Vec2 RectTransform::anchoredPosition() const { return entity().localPosition().xy(); }

// Local z is carried over, so moving the element in the canvas plane keeps its depth.
void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3 lp = entity().localPosition();
    entity().SetLocalPosition(Vec3{p.x, p.y, lp.z});
}

// All four corners are needed because the element may be rotated: a 100 x 100 square turned by 45
// degrees has a box about 141 wide.
Rect RectTransform::canvasRect() const {
    Vec2 c0 = toCanvas_.Apply(rect_.min);
    Rect r{c0, c0};
    r.Encapsulate(toCanvas_.Apply({rect_.max.x, rect_.min.y}));
    r.Encapsulate(toCanvas_.Apply(rect_.max));
    r.Encapsulate(toCanvas_.Apply({rect_.min.x, rect_.max.y}));
    return r;
}

// The point is taken back into local space, so a rotated element is tested by its real shape and
// not by the larger canvasRect.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Canvas* canvas = entity().GetComponentInParent<Canvas>();
    if (!canvas) return false;
    Vec2 c;
    if (!canvas->ScreenToCanvas(screen, &c)) return false;
    return rect_.Contains(toCanvas_.Inverse().Apply(c));
}

void RectTransform::Layout() {
    if (Canvas* canvas = entity().GetComponentInParent<Canvas>()) canvas->Layout(0, true);
}

}  // namespace ts
