/*
 * Answers scene queries about the current world's colliders: rays, circle sweeps, circle overlaps
 * and point tests, plus the layer collision matrix and batches of rays into one box. A query first
 * syncs the simulation, then looks either through the flat lists of shape pieces or, when the tree
 * flag is set, through Box2D's broad phase followed by the triggers kept out of it. Single
 * raycasts and single-collider circle overlaps go through a small memo whose entries hold only
 * while the query epoch and the layer count stand still. Candidates are filtered by layer and
 * trigger flag before exact geometry is tested, and ties go to the lower collider serial. The flat
 * lists are rebuilt lazily, static pieces apart from moving ones, and a batch copies from them the
 * pieces near its box.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

namespace ts {

namespace {
// Stands in for an unbounded cast: far beyond any level.
constexpr float kFar = 1.0e5f;

// Resolves the per-call choice against the global flag at the time of the call, so flipping
// queriesHitTriggers changes the next query but leaves explicit Ignore and Collide requests alone.
bool HitTriggers(QueryTriggers q) {
    return q == QueryTriggers::Collide || (q == QueryTriggers::UseGlobal && Physics::queriesHitTriggers);
}

// Keeps the nearest hit; equal distances go to the earlier created collider.
struct Nearest {
    // Hits on a cast have fractions from 0 to 1, so starting at 2 lets the first offer win without
    // a special case.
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

// Shapes that contain the point, for casts that start inside them (walking the broad phase as
// the world's own query does).
struct InsideQuery {
    PhysicsSystem::Impl* m;
    const b2BroadPhase* bp;
    b2Vec2 p;
    uint32_t mask;
    bool triggers;
    Collider* found = nullptr;
    // Returning true keeps the tree walk going: the first shape found need not belong to the
    // earliest created collider, so all candidates have to be seen.
    bool QueryCallback(int32 proxyId) {
        Test(static_cast<const b2FixtureProxy*>(bp->GetUserData(proxyId))->fixture);
        return true;
    }
    // The box search yields only candidates; TestPoint decides. Edge shapes contain no point in
    // Box2D, so they drop out here.
    void Test(b2Fixture* f) {
        if (!m->PassesQuery(f, mask, triggers) || !f->TestPoint(p)) return;
        Collider* c = ColliderOf(f);
        if (!found || c->serial() < found->serial()) found = c;
    }
};

// Walks Box2D's broad phase as its own world ray cast does, but leaves out the shapes the
// query does not take before testing the ray against them.
struct RayQuery {
    PhysicsSystem::Impl* m;
    const b2BroadPhase* bp;
    uint32_t mask;
    bool triggers;
    Nearest best;
    // The return value steers Box2D's tree walk: -1 skips the shape and leaves the ray's length
    // alone, the unchanged maxFraction does the same for a miss, and a hit's fraction shortens the
    // ray so that farther shapes are culled. A fraction of 0 ends the walk.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(bp->GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        if (!m->PassesQuery(f, mask, triggers)) return -1;
        b2RayCastOutput out;
        if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
        const float fraction = out.fraction;
        // Interpolates along the full ray: from x = 0 to x = 8, a fraction of 0.25 gives 0.75 * 0
        // + 0.25 * 8 = 2.
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        best.Offer(ColliderOf(f), fraction, FromB2(point), FromB2(out.normal));
        return fraction;
    }
};

// What a query is asked, bit for bit, as the key of its kept answer.
enum class MemoKind : uint32_t { Ray = 1, Circle };

// Copies the bit pattern rather than comparing values, so 0.0 and -0.0 count as different
// arguments. That costs at most a repeated query, not a wrong answer.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// The global settings that influence an answer are part of the key, so changing one makes older
// entries miss without clearing the memo. Anything new that affects a memoised query must be added
// here, or bump the epoch.
struct MemoKey {
    uint32_t k[8];
    MemoKey(MemoKind kind, uint32_t mask, bool triggers, Vec2 a, Vec2 b, float c) {
        // Kind and flags occupy separate bits: a ray that takes triggers and may start inside
        // colliders gives 1 | 0x100 | 0x200 = 0x301.
        k[0] = static_cast<uint32_t>(kind) | (triggers ? 0x100u : 0u) | (Physics::queriesStartInColliders ? 0x200u : 0u) |
               (g_queriesWalkTree ? 0x400u : 0u);
        k[1] = mask;
        k[2] = Bits(a.x);
        k[3] = Bits(a.y);
        k[4] = Bits(b.x);
        k[5] = Bits(b.y);
        k[6] = Bits(c);
        // Unused, but it must have a fixed value because Same and Slot read all eight words.
        k[7] = 0;
    }
    // Asked a dozen times a frame tick: the words are mixed side by side rather than in one chain.
    size_t Slot() const {
        const uint64_t a = (uint64_t{k[0]} << 32 | k[1]) * 0x9e3779b97f4a7c15ull;
        const uint64_t b = (uint64_t{k[2]} << 32 | k[3]) * 0xc2b2ae3d27d4eb4full;
        const uint64_t c = (uint64_t{k[4]} << 32 | k[5]) * 0x165667b19e3779f9ull;
        const uint64_t d = (uint64_t{k[6]} << 32 | k[7]) * 0x27d4eb2f165667c5ull;
        const uint64_t h = (a ^ b ^ c ^ d) * 0x100000001b3ull;
        // The shift leaves the top six bits, 0 to 63, which matches the 64 slots. With a larger
        // table the slots past 63 would stay unused unless the shift changed too.
        return static_cast<size_t>(h >> 58) % PhysicsSystem::Impl::kMemoSlots;
    }
    // Gathers the differences of all words and tests once, without a branch per word. Needed after
    // Slot because different keys can share a slot.
    bool Same(const uint32_t* other) const {
        uint32_t diff = 0;
        for (int i = 0; i < 8; ++i) diff |= k[i] ^ other[i];
        return diff == 0;
    }
};

// Returns the slot on a miss as well, so that the caller can hand it to KeepMemo. Blank slots
// carry epoch 0 while queryEpoch starts at 1, so an unused slot does not pass for an answer.
PhysicsSystem::Impl::QueryMemo* FindMemo(PhysicsSystem::Impl* m, const MemoKey& key, bool* found) {
    auto& slot = m->memo[key.Slot()];
    *found = slot.epoch == m->queryEpoch && slot.layers == Entity::LayerChanges() && key.Same(slot.key);
    return &slot;
}

// Replaces whatever the slot held; there is no chaining, so two keys with the same slot evict each
// other. The kept hit contains a raw collider pointer, which may be handed out only after FindMemo
// has confirmed the epoch.
void KeepMemo(PhysicsSystem::Impl* m, PhysicsSystem::Impl::QueryMemo* slot, const MemoKey& key, const RaycastHit& h) {
    slot->epoch = m->queryEpoch;
    slot->layers = Entity::LayerChanges();
    std::memcpy(slot->key, key.k, sizeof key.k);
    slot->hit = h;
}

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
        // A collider can own several fixtures, and Box2D reports a fixture once per child proxy,
        // so the list is searched before the costlier overlap test.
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

// Sweeps a circle against each fixture the box search reports. Being reported twice does no harm:
// Nearest ignores an equal fraction from the same collider.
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
                // A child that overlaps the circle at the start is done with either way. With
                // startInside off it is ignored for the whole sweep, even where the circle would
                // leave and touch it again.
                continue;
            }
            // With no movement only the overlap test above can give a hit.
            if (translation.LengthSquared() <= 0) continue;
            b2ShapeCastInput in;
            // The shape is A and stands still while the circle is B and moves, so lambda is the
            // share of the translation covered at first touch and can be offered as the fraction.
            in.proxyA.Set(s, i);
            in.proxyB.Set(&circle, 0);
            in.transformA = bx;
            in.transformB = xf;
            in.translationB = translation;
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in)) continue;
            Vec2 centre = FromB2(xf.p + out.lambda * translation);
            Vec2 point = FromB2(out.point);
            // The normal runs from the touching point to the circle's centre. If the two coincide
            // there is no such direction, and the reverse of the sweep stands in.
            Vec2 n = (centre - point).Normalized();
            if (n == Vec2{}) n = -dir;
            best.Offer(c, out.lambda, point, n, centre);
        }
        return true;
    }
};

// Expects the finite length that was really cast, not the caller's distance: with infinity, a
// fraction of 0 would yield NaN. A fraction of 0.25 over a length of 8 gives a distance of 2.
// Without a collider the hit stays empty and tests false.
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

using IndexedShape = PhysicsSystem::Impl::IndexedShape;

// Boxes that merely touch count as overlapping, because only a gap greater than zero separates
// them. The exact shape test that follows sorts out the false candidates.
bool Overlaps(const float lo[2], const float hi[2], const b2AABB& b) {
    return !(b.lowerBound.x - hi[0] > 0.0f || b.lowerBound.y - hi[1] > 0.0f || lo[0] - b.upperBound.x > 0.0f ||
             lo[1] - b.upperBound.y > 0.0f);
}

// The flat list's counterpart of PassesQuery. It reads the layer and trigger flag copied when the
// piece was indexed, so it is right only on a refreshed index. A piece off the 32 layers has bit 0
// and fails any mask.
bool Takes(const IndexedShape& s, uint32_t mask, bool triggers) {
    return (s.layerBit & mask) != 0 && (triggers || !s.sensor);
}

// A ray through shape pieces, one at a time, in the arithmetic of the broad phase's own ray cast
// (its tests of a leaf's box, the clipping by the nearest hit so far); the order of the pieces
// does not change the answer.
struct RayWalk {
    b2Vec2 p1, p2, v, absV;
    float maxFraction = 1.0f;
    b2AABB seg;
    bool stopped = false;
    Nearest best;

    // The two ends must differ, since the perpendicular v comes from the normalised direction.
    // RaycastNow and the batch return on a zero length before building a walk.
    RayWalk(b2Vec2 a, b2Vec2 b) : p1(a), p2(b) {
        b2Vec2 r = p2 - p1;
        r.Normalize();
        v = b2Cross(1.0f, r);
        absV = b2Abs(v);
        Clip(1.0f);
    }
    // Shrinks only the box and maxFraction. p2 stays at the full length, so later fractions remain
    // comparable with earlier ones.
    void Clip(float f) {
        maxFraction = f;
        const b2Vec2 t = p1 + maxFraction * (p2 - p1);
        seg.lowerBound = b2Min(p1, t);
        seg.upperBound = b2Max(p1, t);
    }
    void Offer(const float lo[2], const float hi[2], b2Fixture* f, int32 child) {
        if (stopped || !Overlaps(lo, hi, seg)) return;
        const b2Vec2 c = 0.5f * (b2Vec2(lo[0], lo[1]) + b2Vec2(hi[0], hi[1]));
        const b2Vec2 h = 0.5f * (b2Vec2(hi[0], hi[1]) - b2Vec2(lo[0], lo[1]));
        // Separating axis test across the ray: rejects a box lying wholly to one side of its line.
        // For a horizontal ray at y = 0, v is (0, 1); a box centred at y = 3 with half height 1
        // gives 3 - 1 > 0 and is skipped.
        if (b2Abs(b2Dot(v, p1 - c)) - b2Dot(absV, h) > 0.0f) return;
        b2RayCastInput input;
        input.p1 = p1;
        input.p2 = p2;
        input.maxFraction = maxFraction;
        b2RayCastOutput out;
        if (!f->RayCast(&out, input, child)) return;
        const float fraction = out.fraction;
        const b2Vec2 point = (1.0f - fraction) * p1 + fraction * p2;
        best.Offer(ColliderOf(f), fraction, FromB2(point), FromB2(out.normal));
        if (fraction == 0.0f) stopped = true;  // as the broad phase does: nothing comes nearer
        else if (fraction > 0.0f) Clip(fraction);
    }
};

// The earliest created collider among the pieces that contain p.
Collider* IndexedInside(PhysicsSystem::Impl* m, b2Vec2 p, uint32_t mask, bool triggers) {
    b2AABB box;
    // The small margin only widens the search for candidates; TestPoint below still uses the exact
    // point.
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    Collider* found = nullptr;
    m->ForEachIndexed(box.lowerBound.x, box.upperBound.x, [&](const IndexedShape& s) {
        // Ordered from cheap to dear: bit test, box test, then the real shape.
        if (!Takes(s, mask, triggers) || !Overlaps(s.lo, s.hi, box) || !s.fixture->TestPoint(p)) return;
        Collider* c = ColliderOf(s.fixture);
        if (!found || c->serial() < found->serial()) found = c;
    });
    return found;
}
}  // namespace

namespace {
// The broad phase keeps each piece's box around the piece where it stands (after a step, around
// where it stood and where it stands); a little room covers rounding.
float Room(float x) { return 0.02f + 2e-6f * std::fabs(x); }

// Appends one entry per child of each fixture. The entries hold raw fixture pointers and copied
// boxes, so they stay valid only until the epoch or layer count that the Refresh functions compare
// moves on.
void IndexPieces(b2Body* b, std::vector<IndexedShape>& out) {
    // A body kept out of the broad phase (a trigger of its own) has no proxies: its boxes are
    // worked out here as the broad phase would have made them.
    const bool keptOut = !b->IsEnabled();
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        const int layer = ColliderOf(f)->entity().layer();
        // The range check also protects the shift, which is undefined for a negative count or one
        // of 32 and above.
        const uint32_t bit = layer >= 0 && layer < 32 ? 1u << layer : 0u;
        const int32 n = f->GetShape()->GetChildCount();
        for (int32 i = 0; i < n; ++i) {
            b2AABB own;
            if (keptOut) f->GetShape()->ComputeAABB(&own, b->GetTransform(), i);
            // A disabled body's fixtures have no proxies, and GetAABB reads from a proxy, hence
            // the box computed above.
            const b2AABB& a = keptOut ? own : f->GetAABB(i);
            // Widens each side by Room: a piece from x = 100 to 104 is stored as about 99.9798 to
            // 104.0202. Queries may therefore see a few extra candidates but miss none to
            // rounding.
            out.push_back({{a.lowerBound.x - Room(a.lowerBound.x), a.lowerBound.y - Room(a.lowerBound.y)},
                           {a.upperBound.x + Room(a.upperBound.x), a.upperBound.y + Room(a.upperBound.y)},
                           bit, f->IsSensor(), i, f});
        }
    }
}
}  // namespace

// Remakes the moving list when queryEpoch or the layer count has changed. ShapesChanged raises
// both epochs, while MovingShapesChanged raises queryEpoch alone, so an ordinary step leaves the
// static lists as they are.
void PhysicsSystem::Impl::RefreshIndex() {
    RefreshFixedIndex();
    const uint64_t layers = Entity::LayerChanges();
    if (movingIndexEpoch != queryEpoch || movingIndexLayers != layers) {
        movingIndexEpoch = queryEpoch;
        movingIndexLayers = layers;
        moving.clear();
        for (const RigidBody* rb : bodies) {
            b2Body* b = rb->body_;
            // Static bodies are left out because RefreshFixedIndex lists them; taking them here
            // too would offer their pieces twice.
            if (b && b->IsEnabled() && b->GetType() != b2_staticBody) IndexPieces(b, moving);
        }
    }
}

// Sorts static pieces into lists for queries and, for bodies kept disabled, additional lists for
// sensing triggers. The vectors are cleared rather than replaced, so their capacity is reused.
void PhysicsSystem::Impl::RefreshFixedIndex() {
    const uint64_t layers = Entity::LayerChanges();
    if (fixedIndexEpoch != fixedEpoch || fixedIndexLayers != layers) {
        fixedIndexEpoch = fixedEpoch;
        fixedIndexLayers = layers;
        fixedNarrow.clear();
        fixedWide.clear();
        triggerNarrow.clear();
        triggerWide.clear();
        triggerNarrowWidth = 0;
        // fixedNarrow first takes every static piece, wide ones included, and is thinned out in
        // place below.
        for (b2Body* b = b2w.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_staticBody) IndexPieces(b, fixedNarrow);
        fixedNarrowWidth = 0;
        size_t kept = 0;
        for (const IndexedShape& s : fixedNarrow) {
            // Pieces of a disabled body are copied to the trigger lists and then carry on into the
            // fixed lists as well, since queries have to find them too.
            if (!s.fixture->GetBody()->IsEnabled()) {
                const float w = s.hi[0] - s.lo[0];
                if (w <= kNarrowPiece) {
                    triggerNarrowWidth = std::max(triggerNarrowWidth, w);
                    triggerNarrow.push_back(s);
                } else {
                    triggerWide.push_back(s);
                }
            }
            const float w = s.hi[0] - s.lo[0];
            // Written as a negation so that a width that is not a number lands in the wide list,
            // which every query looks through, instead of upsetting the sort.
            if (!(w <= kNarrowPiece)) {
                fixedWide.push_back(s);
                continue;
            }
            // The widest narrow piece tells a search how far left of its range to begin. With a
            // width of 10 and a range from x = 50, ForEachByLeftEdge starts at 50 - 10.01 - 0.001
            // = 39.989.
            fixedNarrowWidth = std::max(fixedNarrowWidth, w);
            // Compacts in place: kept cannot run ahead of the piece being read, so nothing unread
            // is overwritten. If the third of four pieces is wide, the fourth moves to index 2 and
            // the list is cut to 3.
            fixedNarrow[kept++] = s;
        }
        fixedNarrow.resize(kept);
        // (Ties in any order: no answer depends on the order of the pieces.)
        std::sort(fixedNarrow.begin(), fixedNarrow.end(),
                  [](const IndexedShape& a, const IndexedShape& b) { return a.lo[0] < b.lo[0]; });
        // Ties in the order they were listed in, so that pairs are sensed in the same order run to
        // run (an insertion sort: a few dozen, and no scratch to allocate).
        for (size_t i = 1; i < triggerNarrow.size(); ++i)
            for (size_t j = i; j > 0 && triggerNarrow[j].lo[0] < triggerNarrow[j - 1].lo[0]; --j)
                std::swap(triggerNarrow[j], triggerNarrow[j - 1]);
    }
}

// Used by the walks over Box2D's tree. It reads the entity's live layer and the fixture's live
// sensor flag, and must accept the same shapes as Takes for both routes to agree.
bool PhysicsSystem::Impl::PassesQuery(const b2Fixture* f, uint32_t mask, bool hitTriggers) const {
    if (f->IsSensor() && !hitTriggers) return false;
    return LayerMask(mask).Contains(ColliderOf(f)->entity().layer());
}

Entity* RaycastHit::entity() const { return collider ? &collider->reportedEntity() : nullptr; }
RigidBody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

static RaycastHit RaycastNow(PhysicsSystem::Impl* m, Vec2 origin, Vec2 direction, float distance, uint32_t maskBits,
                             bool trig);

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, QueryTriggers triggers) {
    auto* m = PhysicsImpl();
    if (!m) return {};
    // Must come before the memo lookup: shapes that join the simulation here change the epoch, and
    // an older answer would otherwise be returned.
    m->Sync();
    const bool trig = HitTriggers(triggers);
    // The direction goes in as given, not normalised, so (1, 0) and (2, 0) are kept as separate
    // questions with the same answer.
    const MemoKey key(MemoKind::Ray, mask.value, trig, origin, direction, distance);
    bool found;
    auto* memo = FindMemo(m, key, &found);
    if (found) return memo->hit;
    RaycastHit h = RaycastNow(m, origin, direction, distance, mask.value, trig);
    KeepMemo(m, memo, key, h);
    return h;
}

static RaycastHit RaycastNow(PhysicsSystem::Impl* m, Vec2 origin, Vec2 direction, float distance, uint32_t maskBits,
                             bool trig) {
    const LayerMask mask(maskBits);
    Vec2 d = direction.Normalized();
    // The negated comparison turns away NaN along with negative distances.
    if (d == Vec2{} || !(distance >= 0)) return {};
    float dist = std::isfinite(distance) ? distance : kFar;
    if (!g_queriesWalkTree) {
        const b2Vec2 p1 = ToB2(origin);
        if (Physics::queriesStartInColliders)
            if (Collider* c = IndexedInside(m, p1, mask.value, trig)) {
                Nearest n;
                n.Offer(c, 0, origin, -d);
                return MakeHit(n, dist);
            }
        // Placed after the inside test, so a ray of zero length can still report the shape its
        // origin lies in.
        if (dist <= 0) return {};
        RayWalk walk(p1, ToB2(origin + d * dist));
        // The x range is fixed from the full ray when the call is made. Hits shorten walk.seg
        // during the loop, and Offer then rejects farther pieces.
        m->ForEachIndexed(walk.seg.lowerBound.x, walk.seg.upperBound.x, [&](const IndexedShape& s) {
            if (Takes(s, mask.value, trig)) walk.Offer(s.lo, s.hi, s.fixture, s.child);
        });
        return MakeHit(walk.best, dist);
    }
    if (Physics::queriesStartInColliders) {
        InsideQuery q;
        q.m = m;
        q.bp = &m->b2w.GetContactManager().m_broadPhase;
        q.p = ToB2(origin);
        q.mask = mask.value;
        q.triggers = trig;
        b2AABB box;
        box.lowerBound = q.p - b2Vec2(b2_linearSlop, b2_linearSlop);
        box.upperBound = q.p + b2Vec2(b2_linearSlop, b2_linearSlop);
        q.bp->Query(&q, box);
        // The tree knows nothing of these triggers, so they are tested separately into the same q;
        // the lower serial wins across both sources.
        m->ForEachKeptOutTrigger(box, [&](const IndexedShape& s) { q.Test(s.fixture); });
        if (q.found) {
            Nearest n;
            n.Offer(q.found, 0, origin, -d);
            return MakeHit(n, dist);
        }
    }
    if (dist <= 0) return {};
    RayQuery q;
    q.m = m;
    q.bp = &m->b2w.GetContactManager().m_broadPhase;
    q.mask = mask.value;
    q.triggers = trig;
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + d * dist);
    input.maxFraction = 1.0f;
    q.bp->RayCast(&q, input);
    {
        // Triggers kept out of the tree, one by one, clipped by the nearest hit so far.
        RayWalk walk(input.p1, input.p2);
        // Carries the tree's best hit over, so a trigger replaces it only by being nearer, or
        // equally near and created earlier.
        if (q.best.collider) walk.Clip(q.best.fraction);
        walk.best = q.best;
        b2AABB seg = walk.seg;
        m->ForEachKeptOutTrigger(seg, [&](const IndexedShape& s) {
            if (Takes(s, mask.value, trig)) walk.Offer(s.lo, s.hi, s.fixture, s.child);
        });
        q.best = walk.best;
    }
    return MakeHit(q.best, dist);
}

// Neither memoised nor switched by g_queriesWalkTree: it goes through Box2D's tree and then the
// kept-out triggers in both modes.
RaycastHit Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                               QueryTriggers triggers) {
    auto* m = PhysicsImpl();
    if (!m || !(radius > 0) || !(distance >= 0)) return {};
    m->Sync();
    Vec2 d = direction.Normalized();
    // A zero direction becomes a sweep of length 0, which still reports an overlap at the origin.
    // Raycast returns an empty hit for the same input.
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
    Vec2 end = origin + d * dist;
    b2AABB box;
    // Covers the circle at both ends of the sweep: radius 1 from (0, 0) to (8, 0) searches (-1,
    // -1) to (9, 1).
    box.lowerBound = b2Vec2(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
    box.upperBound = b2Vec2(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);
    m->b2w.QueryAABB(&q, box);
    m->ForEachKeptOutTrigger(box, [&](const IndexedShape& s) {
        if (s.child == 0 && Overlaps(s.lo, s.hi, box)) q.ReportFixture(s.fixture);
    });
    RaycastHit h = MakeHit(q.best, dist);
    if (h && dist <= 0) h.fraction = 0;
    return h;
}

// The circle of an overlap query: its shape, where it stands, and the box round it.
struct CircleProbe {
    b2CircleShape circle;
    b2Transform xf;
    b2AABB box;
    // The circle sits at its own origin and the transform carries the centre, as the Box2D overlap
    // test expects a shape and a placement.
    CircleProbe(Vec2 center, float radius) {
        circle.m_radius = radius;
        circle.m_p.SetZero();
        xf.Set(ToB2(center), 0);
        box.lowerBound = ToB2(center - Vec2{radius, radius});
        box.upperBound = ToB2(center + Vec2{radius, radius});
    }
    // Tests just the indexed child, since the flat lists offer each child as a piece of its own.
    bool Touches(const IndexedShape& s) const {
        return b2TestOverlap(&circle, 0, s.fixture->GetShape(), s.child, xf, s.fixture->GetBody()->GetTransform());
    }
};

int Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>& out,
                              QueryTriggers triggers) {
    // Cleared before any early return, so a caller does not find colliders of a previous query in
    // it.
    out.clear();
    auto* m = PhysicsImpl();
    if (!m || !(radius > 0)) return 0;
    m->Sync();
    const CircleProbe probe(center, radius);
    if (!g_queriesWalkTree) {
        const bool trig = HitTriggers(triggers);
        m->ForEachIndexed(probe.box.lowerBound.x, probe.box.upperBound.x, [&](const IndexedShape& s) {
            if (!Takes(s, mask.value, trig) || !Overlaps(s.lo, s.hi, probe.box)) return;
            Collider* c = ColliderOf(s.fixture);
            if (std::find(out.begin(), out.end(), c) != out.end()) return;
            if (probe.Touches(s)) out.push_back(c);
        });
        // Pieces arrive in no particular order; sorting by serial gives the creation order callers
        // rely on.
        std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
        return static_cast<int>(out.size());
    }
    CircleOverlap q;
    q.m = m;
    q.circle = probe.circle;
    q.xf = probe.xf;
    q.mask = mask.value;
    q.triggers = HitTriggers(triggers);
    q.out = &out;
    m->b2w.QueryAABB(&q, probe.box);
    m->ForEachKeptOutTrigger(probe.box, [&](const IndexedShape& s) {
        if (s.child == 0 && Overlaps(s.lo, s.hi, probe.box)) q.ReportFixture(s.fixture);
    });
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return static_cast<int>(out.size());
}

// Finds the lowest serial in one pass without building a list. A radius that is not positive gives
// nullptr, and that answer is kept as well.
Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask, QueryTriggers triggers) {
    auto* m = PhysicsImpl();
    if (!m) return nullptr;
    m->Sync();
    const MemoKey key(MemoKind::Circle, mask.value, HitTriggers(triggers), center, {}, radius);
    bool found;
    auto* memo = FindMemo(m, key, &found);
    // A kept nullptr is a genuine answer, which is why the lookup reports through found and not
    // through the collider.
    if (found) return memo->hit.collider;
    Collider* c = nullptr;
    if (!g_queriesWalkTree) {
        // The earliest created collider that overlaps: a piece of a later one is not tested.
        if (radius > 0) {
            const CircleProbe probe(center, radius);
            const bool trig = HitTriggers(triggers);
            m->ForEachIndexed(probe.box.lowerBound.x, probe.box.upperBound.x, [&](const IndexedShape& s) {
                if (!Takes(s, mask.value, trig) || !Overlaps(s.lo, s.hi, probe.box)) return;
                Collider* k = ColliderOf(s.fixture);
                // Skips the overlap test for pieces that could not improve the result, further
                // pieces of the current best included.
                if (c && k->serial() >= c->serial()) return;
                if (probe.Touches(s)) c = k;
            });
        }
    } else {
        std::vector<Collider*>& scratch = m->overlapScratch;
        OverlapCircleAll(center, radius, mask, scratch, triggers);
        // OverlapCircleAll has sorted by serial, so the front is the earliest created.
        c = scratch.empty() ? nullptr : scratch.front();
        scratch.clear();
    }
    // Memo slots store a RaycastHit, so the collider is wrapped in one with the other members left
    // at their defaults.
    RaycastHit h;
    h.collider = c;
    KeepMemo(m, memo, key, h);
    return c;
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers) {
    auto* m = PhysicsImpl();
    if (!m) return nullptr;
    m->Sync();
    if (!g_queriesWalkTree) return IndexedInside(m, ToB2(point), mask.value, HitTriggers(triggers));
    InsideQuery q;
    q.m = m;
    q.bp = &m->b2w.GetContactManager().m_broadPhase;
    q.p = ToB2(point);
    q.mask = mask.value;
    q.triggers = HitTriggers(triggers);
    b2AABB box;
    box.lowerBound = q.p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = q.p + b2Vec2(b2_linearSlop, b2_linearSlop);
    q.bp->Query(&q, box);
    m->ForEachKeptOutTrigger(box, [&](const IndexedShape& s) { q.Test(s.fixture); });
    return q.found;
}

// Keeps the matrix symmetric by editing both rows: ignoring 3 and 5 clears bit 5 of row 3 and bit
// 3 of row 5. Out-of-range layers are refused before they can index the array or reach the shift.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    auto* m = PhysicsImpl();
    if (!m || a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        m->layerMasks[a] &= ~(1u << b);
        m->layerMasks[b] &= ~(1u << a);
    } else {
        m->layerMasks[a] |= 1u << b;
        m->layerMasks[b] |= 1u << a;
    }
    m->RefilterAll();
}

// Without a world or with a bad layer it answers false, meaning not ignored, in line with
// GetLayerCollisionMask returning every layer.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    auto* m = PhysicsImpl();
    if (!m || a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (m->layerMasks[a] & (1u << b)) == 0;
}

uint32_t Physics::GetLayerCollisionMask(int layer) {
    auto* m = PhysicsImpl();
    if (!m || layer < 0 || layer > 31) return LayerMask::kEverything;
    return m->layerMasks[layer];
}

// ---- many rays into one box ----------------------------------------------------------------

// Shapes at most this wide are kept by their left edge, so that a ray finds its few neighbours
// by a binary search; the odd wider one is looked at by every ray.
constexpr float kNarrowShape = 16.0f;

RaycastBatch::RaycastBatch() {
    narrow_.reserve(64);
    wide_.reserve(16);
}

// Takes a snapshot of the pieces, the settings and the two change counters. The counters are read
// after Sync, so shapes it adds are part of the snapshot and do not make it stale at once.
void RaycastBatch::Begin(Vec2 lo, Vec2 hi, LayerMask mask, QueryTriggers triggers) {
    auto* m = PhysicsImpl();
    impl_ = m;
    narrow_.clear();
    wide_.clear();
    if (!m) return;
    m->Sync();
    lo_ = lo;
    hi_ = hi;
    mask_ = mask;
    triggers_ = triggers;
    hitTriggers_ = HitTriggers(triggers);
    startInside_ = Physics::queriesStartInColliders;
    epoch_ = m->queryEpoch;
    layers_ = Entity::LayerChanges();
    b2AABB box;
    box.lowerBound = ToB2(lo);
    box.upperBound = ToB2(hi);
    m->ForEachIndexed(box.lowerBound.x, box.upperBound.x, [&](const IndexedShape& s) {
        if (!Takes(s, mask.value, hitTriggers_) || !Overlaps(s.lo, s.hi, box)) return;
        Shape sh{{s.lo[0], s.lo[1]}, {s.hi[0], s.hi[1]}, s.fixture, s.child};
        (sh.hi[0] - sh.lo[0] <= kNarrowShape ? narrow_ : wide_).push_back(sh);
    });
    // ForEachOver's binary search depends on this order.
    std::sort(narrow_.begin(), narrow_.end(), [](const Shape& a, const Shape& b) { return a.lo[0] < b.lo[0]; });
}

// The stored fixture pointers may be used only while this holds. It compares the world, both
// counters and the two global query settings, since a change in any of them could alter what
// Physics::Raycast answers.
bool RaycastBatch::Current() const {
    auto* m = PhysicsImpl();
    return m && m == impl_ && epoch_ == m->queryEpoch && layers_ == Entity::LayerChanges() &&
           startInside_ == Physics::queriesStartInColliders && hitTriggers_ == HitTriggers(triggers_);
}

template <class F>
void RaycastBatch::ForEachOver(float x0, float x1, F&& f) const {
    for (const Shape& s : wide_)
        if (s.lo[0] <= x1 && s.hi[0] >= x0) f(s);
    // A narrow shape is at most 16 wide, so one whose left edge lies more than 16 left of x0 ends
    // before it. For x0 = 50 the search begins at left edge 34, and a shape from 30 to 45 is
    // passed over.
    auto it = std::lower_bound(narrow_.begin(), narrow_.end(), x0 - kNarrowShape,
                               [](const Shape& s, float x) { return s.lo[0] < x; });
    for (; it != narrow_.end() && it->lo[0] <= x1; ++it)
        if (it->hi[0] >= x0) f(*it);
}

// Works from the stored boxes, whose tops include the indexing margin, so the result is an upper
// bound slightly above the real shape. Reversed ends are swapped first.
float RaycastBatch::HighestTop(float x0, float x1) const {
    if (x1 < x0) std::swap(x0, x1);
    if (!Current() || x0 < lo_.x || x1 > hi_.x) return std::numeric_limits<float>::infinity();
    float top = -std::numeric_limits<float>::infinity();
    ForEachOver(x0, x1, [&](const Shape& s) { top = std::max(top, s.hi[1]); });
    return top;
}

RaycastHit RaycastBatch::Raycast(Vec2 origin, Vec2 direction, float distance) {
    auto* m = PhysicsImpl();
    if (!m) return {};
    m->Sync();
    // Checked after Sync, because colliders that join there make the gathered list out of date.
    const bool current = Current();
    Vec2 d = direction.Normalized();
    if (d == Vec2{} || !(distance >= 0)) return {};
    const float dist = std::isfinite(distance) ? distance : kFar;
    const b2Vec2 p1 = ToB2(origin);
    const b2Vec2 p2 = ToB2(origin + d * dist);
    // The ray and the point it starts from, as the broad phase would see them, lie in the box.
    const float slop = b2_linearSlop;
    // The margin matches the small box used for the starting point, so that no piece which either
    // test needs can lie outside what Begin gathered.
    const bool inside = std::min(p1.x, p2.x) - slop >= lo_.x && std::min(p1.y, p2.y) - slop >= lo_.y &&
                        std::max(p1.x, p2.x) + slop <= hi_.x && std::max(p1.y, p2.y) + slop <= hi_.y;
    // Passes the original arguments and the trigger choice from Begin, so the fallback resolves
    // the global flag as it stands now.
    if (!current || !inside) return Physics::Raycast(origin, direction, distance, mask_, triggers_);

    if (startInside_) {
        b2AABB point;
        point.lowerBound = p1 - b2Vec2(slop, slop);
        point.upperBound = p1 + b2Vec2(slop, slop);
        Collider* found = nullptr;
        ForEachOver(point.lowerBound.x, point.upperBound.x, [&](const Shape& s) {
            if (!Overlaps(s.lo, s.hi, point)) return;
            auto* f = static_cast<b2Fixture*>(s.fixture);
            if (!f->TestPoint(p1)) return;
            Collider* c = ColliderOf(f);
            // The same tie rule as IndexedInside; the two must stay in step for a batch to match a
            // single raycast.
            if (!found || c->serial() < found->serial()) found = c;
        });
        if (found) {
            Nearest n;
            n.Offer(found, 0, origin, -d);
            return MakeHit(n, dist);
        }
    }
    if (dist <= 0) return {};
    RayWalk walk(p1, p2);
    // No layer or trigger test is needed here, since Begin stored only pieces that Takes accepted.
    ForEachOver(walk.seg.lowerBound.x, walk.seg.upperBound.x,
                [&](const Shape& s) { walk.Offer(s.lo, s.hi, static_cast<b2Fixture*>(s.fixture), s.child); });
    return MakeHit(walk.best, dist);
}

}  // namespace ts
