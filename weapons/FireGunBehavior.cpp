/*
 * Runs a flame on a cycle of idle time and burning, and also starts one early when a circle query
 * finds something near. Update decides when to shoot, and the sequence switches the flame on and
 * off. They share isShooting, which stops both the clock and the query while the flame burns.
 */
#include "weapons/FireGunBehavior.h"

#include "platform/anim/ParticleEffect.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "weapons/WeaponStats.h"
#include "platform/physics/Physics.h"

namespace ts {

void FireGunBehavior::Describe(Describer<FireGunBehavior>& d) {
    d.Field("ShootCooldown", &FireGunBehavior::ShootCooldown);
    d.Field("ShootDuration", &FireGunBehavior::ShootDuration);
    d.Field("FlameObject", &FireGunBehavior::FlameObject);
    d.Field("range", &FireGunBehavior::range);
    d.Field("filter", &FireGunBehavior::filter);
    d.Field("isUseNotification", &FireGunBehavior::isUseNotification);
    d.Field("NotificationFX", &FireGunBehavior::NotificationFX);
    d.Method("Shoot", &FireGunBehavior::Shoot);
}

void FireGunBehavior::Update() {
    // Only idle time counts: with a cooldown of 1 and a duration of 3, unwarned flames with
    // nothing in range start about 4 seconds apart.
    if (!isShooting) timer += world().time().deltaTime;
    if (timer >= ShootCooldown) {
        timer = 0;
        Shoot();
    }
    if (!isShooting && Physics::OverlapCircle(entity().position().xy(), static_cast<float>(range), filter))
        Shoot();
}

void FireGunBehavior::Shoot() { StartSequence(ShootSequence()); }

Sequence FireGunBehavior::ShootSequence() {
    if (isUseNotification) {
        if (ParticleEffect* fx = NotificationFX.get()) fx->Play();
        co_await Wait(1.0f);
    }
    isShooting = true;
    ++shotsFired_;
    if (Entity* f = FlameObject.get()) f->SetActive(true);
    co_await Wait(ShootDuration);
    // Looked up again because the flame entity may have gone during the wait.
    if (Entity* f = FlameObject.get()) f->SetActive(false);
    isShooting = false;
}

void FireGunBehavior::WriteReport(nlohmann::json& out) const {
    WeaponStats::Add(out, entity(), shotsFired_, 0, false);
}

}  // namespace ts
