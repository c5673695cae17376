/*
 * Applies a fixed amount of damage on each trigger callback to whatever overlaps the zone. Both
 * callbacks lead to one routine that picks the victim by tag and by the two side flags. The
 * vehicle and the boss are reached through the current GameManager, while an obstacle is looked up
 * on the touched entity.
 */
#include "weapons/FireDamage.h"

#include "bosses/BossHealth.h"
#include "enemies/Obstacle.h"
#include "level/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Ids.h"
#include "platform/physics/Collider.h"
#include "vehicle/VehicleController.h"

namespace ts {

// Enter and Stay together are every physics step of the overlap, the first one included.
void FireDamage::OnTriggerEnter(Collider& other) { Burn(other.entity()); }
void FireDamage::OnTriggerStay(Collider& other) { Burn(other.entity()); }

void FireDamage::Burn(Entity& other) {
    static const TagId player = TagNames::Intern("Player");
    static const TagId enemy = TagNames::Intern("Enemy");
    static const TagId boss = TagNames::Intern("Boss");
    GameManager* gm = GameManager::current;
    // With no manager, or none of its vehicle set, a touched player takes nothing.
    if (isDamagePlayer && other.CompareTag(player))
        if (VehicleController* v = gm ? gm->vehicleController.get() : nullptr) v->TakeDamageFrom(Damage, &entity());
    if (!isDamageEnemy) return;
    if (other.CompareTag(enemy)) {
        if (Obstacle* o = other.GetComponent<Obstacle>()) o->TakeDamage(Damage);
    } else if (other.CompareTag(boss)) {
        if (BossHealth* b = gm ? gm->BossHealth.get() : nullptr) b->BossTakeDamage(static_cast<float>(Damage));
    }
}

void FireDamage::Describe(Describer<FireDamage>& d) {
    d.Field("isDamagePlayer", &FireDamage::isDamagePlayer);
    d.Field("isDamageEnemy", &FireDamage::isDamageEnemy);
    d.Field("Damage", &FireDamage::Damage);
}

}  // namespace ts
