#pragma once
// Colliders: the shapes of the simulation. A collider belongs to the nearest RigidBody on its
// entity or an ancestor (placed by its entity's transform relative to that body's entity),
// otherwise to a static body of its own that follows its entity's transform. Disabling the
// component or deactivating the entity takes the shape out of the simulation (touching
// parties get their Exit events); enabling puts it back.
//
// Content (fields common to all colliders, then the shape's own):
//   { "type": "BoxCollider", "size": [2, 0.5], "edgeRadius": 0, "offset": [0, 0.25],
//     "isTrigger": false, "friction": 0.4, "bounciness": 0, "density": 1,
//     "usedByEffector": false }
//   { "type": "CircleCollider", "radius": 0.5 }
//   { "type": "PolygonCollider", "points": [[0,0], [2,0], [1,1]] }   any simple polygon
//   { "type": "EdgeCollider", "points": [[-5,0], [0,-1], [5,0]] }    open polyline, two-sided
//
// Fields changed at run time take effect through the setters, or after Rebuild().
// `usedByEffector` is read on every contact and may be changed directly.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class b2Fixture;

namespace ts {

class RigidBody;
class PhysicsSystem;
class PlatformEffector;
struct ShapeBuilder;

// An axis-aligned box in world space.
struct Bounds {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

class Collider : public Component {
public:
    // ---- authored ----
    bool isTrigger = false;
    Vec2 offset;             // in the entity's local space
    float friction = 0.4f;
    float bounciness = 0;    // restitution
    float density = 1;       // kg per square unit; gives the body's mass with useAutoMass
    bool usedByEffector = false;  // a PlatformEffector on this entity filters its contacts

    // Inherited by each collider class's Describe.
    static void Describe(Describer<Collider>& d);

    // The body this collider moves with, or nullptr when it stands on a static body of its own.
    RigidBody* attachedRigidbody() const { return rigidBody_; }
    // The entity events report for this collider's party: its body's entity, else its own.
    Entity& reportedEntity() const;
    // World-space bounding box of the shape (its entity's transform when not simulated).
    Bounds bounds() const;
    // True while the collider is in the simulation (enabled, active, and of a size that makes
    // a shape).
    bool simulated() const { return !fixtures_.empty(); }

    void SetTrigger(bool on);
    void SetOffset(Vec2 o);
    void SetFriction(float f);
    void SetBounciness(float b);
    void SetDensity(float d);
    // Re-creates the shape from the current fields (and the entity's current scale).
    void Rebuild();
    // Makes room for the most pieces the shape can take, so that putting it into the simulation
    // (its first activation, or a pooled copy's later ones) allocates nothing here.
    void ReserveShapes();

    // Contact tests against the current simulation state.
    bool OverlapPoint(Vec2 worldPoint) const;
    bool IsTouching(const Collider& other) const;
    bool IsTouchingLayers(uint32_t layerMask = 0xffffffffu) const;

    // The points in its local space (before `offset`) the shape is made from, when there are at
    // most `max`, and its rounding radius; -1 otherwise. A shape on a body whose points land where
    // they did is not made again when its entity moves (a wheel turning about its centre).
    virtual int ShapePoints(Vec2* out, int max, float* radius) const { return -1; }
    static constexpr int kPlacedPoints = 8;

    // The order events are dispatched in: colliders made earlier come first.
    uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // Adds the shape in this collider's local space (before `offset`; the builder applies it).
    virtual void BuildShape(ShapeBuilder& b) const = 0;

private:
    friend class PhysicsSystem;
    friend struct ShapeBuilder;
    std::vector<b2Fixture*> fixtures_;
    b2Body* body_ = nullptr;       // the body the fixtures are on
    b2Body* ownBody_ = nullptr;    // our own static body, when there is no RigidBody
    RigidBody* rigidBody_ = nullptr;
    uint32_t syncedVersion_ = 0;   // transform versions when the shape was placed
    // ShapePoints where the shape was placed, in its body's frame through the entities'
    // own transforms (-1: not kept, made again on any move).
    Vec2 placedPoints_[kPlacedPoints];
    int placedCount_ = -1;
    float placedRadius_ = 0;
    Vec2 syncedScale_;
    int syncedLayer_ = -1;
    bool queued_ = false;
    bool listed_ = false;          // enabled but shapeless (zero size), watched for a size
    // Which event hooks the components of its entity and its body's entity have, and the
    // component counts that answer is good for.
    uint32_t hooks_ = 0;
    uint32_t hooksStep_ = 0;  // the step the answer was last checked in
    uint32_t hooksOwnCount_ = ~0u, hooksBodyCount_ = ~0u;
    const RigidBody* hooksBody_ = nullptr;
    uint64_t serial_ = 0;
};

class BoxCollider : public Collider {
    TS_COMPONENT(BoxCollider)
public:
    Vec2 size{1, 1};
    float edgeRadius = 0;  // rounds the corners, growing the box outwards
    static void Describe(Describer<BoxCollider>& d);
    void SetSize(Vec2 s) { size = s; Rebuild(); }

protected:
    void BuildShape(ShapeBuilder& b) const override;
    int ShapePoints(Vec2* out, int max, float* radius) const override;
};

class CircleCollider : public Collider {
    TS_COMPONENT(CircleCollider)
public:
    float radius = 0.5f;
    static void Describe(Describer<CircleCollider>& d);
    void SetRadius(float r) { radius = r; Rebuild(); }

protected:
    void BuildShape(ShapeBuilder& b) const override;
    int ShapePoints(Vec2* out, int max, float* radius) const override;
};

// A simple polygon (convex or not, either winding); concave ones are split into triangles.
class PolygonCollider : public Collider {
    TS_COMPONENT(PolygonCollider)
public:
    std::vector<Vec2> points;
    static void Describe(Describer<PolygonCollider>& d);
    void SetPoints(std::vector<Vec2> p) { points = std::move(p); Rebuild(); }

protected:
    void BuildShape(ShapeBuilder& b) const override;
    int ShapePoints(Vec2* out, int max, float* radius) const override;
};

// An open polyline of segments that collide from both sides.
class EdgeCollider : public Collider {
    TS_COMPONENT(EdgeCollider)
public:
    std::vector<Vec2> points;
    float edgeRadius = 0;
    static void Describe(Describer<EdgeCollider>& d);
    void SetPoints(std::vector<Vec2> p) { points = std::move(p); Rebuild(); }

protected:
    void BuildShape(ShapeBuilder& b) const override;
    int ShapePoints(Vec2* out, int max, float* radius) const override;
};

}  // namespace ts
