#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/core/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsInternal.h"

// Box2D times the parts of its own step for a profile (b2World::GetProfile) that the game never
// reads, and reads the clock for it a dozen times a step and twice per time-of-impact search:
// 3-4% of a headless run. The library calls its timer through its exported symbols, so these
// definitions stand in for the library's own in every program linked with the physics system:
// the profile reads 0.
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace ts {

namespace {
// The system constructed last; the destructor clears it only while it still points to the system
// being destroyed.
PhysicsSystem* g_current = nullptr;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Keeps v ascending by serial without sorting again: with 2, 5 and 9 in the list, 6 goes in before
// 9. The step walks these lists, so its order of work follows the serials and not the order of
// attaching.
template <class T>
void InsertBySerial(std::vector<T*>& v, T* x) {
    auto it = std::upper_bound(v.begin(), v.end(), x, [](const T* a, const T* b) { return a->serial() < b->serial(); });
    v.insert(it, x);
}

// Keeps the order of the remaining elements, which the serial-sorted lists depend on. An element
// that is not in the list is ignored.
template <class T>
void EraseOne(std::vector<T*>& v, T* x) {
    auto it = std::find(v.begin(), v.end(), x);
    if (it != v.end()) v.erase(it);
}

// Orders by the first serial, then the second, so (2,9) comes before (3,4). CollectPairs sorts by
// this and merges by it too; both must use the same order.
bool PairLess(const ContactPair& x, const ContactPair& y) { return x.sa != y.sa ? x.sa < y.sa : x.sb < y.sb; }

// Meant for a sorted list, where pairs of the same two colliders are neighbours.
bool SamePair(const ContactPair& x, const ContactPair& y) { return x.a == y.a && x.b == y.b; }

// Wakes a body and whatever touches it: Box2D leaves sleeping bodies where they are when
// their support moves, goes or stops colliding with them.
void WakeAround(b2Body* b) {
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next)
        if (ce->other->GetType() != b2_staticBody) ce->other->SetAwake(true);
}

// The root of e's tree is being destroyed (a destroy, a scene unload or the world's end).
bool Doomed(const Entity& e) {
    // Looks at e itself and then at its ancestors, as the destroyed mark may sit only at the top
    // of the tree.
    for (const Entity* x = &e; x; x = x->parent())
        if (x->destroyed()) return true;
    return false;
}
}  // namespace

// The first serial handed out is 1, which leaves 0 free to mean "no serial yet" where bodies are
// taken in.
uint64_t NextPhysicsSerial() {
    static uint64_t next = 0;
    return ++next;
}

PhysicsSystem::Impl* PhysicsImpl() { return g_current ? &g_current->impl() : nullptr; }

// ---- system --------------------------------------------------------------------------------

PhysicsSystem::PhysicsSystem(World& world) : impl_(std::make_unique<Impl>(world)) {
    g_current = this;
    // Installed into a world that already has live components: take them in.
    std::vector<RigidBody*> rbs;
    world.FindComponents<RigidBody>(rbs);
    for (RigidBody* rb : rbs)
        if (rb->IsActiveAndEnabled()) {
            // Serials are given in the order the world lists the bodies. CreateBody keeps a serial
            // that is already set.
            if (rb->serial_ == 0) rb->serial_ = NextPhysicsSerial();
            impl_->QueueBody(rb);
        }
    std::vector<Collider*> cols;
    world.FindComponents<Collider>(cols);
    // This only queues; the Box2D objects appear at the first Sync, once the bodies and colliders
    // found here are all known.
    for (Collider* c : cols)
        if (c->IsActiveAndEnabled()) impl_->QueueCollider(c);
}

