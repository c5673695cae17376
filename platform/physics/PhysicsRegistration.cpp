/*
 * Adds the physics component types to the registry under the names given here, and gives a world
 * its physics system, doing nothing when it already has one.
 */
#include "platform/Registration.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"

namespace ts {

void RegisterPhysicsComponents() {
    auto& r = Registry::Get();
    r.Add<RigidBody>("RigidBody");
    r.Add<BoxCollider>("BoxCollider");
    r.Add<CircleCollider>("CircleCollider");
    r.Add<PolygonCollider>("PolygonCollider");
    r.Add<EdgeCollider>("EdgeCollider");
    r.Add<PlatformEffector>("PlatformEffector");
}

void InstallPhysicsSystem(World& world) {
    if (!world.GetSystem<PhysicsSystem>()) world.AddSystem<PhysicsSystem>(world);
}

}  // namespace ts
