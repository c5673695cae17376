#pragma once
// A damage zone that hurts once when something enters it: explosions, bombs, bullet impacts.
// Hurts the vehicle ("Player") when `isDamagePlayer`, obstacles and enemies ("Enemy" with an
// Obstacle) and the level's boss ("Boss") when `isDamageEnemy`. A solid hit on one of the
// vehicle's weapon modules ("Weapons") does no damage but slows the vehicle for a second.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace ts {

class ParticleEffect;

class BombDamage : public Component {
    TS_COMPONENT(BombDamage)
public:
    bool isDamagePlayer = false;
    bool isDamageEnemy = false;
    int Damage = 0;                 // per hit
    Ref<ParticleEffect> HitEffect;  // optional

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& c) override;

    static void Describe(Describer<BombDamage>& d);

private:
    void HitEnemy(Entity& other);
    void PlayHit();
    Sequence WeaponHitSeq();
};

}  // namespace ts