PhysicsSystem::~PhysicsSystem() {
    if (g_current == this) g_current = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() { return g_current; }

void PhysicsSystem::Sync() { impl_->Sync(); }

void PhysicsSystem::PhysicsStep(World&, float dt) {
    Impl& m = *impl_;
    m.Sync();
    m.MovingShapesChanged();
    if (!(Physics::gravity == m.appliedGravity)) {
        m.appliedGravity = Physics::gravity;
        m.b2w.SetGravity(ToB2(Physics::gravity));
    }
    m.PreStep(dt);
    m.SenseTriggers();
    const auto stepStart = std::chrono::steady_clock::now();
    m.b2w.Step(dt, kVelocityIterations, kPositionIterations);
    stepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
    m.PostStep();
    m.MovingShapesChanged();
    m.CollectPairs();
    m.Dispatch();
}

void PhysicsSystem::OnEntityDestroyed(Entity& e) {
    // Components normally leave through OnDisable; this catches any that never got there.
    for (auto& c : e.components()) {
        // Both removals do nothing for a component that has already left, so it doesn't matter
        // that OnDisable may have run before.
        if (auto* col = dynamic_cast<Collider*>(c.get())) impl_->RemoveCollider(col);
        else if (auto* rb = dynamic_cast<RigidBody*>(c.get())) impl_->RemoveBody(rb);
    }
}

// While the flag is set Deliver returns at once. The bookkeeping goes on: pairs are still marked
// dead as colliders leave.
void PhysicsSystem::OnSceneUnloading(World&) {
    // The old scene's bodies leave as its entities are swept; nobody hears about it.
    impl_->unloading = true;
}

void PhysicsSystem::OnSceneBuilding(World&) { impl_->Renew(); }

void PhysicsSystem::OnSceneLoaded(World&) { impl_->unloading = false; }

int PhysicsSystem::BodyCount() const { return impl_->b2w.GetBodyCount(); }

// Counts fixtures, not colliders: one collider can own several.
int PhysicsSystem::FixtureCount() const {
    int n = 0;
    for (const b2Body* b = impl_->b2w.GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

// The list dates from the last CollectPairs. Pairs ended since then stay in it, marked dead, until
// the next one, so they are left out here.
int PhysicsSystem::TouchingPairCount() const {
    int n = 0;
    for (auto& p : impl_->pairs)
        if (!p.dead) ++n;
    return n;
}

// ---- impl: lifecycle -----------------------------------------------------------------------

PhysicsSystem::Impl::Impl(World& w) : world(w), b2w(ToB2(Physics::gravity)), appliedGravity(Physics::gravity) {
    b2w.SetContactListener(this);
    b2w.SetContactFilter(this);
    bodies.reserve(256);
    colliders.reserve(1024);
    pendingBodies.reserve(64);
    pendingColliders.reserve(256);
    pairs.reserve(512);
    scratch.reserve(512);
    listed.reserve(512);
    listedKeys.reserve(512);
    sortedOrder.reserve(512);
    events.reserve(1024);
    oneWayIgnored.reserve(64);
    empties.reserve(64);
    overlapScratch.reserve(64);
    queryScratch.reserve(64);
    subtreeScratch.reserve(64);
    fixedNarrow.reserve(1024);
    fixedWide.reserve(64);
    moving.reserve(256);
    triggerNarrow.reserve(256);
    triggerWide.reserve(64);
    sensed.reserve(256);
    LoadCollisionMatrix();
    WarmUp();
}

void PhysicsSystem::Impl::Renew() {
    // Box2D's broad phase hands out proxy ids from a free list that remembers every shape the
    // scenes before put in it, and the order of new contacts (and so the solver's order) follows
    // those ids. A scene starts on a world as fresh as the first one's, so a level plays the same
    // whichever scenes came before it in the process (a replay starts with it alone).
    if (b2w.GetBodyCount() != 0) {
        Log::Warning("physics: " + std::to_string(b2w.GetBodyCount()) +
                     " bodies outlived the last scene; the Box2D world is kept as it is");
        return;
    }
    b2w.~b2World();
    new (&b2w) b2World(ToB2(Physics::gravity));
    appliedGravity = Physics::gravity;
    b2w.SetContactListener(this);
    b2w.SetContactFilter(this);
    pairs.clear();
    listed.clear();
    listedKeys.clear();
    sortedOrder.clear();
    ShapesChanged();
    events.clear();
    dispatchCursor = 0;
    oneWayIgnored.clear();
    WarmUp();
}

PhysicsSystem::Impl::~Impl() {
    // Components that outlive the system (never, in a world torn down in order) forget it.
    for (RigidBody* rb : bodies) rb->body_ = nullptr;
    for (Collider* c : colliders) {
        c->fixtures_.clear();
        c->body_ = c->ownBody_ = nullptr;
        c->rigidBody_ = nullptr;
    }
    b2w.SetContactListener(nullptr);
    b2w.SetContactFilter(nullptr);
}

// By default all layers collide. An ignored pair clears a bit in both rows: for layers 3 and 5,
// bit 5 of row 3 and bit 3 of row 5. The matrix stays symmetric, which lets ShouldCollide read one
// row whichever fixture comes first. A missing key keeps the default, while a malformed list or an
// unknown layer name throws.
void PhysicsSystem::Impl::LoadCollisionMatrix() {
    for (auto& m : layerMasks) m = 0xffffffffu;
    const nlohmann::json& project = world.content().Project();
    auto it = project.find("collisionMatrix");
    if (it == project.end()) return;
    auto ig = it->find("ignore");
    if (ig == it->end()) return;
    if (!ig->is_array()) throw ContentError("project.json: collisionMatrix.ignore: expected a list of layer pairs");
    for (auto& pr : *ig) {
        if (!pr.is_array() || pr.size() != 2 || !pr[0].is_string() || !pr[1].is_string())
            throw ContentError("project.json: collisionMatrix.ignore: expected pairs of layer names");
        int a = world.content().LayerIndex(pr[0].get<std::string>());
        int b = world.content().LayerIndex(pr[1].get<std::string>());
        if (a < 0 || b < 0)
            throw ContentError("project.json: collisionMatrix.ignore: unknown layer in [\"" + pr[0].get<std::string>() +
                               "\", \"" + pr[1].get<std::string>() + "\"]");
        layerMasks[a] &= ~(1u << b);
        layerMasks[b] &= ~(1u << a);
    }
}

// The queued_ flag keeps a body from entering the list twice, and dirty makes the next Sync look
// at the lists at all.
void PhysicsSystem::Impl::QueueBody(RigidBody* rb) {
    if (rb->body_ || rb->queued_) return;
    rb->queued_ = true;
    pendingBodies.push_back(rb);
    dirty = true;
}

void PhysicsSystem::Impl::QueueCollider(Collider* c) {
    if (c->simulated() || c->queued_) return;
    c->queued_ = true;
    pendingColliders.push_back(c);
    dirty = true;
}

void PhysicsSystem::Impl::RemoveCollider(Collider* c) {
    if (c->queued_) {
        c->queued_ = false;
        EraseOne(pendingColliders, c);
    }
    // Passing true ends the collider's contacts now, with their Exit hooks, while it can still be
    // handed to them.
    Detach(c, true);
}

void PhysicsSystem::Impl::RemoveBody(RigidBody* rb) {
    if (rb->queued_) {
        rb->queued_ = false;
        EraseOne(pendingBodies, rb);
    }
    if (!rb->body_) return;
    // Its colliders leave with it; those that stay enabled find a new home at the next sync.
    b2Body* b = rb->body_;
    rb->body_ = nullptr;
    EraseOne(bodies, rb);
    ShapesChangedOn(b);
    while (b2Fixture* f = b->GetFixtureList()) {
        Collider* c = ColliderOf(f);
        EntityId id = c->entity().id();
        Detach(c, true);
        if (world.IsAlive(id) && c->IsActiveAndEnabled()) QueueCollider(c);
    }
    b2w.DestroyBody(b);
}

// Starts at the collider's own entity and climbs. A RigidBody without a Box2D body, such as a
// disabled one, is passed over, so a collider below it lands on the next body up or stands alone.
RigidBody* PhysicsSystem::Impl::NearestBody(const Collider* c) const {
    for (const Entity* e = &c->entity(); e; e = e->parent())
        for (auto& comp : e->components())
            if (auto* rb = dynamic_cast<RigidBody*>(comp.get()))
                if (rb->body_) return rb;
    return nullptr;
}

void PhysicsSystem::Impl::Sync() {
    if (!dirty) return;
    dirty = false;
    // Bodies first, so that colliders enabled together with them land on them.
    for (size_t i = 0; i < pendingBodies.size(); ++i) {
        RigidBody* rb = pendingBodies[i];
        // Lowered before the checks, so that a body skipped here because it was disabled can be
        // queued again later.
        rb->queued_ = false;
        if (rb->body_ || !rb->IsActiveAndEnabled()) continue;
        CreateBody(rb);
        // Colliders below it that stood on their own, or on a body further up, move onto it.
        subtreeScratch.clear();
        rb->entity().GetComponentsInChildren<Collider>(subtreeScratch);
        for (Collider* c : subtreeScratch) {
            if (!c->simulated() || c->rigidBody_ == rb) continue;
            // A closer body keeps its colliders: with entities A > B > C and bodies on A and B,
            // creating A's body leaves a collider on C with B.
            if (NearestBody(c) != rb) continue;
            // Not a real departure, so the pairs stay. If the colliders still touch after the next
            // step, the hooks get Stay instead of Exit and Enter.
            Detach(c, false);
            QueueCollider(c);
        }
    }
    pendingBodies.clear();
    for (size_t i = 0; i < pendingColliders.size(); ++i) {
        Collider* c = pendingColliders[i];
        c->queued_ = false;
        if (c->simulated() || !c->IsActiveAndEnabled()) continue;
        Attach(c);
    }
    pendingColliders.clear();
    // Moving colliders onto a new body queued them and set the flag again, but the second loop has
    // already dealt with them.
    dirty = false;
}

void PhysicsSystem::Impl::CreateBody(RigidBody* rb) {
    Entity& e = rb->entity();
    if (rb->serial_ == 0) rb->serial_ = NextPhysicsSerial();
    b2BodyDef bd;
    bd.type = rb->type_ == RigidBodyType::Static ? b2_staticBody
              : rb->type_ == RigidBodyType::Kinematic ? b2_kinematicBody
                                                 : b2_dynamicBody;
    Vec2 p = e.position().xy();
    bd.position = ToB2(p);
    bd.angle = e.rotation() * kDeg2Rad;
    bd.linearDamping = rb->linearDrag_;
    bd.angularDamping = rb->angularDrag_;
    bd.gravityScale = rb->gravityScale_;
    bd.bullet = rb->continuous_;
    bd.allowSleep = rb->sleepingAllowed_;
    bd.fixedRotation = (rb->constraints_.bits & RigidbodyConstraints::FreezeRotation) != 0;
    if (!rb->created_) {
        bd.linearVelocity = ToB2(rb->startVelocity_);
        if (!bd.fixedRotation) bd.angularVelocity = rb->startAngularVelocity_ * kDeg2Rad;
        rb->created_ = true;
    }
    bd.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_ = b2w.CreateBody(&bd);
    ShapesChangedOn(rb->body_);
    rb->frozenPos_ = p;
    rb->hasMove_ = rb->hasMoveRot_ = false;
    rb->syncedVersion_ = ChainVersion(&e);
    ApplyMass(rb);
    InsertBySerial(bodies, rb);
}

// Box2D asks this when it creates a contact or when a fixture was refiltered. It reads the stored
// layer, not the entity's, so a layer change counts only after ApplyFilter. Masking with 31 keeps
// the shift within the 32 bits of a row.
bool PhysicsSystem::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    // Box2D's own filter bits are 16 wide; layers are 32, so the matrix is applied here.
    const Collider* a = ColliderOf(fa);
    const Collider* b = ColliderOf(fb);
    return (layerMasks[a->syncedLayer_ & 31] & (1u << (b->syncedLayer_ & 31))) != 0;
}

void PhysicsSystem::Impl::ApplyFilter(Collider* c) {
    c->syncedLayer_ = std::clamp(c->entity().layer(), 0, 31);
    for (b2Fixture* fx : c->fixtures_) fx->Refilter();
    if (c->body_) WakeAround(c->body_);
    WakeKeptOut(c);
}

void PhysicsSystem::Impl::WakeKeptOut(Collider* c) {
    // A trigger kept out of the broad phase has no contacts for WakeAround to follow: what it
    // touches is in the pairs.
    if (!c->ownBody_ || c->ownBody_->IsEnabled()) return;
    for (const ContactPair& p : pairs) {
        if (p.dead || (p.a != c && p.b != c)) continue;
        Collider* other = p.a == c ? p.b : p.a;
        if (other->body_ && other->body_->GetType() != b2_staticBody) other->body_->SetAwake(true);
    }
}

bool PhysicsSystem::Impl::TouchedLastStep(Collider* x, Collider* y) const {
    ContactPair key;
    key.sa = std::min(x->serial(), y->serial());
    key.sb = std::max(x->serial(), y->serial());
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key, PairLess);
    return it != pairs.end() && it->sa == key.sa && it->sb == key.sb && !it->dead;
}

void PhysicsSystem::Impl::RefilterAll() {
    for (Collider* c : colliders) ApplyFilter(c);
}

namespace {
// The collider's shape points in its body's frame, through the local transforms of the entities
// from its own up to (not including) the body's: the same numbers whenever those transforms say
// the same, whatever the world does. -1 when the shape does not say its points, or when the body
// is no longer above it.
int PlacedOnBody(const Collider& c, const Entity& bodyEntity, Vec2* out, float* radius) {
    int n = c.ShapePoints(out, Collider::kPlacedPoints, radius);
    if (n < 0) return -1;
    for (int i = 0; i < n; ++i) out[i] = out[i] + c.offset;
    const Entity* e = &c.entity();
    for (; e && e != &bodyEntity; e = e->parent()) {
        const Vec3 lp = e->localPosition();
        const Vec2 ls = e->localScale();
        const float r = e->localRotation() * kDeg2Rad;
        const float cs = r == 0 ? 1.0f : std::cos(r), sn = r == 0 ? 0.0f : std::sin(r);
        for (int i = 0; i < n; ++i) {
            const Vec2 q{out[i].x * ls.x, out[i].y * ls.y};
            out[i] = {lp.x + q.x * cs - q.y * sn, lp.y + q.x * sn + q.y * cs};
        }
    }
    return e ? n : -1;
}

bool SamePoints(const Vec2* a, const Vec2* b, int n) {
    return std::memcmp(a, b, sizeof(Vec2) * static_cast<size_t>(n)) == 0;
}
}  // namespace

void PhysicsSystem::Impl::Attach(Collider* c) {
    RigidBody* rb = NearestBody(c);
    ShapesChangedOn(rb ? rb->body_ : nullptr);
    Entity& e = c->entity();
    b2Body* body;
    if (rb) {
        body = rb->body_;
    } else {
        b2BodyDef bd;
        bd.type = b2_staticBody;
        bd.position = ToB2(e.position().xy());
        bd.angle = e.rotation() * kDeg2Rad;
        // A trigger of its own stays out of the broad phase (SenseTriggers finds what it touches).
        bd.enabled = !c->isTrigger;
        c->ownBody_ = b2w.CreateBody(&bd);
        body = c->ownBody_;
    }
    b2FixtureDef def;
    def.friction = c->friction;
    def.restitution = c->bounciness;
    def.density = c->density;
    def.isSensor = c->isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    c->syncedLayer_ = std::clamp(e.layer(), 0, 31);
    ShapeBuilder sb(*c, body, def);
    c->BuildShape(sb);
    c->body_ = body;
    c->rigidBody_ = rb;
    c->syncedScale_ = e.lossyScale();
    c->syncedVersion_ = ChainVersion(&e, rb ? &rb->entity() : nullptr);
    if (c->fixtures_.empty()) {
        // No shape at this size (a zero scale, a degenerate polygon): watched until it has one.
        if (c->ownBody_) b2w.DestroyBody(c->ownBody_);
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->rigidBody_ = nullptr;
        c->syncedVersion_ = ChainVersion(&e);
        if (!c->listed_) {
            c->listed_ = true;
            empties.push_back(c);
        }
        return;
    }
    c->placedCount_ = rb ? PlacedOnBody(*c, rb->entity(), c->placedPoints_, &c->placedRadius_) : -1;
    if (rb) ApplyMass(rb);
    InsertBySerial(colliders, c);
}

void PhysicsSystem::Impl::Detach(Collider* c, bool leaving) {
    if (c->listed_) {
        c->listed_ = false;
        EraseOne(empties, c);
    }
    if (!c->simulated()) return;
    if (leaving) {
        EntityId id = c->entity().id();
        EndPairsOf(c);
        // An Exit hook may have destroyed it outright, or taken it out already.
        if (!world.IsAlive(id) || !c->simulated()) return;
    }
    RigidBody* rb = c->rigidBody_;
    ShapesChangedOn(c->body_);
    WakeAround(c->body_);
    WakeKeptOut(c);
    if (c->ownBody_) {
        b2w.DestroyBody(c->ownBody_);
    } else {
        for (b2Fixture* f : c->fixtures_) c->body_->DestroyFixture(f);
    }
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->body_ = nullptr;
    c->rigidBody_ = nullptr;
    EraseOne(colliders, c);
    if (rb && rb->body_) ApplyMass(rb);
}

bool PhysicsSystem::Impl::MoveCircle(Collider* c, float radius) {
    if (c->fixtures_.size() != 1 || c->ownBody_) return false;
    b2Fixture* f = c->fixtures_.front();
    if (f->GetType() != b2Shape::e_circle) return false;
    // Where a new shape would have its centre, and its size, from the same arithmetic.
    b2FixtureDef def;
    const ShapeBuilder sb(*c, c->body_, def);
    const float r = radius * std::max(std::fabs(sb.scale.x), std::fabs(sb.scale.y));
    if (!(r > b2_linearSlop)) return false;  // no shape at this size: rebuilt (to none)
    auto* circle = static_cast<b2CircleShape*>(f->GetShape());
    ShapesChangedOn(c->body_);
    circle->m_p = sb.ToBody({0, 0});
    circle->m_radius = r;
    // The step places its box in the broad phase before it looks for new contacts.
    WakeAround(c->body_);
    if (f->GetDensity() > 0 && c->rigidBody_) ApplyMass(c->rigidBody_);
    return true;
}

// Also takes colliders waiting in empties. One that is merely queued is left alone, as Sync will
// attach it anyway.
void PhysicsSystem::Impl::Rebuild(Collider* c) {
    if (!c->simulated() && !c->listed_) return;
    Detach(c, false);
    Attach(c);
}

void PhysicsSystem::Impl::ApplyMass(RigidBody* rb) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Box2D recomputes the mass from the fixtures on every change; what the body asks for goes
    // back on top each time.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    // Summed separately to tell a body whose shapes have weight from one without any, where the
    // sum is 0 and the fallbacks below apply.
    float shapeMass = 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData fm;
        f->GetMassData(&fm);
        shapeMass += fm.mass;
    }
    b2Vec2 shapeCenter = md.center;
    // Box2D gives inertia about the body's origin. A 1x1 box of mass 2 centred at (3,0) reports
    // 18.33; taking off 2 * 9 leaves 0.33 about its own centre.
    float shapeInertia = shapeMass > 0 ? md.I - md.mass * b2Dot(shapeCenter, shapeCenter) : 0;  // about the centre
    // A set mass counts only if it is positive and automatic mass is off. Otherwise the shapes'
    // mass is used, or 1 when they have none.
    float mass = (rb->useAutoMass_ || rb->mass_ <= 0) ? (shapeMass > 0 ? shapeMass : 1.0f) : rb->mass_;
    // Inertia grows in proportion to mass: if the box above is given mass 6, 0.33 becomes 1.
    // SetMassData wants it about the origin again, so md.I ends up as 1 + 6 * 9 = 55.
    float inertia = rb->inertia_ > 0 ? rb->inertia_ : (shapeMass > 0 ? shapeInertia * mass / shapeMass : 0.0f);
    b2Vec2 center = rb->centerOfMass_.set ? ToB2(rb->centerOfMass_.value) : shapeCenter;
    md.mass = mass;
    md.center = center;
    // No inertia (no shapes yet): Box2D then keeps the body from turning.
    md.I = inertia > 0 ? inertia + mass * b2Dot(center, center) : 0.0f;
    b->SetMassData(&md);
}

