#pragma once
// A cannon ball: bursts on the first solid contact. The blast throws every rigid body of
// enemyLayer within blastRadius upwards and takes DamageAmount off a zombie dog caught in it;
// the scene's shared explosion ("Explosives", first child) is shown where the ball burst, and
// the ball goes back to its cannon's pool.

#include "platform/physics/LayerMask.h"
#include "weapons/Weapons.h"

namespace ts {

class Cannon;

class CannonBallBehavior : public Weapons {
    TS_COMPONENT(CannonBallBehavior)
public:
    float blastRadius = 0;
    LayerMask enemyLayer;
    float impactForce = 0;
    Ref<Entity> explosionVFX;  // found on the first tick

    void Start() override;
    void OnCollisionEnter(const Collision& c) override { ShootingDamageMethod(c); }
    void SawDamageMethod(const Collision&) override {}
    void ShootingDamageMethod(const Collision& c) override;

    // The cannon whose pool this ball belongs to; it hears of a blast that caught a target.
    void SetShooter(ts::Cannon* gun) { shooter_ = gun; }

    static void Describe(Describer<CannonBallBehavior>& d);

private:
    Ref<ts::Cannon> shooter_;
};

}  // namespace ts
