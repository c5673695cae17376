#pragma once
// A bomb, the vehicle's or an enemy's. A player bomb is thrown forwards with the vehicle's
// speed and bursts at once on an enemy, the boss or an obstacle; an enemy bomb bursts at once on
// the vehicle's body, and half a second after touching its shield (with a red flash). Any bomb
// bursts on its fuse, ActiveTime seconds after it appeared. The burst is ExplosionObject, which
// carries the damage zone; the bomb goes 0.2 s later.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "weapons/Recyclable.h"

namespace ts {

class PlayerShoot;
class RigidBody;
class TweenPreset;

class BombBehavior : public Component, public Recyclable {
    TS_COMPONENT(BombBehavior)
public:
    Ref<Entity> ExplosionObject;
    Ref<RigidBody> rb;
    Ref<TweenPreset> RedFadingEffect;
    float ActiveTime = 5;
    float Timer = 0;
    bool isExplode = false;
    bool isPlayerBomb = false;
    float speed = 0;
    Vec2 dir;
    bool isHitSomething = false;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;

    // The gun that threw this bomb; it hears of a bomb that bursts on a target.
    void SetShooter(PlayerShoot* gun) { shooter_ = gun; }

    static void Describe(Describer<BombBehavior>& d);

private:
    void HitTarget();
    void StartFuse();
    void ExplodeNow();
    Sequence FuseExplosion();
    void Reset();

    Ref<PlayerShoot> shooter_;
    bool throwPending_ = false;
    bool hitCounted_ = false;
    bool explosionShownAtStart_ = false;
    bool built_ = false;
};

}  // namespace ts