// ---- impl: the step ------------------------------------------------------------------------

void PhysicsSystem::Impl::PreStep(float dt) {
    for (RigidBody* rb : bodies) {
        b2Body* b = rb->body_;
        Entity& e = rb->entity();
        uint32_t v = ChainVersion(&e);
        rb->placedThisStep_ = v != rb->syncedVersion_;
        if (rb->placedThisStep_) {
            // Moved by code since the last step: the body follows its entity.
            Vec2 p = e.position().xy();
            b->SetTransform(ToB2(p), e.rotation() * kDeg2Rad);
            ShapesChangedOn(b);
            WakeAround(b);
            rb->frozenPos_ = p;
            rb->syncedVersion_ = v;
        }
        if (rb->hasMove_ || rb->hasMoveRot_) {
            rb->savedVel_ = FromB2(b->GetLinearVelocity());
            rb->savedAngVel_ = b->GetAngularVelocity();
            if (rb->hasMove_) {
                Vec2 delta = rb->moveTarget_ - FromB2(b->GetPosition());
                // Box2D caps a step's travel; a longer move is a jump, not a sweep.
                if (delta.Length() > 0.9f * b2_maxTranslation) {
                    b->SetTransform(ToB2(rb->moveTarget_), b->GetAngle());
                    delta = {};
                }
                b->SetLinearVelocity(ToB2(delta * (1.0f / dt)));
            }
            if (rb->hasMoveRot_) b->SetAngularVelocity((rb->moveRotTarget_ * kDeg2Rad - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
        int k = rb->constraints_.bits;
        if (k & RigidbodyConstraints::FreezePosition) {
            b2Vec2 vel = b->GetLinearVelocity();
            if (k & RigidbodyConstraints::FreezePositionX) vel.x = 0;
            if (k & RigidbodyConstraints::FreezePositionY) vel.y = 0;
            b->SetLinearVelocity(vel);
        }
    }
    for (Collider* c : colliders) {
        Entity& e = c->entity();
        if (std::clamp(e.layer(), 0, 31) != c->syncedLayer_) ApplyFilter(c);
    }
    // Shapes whose placement changed: static colliders follow their entities; shapes on a body
    // are rebuilt when their entity moved relative to the body or scaled. Rebuilding edits the
    // list, so it walks a copy of the candidates.
    queryScratch.clear();
    for (Collider* c : colliders) {
        Entity& e = c->entity();
        const Entity* stop = c->rigidBody_ ? &c->rigidBody_->entity() : nullptr;
        uint32_t v = ChainVersion(&e, stop);
        // Its scale in the world changes only with a transform from it up to the root: below the
        // body that shows in v, from the body up in the body's being placed by code.
        if (v == c->syncedVersion_ && !(c->rigidBody_ && c->rigidBody_->placedThisStep_)) continue;
        Vec2 s = c->rigidBody_ ? e.lossyScale() : c->syncedScale_;
        if (v == c->syncedVersion_ && s == c->syncedScale_) continue;
        if (c->rigidBody_ && c->placedCount_ >= 0) {
            // Turned about a point its shape does not care for (a wheel about its centre): the
            // shape stands where it stood.
            Vec2 pts[Collider::kPlacedPoints];
            float radius = 0;
            const int n = PlacedOnBody(*c, c->rigidBody_->entity(), pts, &radius);
            if (s == c->syncedScale_ && n == c->placedCount_ && radius == c->placedRadius_ &&
                SamePoints(pts, c->placedPoints_, n)) {
                c->syncedVersion_ = v;
                continue;
            }
            // A lone circle moved or scaled on its body (a wheel carried by the bobbing, squashed
            // hull) is moved and sized in place, keeping its contacts.
            if (n == 1 && radius == c->placedRadius_ && MoveCircle(c, radius)) {
                std::copy(pts, pts + n, c->placedPoints_);
                c->syncedVersion_ = v;
                c->syncedScale_ = s;
                continue;
            }
        }
        if (c->ownBody_) {
            Vec2 ws = e.lossyScale();
            // Moved under a body (re-parented): rebuilt onto it below.
            if (ws == c->syncedScale_ && !NearestBody(c)) {
                c->ownBody_->SetTransform(ToB2(e.position().xy()), e.rotation() * kDeg2Rad);
                ShapesChanged();
                WakeAround(c->ownBody_);
                WakeKeptOut(c);
                c->syncedVersion_ = v;
                continue;
            }
        }
        queryScratch.push_back(c);
    }
    for (Collider* c : empties) {
        if (ChainVersion(&c->entity()) != c->syncedVersion_ || c->entity().lossyScale() != c->syncedScale_)
            queryScratch.push_back(c);
    }
    for (Collider* c : queryScratch) {
        if (c->simulated()) {
            Rebuild(c);
        } else {
            c->listed_ = false;
            EraseOne(empties, c);
            Attach(c);
        }
    }
    queryScratch.clear();
}

void PhysicsSystem::Impl::PostStep() {
    for (RigidBody* rb : bodies) {
        b2Body* b = rb->body_;
        if (b->GetType() == b2_staticBody) continue;
        if (rb->hasMove_ || rb->hasMoveRot_) {
            // The velocity used for the move ends with the step, and so does whatever collisions
            // did to it.
            b->SetLinearVelocity(ToB2(rb->savedVel_));
            b->SetAngularVelocity(rb->savedAngVel_);
            // Done before the freeze below, so that a body that jumped to its target is held there
            // and not returned to the old spot.
            if (rb->hasMove_) rb->frozenPos_ = FromB2(b->GetPosition());
            rb->hasMove_ = rb->hasMoveRot_ = false;
        }
        int k = rb->constraints_.bits;
        // Gravity and collisions can still push along a frozen axis during the step even though
        // PreStep zeroed its speed, so the position is put back and the speed zeroed again.
        if (k & RigidbodyConstraints::FreezePosition) {
            b2Vec2 p = b->GetPosition();
            b2Vec2 vel = b->GetLinearVelocity();
            b2Vec2 held = p;
            if (k & RigidbodyConstraints::FreezePositionX) { held.x = rb->frozenPos_.x; vel.x = 0; }
            if (k & RigidbodyConstraints::FreezePositionY) { held.y = rb->frozenPos_.y; vel.y = 0; }
            if (held.x != p.x || held.y != p.y) b->SetTransform(held, b->GetAngle());
            b->SetLinearVelocity(vel);
        }
        if ((k & RigidbodyConstraints::FreezeRotation) && b->GetAngularVelocity() != 0) b->SetAngularVelocity(0);
        // Compared rather than read from the awake flag: a body that fell asleep in this step
        // still moved in it.
        Entity& e = rb->entity();
        b2Vec2 p = b->GetPosition();
        Vec3 cur = e.position();
        float deg = b->GetAngle() * kRad2Deg;
        if (cur.x == p.x && cur.y == p.y && e.rotation() == deg) continue;
        // Box2D knows only x and y; the entity keeps its own z. These writes are what the versions
        // taken after the loop account for, so the next PreStep doesn't read them as moves by
        // code.
        e.SetPosition(Vec3{p.x, p.y, cur.z});
        e.SetRotation(deg);
    }
    // A body written back may have moved the entity of another (a body below a body).
    for (RigidBody* rb : bodies) rb->syncedVersion_ = ChainVersion(&rb->entity());
}

uint32_t PhysicsSystem::Impl::ListenersOf(Collider* c) {
    const Entity& own = c->entity();
    const Entity* body = c->rigidBody_ ? &c->rigidBody_->entity() : nullptr;
    uint32_t ownCount = static_cast<uint32_t>(own.components().size());
    uint32_t bodyCount = body ? static_cast<uint32_t>(body->components().size()) : 0;
    if (ownCount != c->hooksOwnCount_ || bodyCount != c->hooksBodyCount_ || c->rigidBody_ != c->hooksBody_) {
        // Components are only ever added (or destroyed with their entity): the counts tell
        // when to look again.
        uint32_t h = 0;
        for (auto& comp : own.components()) h |= comp->Desc().hooks;
        if (body && body != &own)
            for (auto& comp : body->components()) h |= comp->Desc().hooks;
        c->hooks_ = h & (kHookCollision | kHookTrigger | kHookCollisionStay | kHookTriggerStay);
        c->hooksOwnCount_ = ownCount;
        c->hooksBodyCount_ = bodyCount;
        c->hooksBody_ = c->rigidBody_;
    }
    return c->hooks_;
}

namespace {
// The trigger piece's box, when it is an upright rectangle (a street piece's zone): then a shape
// whose box lies inside it touches it, without a distance search.
bool UprightBox(const b2Fixture* f, const b2Transform& xf, b2AABB* core) {
    if (f->GetType() != b2Shape::e_polygon || xf.q.s != 0.0f || xf.q.c != 1.0f) return false;
    const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
    if (poly->m_count != 4) return false;
    b2Vec2 lo = poly->m_vertices[0], hi = lo;
    for (int i = 1; i < 4; ++i) {
        lo = b2Min(lo, poly->m_vertices[i]);
        hi = b2Max(hi, poly->m_vertices[i]);
    }
    for (int i = 0; i < 4; ++i) {
        const b2Vec2 v = poly->m_vertices[i];
        if ((v.x != lo.x && v.x != hi.x) || (v.y != lo.y && v.y != hi.y)) return false;
    }
    core->lowerBound = lo + xf.p;
    core->upperBound = hi + xf.p;
    return true;
}

bool Inside(const b2AABB& a, const b2AABB& box) {
    return a.lowerBound.x >= box.lowerBound.x && a.lowerBound.y >= box.lowerBound.y &&
           a.upperBound.x <= box.upperBound.x && a.upperBound.y <= box.upperBound.y;
}
}  // namespace

void PhysicsSystem::Impl::SenseTriggers() {
    sensed.clear();
    RefreshFixedIndex();
    if (triggerNarrow.empty() && triggerWide.empty()) return;
    // As Box2D tests a trigger's contact at the start of a step: every piece of an enabled dynamic
    // body (a trigger touches nothing else: static and kinematic bodies make no contact with a
    // static one), through the collision matrix, by the overlap of the two shapes where they stand.
    // A body asleep keeps what it touched (Box2D does not look at a contact of a sleeping body
    // and a static one): whatever could change that wakes it.
    for (const RigidBody* rb : bodies) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled() || b->GetType() != b2_dynamicBody) continue;
        const bool awake = b->IsAwake();
        const b2Transform& xf = b->GetTransform();
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            const b2Shape* shape = f->GetShape();
            const int32 children = shape->GetChildCount();
            for (int32 i = 0; i < children; ++i) {
                // The broad phase's box (around where the piece stood and stands) will do, but for a
                // circle: one moved in place on its body (a wheel) is placed in the broad phase by
                // the step itself.
                b2AABB own;
                if (shape->GetType() == b2Shape::e_circle) shape->ComputeAABB(&own, xf, i);
                const b2AABB& box = shape->GetType() == b2Shape::e_circle ? own : f->GetAABB(i);
                ForEachKeptOutTrigger(box, [&](const IndexedShape& t) {
                    if (box.lowerBound.x > t.hi[0] || box.lowerBound.y > t.hi[1] || t.lo[0] > box.upperBound.x ||
                        t.lo[1] > box.upperBound.y)
                        return;
                    if (!ShouldCollide(t.fixture, f)) return;
                    if (!awake) {
                        if (TouchedLastStep(ColliderOf(t.fixture), ColliderOf(f))) sensed.emplace_back(t.fixture, f);
                        return;
                    }
                    const b2Transform& txf = t.fixture->GetBody()->GetTransform();
                    b2AABB core;
                    const bool touching =
                        (UprightBox(t.fixture, txf, &core) && Inside(box, core)) ||
                        b2TestOverlap(t.fixture->GetShape(), t.child, shape, i, txf, xf);
                    if (touching) sensed.emplace_back(t.fixture, f);
                });
            }
        }
    }
}

