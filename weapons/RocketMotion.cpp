/*
 * Flies a rocket in two phases: Update moves the entity directly until the timer passes
 * TimeBeforeFindTarget, then sets isFindTarget, and from there FixedUpdate steers the rigid body.
 * Launch arms the explosion timer and looks up the target for each flight. Explode swaps the
 * sprite for the blast and hands the ending to Retire.
 */
#include "weapons/RocketMotion.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ts {

void RocketMotion::Describe(Describer<RocketMotion>& d) {
    d.Field("rotateSpeed", &RocketMotion::rotateSpeed);
    d.Field("speed", &RocketMotion::speed);
    d.Field("TimeBeforeFindTarget", &RocketMotion::TimeBeforeFindTarget);
    d.Field("spriteHolder", &RocketMotion::spriteHolder);
    d.Field("DamageObject", &RocketMotion::DamageObject);
    d.Method("Explode", &RocketMotion::Explode);
}

void RocketMotion::OnCreate() {
    // Recorded before any explosion can show the blast, so a reused rocket gets back the
    // template's own setting.
    if (Entity* x = DamageObject.get()) damageShownAtStart_ = x->activeSelf();
    built_ = true;
}

void RocketMotion::Start() {
    rb = GetComponent<RigidBody>();
    launched_ = true;
    Launch();
}

// Does nothing until Start has run, so the first flight is launched by Start alone.
void RocketMotion::OnEnable() {
    // A pooled rocket handed out again flies as a fresh one.
    if (!built_ || !launched_) return;
    ClearRetire();
    Timer = 0;
    isFindTarget = false;
    if (Entity* s = spriteHolder.get()) s->SetActive(true);
    if (Entity* x = DamageObject.get()) x->SetActive(damageShownAtStart_);
    Launch();
}

void RocketMotion::Launch() {
    // A timer left from an earlier flight would otherwise set this one off early.
    CancelInvoke("Explode");
    Invoke("Explode", 5.0f);
    target = world().FindWithTag("Player");
}

void RocketMotion::Update() {
    const float dt = world().time().deltaTime;
    Timer += dt;
    int a = world().random().Range(speed - 5, speed + 10);
    if (Timer <= TimeBeforeFindTarget) {
        Entity& e = entity();
        e.SetPosition(e.position() + Vec3{e.up() * (static_cast<float>(a) * dt), 0});
    } else {
        isFindTarget = true;
    }
}

void RocketMotion::FixedUpdate() {
    if (!isFindTarget) return;
    RigidBody* body = rb.get();
    Entity* t = target.get();
    if (!body || !t) return;
    Vec2 d = (t->position().xy() - body->position()).Normalized();
    Vec2 u = entity().up();
    // Facing up (0, 1) with the target to the right (1, 0), crossZ is 1 and the spin is
    // -rotateSpeed, clockwise towards it. Dead ahead gives 0, so the rocket flies straight.
    float crossZ = d.x * u.y - d.y * u.x;
    body->SetAngularVelocity(-crossZ * rotateSpeed);
    body->SetVelocity(u * (static_cast<float>(speed) * 2.0f));
}

void RocketMotion::OnTriggerEnter(Collider& other) {
    static const TagId player = Tags::Intern("Player");
    if (other.entity().CompareTag(player)) Explode();
}

void RocketMotion::Explode() {
    if (Entity* s = spriteHolder.get()) s->SetActive(false);
    if (Entity* x = DamageObject.get()) x->SetActive(true);
    Retire(*this, 1.0f);
}

}  // namespace ts
