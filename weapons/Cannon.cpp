#include "weapons/Cannon.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "weapons/CannonBallBehavior.h"
#include "weapons/LauncherPool.h"
#include "weapons/WeaponStats.h"

namespace ts {

void Cannon::Describe(Describer<Cannon>& d) {
    d.Field("cannonBall", &Cannon::cannonBall);
    d.Field("sizeOfPool", &Cannon::sizeOfPool);
    d.Field("firePoint", &Cannon::firePoint);
    d.Field("projectileForce", &Cannon::projectileForce);
    d.Field("projectileDelay", &Cannon::projectileDelay);
}

void Cannon::Start() {
    if (!rb) rb = Ref<RigidBody>(entity().GetComponentInParent<RigidBody>());
    LauncherPool::Fill(world(), cannonBall, sizeOfPool, firePoint.get(), cannonBallPool);
    for (const Ref<Entity>& r : cannonBallPool)
        if (auto* ball = r->GetComponentInChildren<CannonBallBehavior>(true)) ball->SetShooter(this);
}

void Cannon::WriteReport(nlohmann::json& out) const {
    WeaponStats::Add(out, entity(), shotsFired_, hitsLanded_, true);
}

void Cannon::Update() {
    projectileTimer += world().time().deltaTime;
    if (projectileTimer > projectileDelay) {
        ShootCannon();
        projectileTimer = 0;
    }
}

void Cannon::ShootCannon() {
    Entity* ball = LauncherPool::Launch(cannonBallPool, firePoint.get());
    if (!ball) return;
    ++shotsFired_;
    if (RigidBody* body = ball->GetComponentInChildren<RigidBody>()) {
        // A ball leaves the muzzle at the speed of the tank that carries the cannon: fired from
        // a tank at full speed from rest, it fell behind and burst on the street it had passed.
        body->SetVelocity(LauncherPool::CarrierVelocity(rb.get()));
        body->AddForce(entity().right() * projectileForce, ForceMode::Force);
    }
}

}  // namespace ts
