#pragma once
// Inside the physics binding: the state behind PhysicsSystem and the helpers the components,
// queries and the system share. Not for game code.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"

namespace ts {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Collider* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Sum of the transform versions from e up to (not including) stop: grows whenever any of those
// entities moves, turns or scales.
inline uint32_t ChainVersion(const Entity* e, const Entity* stop = nullptr) {
    uint32_t v = 0;
    for (; e && e != stop; e = e->parent()) v += e->transformVersion();
    return v;
}

uint64_t NextPhysicsSerial();

// Builds a collider's fixtures on a body: takes points in the collider's local space (with
// the offset still to apply) and places them through the entity's transform into the body.
struct ShapeBuilder {
    ShapeBuilder(Collider& c, b2Body* body, const b2FixtureDef& def);

    void AddCircle(Vec2 center, float radius);
    // Any simple polygon, either winding; split into convex pieces when needed.
    void AddPolygon(const Vec2* pts, int n, float radius);
    void AddEdge(Vec2 a, Vec2 b, float radius);

    b2Vec2 ToBody(Vec2 local) const;
    // Room in the scratch that polygons of up to this many points are cut up in.
    static void ReserveScratch(size_t points);

    Collider& collider;
    b2Body* body;
    b2FixtureDef def;
    b2Transform bodyXf;
    Vec2 scale;
    std::vector<b2Fixture*>* out;

private:
    void AddConvex(const b2Vec2* pts, int n, float radius);
};

struct ContactPair {
    Collider* a = nullptr;  // the earlier created of the two
    Collider* b = nullptr;
    uint64_t sa = 0, sb = 0;  // their serials, the sort key
    bool trigger = false;
    bool announced = false;  // its Enter has been delivered
    bool dead = false;       // a party left the simulation; its Exit has been dealt with
    Vec2 normal;             // from a towards b
    Vec2 point;
    Vec2 relVel;             // b's velocity relative to a at the point
};

enum class ContactEvent : uint8_t { Enter, Stay, Exit };

struct PendingEvent {
    ContactEvent kind;
    bool cancelled;
    int pairIndex;  // into pairs (Enter, Stay); -1 for Exit, which carries its own copy
    ContactPair pair;
};

struct PhysicsSystem::Impl final : public b2ContactListener, public b2ContactFilter {
    explicit Impl(World& w);
    ~Impl() override;

    World& world;
    b2World b2w;
    Vec2 appliedGravity;

    std::vector<RigidBody*> bodies;      // in the simulation, by serial
    std::vector<Collider*> colliders;    // in the simulation, by serial
    std::vector<Collider*> empties;      // enabled, but with no shape at their current size
    std::vector<RigidBody*> pendingBodies;
    std::vector<Collider*> pendingColliders;
    bool dirty = false;

    uint32_t layerMasks[32];

    std::vector<ContactPair> pairs;    // touching after the last step, by (a, b) serial
    std::vector<ContactPair> scratch;
    std::vector<ContactPair> listed;  // this step's touching pairs in Box2D's list order
    std::vector<std::pair<uint64_t, uint64_t>> listedKeys;  // their serials, kept for the next step
    std::vector<uint32_t> sortedOrder;                     // positions in `listed`, in pair order
    std::vector<PendingEvent> events;
    size_t dispatchCursor = 0;
    bool dispatching = false;
    bool unloading = false;

    std::vector<b2Contact*> oneWayIgnored;  // one-way contacts refused when they began
    std::vector<Collider*> queryScratch;
    std::vector<Collider*> overlapScratch;
    std::vector<Collider*> subtreeScratch;

    // Lifecycle of components.
    void QueueBody(RigidBody* rb);
    void RemoveBody(RigidBody* rb);
    void QueueCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void Sync();

    void CreateBody(RigidBody* rb);
    RigidBody* NearestBody(const Collider* c) const;
    void Attach(Collider* c);
    // Takes the fixtures away. With `leaving`, touching pairs end now (their Exit delivered);
    // without, they carry on and the next step decides (a rebuild or a move to another body).
    void Detach(Collider* c, bool leaving);
    void Rebuild(Collider* c);
    // A one-circle shape on a body moved to where its entity now puts it and sized by its scale
    // (radius: the collider's own), keeping its contacts; false when the collider is not such a
    // shape, or has none at that size.
    bool MoveCircle(Collider* c, float radius);
    void ApplyMass(RigidBody* rb);
    void ApplyFilter(Collider* c);
    void RefilterAll();
    void LoadCollisionMatrix();
    // A fresh Box2D world for a new scene (nothing of the last one is left in it).
    void Renew();
    // Grows Box2D's own pools while the world is still empty (PhysicsWarmUp.cpp).
    void WarmUp();

    // The step.
    void PreStep(float dt);
    void PostStep();
    void CollectPairs();
    void Dispatch();
    void EndPairsOf(Collider* c);
    void Deliver(ContactEvent kind, const ContactPair& p);
    void DeliverSide(ContactEvent kind, const ContactPair& p, bool sideA);

    // kHookCollision / kHookTrigger bits of the components that would hear c's events.
    uint32_t ListenersOf(Collider* c);
    // The same, looked up once per collider and step.
    uint32_t HooksThisStep(Collider* c);
    uint32_t stepCount = 1;
    // Queues the Enter or Stay of scratch[j] (known: its Enter was delivered), unless nobody
    // listens to it.
    void Announce(size_t j, bool known);

    bool PassesQuery(const b2Fixture* f, uint32_t mask, bool hitTriggers) const;