void PhysicsSystem::Impl::CollectPairs() {
    ++stepCount;
    listed.clear();
    // Box2D's contact list keeps its order from step to step (new contacts go in at the head):
    // when the touching pairs come in the same order as last step, last step's sorting holds.
    bool sameOrder = true;
    size_t n = 0;
    // Box2D's touching contacts, then the pairs of the triggers kept out of its broad phase.
    auto add = [&](b2Fixture* fa, b2Fixture* fb, b2Contact* contact) {
        Collider* ca = ColliderOf(fa);
        Collider* cb = ColliderOf(fb);
        if (ca == cb) return;
        bool swap = cb->serial() < ca->serial();
        ContactPair p;
        p.a = swap ? cb : ca;
        p.b = swap ? ca : cb;
        p.sa = p.a->serial();
        p.sb = p.b->serial();
        p.trigger = fa->IsSensor() || fb->IsSensor();
        // The contact's geometry is only worked out when someone will hear of it.
        if (contact && !p.trigger && ((HooksThisStep(ca) | HooksThisStep(cb)) & kHookCollision)) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            int count = contact->GetManifold()->pointCount;
            b2Vec2 pt(0, 0);
            for (int i = 0; i < count; ++i) pt += wm.points[i];
            if (count > 0) pt *= 1.0f / static_cast<float>(count);
            b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(pt);
            b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(pt);
            p.normal = swap ? FromB2(-wm.normal) : FromB2(wm.normal);
            p.point = FromB2(pt);
            p.relVel = swap ? FromB2(va - vb) : FromB2(vb - va);
        }
        if (n < listedKeys.size()) {
            if (listedKeys[n].first != p.sa || listedKeys[n].second != p.sb) {
                sameOrder = false;
                listedKeys[n] = {p.sa, p.sb};
            }
        } else {
            sameOrder = false;
            listedKeys.emplace_back(p.sa, p.sb);
        }
        ++n;
        listed.push_back(p);
    };
    for (b2Contact* k = b2w.GetContactList(); k; k = k->GetNext())
        if (k->IsTouching() && k->IsEnabled()) add(k->GetFixtureA(), k->GetFixtureB(), k);
    for (const auto& [trigger, other] : sensed) add(trigger, other, nullptr);
    if (n != listedKeys.size()) {
        sameOrder = false;
        listedKeys.resize(n);
    }
    if (!sameOrder) {
        // By pair, then by place in the list, so that the order is the same whenever the list is.
        sortedOrder.resize(n);
        for (size_t i = 0; i < n; ++i) sortedOrder[i] = static_cast<uint32_t>(i);
        std::sort(sortedOrder.begin(), sortedOrder.end(), [this](uint32_t x, uint32_t y) {
            const ContactPair& a = listed[x];
            const ContactPair& b = listed[y];
            return PairLess(a, b) || (!PairLess(b, a) && x < y);
        });
    }
    scratch.clear();
    for (uint32_t i : sortedOrder) scratch.push_back(listed[i]);
    // One pair per two colliders, however many fixtures touch.
    scratch.erase(std::unique(scratch.begin(), scratch.end(), SamePair), scratch.end());

    events.clear();
    size_t i = 0, j = 0;
    while (i < pairs.size() || j < scratch.size()) {
        if (i < pairs.size() && pairs[i].dead) { ++i; continue; }
        if (j >= scratch.size() || (i < pairs.size() && PairLess(pairs[i], scratch[j]))) {
            events.push_back({ContactEvent::Exit, false, -1, pairs[i]});
            ++i;
        } else if (i >= pairs.size() || PairLess(scratch[j], pairs[i])) {
            Announce(j, false);
            ++j;
        } else {
            Announce(j, pairs[i].announced);
            ++i;
            ++j;
        }
    }
    pairs.swap(scratch);
}

