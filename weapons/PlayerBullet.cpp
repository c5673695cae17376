/*
 * Flies a reusable bullet or missile through one flight per activation. OnCreate records the
 * template's state, OnEnable restores it and schedules the timeout, and FixedUpdate steers until a
 * hit or the timeout switches the entity off. A hit leaves isHitEnemy set, which tells the next
 * OnEnable to bring back the hidden parts and the detached impact effect.
 */
#include "weapons/PlayerBullet.h"

#include <cmath>

#include "level/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "vehicle/VehicleController.h"
#include "weapons/PlayerShoot.h"

namespace ts {

namespace {
const VehicleController* Vehicle() {
    GameManager* gm = GameManager::current;
    return gm ? gm->vehicleController.get() : nullptr;
}
float VehicleSpeedX() {
    if (const VehicleController* v = Vehicle())
        if (RigidBody* body = v->rb.get()) return body->velocity().x;
    // With no vehicle or no body the bullet flies at its own speed alone.
    return 0;
}
bool InRingTrack() {
    const VehicleController* v = Vehicle();
    return v && v->isEnterRingTrack;
}
}  // namespace

void PlayerBullet::Describe(Describer<PlayerBullet>& d) {
    d.Field("BulletDamage", &PlayerBullet::BulletDamage);
    d.Field("BulletSpeed", &PlayerBullet::BulletSpeed);
    d.Field("BulletDelay", &PlayerBullet::BulletDelay);
    d.Field("ImpactFX", &PlayerBullet::ImpactFX);
    d.Field("TimeToDisableObject", &PlayerBullet::TimeToDisableObject);
    d.Field("spriteHolder", &PlayerBullet::spriteHolder);
    d.Field("DamageArea", &PlayerBullet::DamageArea);
    d.Field("isMissile", &PlayerBullet::isMissile);
    d.Field("TimeBeforeFindTarget", &PlayerBullet::TimeBeforeFindTarget);
    d.Field("radarRadius", &PlayerBullet::radarRadius);
    d.Field("layerMask", &PlayerBullet::layerMask);
    d.Field("rotateSpeed", &PlayerBullet::rotateSpeed);
    d.Method("DisableObjec", &PlayerBullet::DisableObjec);
}

void PlayerBullet::OnCreate() {
    rigidbody2D = GetComponent<RigidBody>();
    if (isMissile) rb = rigidbody2D.get();
    // Homing changes the body type during a flight, so the original has to be recorded before the
    // first one.
    if (RigidBody* body = rigidbody2D.get()) bodyType_ = body->bodyType();
    if (Entity* s = spriteHolder.get()) spriteLocalRotation_ = s->localRotation();
    if (Entity* fx = ImpactFX.get()) impactLocalPosition_ = fx->localPosition();
    templateKept_ = true;
}

void PlayerBullet::Start() {
    // The lifetime was scheduled when the bullet was switched on; the first tick only makes
    // sure a bullet built active has one.
    if (!IsInvoking("DisableObjec")) Invoke("DisableObjec", TimeToDisableObject);
}

void PlayerBullet::OnEnable() {
    BeginFlight();
    CancelInvoke("DisableObjec");
    Invoke("DisableObjec", TimeToDisableObject);
    // The last flight ended on a target, which hid the sprite and damage area and detached the
    // effect; a flight that timed out needs none of this.
    if (isHitEnemy) {
        isHitEnemy = false;
        if (Entity* s = spriteHolder.get()) s->SetActive(true);
        if (Entity* a = DamageArea.get()) a->SetActive(true);
        if (ImpactFX.get()) StartSequence(ImpactReturn());
    }
}

// A hit can end the flight before its timeout; left pending, that timeout could cut the next
// flight short.
void PlayerBullet::OnDisable() { CancelInvoke("DisableObjec"); }

void PlayerBullet::BeginFlight() {
    // Until OnCreate has recorded the template, the kept values are only field defaults, and
    // restoring them would overwrite the real ones.
    if (!templateKept_) return;
    Timer = 0;
    Timer2 = 0;
    target = nullptr;
    if (Entity* s = spriteHolder.get()) s->SetLocalRotation(spriteLocalRotation_);
    if (RigidBody* body = rigidbody2D.get()) {
        if (body->bodyType() != bodyType_) body->SetBodyType(bodyType_);
        body->SetVelocity({0, 0});  // a new flight starts still, whatever the last one ended with
        body->SetAngularVelocity(0);
    }
}

Sequence PlayerBullet::ImpactReturn() {
    // The effect gets half a second of the new flight before it is hidden and put back under the
    // bullet at its recorded place.
    co_await Wait(0.5f);
    if (Entity* fx = ImpactFX.get()) {
        fx->SetActive(false);
        fx->SetParent(&entity(), false);
        fx->SetLocalPosition(impactLocalPosition_);
    }
}

void PlayerBullet::FixedUpdate() {
    const float dt = world().time().deltaTime;
    Entity& e = entity();
    if (isMissile) Timer2 += dt;
    if (isMissile && Timer >= TimeBeforeFindTarget) {
        // The search repeats every step, but finding nothing keeps the earlier target, so a
        // missile goes on chasing one that has left the radius for as long as it stays active.
        if (Collider* found = Physics::OverlapCircle(e.position().xy(), radarRadius, layerMask))
            target = &found->entity();
        RigidBody* body = rb.get();
        Entity* t = target.get();
        if (t && t->activeInHierarchy() && body) {
            // Homing flies along the up axis instead of x, so the sprite is turned a quarter to
            // match.
            if (Entity* s = spriteHolder.get()) s->SetLocalRotation(90);
            if (body->isKinematic()) body->SetKinematic(false);
            Vec2 d = (t->position().xy() - body->position()).Normalized();
            Vec2 u = e.up();
            // The cross product is the sine of the angle between heading and target, so the turn
            // eases off as they line up. Heading (0, 1) with the target at (1, 0) gives 1, and a
            // rotateSpeed of 200 then gives -200, a clockwise turn.
            float crossZ = d.x * u.y - d.y * u.x;
            body->SetAngularVelocity(-crossZ * rotateSpeed);
            // The vehicle's speed is not added while homing.
            body->SetVelocity(u * static_cast<float>(BulletSpeed));
        } else {
            // Without a live target the missile goes back to straight, kinematic flight along its
            // x axis.
            if (body && !body->isKinematic()) body->SetKinematic(true);
            Fly(VehicleSpeedX() + static_cast<float>(BulletSpeed), dt);
        }
        return;
    }
    Timer += dt;
    // With BulletSpeed 10 and the vehicle at 12 the bullet flies at 22; in a ring track it flies
    // at 60, whatever the vehicle does.
    if (Timer >= BulletDelay)
        Fly(InRingTrack() ? static_cast<float>(BulletSpeed) + 50.0f : VehicleSpeedX() + static_cast<float>(BulletSpeed),
            dt);
}

void PlayerBullet::Fly(float speed, float dt) {
    Entity& e = entity();
    // The body carries the bullet through the coming step; placing it by hand every step would
    // make physics take it out of its broad phase and put it back each time.
    if (RigidBody* body = rigidbody2D.get(); body && body->simulated()) {
        body->SetVelocity(e.right() * speed);
        return;
    }
    // Here the step length must be applied by hand: speed 22 over 0.02 seconds moves it 0.44
    // units.
    e.SetPosition(e.position() + Vec3{e.right() * (speed * dt), 0});
}

void PlayerBullet::OnTriggerEnter(Collider& other) {
    static const TagId enemy = TagNames::Intern("Enemy");
    static const TagId boss = TagNames::Intern("Boss");
    Entity& o = other.entity();
    if (!o.CompareTag(enemy) && !o.CompareTag(boss)) return;
    // Overlapping two targets in one step must count as one hit.
    if (!entity().activeInHierarchy()) return;  // already ended this step
    isHitEnemy = true;
    ++hits_;
    if (PlayerShoot* gun = shooter_.get()) gun->CountHit();
    if (Entity* s = spriteHolder.get()) s->SetActive(false);
    if (Entity* a = DamageArea.get()) a->SetActive(false);
    if (Entity* fx = ImpactFX.get()) {
        // Detached first, because switching off the bullet below would hide a child effect along
        // with it.
        fx->SetParent(nullptr, true);
        fx->SetActive(true);
    }
    entity().SetActive(false);
}

void PlayerBullet::DisableObjec() {
    entity().SetActive(false);
    if (isMissile) target = nullptr;
}

}  // namespace ts
