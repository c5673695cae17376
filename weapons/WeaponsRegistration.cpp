// Registers the player's weapons and every projectile of combat.

#include "platform/core/Reflect.h"
#include "weapons/BombBehavior.h"
#include "weapons/Cannon.h"
#include "weapons/CannonBallBehavior.h"
#include "weapons/CannonExplosionBehavior.h"
#include "weapons/FireGunBehavior.h"
#include "weapons/IceBullet.h"
#include "weapons/LaserGunBehavior.h"
#include "weapons/PlayerBullet.h"
#include "weapons/PlayerShoot.h"
#include "weapons/RocketMotion.h"
#include "weapons/SawWeapon.h"
#include "weapons/ToasterGun.h"
#include "weapons/projectileMotion.h"

namespace ts {
// Enters each component type in the registry under a string equal to its class name, including the
// lower-case projectileMotion. The base class Weapons has no entry: its two damage hooks are pure
// virtual, so it cannot be instantiated, and SawWeapon takes over its described fields through
// Inherit. A new weapon component needs its header included above and its own Add call here.
void RegisterWeaponsComponents() {
    auto& r = Registry::Get();
    r.Add<SawWeapon>("SawWeapon");
    r.Add<ToasterGun>("ToasterGun");
    r.Add<Cannon>("Cannon");
    r.Add<PlayerShoot>("PlayerShoot");
    r.Add<FireGunBehavior>("FireGunBehavior");
    r.Add<LaserGunBehavior>("LaserGunBehavior");
    r.Add<CannonBallBehavior>("CannonBallBehavior");
    r.Add<CannonExplosionBehavior>("CannonExplosionBehavior");
    r.Add<PlayerBullet>("PlayerBullet");
    r.Add<IceBullet>("IceBullet");
    r.Add<BombBehavior>("BombBehavior");
    r.Add<RocketMotion>("RocketMotion");
    r.Add<projectileMotion>("projectileMotion");
}
}  // namespace ts
