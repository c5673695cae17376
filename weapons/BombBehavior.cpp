/*
 * Runs a bomb from throw to burst. A player bomb gets one push, taken from the vehicle's speed, on
 * its first physics step; a timer then counts towards the fuse, and contacts can start that fuse
 * early or skip it. All these paths end in ExplodeNow, which shows the burst and retires the bomb.
 * Because bombs are pooled, OnEnable undoes the previous flight before the next one.
 */
#include "weapons/BombBehavior.h"

#include "level/GameManager.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VehicleController.h"
#include "weapons/PlayerShoot.h"

namespace ts {

namespace {
bool IsPlayerBombTarget(const Entity& e) {
    static const TagId enemy = Tags::Intern("Enemy");
    static const TagId boss = Tags::Intern("Boss");
    static const TagId obstacle = Tags::Intern("Obstacle");
    return e.CompareTag(enemy) || e.CompareTag(boss) || e.CompareTag(obstacle);
}
}  // namespace

void BombBehavior::Describe(Describer<BombBehavior>& d) {
    d.Field("ExplosionObject", &BombBehavior::ExplosionObject);
    d.Field("ActiveTime", &BombBehavior::ActiveTime);
    d.Field("isPlayerBomb", &BombBehavior::isPlayerBomb);
    d.Field("speed", &BombBehavior::speed);
    d.Field("dir", &BombBehavior::dir);
}

void BombBehavior::OnCreate() {
    // Recorded before any burst can change it, so that Reset can put the burst object back as the
    // template had it.
    if (Entity* x = ExplosionObject.get()) explosionShownAtStart_ = x->activeSelf();
    built_ = true;
}

void BombBehavior::Start() {
    RedFadingEffect = GetComponent<TweenPreset>();
    rb = GetComponent<RigidBody>();
    throwPending_ = isPlayerBomb;
}

// On the first enable rb is not yet set by Start, so this returns and Start arms the throw; later
// enables reset the bomb and arm it here.
void BombBehavior::OnEnable() {
    // A pooled bomb handed out again starts over: fuse, flash and burst as the template made them.
    if (!built_ || !rb.get()) return;
    Reset();
    throwPending_ = isPlayerBomb;
}

void BombBehavior::Reset() {
    ClearRetire();
    Timer = 0;
    isExplode = false;
    isHitSomething = false;
    hitCounted_ = false;
    if (TweenPreset* t = RedFadingEffect.get()) t->DORewind();
    if (Entity* x = ExplosionObject.get()) x->SetActive(explosionShownAtStart_);
}

void BombBehavior::FixedUpdate() {
    if (throwPending_) {
        // Thrown with the vehicle: standing still gives no push, reversing throws it backwards.
        throwPending_ = false;
        float vx = 0;
        if (GameManager* gm = GameManager::current)
            if (VehicleController* v = gm->vehicleController.get())
                if (RigidBody* body = v->rb.get()) vx = body->velocity().x;
        // Applied in one step only and scaled by vx: at 20 the force is 20000 along the bomb's
        // right axis, at -5 it is 5000 the other way.
        if (RigidBody* body = rb.get()) body->AddForce(entity().right() * (vx * 1000.0f), ForceMode::Force);
    }
    if (isExplode) return;
    Timer += world().time().deltaTime;
    // The fuse is not yet the burst: with ActiveTime 5 the flash starts at about 5 s and the burst
    // follows 0.5 s later.
    if (ActiveTime <= Timer) StartFuse();
}

void BombBehavior::StartFuse() {
    isExplode = true;
    StartSequence(FuseExplosion());
}

Sequence BombBehavior::FuseExplosion() {
    if (TweenPreset* t = RedFadingEffect.get()) t->DOPlay();
    co_await Wait(0.5f);
    if (TweenPreset* t = RedFadingEffect.get()) t->DOPause();
    ExplodeNow();
}

void BombBehavior::ExplodeNow() {
    if (Entity* x = ExplosionObject.get()) x->SetActive(true);
    Retire(*this, 0.2f);
}

void BombBehavior::OnCollisionEnter(const Collision& c) {
    static const TagId shield = Tags::Intern("Shield");
    static const TagId player = Tags::Intern("Player");
    static const TagId ground = Tags::Intern("Ground");
    if (!c.other) return;
    const Entity& o = *c.other;
    if (isPlayerBomb) {
        if (IsPlayerBombTarget(o)) HitTarget();
    } else if (o.CompareTag(shield)) {
        // The isExplode test keeps a repeated shield contact from starting a second fuse.
        if (!isExplode) StartFuse();
    } else if (o.CompareTag(player)) {
        ExplodeNow();
    }
    if (o.CompareTag(ground)) isHitSomething = true;
}

void BombBehavior::OnTriggerEnter(Collider& other) {
    if (isPlayerBomb && IsPlayerBombTarget(other.entity())) HitTarget();
}

// A bomb can touch several targets before it is retired; hitCounted_ makes them a single hit for
// the gun.
void BombBehavior::HitTarget() {
    if (!hitCounted_)
        if (PlayerShoot* gun = shooter_.get()) gun->CountHit();
    hitCounted_ = true;
    ExplodeNow();
}

}  // namespace ts
