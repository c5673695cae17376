#pragma once
// Layout of UI elements inside a Canvas, in canvas pixels (y up).
//
// The element's anchors (anchorMin/anchorMax, 0..1 of the parent's rect) give a reference
// area in the parent; its size is that area's size + sizeDelta; its pivot (0..1 of its own rect)
// sits at the anchors' reference point (the area point at `pivot`) + the anchored position.
// The anchored position IS the entity's local position (x, y): moving a UI element (a tween, a
// scroll) moves the entity. The entity's local rotation and scale apply about the pivot.
//
//   { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
//     "sizeDelta": [320, 96] }            // a 320 x 96 box in the top left corner
//   { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40] }
//                                          // fills the parent with a 20 px margin
// An entity in a canvas without a RectTransform fills its parent.

#include "platform/anim/Targets.h"
#include "platform/core/Component.h"
#include "platform/render/Rect.h"

namespace ts {

class RectTransform : public Component, public AnchoredPositionable {
    TS_COMPONENT(RectTransform)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetSizeDelta(Vec2 s) { sizeDelta = s; }
    Vec2 GetAnchoredPosition() const override { return anchoredPosition(); }
    void SetAnchoredPosition(Vec2 p) override;

    // Results of the last layout pass (each frame before input and drawing; Layout() on demand).
    Rect rect() const { return rect_; }            // local rect, pivot at the origin
    const Affine2& toCanvas() const { return toCanvas_; }  // local -> canvas pixels
    Rect canvasRect() const;                       // bounding box in canvas pixels
    // Is a screen point (logical pixels, y up) inside this element (its canvas and rotation taken
    // into account)?
    bool ContainsScreenPoint(Vec2 screen) const;
    // Lays out the canvas this element belongs to now.
    void Layout();

    static void Describe(Describer<RectTransform>& d);

    // Set by the layout pass.
    Rect rect_;
    Affine2 toCanvas_;
    Vec2 layoutPosition_;   // the anchored position the layout used
    uint64_t layoutFrame_ = 0;
};

}  // namespace ts
