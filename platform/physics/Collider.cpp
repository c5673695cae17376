/*
 * Turns authored colliders into Box2D fixtures and answers queries about them. A collider's
 * BuildShape hands its points to a ShapeBuilder, which moves them into the body's frame, drops
 * shapes too small for Box2D, cuts concave polygons into convex pieces and appends the new
 * fixtures to the collider's fixtures_ list. The rest works from that list: bounds and the point
 * test read it, and the setters either patch its fixtures in place or ask the physics system for a
 * rebuild. Touch tests read the physics system's pair list instead.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ContentLoader.h"
#include "platform/physics/PhysicsInternal.h"

namespace ts {

// ---- shapes --------------------------------------------------------------------------------

namespace {
// Box2D welds vertices closer than half a linear slop; anything smaller is not a shape.
constexpr float kMinEdge = 2.0f * b2_linearSlop;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a,
// zero when the three are in line.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise points. The unit square (0,0) (1,0) (1,1) (0,1)
// sums to 2 and gives 1.
float SignedArea(const b2Vec2* p, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) {
        const b2Vec2& u = p[i];
        const b2Vec2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

// Convex here means that the turns at the corners all go the same way, in either winding. Corners
// in line with their neighbours turn by nearly nothing and have no say, so a fully flat polygon
// passes too; AddConvex drops it later by its area.
bool IsConvex(const b2Vec2* p, int n) {
    float sign = 0;
    for (int i = 0; i < n; ++i) {
        float c = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        if (std::fabs(c) < 1e-9f) continue;
        if (sign == 0) sign = c;
        else if ((c > 0) != (sign > 0)) return false;
    }
    return true;
}

// Needs a, b, c counter-clockwise. A point on an edge counts as inside.
bool PointInTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

ShapeBuilder::ShapeBuilder(Collider& c, b2Body* b, const b2FixtureDef& d)
    : collider(c), body(b), def(d), bodyXf(b->GetTransform()), scale(c.entity().lossyScale()), out(&c.fixtures_) {}

// The offset is added before the entity's transform, so it turns and scales with the entity.
// Undoing the body's transform then leaves the entity's scale and relative rotation baked into the
// vertices, since a Box2D body has no scale.
b2Vec2 ShapeBuilder::ToBody(Vec2 local) const {
    Vec2 w = collider.entity().TransformPoint(local + collider.offset);
    return b2MulT(bodyXf, ToB2(w));
}

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
    // A circle can't become an ellipse, so the larger axis wins: radius 0.5 under scale (2, -3)
    // gives 1.5.
    float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    // Written as a negated comparison so that a NaN radius is turned away as well.
    if (!(r > b2_linearSlop)) return;
    b2CircleShape s;
    s.m_p = ToBody(center);
    s.m_radius = r;
    def.shape = &s;
    out->push_back(body->CreateFixture(&def));
}

// Takes at most b2_maxPolygonVertices points, already in the body's frame. Pieces with too little
// area or an edge that is too short are skipped before Set, which expects a proper polygon. A
// radius of zero keeps Box2D's own polygon radius.
void ShapeBuilder::AddConvex(const b2Vec2* pts, int n, float radius) {
    if (n < 3 || std::fabs(SignedArea(pts, n)) < kMinEdge * kMinEdge) return;
    for (int i = 0; i < n; ++i)
        if (b2DistanceSquared(pts[i], pts[(i + 1) % n]) < kMinEdge * kMinEdge) return;
    b2PolygonShape s;
    s.Set(pts, n);
    if (radius > 0) s.m_radius = radius;
    def.shape = &s;
    // CreateFixture clones the shape, so the local one may go out of scope. def.shape must be set
    // anew before each call for the same reason.
    out->push_back(body->CreateFixture(&def));
}

namespace {
// A convex piece of a concave polygon: corners by their place in the polygon, counter-clockwise.
struct Piece {
    int n = 0;
    // Indices into the point array, not coordinates, so Join can find a shared edge by comparing
    // integers.
    int v[b2_maxPolygonVertices];
};

// Scratch kept from call to call: colliders attached again (a recycled piece of track) rebuild
// their shapes without allocating, and the physics system makes room up front for the first.
thread_local std::vector<b2Vec2> scratchPts;
thread_local std::vector<int> scratchIdx;
thread_local std::vector<Piece> scratchPieces;

// Joins a and b across the edge they share (a runs u -> w where b runs w -> u) when the two make
// one convex piece of at most eight corners.
bool Join(const Piece& a, const Piece& b, const b2Vec2* p, Piece* out) {
    // The two shared corners are counted in both pieces, hence the minus 2: two triangles make a
    // quad.
    if (a.n + b.n - 2 > b2_maxPolygonVertices) return false;
    for (int i = 0; i < a.n; ++i) {
        const int u = a.v[i], w = a.v[(i + 1) % a.n];
        for (int j = 0; j < b.n; ++j) {
            if (b.v[j] != w || b.v[(j + 1) % b.n] != u) continue;
            Piece m;
            // With a = 0 1 2 and b = 0 2 3, the shared edge has u = 2 and w = 0. This loop copies
            // 0 1 2 and the next adds 3, giving 0 1 2 3, still counter-clockwise.
            for (int k = 0; k < a.n; ++k) m.v[m.n++] = a.v[(i + 1 + k) % a.n];  // w .. u
            for (int k = 2; k < b.n; ++k) m.v[m.n++] = b.v[(j + k) % b.n];      // after u, before w
            b2Vec2 pts[b2_maxPolygonVertices];
            for (int k = 0; k < m.n; ++k) pts[k] = p[m.v[k]];
            if (!IsConvex(pts, m.n)) return false;
            *out = m;
            return true;
        }
    }
    return false;
}
}  // namespace

// The scratch vectors are thread_local, so this makes room only for the thread that calls it.
void ShapeBuilder::ReserveScratch(size_t points) {
    scratchPts.reserve(points);
    scratchIdx.reserve(points);
    scratchPieces.reserve(points);
}

void ShapeBuilder::AddPolygon(const Vec2* local, int n, float radius) {
    if (n < 3) return;
    float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    // Into the body's frame, counter-clockwise.
    b2Vec2 stackPts[b2_maxPolygonVertices];
    b2Vec2* p = stackPts;
    if (n > b2_maxPolygonVertices) {
        // Only ever grows, so the vector's size may exceed n; the code below must go by n.
        if (scratchPts.size() < static_cast<size_t>(n)) scratchPts.resize(static_cast<size_t>(n));
        p = scratchPts.data();
    }
    for (int i = 0; i < n; ++i) p[i] = ToBody(local[i]);
    // Winding is checked after the transform because a mirroring scale flips it. The ear test and
    // PointInTriangle below depend on counter-clockwise order.
    if (SignedArea(p, n) < 0) std::reverse(p, p + n);

    if (IsConvex(p, n)) {
        if (n <= b2_maxPolygonVertices) {
            AddConvex(p, n, r);
            return;
        }
        // A fan of pieces of up to eight vertices around the first.
        for (int start = 1; start < n - 1; start += b2_maxPolygonVertices - 2) {
            b2Vec2 piece[b2_maxPolygonVertices];
            int m = 0;
            piece[m++] = p[0];
            // Neighbouring pieces share a corner so that no gap is left. With ten points the first
            // piece is 0 and 1 to 7, then start becomes 7 and the second is 0, 7, 8, 9.
            for (int k = start; k < n && m < b2_maxPolygonVertices; ++k) piece[m++] = p[k];
            AddConvex(piece, m, r);
        }
        return;
    }
    // Concave: clip ears into triangles, then join neighbouring triangles into convex pieces of
    // up to eight corners. Every piece is a proxy in the broad phase, moved and paired again on
    // each step its body moves; a tank's hull with a turret is three or four pieces, not ten.
    std::vector<int>& idx = scratchIdx;
    std::vector<Piece>& pieces = scratchPieces;
    pieces.clear();
    idx.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = i;
    int guard = 0;
    // A pass either removes one corner or ends the loop, so the guard is just a backstop.
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            b2Vec2 a = p[ia], b = p[ib], c = p[ic];
            // Corners in line with their neighbours are passed over too, as they would give an
            // empty triangle.
            if (Cross(a, b, c) <= 0) continue;  // reflex
            bool inside = false;
            for (int j : idx) {
                if (j == ia || j == ib || j == ic) continue;
                // Another corner inside, or on the edge, means that the cut could cross the
                // outline.
                if (PointInTriangle(p[j], a, b, c)) { inside = true; break; }
            }
            if (inside) continue;
            Piece t;
            t.n = 3;
            t.v[0] = ia;
            t.v[1] = ib;
            t.v[2] = ic;
            pieces.push_back(t);
            // Removing the middle corner makes its neighbours adjacent. The search then starts
            // over, as they may have become ears.
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon; keep what was cut
    }
    // The last three corners are the final triangle, which brings a fully cut polygon to n - 2
    // pieces.
    if (idx.size() == 3) {
        Piece t;
        t.n = 3;
        t.v[0] = idx[0];
        t.v[1] = idx[1];
        t.v[2] = idx[2];
        pieces.push_back(t);
    }
    // Greedy joins, first pair first; a few dozen pieces at most in any content.
    for (bool joined = true; joined && pieces.size() <= 64;) {
        joined = false;
        for (size_t i = 0; i < pieces.size() && !joined; ++i)
            for (size_t j = i + 1; j < pieces.size() && !joined; ++j) {
                Piece m;
                if (!Join(pieces[i], pieces[j], p, &m)) continue;
                pieces[i] = m;
                // j is greater than i, so erasing it leaves the merged piece in place.
                pieces.erase(pieces.begin() + static_cast<long>(j));
                joined = true;
            }
    }
    for (const Piece& piece : pieces) {
        b2Vec2 pts[b2_maxPolygonVertices];
        for (int k = 0; k < piece.n; ++k) pts[k] = p[piece.v[k]];
        AddConvex(pts, piece.n, r);
    }
}

void ShapeBuilder::AddEdge(Vec2 a, Vec2 b, float radius) {
    b2Vec2 pa = ToBody(a), pb = ToBody(b);
    if (b2DistanceSquared(pa, pb) < kMinEdge * kMinEdge) return;
    b2EdgeShape s;
    s.SetTwoSided(pa, pb);
    float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (r > 0) s.m_radius = r;
    def.shape = &s;
    out->push_back(body->CreateFixture(&def));
}

// ---- Collider ------------------------------------------------------------------------------

Collider::Collider() : serial_(NextPhysicsSerial()) { fixtures_.reserve(1); }

void Collider::Describe(Describer<Collider>& d) {
    d.Field("isTrigger", &Collider::isTrigger);
    d.Field("offset", &Collider::offset);
    d.Field("friction", &Collider::friction);
    d.Field("bounciness", &Collider::bounciness);
    d.Field("density", &Collider::density);
    d.Field("usedByEffector", &Collider::usedByEffector);
}

void Collider::OnEnable() {
    if (auto* m = PhysicsImpl()) m->QueueCollider(this);
}

void Collider::OnDisable() {
    if (auto* m = PhysicsImpl()) m->RemoveCollider(this);
}

Entity& Collider::reportedEntity() const { return rigidBody_ ? rigidBody_->entity() : entity(); }

// Box2D includes a shape's radius in its box, so the result is a little larger than the authored
// outline. Without fixtures it is a zero-size box at the entity's position, with the offset left
// out.
Bounds Collider::bounds() const {
    if (fixtures_.empty()) {
        Vec2 p = entity().position().xy();
        return {p, p};
    }
    b2AABB box;
    bool first = true;
    const b2Transform& xf = body_->GetTransform();
    for (b2Fixture* f : fixtures_) {
        b2AABB a;
        f->GetShape()->ComputeAABB(&a, xf, 0);
        // The first box is copied rather than combined, since box has no meaningful value before
        // that.
        if (first) box = a;
        else box.Combine(a);
        first = false;
    }
    return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

// A six-point polygon reserves four slots and a three-point edge two; boxes and circles need one.
void Collider::ReserveShapes() {
    size_t most = 1;
    // A polygon splits into at most n - 2 triangles; an edge chain has one piece per segment.
    if (auto* p = dynamic_cast<const PolygonCollider*>(this)) most = p->points.size() > 2 ? p->points.size() - 2 : 1;
    else if (auto* e = dynamic_cast<const EdgeCollider*>(this)) most = e->points.size() > 1 ? e->points.size() - 1 : 1;
    fixtures_.reserve(most);
}

void Collider::Rebuild() {
    if (auto* m = PhysicsImpl()) m->Rebuild(this);
}

void Collider::SetTrigger(bool on) {
    if (isTrigger == on) return;
    isTrigger = on;
    // A collider on a body of its own is kept in or out of the broad phase by this flag: it is
    // made again.
    if (ownBody_) {
        Rebuild();
        return;
    }
    if (auto* m = PhysicsImpl()) m->ShapesChanged();
    // On a shared body the fixtures are kept and only their sensor flag changes.
    for (b2Fixture* f : fixtures_) f->SetSensor(on);
}

void Collider::SetOffset(Vec2 o) {
    offset = o;
    Rebuild();
}

// Box2D stores the mixed friction in the contact, so changing the fixture alone would leave
// existing contacts on the old value. The contact list belongs to the whole body, hence the test
// that a contact involves this fixture.
void Collider::SetFriction(float f) {
    friction = f;
    for (b2Fixture* fx : fixtures_) fx->SetFriction(f);
    // Contacts mix friction when they begin; refresh the touching ones.
    for (b2Fixture* fx : fixtures_)
        for (b2ContactEdge* ce = fx->GetBody()->GetContactList(); ce; ce = ce->next)
            if (ce->contact->GetFixtureA() == fx || ce->contact->GetFixtureB() == fx) ce->contact->ResetFriction();
}

// Restitution is stored in the contact just as friction is, so existing contacts are reset here
// too.
void Collider::SetBounciness(float b) {
    bounciness = b;
    for (b2Fixture* fx : fixtures_) fx->SetRestitution(b);
    for (b2Fixture* fx : fixtures_)
        for (b2ContactEdge* ce = fx->GetBody()->GetContactList(); ce; ce = ce->next)
            if (ce->contact->GetFixtureA() == fx || ce->contact->GetFixtureB() == fx) ce->contact->ResetRestitution();
}

void Collider::SetDensity(float d) {
    density = d;
    // Box2D does not recompute a body's mass when a fixture's density changes, so ApplyMass has to
    // follow for a collider on a RigidBody.
    for (b2Fixture* fx : fixtures_) fx->SetDensity(d);
    auto* m = PhysicsImpl();
    if (m && rigidBody_) m->ApplyMass(rigidBody_);
}

// Takes a world point. Box2D's test ignores the rounding radius of polygons, and edges contain no
// points, so an EdgeCollider gives false.
bool Collider::OverlapPoint(Vec2 p) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(ToB2(p))) return true;
    return false;
}

bool Collider::IsTouching(const Collider& other) const {
    auto* m = PhysicsImpl();
    if (!m) return false;
    // The lookup relies on a pair holding the collider with the lower serial as a, which makes the
    // answer the same whichever side asks.
    const Collider* a = serial_ < other.serial_ ? this : &other;
    const Collider* b = serial_ < other.serial_ ? &other : this;
    for (auto& p : m->pairs)
        if (!p.dead && p.a == a && p.b == b) return true;
    return false;
}

bool Collider::IsTouchingLayers(uint32_t mask) const {
    auto* m = PhysicsImpl();
    if (!m) return false;
    for (auto& p : m->pairs) {
        if (p.dead) continue;
        // This collider may be on either side of the pair. The layer tested is that of the other
        // collider's own entity, not of its body's entity.
        const Collider* other = p.a == this ? p.b : p.b == this ? p.a : nullptr;
        if (other && LayerMask(mask).Contains(other->entity().layer())) return true;
    }
    return false;
}

// ---- shapes of each collider class ---------------------------------------------------------

void BoxCollider::Describe(Describer<BoxCollider>& d) {
    d.Inherit<Collider>();
    d.Field("size", &BoxCollider::size);
    d.Field("edgeRadius", &BoxCollider::edgeRadius);
}

// Size (2, 0.5) gives corners at ±1 and ±0.25 around the local origin. A zero size has no area, so
// AddConvex makes no fixture and the collider stays unsimulated.
void BoxCollider::BuildShape(ShapeBuilder& b) const {
    Vec2 h = size * 0.5f;
    Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    b.AddPolygon(corners, 4, edgeRadius);
}

// Must give the same corners as BuildShape, since these points stand for the shape when deciding
// whether a move requires a new one.
int BoxCollider::ShapePoints(Vec2* out, int max, float* r) const {
    if (max < 4) return -1;
    *r = edgeRadius;
    Vec2 h = size * 0.5f;
    out[0] = {-h.x, -h.y};
    out[1] = {h.x, -h.y};
    out[2] = {h.x, h.y};
    out[3] = {-h.x, h.y};
    return 4;
}

void CircleCollider::Describe(Describer<CircleCollider>& d) {
    d.Inherit<Collider>();
    d.Field("radius", &CircleCollider::radius);
}

void CircleCollider::BuildShape(ShapeBuilder& b) const { b.AddCircle({0, 0}, radius); }

// The centre alone describes a circle, so turning about it leaves the point where it was.
int CircleCollider::ShapePoints(Vec2* out, int max, float* r) const {
    if (max < 1) return -1;
    *r = radius;
    out[0] = {0, 0};
    return 1;
}

void PolygonCollider::Describe(Describer<PolygonCollider>& d) {
    d.Inherit<Collider>();
    d.Field("points", &PolygonCollider::points);
}

void PolygonCollider::BuildShape(ShapeBuilder& b) const {
    b.AddPolygon(points.data(), static_cast<int>(points.size()), 0);
}

int PolygonCollider::ShapePoints(Vec2* out, int max, float* r) const {
    // max must not be negative, as the cast would turn it into a huge limit. With a max of 8, a
    // nine-point polygon returns -1 and copies nothing; an empty one returns 0.
    if (points.size() > static_cast<size_t>(max)) return -1;
    *r = 0;
    std::copy(points.begin(), points.end(), out);
    return static_cast<int>(points.size());
}

void EdgeCollider::Describe(Describer<EdgeCollider>& d) {
    d.Inherit<Collider>();
    d.Field("points", &EdgeCollider::points);
    d.Field("edgeRadius", &EdgeCollider::edgeRadius);
}

void EdgeCollider::BuildShape(ShapeBuilder& b) const {
    // Comparing i + 1 avoids size() - 1, which would wrap around for an empty list. Each segment
    // is a fixture of its own, so one too short for AddEdge is left out without affecting the
    // others.
    for (size_t i = 0; i + 1 < points.size(); ++i) b.AddEdge(points[i], points[i + 1], edgeRadius);
}

int EdgeCollider::ShapePoints(Vec2* out, int max, float* r) const {
    if (points.size() > static_cast<size_t>(max)) return -1;
    *r = edgeRadius;
    std::copy(points.begin(), points.end(), out);
    return static_cast<int>(points.size());
}

}  // namespace ts