uint32_t PhysicsSystem::Impl::HooksThisStep(Collider* c) {
    if (c->hooksStep_ != stepCount) {
        c->hooksStep_ = stepCount;
        ListenersOf(c);
    }
    return c->hooks_;
}

void PhysicsSystem::Impl::Announce(size_t j, bool known) {
    ContactPair& p = scratch[j];
    // A pair nobody on either side listens to has nothing to deliver: its Enter counts as made
    // (a listener added later hears Stay, then Exit), and it stays in the list for its Exit.
    // Likewise a Stay that no component on either side has a hook for.
    const uint32_t hooks = HooksThisStep(p.a) | HooksThisStep(p.b);
    if (!(hooks & (p.trigger ? kHookTrigger : kHookCollision)) ||
        (known && !(hooks & (p.trigger ? kHookTriggerStay : kHookCollisionStay)))) {
        p.announced = true;
        return;
    }
    p.announced = known;
    events.push_back({known ? ContactEvent::Stay : ContactEvent::Enter, false, static_cast<int>(j), {}});
}

void PhysicsSystem::Impl::Dispatch() {
    dispatching = true;
    // The cursor is a member so that EndPairsOf, called from within a hook, knows which events are
    // still to come.
    for (dispatchCursor = 0; dispatchCursor < events.size(); ++dispatchCursor) {
        PendingEvent& ev = events[dispatchCursor];
        if (ev.cancelled) continue;
        if (ev.kind == ContactEvent::Exit) {
            Deliver(ev.kind, ev.pair);
            continue;
        }
        // Leaving colliders mark entries dead without erasing them, so the indices and this
        // reference hold while hooks run.
        ContactPair& p = pairs[static_cast<size_t>(ev.pairIndex)];
        if (p.dead) continue;
        // Set before the hooks: if one of them removes a collider during Enter, EndPairsOf still
        // sends the matching Exit.
        if (ev.kind == ContactEvent::Enter) p.announced = true;
        Deliver(ev.kind, p);
    }
    dispatching = false;
    events.clear();
}

