#pragma once
// An ice bullet: on touching its side's target (the vehicle when isDamagePlayer, otherwise an
// enemy or the boss when isDmageEnemy), the ground or an electric pole, it leaves an IceImpact
// (which carries the damage zone) at PlaceSpawnIceImpact and goes. It does not move by itself.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "weapons/Recyclable.h"

namespace ts {

class IceBullet : public Component, public Recyclable {
    TS_COMPONENT(IceBullet)
public:
    int damage = 0;
    bool isDmageEnemy = false;
    bool isDamagePlayer = false;
    TemplateRef IceImpact;
    Ref<Entity> PlaceSpawnIceImpact;

    void OnEnable() override { ClearRetire(); }
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(Describer<IceBullet>& d);

private:
    void Touch(Entity& other);
    void Impact();
};

}  // namespace ts
