#pragma once
// Scene queries and global physics settings. Include this for the whole physics API.
//
// Queries see the colliders of the current world as they stand after the last physics step
// (plus colliders enabled since). Triggers are skipped unless asked for.

#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PlatformEffector.h"
#include "platform/physics/RigidBody.h"

namespace ts {

enum class QueryTriggers { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast's distance
    Vec2 centroid;       // circle casts: the circle's centre when it touches

    explicit operator bool() const { return collider != nullptr; }
    // The entity of the hit collider's rigid body, else of the collider.
    Entity* entity() const;
    RigidBody* rigidbody() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Applied to every body at the start of each physics step.
    static inline Vec2 gravity{0, -9.81f};
    // Whether queries hit triggers when they pass QueryTriggers::UseGlobal.
    static inline bool queriesHitTriggers = false;
    // Whether a ray or circle cast that starts inside a shape hits it (at distance 0).
    static inline bool queriesStartInColliders = true;

    // The nearest collider on the ray from origin along direction (normalised here), or an
    // empty hit. A ray starting inside a shape hits it at distance 0 (normal against the
    // direction) when queriesStartInColliders is set; edges are never "inside".
    static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              LayerMask mask = LayerMask::kEverything,
                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Sweeps a circle; a circle that already overlaps a shape hits it at distance 0 with the
    // normal facing against the direction (when queriesStartInColliders is set).
    static RaycastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                 LayerMask mask = LayerMask::kEverything,
                                 QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Clears `out` and fills it with the colliders overlapping the circle, each once, in
    // creation order; allocates nothing when `out` has room. Returns the count.
    static int OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>& out,
                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The first (earliest created) collider overlapping the circle, or nullptr.
    static Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::kEverything,
                                   QueryTriggers triggers = QueryTriggers::UseGlobal);
    static Collider* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::kEverything,
                                  QueryTriggers triggers = QueryTriggers::UseGlobal);

    // The collision matrix (initially from content/project.json "collisionMatrix").
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that collide with `layer`.
    static uint32_t GetLayerCollisionMask(int layer);
};

// Many rays into one box of the world, for a look-ahead that samples the ground ahead: the shapes
// that may lie in the box are gathered once, and each ray is then tested against those alone.
// Every ray gets exactly what Physics::Raycast would give it; a ray that leaves the box, or one
// cast after anything in the simulation has changed since Begin, is passed on to Physics::Raycast.
// Allocates nothing once its list has room for the busiest box.
class RaycastBatch {
public:
    RaycastBatch();
    // Gathers the shapes in the box [lo, hi] that the mask (and the trigger setting) takes.
    void Begin(Vec2 lo, Vec2 hi, LayerMask mask, QueryTriggers triggers = QueryTriggers::UseGlobal);
    RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance);
    // No ray from inside the box hits anything higher than this between x0 and x1 (the top of
    // the highest shape there; -infinity when there is none). +infinity when that cannot be
    // told: the simulation changed since Begin, or the stretch leaves the box.
    float HighestTop(float x0, float x1) const;

private:
    struct Shape {
        float lo[2], hi[2];  // the broad phase's box around it
        void* fixture;
        int child;
    };
    bool Current() const;
    // Calls f(shape) for every gathered shape whose box reaches over [x0, x1].
    template <class F>
    void ForEachOver(float x0, float x1, F&& f) const;
    std::vector<Shape> narrow_;  // by the left edge of their box
    std::vector<Shape> wide_;
    Vec2 lo_, hi_;
    LayerMask mask_;
    QueryTriggers triggers_ = QueryTriggers::UseGlobal;
    bool hitTriggers_ = false, startInside_ = true;
    const void* impl_ = nullptr;
    uint64_t epoch_ = 0, layers_ = 0;
};

}  // namespace ts