void PhysicsSystem::Impl::EndPairsOf(Collider* c) {
    // Exits still waiting in this step's events go out now, before c is gone.
    if (dispatching) {
        // Only waiting Exits need care here. Waiting Enters and Stays refer to pairs marked dead
        // below, and Dispatch skips those.
        for (size_t i = dispatchCursor + 1; i < events.size(); ++i) {
            PendingEvent& ev = events[i];
            if (ev.cancelled || ev.kind != ContactEvent::Exit) continue;
            if (ev.pair.a != c && ev.pair.b != c) continue;
            // Marked before delivery, as the hook may remove another collider and come back into
            // this function; the same Exit must not go out twice.
            ev.cancelled = true;
            ContactPair copy = ev.pair;
            Deliver(ContactEvent::Exit, copy);
        }
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
        ContactPair& p = pairs[i];
        if (p.dead || (p.a != c && p.b != c)) continue;
        p.dead = true;
        // A pair whose Enter hasn't gone out yet ends silently, so hooks don't get an Exit without
        // an Enter.
        if (p.announced) {
            ContactPair copy = p;
            Deliver(ContactEvent::Exit, copy);
        }
    }
}

void PhysicsSystem::Impl::Deliver(ContactEvent kind, const ContactPair& p) {
    if (unloading) return;
    if (!((ListenersOf(p.a) | ListenersOf(p.b)) & (p.trigger ? kHookTrigger : kHookCollision))) return;
    // Either side's hooks may destroy the other; check both are still there before each side.
    EntityId ida = p.a->entity().id(), idb = p.b->entity().id();
    if (!world.IsAlive(ida) || !world.IsAlive(idb)) return;
    // The side with the lower serial hears first.
    DeliverSide(kind, p, true);
    // `p` is the live pair for Enter and Stay: a hook may have ended it meanwhile.
    if (kind != ContactEvent::Exit && p.dead) return;
    if (!world.IsAlive(ida) || !world.IsAlive(idb)) return;
    DeliverSide(kind, p, false);
}

