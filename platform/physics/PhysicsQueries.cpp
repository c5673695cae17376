/*
 * Answers ray, circle and point queries against the Box2D world and edits the layer collision
 * matrix. Each query brings the simulation up to date with Sync, fills a callback object and lets
 * Box2D's broad phase feed it candidate fixtures. The callback filters them by trigger and layer,
 * then does the exact test. Casts keep the nearest hit and convert its fraction to a distance,
 * while overlaps resolve to creation order, because the broad phase reports fixtures in no useful
 * order.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

namespace ts {

namespace {
// Stands in for an unbounded cast: far beyond any level.
constexpr float kFar = 1.0e5f;

bool HitTriggers(QueryTriggers q) {
    return q == QueryTriggers::Collide || (q == QueryTriggers::UseGlobal && Physics::queriesHitTriggers);
}

// Keeps the nearest hit; equal distances go to the earlier created collider.
struct Nearest {
    // Cast fractions run from 0 to 1, so the first offer always beats this starting value.
    float fraction = 2;
    Collider* collider = nullptr;
    Vec2 point, normal, centroid;
    void Offer(Collider* c, float f, Vec2 p, Vec2 n, Vec2 centre = {}) {
        if (f < fraction || (f == fraction && collider && c->serial() < collider->serial())) {
            fraction = f;
            collider = c;
            point = p;
            normal = n;
            centroid = centre;
        }
    }
};

// Shapes that contain the point, for casts that start inside them.
struct InsideQuery final : public b2QueryCallback {
    PhysicsSystem::Impl* m;
    b2Vec2 p;
    uint32_t mask;
    bool triggers;
    Collider* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        // The broad phase only matches bounding boxes, so the exact point test is still needed.
        // Returning true keeps the query going, as a later fixture may belong to an earlier
        // created collider.
        if (!m->PassesQuery(f, mask, triggers) || !f->TestPoint(p)) return true;
        Collider* c = ColliderOf(f);
        if (!found || c->serial() < found->serial()) found = c;
        return true;
    }
};

// Collects the closest fixture along a ray. Box2D reports hits in no particular order, so the
// return value steers the search and the best hit is kept here.
struct RayQuery final : public b2RayCastCallback {
    PhysicsSystem::Impl* m;
    uint32_t mask;
    bool triggers;
    Nearest best;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // -1 tells Box2D to ignore this fixture and leave the ray's length unchanged; returning 0
        // would end the cast.
        if (!m->PassesQuery(f, mask, triggers)) return -1;
        best.Offer(ColliderOf(f), fraction, FromB2(point), FromB2(normal));
        // Clips the ray to this hit, so fixtures farther away are no longer reported.
        return fraction;
    }
};

// Every fixture overlapping a circle.
struct CircleOverlap final : public b2QueryCallback {
    PhysicsSystem::Impl* m;
    b2CircleShape circle;
    b2Transform xf;
    uint32_t mask;
    bool triggers;
    std::vector<Collider*>* out;
    bool ReportFixture(b2Fixture* f) override {
        if (!m->PassesQuery(f, mask, triggers)) return true;
        Collider* c = ColliderOf(f);
        // One collider can own several fixtures, such as the pieces of a concave polygon, and must
        // be listed once.
        if (std::find(out->begin(), out->end(), c) != out->end()) return true;
        const b2Shape* s = f->GetShape();
        for (int i = 0; i < s->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, s, i, xf, f->GetBody()->GetTransform())) {
                out->push_back(c);
                break;
            }
        return true;
    }
};

// Tests each candidate in two stages: overlap at the start position first, then a shape cast along
// the translation. The candidates come from a box around the whole sweep, so many of them may not
// be touched at all.
struct CircleSweep final : public b2QueryCallback {
    PhysicsSystem::Impl* m;
    b2CircleShape circle;
    b2Transform xf;  // the circle at the start
    b2Vec2 translation;
    uint32_t mask;
    bool triggers;
    bool startInside;
    Vec2 dir;
    Nearest best;
    bool ReportFixture(b2Fixture* f) override {
        if (!m->PassesQuery(f, mask, triggers)) return true;
        Collider* c = ColliderOf(f);
        const b2Shape* s = f->GetShape();
        const b2Transform& bx = f->GetBody()->GetTransform();
        for (int i = 0; i < s->GetChildCount(); ++i) {
            if (b2TestOverlap(&circle, 0, s, i, xf, bx)) {
                if (startInside) best.Offer(c, 0, FromB2(xf.p), -dir, FromB2(xf.p));
                // An overlapping child never reaches the shape cast. With startInside off it adds
                // no hit, but other shapes farther along still can.
                continue;
            }
            if (translation.LengthSquared() <= 0) continue;
            b2ShapeCastInput in;
            // The fixture is the fixed proxy A and the circle the moving proxy B, so lambda is the
            // fraction of the circle's own travel.
            in.proxyA.Set(s, i);
            in.proxyB.Set(&circle, 0);
            in.transformA = bx;
            in.transformB = xf;
            in.translationB = translation;
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in)) continue;
            Vec2 centre = FromB2(xf.p + out.lambda * translation);
            Vec2 point = FromB2(out.point);
            Vec2 n = (centre - point).Normalized();
            // When the contact point coincides with the centre there is no direction to normalise,
            // so the normal faces against the cast.
            if (n == Vec2{}) n = -dir;
            best.Offer(c, out.lambda, point, n, centre);
        }
        return true;
    }
};

// Scales the fraction by the cast's length: 0.25 of a cast of 8 gives a distance of 2. For an
// unbounded cast the length is kFar, so a hit 50 units away has a fraction of 0.0005.
RaycastHit MakeHit(const Nearest& n, float distance) {
    RaycastHit h;
    if (!n.collider) return h;
    h.collider = n.collider;
    h.point = n.point;
    h.normal = n.normal;
    h.fraction = n.fraction;
    h.distance = n.fraction * distance;
    h.centroid = n.centroid;
    return h;
}
}  // namespace

// Filters by the layer of the collider's own entity, not the body's. RaycastHit::entity() can
// therefore return an entity whose layer is outside the mask.
bool PhysicsSystem::Impl::PassesQuery(const b2Fixture* f, uint32_t mask, bool hitTriggers) const {
    if (f->IsSensor() && !hitTriggers) return false;
    return LayerMask(mask).Contains(ColliderOf(f)->entity().layer());
}

Entity* RaycastHit::entity() const { return collider ? &collider->reportedEntity() : nullptr; }
RigidBody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, QueryTriggers triggers) {
    auto* m = PhysicsImpl();
    Vec2 d = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is rejected along with negative ones.
    if (!m || d == Vec2{} || !(distance >= 0)) return {};
    m->Sync();
    float dist = std::isfinite(distance) ? distance : kFar;
    bool trig = HitTriggers(triggers);
    // This pass is separate because a ray cast does not report a shape containing its origin. A
    // hit here is at distance 0, so nothing on the ray could be nearer and the cast is skipped.
    if (queriesStartInColliders) {
        InsideQuery q;
        q.m = m;
        q.p = ToB2(origin);
        q.mask = mask.value;
        q.triggers = trig;
        b2AABB box;
        box.lowerBound = q.p - b2Vec2(b2_linearSlop, b2_linearSlop);
        box.upperBound = q.p + b2Vec2(b2_linearSlop, b2_linearSlop);
        m->b2w.QueryAABB(&q, box);
        if (q.found) {
            Nearest n;
            n.Offer(q.found, 0, origin, -d);
            return MakeHit(n, dist);
        }
    }
    // Box2D requires a ray of non-zero length, so a zero distance can only hit through the inside
    // test above.
    if (dist <= 0) return {};
    RayQuery q;
    q.m = m;
    q.mask = mask.value;
    q.triggers = trig;
    m->b2w.RayCast(&q, ToB2(origin), ToB2(origin + d * dist));
    return MakeHit(q.best, dist);
}

RaycastHit Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                               QueryTriggers triggers) {
    auto* m = PhysicsImpl();
    if (!m || !(radius > 0) || !(distance >= 0)) return {};
    m->Sync();
    Vec2 d = direction.Normalized();
    // Unlike Raycast, a zero direction is accepted: the sweep shrinks to an overlap test at the
    // origin, which finds something only when queriesStartInColliders is set.
    float dist = d == Vec2{} ? 0.0f : (std::isfinite(distance) ? distance : kFar);
    CircleSweep q;
    q.m = m;
    q.circle.m_radius = radius;
    q.circle.m_p.SetZero();
    q.xf.Set(ToB2(origin), 0);
    q.translation = ToB2(d * dist);
    q.mask = mask.value;
    q.triggers = HitTriggers(triggers);
    q.startInside = queriesStartInColliders;
    q.dir = d;
    // The box must cover the circle at both ends of the sweep. From (0, 0) to (4, 0) with radius 1
    // it spans (-1, -1) to (5, 1).
    Vec2 end = origin + d * dist;
    b2AABB box;
    box.lowerBound = b2Vec2(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
    box.upperBound = b2Vec2(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);
    m->b2w.QueryAABB(&q, box);
    RaycastHit h = MakeHit(q.best, dist);
    if (h && dist <= 0) h.fraction = 0;
    return h;
}

int Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>& out,
                              QueryTriggers triggers) {
    // Cleared before the early return, so the caller never sees stale results when there is no
    // world or the radius is not positive.
    out.clear();
    auto* m = PhysicsImpl();
    if (!m || !(radius > 0)) return 0;
    m->Sync();
    CircleOverlap q;
    q.m = m;
    q.circle.m_radius = radius;
    q.circle.m_p.SetZero();
    q.xf.Set(ToB2(center), 0);
    q.mask = mask.value;
    q.triggers = HitTriggers(triggers);
    q.out = &out;
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{radius, radius});
    box.upperBound = ToB2(center + Vec2{radius, radius});
    m->b2w.QueryAABB(&q, box);
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return static_cast<int>(out.size());
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask, QueryTriggers triggers) {
    auto* m = PhysicsImpl();
    if (!m) return nullptr;
    // The shared buffer keeps its capacity between calls, which avoids an allocation per query. It
    // is emptied afterwards so that no collider pointers linger in it.
    std::vector<Collider*>& scratch = m->overlapScratch;
    OverlapCircleAll(center, radius, mask, scratch, triggers);
    Collider* c = scratch.empty() ? nullptr : scratch.front();
    scratch.clear();
    return c;
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers) {
    auto* m = PhysicsImpl();
    if (!m) return nullptr;
    m->Sync();
    InsideQuery q;
    q.m = m;
    q.p = ToB2(point);
    q.mask = mask.value;
    q.triggers = HitTriggers(triggers);
    // A small box gives the broad phase some extent to search; TestPoint still decides on the
    // exact point. Edges have no interior, so they are never found.
    b2AABB box;
    box.lowerBound = q.p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = q.p + b2Vec2(b2_linearSlop, b2_linearSlop);
    m->b2w.QueryAABB(&q, box);
    return q.found;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    auto* m = PhysicsImpl();
    if (!m || a < 0 || a > 31 || b < 0 || b > 31) return;
    // Both rows change together to keep the matrix symmetric. Ignoring layers 2 and 5 clears bit 5
    // in row 2 and bit 2 in row 5.
    if (ignore) {
        m->layerMasks[a] &= ~(1u << b);
        m->layerMasks[b] &= ~(1u << a);
    } else {
        m->layerMasks[a] |= 1u << b;
        m->layerMasks[b] |= 1u << a;
    }
    // Must follow the mask changes, so that existing colliders are filtered by the new matrix.
    m->RefilterAll();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    auto* m = PhysicsImpl();
    if (!m || a < 0 || a > 31 || b < 0 || b > 31) return false;
    // Reading one row is enough as long as the matrix is symmetric. Invalid layers count as not
    // ignored, which matches the full mask GetLayerCollisionMask returns for them.
    return (m->layerMasks[a] & (1u << b)) == 0;
}

uint32_t Physics::GetLayerCollisionMask(int layer) {
    auto* m = PhysicsImpl();
    if (!m || layer < 0 || layer > 31) return LayerMask::kEverything;
    return m->layerMasks[layer];
}

}  // namespace ts
