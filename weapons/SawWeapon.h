#pragma once
// A saw blade on a weapon module: while it touches the zombie dog it takes DamageAmount off the
// dog on every physics step of contact. Obstacles and enemies are cut by the damage zone that
// the module carries beside it.

#include "weapons/Weapons.h"

namespace ts {

class SawWeapon : public Weapons {
    TS_COMPONENT(SawWeapon)
public:
    void SawDamageMethod(const Collision& c) override { SawWeapons(c); }
    void ShootingDamageMethod(const Collision&) override {}

    static void Describe(Describer<SawWeapon>& d) { d.Inherit<Weapons>(); }
};

}  // namespace ts
