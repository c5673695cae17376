#pragma once
// World drawing beyond SpriteRenderer (particles, trails, skins): a component that also derives
// from Drawable registers itself while enabled and writes its quads into the sprite batch when
// the camera draws. Its whole output sorts as one item by (sorting layer, order, depth), among
// the sprites.
//
//   class Sparks : public Component, public Drawable {
//       void OnEnable() override { Drawables::Add(this); }
//       void OnDisable() override { Drawables::Remove(this); }
//       int sortingLayerIndex() const override { return layer.index; }
//       void Draw(SpriteBatch& b) override { for (auto& p : particles_) b.Quad(spark, p.pos, ...); }
//   };

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"

namespace ts {

class Camera;
class Entity;

struct SpriteVertex {
    Vec2 position;  // world units
    Color color{1, 1, 1, 1};
    Vec2 uv;        // 0..1 over the image, (0, 0) at its top left
};

class SpriteBatch {
public:
    virtual ~SpriteBatch() = default;
    // A sprite quad centred on `center`, `size` world units, rotated counter-clockwise.
    // An empty sprite draws a solid rectangle.
    virtual void Quad(const SpriteRef& sprite, Vec2 center, Vec2 size, float rotationDeg, Color color,
                      BlendMode blend = BlendMode::Alpha) = 0;
    // Triangles with their own vertices (indices into `vertices`, three per triangle).
    virtual void Triangles(const SpriteRef& sprite, const SpriteVertex* vertices, int vertexCount, const int* indices,
                           int indexCount, BlendMode blend = BlendMode::Alpha) = 0;
    virtual const Camera& camera() const = 0;
};

class Drawable {
public:
    virtual ~Drawable();
    virtual int sortingLayerIndex() const { return 0; }
    virtual int sortingOrder() const { return 0; }
    virtual float depth() const { return 0; }     // world z; larger is farther
    // The entity whose layer and active flag gate drawing (nullptr: always drawn).
    virtual Entity* drawableEntity() const { return nullptr; }
    // World bounds for culling; an empty (zero) rect means "always draw".
    virtual Rect drawBounds() const { return {}; }
    virtual void Draw(SpriteBatch& batch) = 0;
};

class Drawables {
public:
    static void Add(Drawable* d);      // no-op when already added
    static void Remove(Drawable* d);
    static size_t Count();
};

}  // namespace ts