void PhysicsSystem::Impl::DeliverSide(ContactEvent kind, const ContactPair& p, bool sideA) {
    Collider* own = sideA ? p.a : p.b;
    Collider* other = sideA ? p.b : p.a;
    Entity* targets[2] = {&own->entity(), own->rigidBody_ ? &own->rigidBody_->entity() : nullptr};
    // When the collider sits on the body's own entity, its components must be called once, not
    // twice.
    if (targets[1] == targets[0]) targets[1] = nullptr;
    EntityId ids[2] = {targets[0]->id(), targets[1] ? targets[1]->id() : EntityId{}};
    EntityId otherId = other->entity().id();

    Collision col;
    if (!p.trigger) {
        col.other = &other->reportedEntity();
        col.collider = other;
        col.ownCollider = own;
        col.otherBody = other->rigidBody_;
        // Each side gets the normal pointing from itself to the other: if side a sees (0,-1), side
        // b sees (0,1). The relative velocity is likewise the other's as seen from its own side.
        col.normal = sideA ? p.normal : -p.normal;
        col.point = p.point;
        col.relativeVelocity = sideA ? p.relVel : -p.relVel;
    }
    const uint32_t hook = p.trigger ? kHookTrigger : kHookCollision;
    for (int t = 0; t < 2; ++t) {
        if (!targets[t]) continue;
        if (!world.IsAlive(ids[t]) || !world.IsAlive(otherId)) return;
        Entity* e = targets[t];
        if (!e->activeInHierarchy() || Doomed(*e)) continue;
        // Size and element are read again each round, since a hook may add components to this
        // entity.
        for (size_t i = 0; i < e->components().size(); ++i) {
            Component* comp = e->components()[i].get();
            if (comp->destroyed() || !(comp->Desc().hooks & hook)) continue;
            if (p.trigger) {
                switch (kind) {
                    case ContactEvent::Enter: comp->OnTriggerEnter(*other); break;
                    case ContactEvent::Stay: comp->OnTriggerStay(*other); break;
                    case ContactEvent::Exit: comp->OnTriggerExit(*other); break;
                }
            } else {
                switch (kind) {
                    case ContactEvent::Enter: comp->OnCollisionEnter(col); break;
                    case ContactEvent::Stay: comp->OnCollisionStay(col); break;
                    case ContactEvent::Exit: comp->OnCollisionExit(col); break;
                }
            }
            if (!world.IsAlive(ids[t]) || !world.IsAlive(otherId)) return;
            if (!e->activeInHierarchy()) break;
        }
    }
}

