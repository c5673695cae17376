#pragma once
// Draws one sprite at its entity's transform. Sprites draw back to front by sorting layer, then
// orderInLayer, then depth (larger z is farther), then creation order.
//
//   { "type": "SpriteRenderer", "sprite": "vehicle/hull.svg", "color": "#ffffff",
//     "sortingLayer": "Vehicle", "orderInLayer": 2, "size": [3, 1.5],
//     "flipX": false, "material": "TankGlow" }
//
// Size: "size" in world units when set (a 0 component keeps the image's aspect); otherwise the
// image's pixel size / pixelsPerUnit. The entity's scale applies on top. "pivot" is the point of
// the sprite (0..1, from the bottom left) that sits on the entity's position.

#include "platform/anim/Targets.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Rect.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"

namespace ts {

class SpriteRenderer : public Component, public Tintable, public SpriteSwappable {
    TS_COMPONENT(SpriteRenderer)
public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    SortingLayer sortingLayer;
    int orderInLayer = 0;
    Vec2 size{0, 0};
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    MaterialRef materialRef;  // content field "material"

    // The material drawn with (nullptr: the default look); material() makes this renderer's own
    // instance on first use, so changing it leaves other sprites alone.
    Material* sharedMaterial() const { return materialRef.get(); }
    Material& material() { return materialRef.Instance(); }
    void SetSharedMaterial(Material* m) { materialRef.SetShared(m); }

    // False when the name is not a sorting layer (the layer is then unchanged).
    bool SetSortingLayer(std::string_view name);
    const std::string& sortingLayerName() const { return sortingLayer.name(); }

    // Sprite size in local units (before the entity's scale).
    Vec2 localSize() const;
    // World-space bounding box of the drawn quad (rotation and scale included).
    Rect bounds() const;
    // Whether some camera saw the renderer at the last visibility check (end of each tick).
    // Whether any enabled camera sees it. Kept up to date each tick for renderers whose entity
    // listens to visibility events; worked out on asking for the others.
    bool isVisible() const;

    // Tweens and animation (platform/anim/Targets.h): the colour, and the sprite by its name
    // (a path under content/art, with or without ".svg" / ".png").
    Color GetTint() const override { return color; }
    void SetTint(Color c) override { color = c; }
    std::string_view GetSpriteName() const override;
    void SetSpriteName(std::string_view name) override;
    void PreloadSprite(std::string_view name) override;

    void OnCreate() override;
    void OnDestroy() override;

    static void Describe(Describer<SpriteRenderer>& d);

    // Media-system bookkeeping.
    bool visible_ = false;
    size_t hookCheckComponents_ = 0;
    bool entityHasVisibilityHooks_ = false;
    uint64_t creationIndex_ = 0;
};

}  // namespace ts
