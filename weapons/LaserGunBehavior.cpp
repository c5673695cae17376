/*
 * Alternates between tracking the player and firing a beam. Update counts the cooldown and turns
 * the gun, and the sequence shows the aiming line, then the beam. isShooting is raised only for
 * the beam, so the gun still turns and the clock still runs during the one-second aim.
 */
#include "weapons/LaserGunBehavior.h"

#include <cmath>

#include "level/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "weapons/WeaponStats.h"

namespace ts {

void LaserGunBehavior::Describe(Describer<LaserGunBehavior>& d) {
    d.Field("ShootDuration", &LaserGunBehavior::ShootDuration);
    d.Field("AimRay", &LaserGunBehavior::AimRay);
    d.Field("LaserRay", &LaserGunBehavior::LaserRay);
    d.Field("CooldownLaser", &LaserGunBehavior::CooldownLaser);
    d.Field("DontRotate", &LaserGunBehavior::DontRotate);
    d.Field("audioSource", &LaserGunBehavior::audioSource);
    d.Field("LaserSound", &LaserGunBehavior::LaserSound);
    d.Method("shootLaser", &LaserGunBehavior::shootLaser);
}

void LaserGunBehavior::Start() {
    if (Entity* l = LaserRay.get()) l->SetActive(false);
    if (Entity* a = AimRay.get()) a->SetActive(false);
}

void LaserGunBehavior::Update() {
    // The beam stops the clock but the aim does not: with a cooldown of 3 and a duration of 1,
    // shots begin about 4 seconds apart.
    if (isShooting) return;
    Timer += world().time().deltaTime;
    if (Timer >= CooldownLaser) {
        Timer = 0;
        shootLaser();
    }
    if (DontRotate) return;
    GameManager* gm = GameManager::current;
    Entity* player = gm ? gm->Player.get() : nullptr;
    if (!player) return;
    Vec2 d = player->position().xy() - entity().position().xy();
    // Both parts are negated because the gun points along -x: a player straight above, d = (0, 1),
    // gives -90 degrees, which turns -x upwards. The factor converts radians to degrees.
    entity().SetRotation(std::atan2(-d.y, -d.x) * 57.29578f);
}

void LaserGunBehavior::shootLaser() { StartSequence(LaserSequence()); }

Sequence LaserGunBehavior::LaserSequence() {
    if (Entity* a = AimRay.get()) a->SetActive(true);
    if (AudioSource* src = audioSource.get())
        if (LaserSound) src->PlayOneShot(LaserSound);
    co_await Wait(1.0f);
    if (Entity* a = AimRay.get()) a->SetActive(false);
    isShooting = true;
    ++shotsFired_;
    if (Entity* l = LaserRay.get()) l->SetActive(true);
    co_await Wait(ShootDuration);
    isShooting = false;
    if (Entity* l = LaserRay.get()) l->SetActive(false);
}

void LaserGunBehavior::WriteReport(nlohmann::json& out) const {
    WeaponStats::Add(out, entity(), shotsFired_, 0, false);
}

}  // namespace ts
