/*
 * Turns the first fitting touch into a spawned impact and then retires the bullet. Solid contacts
 * and trigger overlaps share one filter, so both kinds of collider behave alike.
 */
#include "weapons/IceBullet.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace ts {

void IceBullet::Describe(Describer<IceBullet>& d) {
    d.Field("damage", &IceBullet::damage);
    d.Field("isDmageEnemy", &IceBullet::isDmageEnemy);
    d.Field("isDamagePlayer", &IceBullet::isDamagePlayer);
    d.Field("IceImpact", &IceBullet::IceImpact);
    d.Field("PlaceSpawnIceImpact", &IceBullet::PlaceSpawnIceImpact);
}

void IceBullet::OnCollisionEnter(const Collision& c) {
    if (c.other) Touch(*c.other);
}

void IceBullet::OnTriggerEnter(Collider& other) { Touch(other.entity()); }

void IceBullet::Touch(Entity& o) {
    static const TagId player = Tags::Intern("Player");
    static const TagId enemy = Tags::Intern("Enemy");
    static const TagId boss = Tags::Intern("Boss");
    static const TagId ground = Tags::Intern("Ground");
    static const TagId pole = Tags::Intern("ElectricPole");
    // One step can report several touches; without this check a second one would leave another
    // impact.
    if (!entity().activeInHierarchy() || entity().destroyed()) return;  // already gone this step
    // The player flag wins: with both flags set, enemies and the boss are ignored.
    bool side = isDamagePlayer ? o.CompareTag(player) : (isDmageEnemy && (o.CompareTag(enemy) || o.CompareTag(boss)));
    if (side || o.CompareTag(ground) || o.CompareTag(pole)) Impact();
}

void IceBullet::Impact() {
    if (!IceImpact.empty()) {
        // Without a spawn place the impact takes the bullet's own position and rotation, read
        // before the bullet is retired.
        Entity* at = PlaceSpawnIceImpact.get();
        Entity& self = entity();
        world().Instantiate(IceImpact.name, at ? at->position() : self.position(), at ? at->rotation() : self.rotation());
    }
    Retire(*this, 0);
}

}  // namespace ts
