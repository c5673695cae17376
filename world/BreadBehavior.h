#pragma once
// The toaster gun's bread: a pooled projectile that hurts what it hits through the weapon base's
// toaster damage and goes back to its pool at once, or after `activeDuration` seconds when it
// hits nothing.

#include "platform/core/ContentLoader.h"
#include "weapons/Weapons.h"

namespace ts {

class BreadBehavior : public Weapons {
    TS_COMPONENT(BreadBehavior)
public:
    float activeDuration = 0;  // lifetime of one shot, in seconds

    void OnEnable() override;
    void OnDisable() override;
    void SawDamageMethod(const Collision&) override {}
    void ShootingDamageMethod(const Collision& c) override;
    void HideBread();

    static void Describe(Describer<BreadBehavior>& d);
};

}  // namespace ts
