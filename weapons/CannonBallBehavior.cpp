/*
 * Bursts a cannon ball on impact: the blast is applied at the ball's position, the gun hears of it
 * if a target was caught, the scene's explosion effect is moved there and shown, and the ball goes
 * inactive, ready for its pool.
 */
#include "weapons/CannonBallBehavior.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "weapons/Cannon.h"
#include "weapons/WeaponStats.h"

namespace ts {

void CannonBallBehavior::Describe(Describer<CannonBallBehavior>& d) {
    d.Inherit<Weapons>();
    d.Field("blastRadius", &CannonBallBehavior::blastRadius);
    d.Field("enemyLayer", &CannonBallBehavior::enemyLayer);
    d.Field("impactForce", &CannonBallBehavior::impactForce);
}

void CannonBallBehavior::Start() {
    if (Entity* holder = world().FindByName("Explosives", true))
        if (!holder->children().empty()) explosionVFX = holder->children().front();
}

void CannonBallBehavior::ShootingDamageMethod(const Collision&) {
    Entity& ball = entity();
    if (!ball.activeInHierarchy()) return;  // burst already this step
    Vec3 at = ball.position();
    // However many targets the blast catches, the gun counts one hit. Cannon is the blast method
    // here, so the class needs the ts:: prefix.
    if (Cannon(blastRadius, at.xy(), enemyLayer, impactForce, &WeaponStats::IsTarget) > 0)
        if (ts::Cannon* gun = shooter_.get()) gun->CountHit();
    if (Entity* fx = explosionVFX.get()) {
        fx->SetPosition(at);
        fx->SetActive(true);
    }
    ball.SetActive(false);
}

}  // namespace ts