// ---- impl: one-way platforms ---------------------------------------------------------------

void PhysicsSystem::Impl::EndContact(b2Contact* contact) {
    // A rejected contact stays ignored until it stops touching. The entry must go then, because
    // Box2D reuses contact memory and a new contact at the same address would be ignored as well.
    auto it = std::find(oneWayIgnored.begin(), oneWayIgnored.end(), contact);
    if (it != oneWayIgnored.end()) {
        *it = oneWayIgnored.back();
        oneWayIgnored.pop_back();
    }
}

void PhysicsSystem::Impl::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* ca = ColliderOf(fa);
    Collider* cb = ColliderOf(fb);
    if (!ca->usedByEffector && !cb->usedByEffector) return;
    // Box2D enables a contact again at each update, so an ignored one has to be disabled in every
    // step. Without this memory, a body halfway through a platform could suddenly be pushed out.
    if (std::find(oneWayIgnored.begin(), oneWayIgnored.end(), contact) != oneWayIgnored.end()) {
        contact->SetEnabled(false);
        return;
    }
    b2WorldManifold wm;
    bool haveManifold = false;
    for (int side = 0; side < 2; ++side) {
        Collider* plat = side == 0 ? ca : cb;
        if (!plat->usedByEffector) continue;
        auto* eff = plat->entity().GetComponent<PlatformEffector>();
        if (!eff || !eff->useOneWay || !eff->IsActiveAndEnabled()) continue;
        if (contact->GetManifold()->pointCount == 0) continue;
        if (!haveManifold) {
            contact->GetWorldManifold(&wm);
            haveManifold = true;
        }
        // The manifold normal points from A to B; we want it from the platform to the other.
        b2Vec2 n = side == 0 ? wm.normal : -wm.normal;
        Vec2 up = eff->surfaceNormal();
        // surfaceArc is the full angle around the surface normal, so half of it is the largest
        // deviation allowed. At 180 the limit is cos 90 = 0: a body on top has d = 1 and is held,
        // one from below has d = -1 and passes. At 360 the limit is -1 and no direction is
        // rejected.
        float cosHalf = std::cos(std::clamp(eff->surfaceArc, 0.0f, 360.0f) * 0.5f * kDeg2Rad);
        float d = n.x * up.x + n.y * up.y;
        // The small margin keeps contacts exactly on the edge of the arc solid despite rounding.
        if (d + 1e-4f < cosHalf) {
            oneWayIgnored.push_back(contact);
            contact->SetEnabled(false);
            return;
        }
    }
}

}  // namespace ts
