#pragma once
// A bullet or homing missile of the vehicle's guns. A bullet waits BulletDelay, then flies along
// its own x axis at the vehicle's speed plus BulletSpeed (BulletSpeed + 50 inside a ring track),
// carried by its body's velocity (moved by hand only when it has no body).
// A missile flies the same way until, TimeBeforeFindTarget into its flight, something of
// layerMask comes within radarRadius: it then flies along its up axis under physics and turns
// towards that target. Hitting an enemy or the boss hides the bullet and leaves its impact
// effect where it hit; the damage itself is done by the damage zone of DamageArea or ImpactFX.
// After TimeToDisableObject the bullet switches itself off.
//
// Whether fresh or handed out again by a pool, every flight starts as the template made it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"

namespace ts {

class PlayerShoot;

class PlayerBullet : public Component {
    TS_COMPONENT(PlayerBullet)
public:
    float BulletDamage = 10;          // shown to the designer; the damage zone decides
    int BulletSpeed = 10;
    float BulletDelay = 1;
    Ref<Entity> ImpactFX;
    float TimeToDisableObject = 1;
    float Timer = 0;
    Ref<RigidBody> rigidbody2D;
    Ref<Entity> spriteHolder;
    Ref<Entity> DamageArea;
    bool isHitEnemy = false;
    bool isMissile = false;
    float Timer2 = 0;
    float TimeBeforeFindTarget = 1;
    float radarRadius = 0;
    LayerMask layerMask;
    Ref<RigidBody> rb;
    float rotateSpeed = 200;
    Ref<Entity> target;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void DisableObjec();

    // Flights that ended on an enemy or the boss.
    int hits() const { return hits_; }
    // The gun that fired this flight; it hears of the hit.
    void SetShooter(PlayerShoot* gun) { shooter_ = gun; }

    static void Describe(Describer<PlayerBullet>& d);

private:
    void BeginFlight();
    // Along its own x axis at `speed` for this step: its body's velocity when it has one.
    void Fly(float speed, float dt);
    Sequence ImpactReturn();

    // The template's own state, restored at the start of every flight.
    float spriteLocalRotation_ = 0;
    Vec3 impactLocalPosition_;
    RigidBodyType bodyType_ = RigidBodyType::Kinematic;
    bool templateKept_ = false;
    int hits_ = 0;
    Ref<PlayerShoot> shooter_;
};

}  // namespace ts
