/*
 * Deals damage on contact, once per enter event. Trigger and solid contacts share HitEnemy for
 * enemies and the boss, while the vehicle is reached through the level's GameManager and not
 * through the touched entity. The two damage flags are independent, so one zone may hurt both
 * sides. Only the solid contact path tells the vehicle's modules from its body.
 */
#include "weapons/BombDamage.h"

#include "bosses/BossHealth.h"
#include "enemies/Obstacle.h"
#include "level/GameManager.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/core/Entity.h"
#include "platform/core/Ids.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "vehicle/VehicleController.h"

namespace ts {

namespace {
VehicleController* LevelVehicle() {
    GameManager* gm = GameManager::current;
    return gm ? gm->vehicleController.get() : nullptr;
}
}  // namespace

void BombDamage::PlayHit() {
    if (ParticleEffect* fx = HitEffect.get()) fx->Play();
}

// PlayHit is reached only for an enemy that has an Obstacle or for a boss part; anything else
// returns before it, with neither damage nor effect.
void BombDamage::HitEnemy(Entity& other) {
    static const TagId enemy = TagNames::Intern("Enemy");
    static const TagId boss = TagNames::Intern("Boss");
    if (other.CompareTag(enemy)) {
        Obstacle* o = other.GetComponent<Obstacle>();
        if (!o) return;
        o->TakeDamage(Damage);
    } else if (other.CompareTag(boss)) {
        // Any part of the boss leads to the level's one boss health.
        GameManager* gm = GameManager::current;
        if (BossHealth* b = gm ? gm->BossHealth.get() : nullptr) b->BossTakeDamage(static_cast<float>(Damage));
    } else {
        return;
    }
    PlayHit();
}

void BombDamage::OnTriggerEnter(Collider& other) {
    static const TagId player = TagNames::Intern("Player");
    Entity& e = other.entity();
    if (isDamagePlayer && e.CompareTag(player)) {
        // pastShield and pastGrace keep their false defaults, so the vehicle's shields and its
        // moment of grace still apply to this hit.
        if (VehicleController* v = LevelVehicle()) v->TakeDamageFrom(Damage, &entity());
        PlayHit();
    }
    if (isDamageEnemy) HitEnemy(e);
}

void BombDamage::OnCollisionEnter(const Collision& c) {
    static const TagId player = TagNames::Intern("Player");
    static const TagId weapons = TagNames::Intern("Weapons");
    if (!c.other) return;
    Entity& e = *c.other;
    if (isDamagePlayer) {
        // A module is a collider on the vehicle's body, so the contact names the body: the
        // touched collider's own tag tells a hit on a module from a hit on the vehicle.
        const bool onModule = c.collider && c.collider->entity().CompareTag(weapons);
        if (!onModule && e.CompareTag(player)) {
            Log::Error("is Damage Player by " + entity().name());
            if (VehicleController* v = LevelVehicle()) v->TakeDamageFrom(Damage, &entity());
            PlayHit();
        } else if (onModule || e.CompareTag(weapons)) {
            Log::Info("is hit player weapon ");
            PlayHit();
            StartSequence(WeaponHitSeq());
        }
    }
    if (isDamageEnemy) HitEnemy(e);
}

// Raises the vehicle's slow-down flag and lowers it 1 s later. The vehicle is fetched again after
// the wait, since the level may no longer have the same one, or one at all.
Sequence BombDamage::WeaponHitSeq() {
    if (VehicleController* v = LevelVehicle()) v->isHitObstacle = true;
    co_await Wait(1.0f);
    if (VehicleController* v = LevelVehicle()) v->isHitObstacle = false;
}

void BombDamage::Describe(Describer<BombDamage>& d) {
    d.Field("isDamagePlayer", &BombDamage::isDamagePlayer);
    d.Field("isDamageEnemy", &BombDamage::isDamageEnemy);
    d.Field("Damage", &BombDamage::Damage);
    d.Field("HitEffect", &BombDamage::HitEffect);
}

}  // namespace ts
