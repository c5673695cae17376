#pragma once
// The root of a UI tree. A screen canvas lays its children out over a rect of
// referenceResolution, scaled to the 1920 x 1080 screen (matchWidthOrHeight 0 follows the
// width, 1 the height); it draws over the world, canvases in increasing sortingOrder, and
// within a canvas in hierarchy order (children over their parent, later siblings over earlier).
// A world canvas ("renderMode": "World") is placed by its entity's transform: one canvas pixel
// is `worldPixelSize` world units; it sorts among sprites by sortingLayer / sortingOrder.
//
//   { "type": "Canvas", "referenceResolution": [1920, 1080], "sortingOrder": 10 }

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Rect.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/RectTransform.h"

namespace ts {

enum class CanvasRenderMode { Screen, World };

class Canvas : public Component {
    TS_COMPONENT(Canvas)
public:
    CanvasRenderMode renderMode = CanvasRenderMode::Screen;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    bool scaleWithScreen = true;
    int sortingOrder = 0;
    SortingLayer sortingLayer;      // world canvases
    Vec2 worldSize{400, 100};       // world canvases: the canvas rect in canvas pixels
    float worldPixelSize = 0.01f;   // world canvases: world units per canvas pixel

    float scaleFactor() const;      // screen pixels per canvas pixel
    Vec2 size() const;              // the canvas rect in canvas pixels
    // canvas pixels -> screen pixels (screen canvas) or world units (world canvas).
    Affine2 CanvasToTarget() const;

    void OnCreate() override;
    void OnDestroy() override;
    static void Describe(Describer<Canvas>& d);

    static const std::vector<Canvas*>& All();  // live canvases in creation order

    // The last layout, in drawing order (internal to the media layer).
    struct Node {
        Entity* entity = nullptr;
        RectTransform* rt = nullptr;   // nullptr: stretched over its parent
        Rect rect;                     // local rect, pivot at the origin
        Affine2 toCanvas;              // local -> canvas pixels
        float alpha = 1;               // CanvasGroup alphas above and here
        bool interactable = true;      // no CanvasGroup above forbids it
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;                     // canvas pixels, when clipped
    };
    const std::vector<Node>& nodes() const { return nodes_; }
    // Lays the tree out (once per frame number unless forced).
    void Layout(uint64_t frame, bool force = false);
    // Screen pixels (y up) -> canvas pixels; false when the point cannot be mapped.
    bool ScreenToCanvas(Vec2 screen, Vec2* out) const;

private:
    void LayoutNode(Entity* e, const Rect& parentRect, const Affine2& parentToCanvas, float alpha, bool interactable,
                    bool blocks, bool clipped, Rect clip);
    std::vector<Node> nodes_;
    uint64_t layoutFrame_ = ~0ull;
};

// Fades and gates a UI subtree.
//   { "type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true }
class CanvasGroup : public Component {
    TS_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    static void Describe(Describer<CanvasGroup>& d);
    void OnCreate() override;
    void OnDestroy() override;
    // Every live group, in creation order (a destroyed one leaves nothing behind).
    static const std::vector<CanvasGroup*>& All();
};

}  // namespace ts
