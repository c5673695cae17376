/*
 * Four independent components that share no state: one pushes a body once as it starts, one
 * reports a roof landing to the VehicleController above it, and two rewrite their own local
 * rotation on every tick. Angles are in degrees.
 */
#include "world/MotionHelpers.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VehicleController.h"

namespace ts {

// ---- ForceOnObject ----------------------------------------------------------------------

void ForceOnObject::Describe(Describer<ForceOnObject>& d) {
    d.Field("rigidbody2D", &ForceOnObject::rigidbody2D);
    d.Field("ForcePower", &ForceOnObject::ForcePower);
    d.Field("forceRight", &ForceOnObject::forceRight);
    d.Field("forceLeft", &ForceOnObject::forceLeft);
    d.Field("forceDown", &ForceOnObject::forceDown);
    d.Field("isAddTorque", &ForceOnObject::isAddTorque);
}

void ForceOnObject::Start() {
    // An authored body wins; otherwise the entity's own is used, and with neither nothing is
    // pushed.
    if (!rigidbody2D) rigidbody2D = GetComponent<RigidBody>();
    RigidBody* body = rigidbody2D.get();
    if (!body) return;
    Vec2 dir{0, 0};
    if (forceRight) dir = {1, 0};
    else if (forceLeft) dir = {-1, 0};
    else if (forceDown) dir = {0, -1};
    // The impulse scales with the length of the starting frame: ForcePower 500 at 0.02 s gives 10.
    // With no direction flag set the push is skipped, but the torque below still applies.
    if (dir.x != 0 || dir.y != 0)
        body->AddForce(dir * (world().time().deltaTime * static_cast<float>(ForcePower)), ForceMode::Impulse);
    if (isAddTorque) body->AddTorque(kTorque);
}

// ---- ToppleColliderScript ---------------------------------------------------------------

void ToppleColliderScript::Describe(Describer<ToppleColliderScript>& d) {
    d.Field("triggerEventOnce", &ToppleColliderScript::triggerEventOnce);
    d.Field("deadTag", &ToppleColliderScript::deadTag);
}

void ToppleColliderScript::Start() {
    // Both fields are set again here, so authored values do not last past the start.
    triggerEventOnce = false;
    deadTag = "Ground";
}

void ToppleColliderScript::OnCollisionEnter(const Collision& c) {
    if (triggerEventOnce || !c.collider) return;
    // The ground's own shape decides (a tagged street block), else the body it belongs to.
    const Entity& hit = c.collider->entity();
    const bool ground = hit.CompareTag(deadTag) || (c.other && c.other->CompareTag(deadTag));
    if (!ground) return;
    VehicleController* vc = entity().GetComponentInParent<VehicleController>();
    // Returning before the latch is set keeps the script armed, so a touch during the ring track
    // does not use up the one death.
    if (!vc || vc->isEnterRingTrack) return;
    triggerEventOnce = true;
    vc->PlayerDeath();
}

// ---- FixRotate --------------------------------------------------------------------------

void FixRotate::Describe(Describer<FixRotate>& d) { d.Field("ParentObject", &FixRotate::ParentObject); }

void FixRotate::Update() {
    // Cancels only the parent's own local turn: a parent at 30 gives -30 here. Rotation from
    // further up the hierarchy still shows.
    if (Entity* p = ParentObject.get()) entity().SetLocalRotation(-p->localRotation());
}

// ---- testStabilizerScript ---------------------------------------------------------------

void testStabilizerScript::Describe(Describer<testStabilizerScript>& d) { d.Field("rot", &testStabilizerScript::rot); }

void testStabilizerScript::Start() { rot = entity().localRotation(); }

void testStabilizerScript::Update() {
    const float z = entity().localRotation();
    // The shorter way round towards rot, at most 100 degrees a second.
    float delta = std::remainder(rot - z, 360.0f);
    const float step = kDegreesPerSecond * world().time().deltaTime;
    delta = std::clamp(delta, -step, step);
    const float now = std::remainder(z + delta, 360.0f);
    entity().SetLocalRotation(now);
    // The target is moved 60 degrees clockwise of the new angle, so it is never reached and the
    // turning goes on. With z at 10 and rot at -50, a 0.02 s tick steps 2 degrees, giving 8 and a
    // new rot of -52. On the first tick rot equals the angle, so nothing turns yet.
    rot = now - kLead;
}

}  // namespace ts
