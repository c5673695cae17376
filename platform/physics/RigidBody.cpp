/*
 * Drives a Box2D body on behalf of a component. Getters and setters reach the body through Body(),
 * which first lets the physics system catch up. Setters for lasting properties store the value in
 * a field before passing it on, so it holds even when no body exists, while velocities, forces and
 * move requests are dropped without one. Mass settings go through ApplyMass(), which must also
 * follow any Box2D call that recomputes the mass. Teleports write both entity and body, then
 * record the entity's transform version so their own change is not taken for someone else's.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cctype>

#include "platform/physics/PhysicsInternal.h"

namespace ts {

namespace {
// The cast matters: std::tolower is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Returns -1 for an unknown name because 0 is the valid value None. Matching is case-sensitive,
// unlike the body type names.
int ConstraintByName(const std::string& n) {
    if (n == "None") return RigidbodyConstraints::None;
    if (n == "FreezePositionX") return RigidbodyConstraints::FreezePositionX;
    if (n == "FreezePositionY") return RigidbodyConstraints::FreezePositionY;
    if (n == "FreezeRotation") return RigidbodyConstraints::FreezeRotation;
    if (n == "FreezePosition") return RigidbodyConstraints::FreezePosition;
    if (n == "FreezeAll") return RigidbodyConstraints::FreezeAll;
    return -1;
}
}  // namespace

// ---- codecs --------------------------------------------------------------------------------

void FieldCodec<RigidBodyType>::Read(const nlohmann::json& v, RigidBodyType& out, LoadContext& ctx) {
    if (!v.is_string()) ctx.Fail(std::string("expected \"dynamic\", \"kinematic\" or \"static\", got ") + codec::JsonTypeName(v));
    // Only the comparison uses the lower-case copy; the error below quotes the author's own
    // spelling.
    std::string s = Lower(v.get<std::string>());
    if (s == "dynamic") out = RigidBodyType::Dynamic;
    else if (s == "kinematic") out = RigidBodyType::Kinematic;
    else if (s == "static") out = RigidBodyType::Static;
    else ctx.Fail("unknown body type \"" + v.get<std::string>() + "\" (dynamic, kinematic or static)");
}

void FieldCodec<ConstraintBits>::Read(const nlohmann::json& v, ConstraintBits& out, LoadContext& ctx) {
    if (v.is_number_integer()) {
        int bits = v.get<int>();
        // FreezeAll is 1 | 2 | 4 = 7, so the range check alone rules out undefined bits.
        if (bits < 0 || bits > RigidbodyConstraints::FreezeAll) ctx.Fail("constraints out of range 0..7");
        out.bits = bits;
        return;
    }
    // Shared by the single-name and list forms, so both accept the same names and report the same
    // errors.
    auto one = [&](const nlohmann::json& n) {
        if (!n.is_string()) ctx.Fail(std::string("expected a constraint name, got ") + codec::JsonTypeName(n));
        int b = ConstraintByName(n.get<std::string>());
        if (b < 0)
            ctx.Fail("unknown constraint \"" + n.get<std::string>() +
                     "\" (FreezePositionX, FreezePositionY, FreezeRotation, FreezePosition, FreezeAll)");
        return b;
    };
    if (v.is_string()) { out.bits = one(v); return; }
    if (!v.is_array()) ctx.Fail(std::string("expected constraints (int or list of names), got ") + codec::JsonTypeName(v));
    // Cleared first, so an empty list means no constraints. ["FreezePositionX", "FreezeRotation"]
    // gives 1 | 4 = 5.
    out.bits = 0;
    for (auto& n : v) out.bits |= one(n);
}

void FieldCodec<MassCenter>::Read(const nlohmann::json& v, MassCenter& out, LoadContext& ctx) {
    FieldCodec<Vec2>::Read(v, out.value, ctx);
    // Marks the centre as authored even when it is [0, 0], which the value alone could not tell
    // from an absent key.
    out.set = true;
}

void RigidBody::Describe(Describer<RigidBody>& d) {
    d.Field("bodyType", &RigidBody::type_);
    d.Field("mass", &RigidBody::mass_);
    d.Field("useAutoMass", &RigidBody::useAutoMass_);
    d.Field("inertia", &RigidBody::inertia_);
    d.Field("linearDrag", &RigidBody::linearDrag_);
    d.Field("angularDrag", &RigidBody::angularDrag_);
    d.Field("gravityScale", &RigidBody::gravityScale_);
    d.Field("constraints", &RigidBody::constraints_);
    d.Field("centerOfMass", &RigidBody::centerOfMass_);
    d.Field("continuous", &RigidBody::continuous_);
    d.Field("sleepingAllowed", &RigidBody::sleepingAllowed_);
    // The authored velocities load into separate start fields; velocity() and angularVelocity()
    // read the live body instead.
    d.Field("velocity", &RigidBody::startVelocity_);
    d.Field("angularVelocity", &RigidBody::startAngularVelocity_);
}

// ---- lifecycle -----------------------------------------------------------------------------

void RigidBody::OnEnable() {
    // Zero means not numbered yet. Enabling again keeps the first serial, so the creation order
    // stays stable.
    if (serial_ == 0) serial_ = NextPhysicsSerial();
    if (auto* m = PhysicsImpl()) m->QueueBody(this);
}

void RigidBody::OnDisable() {
    if (auto* m = PhysicsImpl()) m->RemoveBody(this);
}

b2Body* RigidBody::Body() const {
    // Colliders enabled since the last step belong to the body before anyone asks about it.
    if (auto* m = PhysicsImpl()) m->Sync();
    return body_;
}

bool RigidBody::simulated() const { return Body() != nullptr; }

// Takes its input from the fields, so callers must store the new value before calling it.
void RigidBody::ApplyMass() {
    if (auto* m = PhysicsImpl()) m->ApplyMass(this);
}

// ---- motion --------------------------------------------------------------------------------

Vec2 RigidBody::velocity() const {
    b2Body* b = Body();
    return b ? FromB2(b->GetLinearVelocity()) : Vec2{};
}

void RigidBody::SetVelocity(Vec2 v) {
    if (b2Body* b = Body()) {
        b->SetLinearVelocity(ToB2(v));
        // Setting zero does not wake the body, so code that keeps stopping a resting body lets it
        // sleep on.
        if (v.x != 0 || v.y != 0) b->SetAwake(true);
    }
}

float RigidBody::angularVelocity() const {
    b2Body* b = Body();
    return b ? b->GetAngularVelocity() * kRad2Deg : 0.0f;
}

void RigidBody::SetAngularVelocity(float degPerSec) {
    // Box2D's fixed rotation blocks torques but still integrates an angular velocity set directly,
    // so it has to be forced to zero here.
    if (constraints_.bits & RigidbodyConstraints::FreezeRotation) degPerSec = 0;
    if (b2Body* b = Body()) b->SetAngularVelocity(degPerSec * kDeg2Rad);
}

void RigidBody::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (b2Body* b = Body()) b->SetLinearDamping(drag);
}

void RigidBody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (b2Body* b = Body()) b->SetAngularDamping(drag);
}

void RigidBody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = Body()) {
        b->SetGravityScale(scale);
        // Box2D does not wake a body for this; one asleep at scale 0 would otherwise hang in place
        // after a change to 1.
        b->SetAwake(true);
    }
}

Vec2 RigidBody::position() const {
    b2Body* b = Body();
    return b ? FromB2(b->GetPosition()) : entity().position().xy();
}

float RigidBody::rotation() const {
    b2Body* b = Body();
    return b ? b->GetAngle() * kRad2Deg : entity().rotation();
}

void RigidBody::SetPosition(Vec2 p) {
    Entity& e = entity();
    // A rotation given to the entity since the body last followed it is kept, not undone.
    const bool entityMoved = Body() && ChainVersion(&e) != syncedVersion_;
    // The version comparison has to come before this write, which itself changes the entity's
    // transform. The depth z is kept, as physics only knows x and y.
    e.SetPosition(Vec3{p, e.position().z});
    if (b2Body* b = Body()) {
        PhysicsImpl()->ShapesChangedOn(b);
        // If code turned the entity to 90 degrees while the body still stands at 0, the body takes
        // the 90 here along with the new position.
        b->SetTransform(ToB2(p), entityMoved ? e.rotation() * kDeg2Rad : b->GetAngle());
        b->SetAwake(true);
        // Frozen axes hold this point, so a teleport has to move it too.
        frozenPos_ = p;
        syncedVersion_ = ChainVersion(&e);
    }
}

void RigidBody::SetRotation(float deg) {
    Entity& e = entity();
    // A position given to the entity since the body last followed it is kept, not undone.
    const bool entityMoved = Body() && ChainVersion(&e) != syncedVersion_;
    e.SetRotation(deg);
    if (b2Body* b = Body()) {
        // Mirrors SetPosition: the position comes from the entity if it changed since the last
        // sync, else from the body. Only in the first case does the point held by frozen axes
        // move.
        const b2Vec2 at = entityMoved ? ToB2(e.position().xy()) : b->GetPosition();
        PhysicsImpl()->ShapesChangedOn(b);
        b->SetTransform(at, deg * kDeg2Rad);
        if (entityMoved) frozenPos_ = e.position().xy();
        b->SetAwake(true);
        syncedVersion_ = ChainVersion(&e);
    }
}

void RigidBody::MovePosition(Vec2 p) {
    // Only records a target for the next step, so position() does not change yet and a later call
    // before that step replaces the target.
    if (!Body()) return;
    moveTarget_ = p;
    hasMove_ = true;
}

void RigidBody::MoveRotation(float deg) {
    if (!Body()) return;
    moveRotTarget_ = deg;
    hasMoveRot_ = true;
}

// ---- mass ----------------------------------------------------------------------------------

float RigidBody::mass() const {
    b2Body* b = Body();
    // Box2D reports zero mass for static and kinematic bodies, so those return the stored setting.
    if (b && b->GetType() == b2_dynamicBody) return b->GetMass();
    return mass_;
}

void RigidBody::SetMass(float kg) {
    mass_ = kg;
    // A positive mass switches automatic mass off; zero or less leaves the flag as it was.
    if (kg > 0) useAutoMass_ = false;
    ApplyMass();
}

void RigidBody::SetUseAutoMass(bool on) {
    useAutoMass_ = on;
    ApplyMass();
}

float RigidBody::inertia() const {
    b2Body* b = Body();
    if (!b || b->GetType() != b2_dynamicBody) return inertia_;
    b2Vec2 c = b->GetLocalCenter();
    // Box2D gives the inertia about the body's origin; the parallel axis theorem moves it to the
    // centre of mass. With 1.5 about the origin, mass 2 and centre (0, -0.5), the result is 1.5 -
    // 2 * 0.25 = 1.
    return b->GetInertia() - b->GetMass() * b2Dot(c, c);
}

void RigidBody::SetInertia(float kgm2) {
    inertia_ = kgm2 > 0 ? kgm2 : 0;
    ApplyMass();
}

Vec2 RigidBody::centerOfMass() const {
    b2Body* b = Body();
    if (b && b->GetType() == b2_dynamicBody) return FromB2(b->GetLocalCenter());
    return centerOfMass_.set ? centerOfMass_.value : Vec2{};
}

void RigidBody::SetCenterOfMass(Vec2 local) {
    centerOfMass_.value = local;
    centerOfMass_.set = true;
    ApplyMass();
}

void RigidBody::ResetCenterOfMass() {
    // The old value stays in the field but is ignored while the flag is down.
    centerOfMass_.set = false;
    ApplyMass();
}

Vec2 RigidBody::worldCenterOfMass() const {
    b2Body* b = Body();
    return b ? FromB2(b->GetWorldCenter()) : entity().TransformPoint(centerOfMass());
}

// ---- type and constraints ------------------------------------------------------------------

void RigidBody::SetBodyType(RigidBodyType t) {
    type_ = t;
    if (b2Body* b = Body()) {
        b2BodyType bt = t == RigidBodyType::Static ? b2_staticBody : t == RigidBodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
        if (b->GetType() == bt) return;
        PhysicsImpl()->ShapesChanged();
        b->SetType(bt);  // resets the mass
        // Without this, a mass, inertia or centre set by code would be lost to the values Box2D
        // derives from the shapes.
        ApplyMass();
    }
}

void RigidBody::SetConstraints(int bits) {
    // Unknown bits are dropped: 13 (8 + 4 + 1) is stored as 5.
    constraints_.bits = bits & RigidbodyConstraints::FreezeAll;
    if (b2Body* b = Body()) {
        // Only the rotation bit has a Box2D counterpart; the position bits work through
        // frozenPos_, taken below from where the body stands now.
        bool fix = (bits & RigidbodyConstraints::FreezeRotation) != 0;
        if (b->IsFixedRotation() != fix) {
            b->SetFixedRotation(fix);  // resets the mass
            ApplyMass();
        }
        frozenPos_ = FromB2(b->GetPosition());
    }
}

void RigidBody::SetContinuous(bool on) {
    continuous_ = on;
    // A Box2D bullet is also swept against other moving bodies, so it does not tunnel through them
    // at speed.
    if (b2Body* b = Body()) b->SetBullet(on);
}

// ---- forces --------------------------------------------------------------------------------

void RigidBody::AddForce(Vec2 f, ForceMode mode) {
    b2Body* b = Body();
    if (!b) return;
    // The final true wakes the body; Box2D ignores a force on one that stays asleep.
    if (mode == ForceMode::Force) b->ApplyForceToCenter(ToB2(f), true);
    else b->ApplyLinearImpulseToCenter(ToB2(f), true);
}

void RigidBody::AddRelativeForce(Vec2 local, ForceMode mode) {
    b2Body* b = Body();
    if (!b) return;
    // GetWorldVector turns without translating: on a body rotated by 90 degrees, local (1, 0)
    // pushes along world (0, 1).
    AddForce(FromB2(b->GetWorldVector(ToB2(local))), mode);
}

void RigidBody::AddForceAtPosition(Vec2 f, Vec2 p, ForceMode mode) {
    b2Body* b = Body();
    if (!b) return;
    // Off-centre forces also turn the body: (0, 10) applied 2 m to the right of the centre of mass
    // adds a torque of 20.
    if (mode == ForceMode::Force) b->ApplyForce(ToB2(f), ToB2(p), true);
    else b->ApplyLinearImpulse(ToB2(f), ToB2(p), true);
}

void RigidBody::AddTorque(float torque, ForceMode mode) {
    b2Body* b = Body();
    if (!b) return;
    if (mode == ForceMode::Force) b->ApplyTorque(torque, true);
    else b->ApplyAngularImpulse(torque, true);
}

Vec2 RigidBody::GetPointVelocity(Vec2 p) const {
    b2Body* b = Body();
    // Adds the part due to spin: at 90 degrees per second, a point 2 m right of the centre of mass
    // moves up at about 3.14 m/s relative to it.
    return b ? FromB2(b->GetLinearVelocityFromWorldPoint(ToB2(p))) : Vec2{};
}

// ---- sleep ---------------------------------------------------------------------------------

bool RigidBody::IsAwake() const {
    b2Body* b = Body();
    return b && b->IsAwake();
}

void RigidBody::WakeUp() {
    if (b2Body* b = Body()) b->SetAwake(true);
}

void RigidBody::Sleep() {
    // Box2D clears velocities and pending forces when putting a body to sleep, so waking it later
    // does not resume the motion.
    if (b2Body* b = Body()) b->SetAwake(false);
}

void RigidBody::SetSleepingAllowed(bool on) {
    sleepingAllowed_ = on;
    // Turning sleep off also wakes a sleeping body in Box2D.
    if (b2Body* b = Body()) b->SetSleepingAllowed(on);
}

}  // namespace ts
