/*
 * Holds a sprite's settings and works out its size and world bounds. Content fields are bound by
 * name in Describe, animation swaps the image through SetSpriteName, and the renderer is
 * registered with MediaSystem from OnCreate to OnDestroy.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MediaSystem.h"
#include "platform/render/WorldTransform.h"

namespace ts {

void SpriteRenderer::Describe(Describer<SpriteRenderer>& d) {
    d.Field("sprite", &SpriteRenderer::sprite);
    d.Field("color", &SpriteRenderer::color);
    d.Field("flipX", &SpriteRenderer::flipX);
    d.Field("flipY", &SpriteRenderer::flipY);
    d.Field("sortingLayer", &SpriteRenderer::sortingLayer);
    d.Field("orderInLayer", &SpriteRenderer::orderInLayer);
    d.Field("size", &SpriteRenderer::size);
    d.Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    d.Field("pivot", &SpriteRenderer::pivot);
    d.Field("material", &SpriteRenderer::materialRef);
}

// The layers are loaded from the world's content before the lookup, because Index can only find
// names in a loaded list.
bool SpriteRenderer::SetSortingLayer(std::string_view name) {
    SortingLayers::Load(world().content());
    int i = SortingLayers::Index(name);
    if (i < 0) return false;
    sortingLayer.index = i;
    return true;
}

// For a 300 x 150 image, size {3, 0} gives 3 x 1.5 and size {0, 3} gives 6 x 3. An image without
// pixels counts as square, and ends as 1 x 1 when no size is set.
Vec2 SpriteRenderer::localSize() const {
    Vec2 px = sprite.pixelSize();
    float aspect = (px.x > 0 && px.y > 0) ? px.x / px.y : 1.0f;
    if (size.x > 0 && size.y > 0) return size;
    if (size.x > 0) return {size.x, size.x / aspect};
    if (size.y > 0) return {size.y * aspect, size.y};
    if (px.x > 0 && pixelsPerUnit > 0) return px / pixelsPerUnit;
    return {1, 1};
}

// The box grows around the four mapped corners, since rotation can make any of them the extreme
// one. Sway moves the top two only.
Rect SpriteRenderer::bounds() const {
    Vec2 s = localSize();
    Vec2 lo = {-pivot.x * s.x, -pivot.y * s.y};
    Vec2 hi = {lo.x + s.x, lo.y + s.y};
    float sway = 0;
    if (const Material* m = sharedMaterial()) sway = m->effects().sway * s.y;
    const Affine2 m = WorldTransform::Of(entity()).ToAffine();
    auto map = [&](Vec2 p) { return m.Apply(p); };
    Vec2 c0 = map(lo);
    Rect r{c0, c0};
    r.Encapsulate(map({hi.x, lo.y}));
    r.Encapsulate(map({hi.x + sway, hi.y}));
    r.Encapsulate(map({lo.x + sway, hi.y}));
    return r;
}

std::string_view SpriteRenderer::GetSpriteName() const { return sprite.path(); }

// A failed load logs a warning and keeps the current sprite; an empty name clears it.
void SpriteRenderer::SetSpriteName(std::string_view name) {
    if (name == sprite.path()) return;
    if (name.empty()) { sprite = {}; return; }
    std::string err;
    SpriteRef s = SpriteRef::Load(world(), name, &err);
    if (!s) {
        Log::Warning(entity().Path() + ": SpriteRenderer: " + err);
        return;
    }
    sprite = s;
}

void SpriteRenderer::PreloadSprite(std::string_view name) {
    if (!name.empty()) SpriteRef::Load(world(), name, nullptr);
}

// MediaSystem is given a raw pointer, so OnDestroy has to take it back.
void SpriteRenderer::OnCreate() { MediaSystem::AddRenderer(this); }
void SpriteRenderer::OnDestroy() { MediaSystem::RemoveRenderer(this); }

}  // namespace ts