    // Grows whenever a query could find something else: a step, a shape added, rebuilt or taken
    // away, a body placed by code, a trigger flag or a body type changed.
    uint64_t queryEpoch = 1;
    // Grows only when a piece of a static body could be found elsewhere: such a shape added,
    // rebuilt or taken away, a static body placed by code, a trigger flag or a body type changed.
    // A step moves none of them.
    uint64_t fixedEpoch = 1;
    void ShapesChanged() {
        ++queryEpoch;
        ++fixedEpoch;
    }
    // Only pieces of bodies that move (dynamic, kinematic) changed: a step, or a shape of such a
    // body added, moved or taken away.
    void MovingShapesChanged() { ++queryEpoch; }
    void ShapesChangedOn(const b2Body* b) {
        if (!b || b->GetType() == b2_staticBody) ShapesChanged();
        else MovingShapesChanged();
    }
    // Answers to recent queries, kept while the epoch and every entity's layer stay as they were:
    // a camera or a wheel probing every frame tick asks the same between two physics steps.
    struct QueryMemo {
        uint64_t epoch = 0;
        uint64_t layers = 0;
        uint32_t key[8] = {};  // the query's kind, flags, mask and arguments, bit for bit
        RaycastHit hit;
    };
    static constexpr size_t kMemoSlots = 64;
    QueryMemo memo[kMemoSlots];
    // Every shape piece of the simulation in flat lists, so that a long ray or a wheel probe looks
    // through a few dozen boxes instead of walking the broad phase's tree. The pieces of static
    // bodies (the streets, most of the world) are kept by the left edge of their box and made
    // again only when one of them changes; the pieces of bodies that move are made again on the
    // first query after a step.
    struct IndexedShape {
        float lo[2], hi[2];  // the piece's box in the broad phase, with a little room
        uint32_t layerBit;   // 1 << the collider's layer (0 off the 32 layers)
        bool sensor;
        int32_t child;
        b2Fixture* fixture;
    };
    // Static pieces at most this wide are found by a binary search on their left edge; a wider
    // one is looked at by every query.
    static constexpr float kNarrowPiece = 16.0f;
    std::vector<IndexedShape> fixedNarrow;  // by lo[0]
    std::vector<IndexedShape> fixedWide;
    std::vector<IndexedShape> moving;
    float fixedNarrowWidth = 0;  // the widest of fixedNarrow
    uint64_t fixedIndexEpoch = 0, fixedIndexLayers = 0, movingIndexEpoch = 0, movingIndexLayers = 0;
    void RefreshIndex();
    void RefreshFixedIndex();  // the static pieces only
    // Triggers with no rigid body of their own (a street piece's zone, a pickup, a checkpoint) are
    // kept out of Box2D's broad phase: their static bodies are made disabled, so their big boxes
    // do not slow every search for new pairs, and Box2D does not test each of their contacts on
    // every step. Their pieces (also in fixedNarrow / fixedWide, for queries) are listed here by
    // their left edge, and before each step they are tested against the pieces of the dynamic
    // bodies as Box2D tests a trigger's contact (at the step's start, through the collision
    // matrix); the touching ones join the step's pairs.
    std::vector<IndexedShape> triggerNarrow;  // by lo[0]
    std::vector<IndexedShape> triggerWide;
    float triggerNarrowWidth = 0;
    std::vector<std::pair<b2Fixture*, b2Fixture*>> sensed;  // (the trigger's piece, the other)
    void SenseTriggers();
    // Wakes what such a trigger touches (it has no contacts of its own to follow).
    void WakeKeptOut(Collider* c);
    bool TouchedLastStep(Collider* x, Collider* y) const;
    // Calls f(piece) for every piece of such a trigger whose box may overlap `box`.
    template <class F>
    void ForEachKeptOutTrigger(const b2AABB& box, F&& f) {
        RefreshFixedIndex();
        ForEachByLeftEdge(triggerNarrow, triggerNarrowWidth, triggerWide, box.lowerBound.x, box.upperBound.x, f);
    }
    // Calls f(piece) for every indexed piece whose box may reach over [x0, x1] in x (a few more
    // do; none that does is left out), in no particular order.
    template <class F>
    void ForEachIndexed(float x0, float x1, F&& f) {
        RefreshIndex();
        for (const IndexedShape& s : moving) f(s);
        ForEachByLeftEdge(fixedNarrow, fixedNarrowWidth, fixedWide, x0, x1, f);
    }
    // Calls f(piece) for every piece of `wide` and for those of `narrow` (sorted by their left
    // edge, none wider than `narrowWidth`) whose box may reach over [x0, x1] in x.
    template <class F>
    static void ForEachByLeftEdge(const std::vector<IndexedShape>& narrow, float narrowWidth,
                                  const std::vector<IndexedShape>& wide, float x0, float x1, F& f) {
        for (const IndexedShape& s : wide) f(s);
        // Rounding in the width: a little more to the left than the widest piece reaches.
        const float from = x0 - narrowWidth * 1.001f - 1e-3f;
        auto it = std::lower_bound(narrow.begin(), narrow.end(), from,
                                   [](const IndexedShape& s, float x) { return s.lo[0] < x; });
        for (; it != narrow.end() && !(it->lo[0] > x1); ++it) f(*it);
    }

    // b2ContactFilter
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override;
    // b2ContactListener
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};

PhysicsSystem::Impl* PhysicsImpl();  // of the current world, or nullptr

// Tests set this to have queries walk Box2D's own tree instead of the flat index, to check that
// both give the same answers.
inline bool g_queriesWalkTree = false;

}  // namespace ts
