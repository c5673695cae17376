/*
 * Counts frame time and, once it passes shootingDelay, launches a slice of bread from breadPool.
 * Start fills that pool and finds the body whose speed a slice inherits, so it has to run before
 * the first shot. When no slice comes back, nothing is counted, and the timer starts over all the
 * same.
 */
#include "weapons/ToasterGun.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "weapons/WeaponStats.h"
#include "platform/physics/RigidBody.h"
#include "weapons/LauncherPool.h"

namespace ts {

void ToasterGun::Describe(Describer<ToasterGun>& d) {
    d.Field("firePoint", &ToasterGun::firePoint);
    d.Field("shootingDelay", &ToasterGun::shootingDelay);
    d.Field("bread", &ToasterGun::bread);
    d.Field("sizeOfPool", &ToasterGun::sizeOfPool);
    d.Field("shootForce", &ToasterGun::shootForce);
}

void ToasterGun::Start() {
    if (!rb) rb = Ref<RigidBody>(entity().GetComponentInParent<RigidBody>());
    LauncherPool::Fill(world(), bread, sizeOfPool, firePoint.get(), breadPool);
}

void ToasterGun::Update() {
    ShootTimer += world().time().deltaTime;
    if (ShootTimer > shootingDelay) {
        Shoot();
        ShootTimer = 0;
    }
}

void ToasterGun::Shoot() {
    Entity* slice = LauncherPool::Launch(breadPool, firePoint.get());
    if (!slice) return;
    ++shotsFired_;
    if (RigidBody* body = slice->GetComponent<RigidBody>()) {
        // Velocity is set before the push, so whatever the slice kept from an earlier flight is
        // overwritten and the force builds on the carrier's speed.
        body->SetVelocity(LauncherPool::CarrierVelocity(rb.get()));  // leaves at the tank's speed
        body->AddForce(slice->right() * shootForce, ForceMode::Force);
    }
}

void ToasterGun::WriteReport(nlohmann::json& out) const {
    WeaponStats::Add(out, entity(), shotsFired_, 0, false);
}

}  // namespace ts
