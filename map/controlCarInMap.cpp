/*
 * Lets a marker fall until it meets something tagged "Ground", then fixes it there. Collision
 * enter and stay share one handler, which gives the same result however often it runs.
 */
#include "map/controlCarInMap.h"

#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/physics/RigidBody.h"

namespace ts {

void controlCarInMap::Start() { rb = entity().GetComponent<RigidBody>(); }

void controlCarInMap::Settle(const Collision& c) {
    if (!c.other || !c.other->CompareTag("Ground")) return;
    RigidBody* body = rb.get();
    if (!body) return;
    // Kinematic takes the body out of gravity, and zeroing both velocities below removes the speed
    // it landed with.
    body->SetKinematic(true);
    body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY);
    body->SetVelocity(Vec2{0, 0});
    body->SetAngularDrag(0);
    body->SetAngularVelocity(0);
    settled_ = true;
}

void controlCarInMap::Describe(Describer<controlCarInMap>& d) { d.Field("rb", &controlCarInMap::rb); }

}  // namespace ts
