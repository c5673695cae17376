#pragma once
// A damage zone that hurts on every physics step while something is inside it: flames, laser
// rays, ice clouds. The same targets as BombDamage, chosen by the same flags.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"

namespace ts {

class FireDamage : public Component {
    TS_COMPONENT(FireDamage)
public:
    bool isDamagePlayer = false;
    bool isDamageEnemy = false;
    int Damage = 0;  // per physics step of overlap

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    static void Describe(Describer<FireDamage>& d);

private:
    void Burn(Entity& other);
};

}  // namespace ts
