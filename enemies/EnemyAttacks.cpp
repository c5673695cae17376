/*
 * Times the enemies' guns, hands out their shots from pools and handles what a bullet hits.
 * EnemyShoot and EnemyRocket each own a ShotPool, filled by WarmForPool or Start, and ask it for a
 * copy when their timer runs out. Switching a copy on runs EnemyBullet's OnEnable, which sets its
 * lifetime; a hit goes through DestroyBullet, which shortens it. A copy that is switched off is
 * free to be fired again. TriggerEnemy stands apart and only switches its Enemy.
 */
#include "enemies/EnemyAttacks.h"

#include <string>

#include "platform/anim/ParticleEffect.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VehicleController.h"

namespace ts {

// ---- ShotPool -------------------------------------------------------------------------------

void ShotPool::Fill(World& world, const TemplateRef& templ, int size, Entity* at) {
    // WarmForPool and Start both call this, and the second call finds copies_ filled and leaves.
    // With an empty template or no size the pool stays empty and Fire returns nullptr.
    if (templ.empty() || size <= 0 || !copies_.empty()) return;
    copies_.reserve(static_cast<size_t>(size));
    const Vec3 p = at ? at->position() : Vec3{};
    for (int i = 0; i < size; ++i) {
        Entity* copy = world.content().BuildTemplate(templ.name, nullptr);
        copy->SetName(templ.name + std::to_string(i));
        copy->SetPosition(p);
        // Off before it is activated, so that it enters the world as a free copy and not as a shot
        // in flight.
        copy->SetActive(false);
        world.ActivateTree(copy);
        // Room for every burst and trail it will show, made now rather than on its first flight.
        std::vector<ParticleEffect*> effects;
        copy->GetComponentsInChildren(effects, true);
        for (ParticleEffect* fx : effects) fx->Reserve();
        Recyclable::MarkPooled(*copy);
        copies_.emplace_back(copy);
    }
}

// Takes the first copy that still exists and is off: with copies 0 and 1 in flight it is copy 2.
// Place, turn and velocity are set before SetActive, so OnEnable already finds the copy at its
// muzzle with its body at rest.
Entity* ShotPool::Fire(Vec3 pos, float rot) {
    for (const Ref<Entity>& r : copies_) {
        Entity* e = r.get();
        if (!e || e->activeSelf()) continue;
        e->SetPosition(pos);
        e->SetRotation(rot);
        if (RigidBody* body = e->GetComponent<RigidBody>()) {
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
        }
        e->SetActive(true);
        return e;
    }
    return nullptr;
}

int ShotPool::inFlight() const {
    int n = 0;
    for (const Ref<Entity>& r : copies_)
        if (r.get() && r->activeSelf()) ++n;
    return n;
}

// ---- EnemyShoot -----------------------------------------------------------------------------

void EnemyShoot::Describe(Describer<EnemyShoot>& d) {
    d.Field("Bullet", &EnemyShoot::Bullet);
    d.Field("PlaceToShoot", &EnemyShoot::PlaceToShoot);
    d.Field("ShootCooldown", &EnemyShoot::ShootCooldown);
    d.Field("IsDelayActive", &EnemyShoot::IsDelayActive);
    d.Field("DelayTime", &EnemyShoot::DelayTime);
    d.Field("WindUp", &EnemyShoot::WindUp);
    d.Field("WindUpTime", &EnemyShoot::WindUpTime);
    d.Field("poolSize", &EnemyShoot::poolSize);
}

void EnemyShoot::WarmForPool() { pool_.Fill(world(), Bullet, poolSize, PlaceToShoot.get()); }

void EnemyShoot::Start() {
    pool_.Fill(world(), Bullet, poolSize, PlaceToShoot.get());
    Timer = 0;
    if (IsDelayActive) StartSequence(Delay());
    if (Entity* w = WindUp.get()) w->SetActive(false);
}

void EnemyShoot::OnDisable() {
    // Otherwise a gun switched off during its wind-up would leave the glow showing.
    if (Entity* w = WindUp.get()) w->SetActive(false);
}

// IsDelayActive is both the authored option and the running state: Update waits while it is true,
// and the end of the wait clears it.
Sequence EnemyShoot::Delay() {
    IsDelayActive = true;
    co_await Wait(DelayTime);
    IsDelayActive = false;
}

void EnemyShoot::Update() {
    if (IsDelayActive) return;
    Timer += world().time().deltaTime;
    if (Entity* w = WindUp.get()) {
        // With a cooldown of 1 s and a wind-up of 0.4 s the glow comes on at 0.6 s.
        const bool on = Timer >= ShootCooldown - WindUpTime;
        if (w->activeSelf() != on) w->SetActive(on);
    }
    if (Timer < ShootCooldown) return;
    // Restarts from 0 and drops the overshoot, so two timed shots are at least ShootCooldown
    // apart.
    Timer = 0;
    if (Entity* w = WindUp.get()) w->SetActive(false);
    Entity* muzzle = PlaceToShoot.get();
    Entity& from = muzzle ? *muzzle : entity();
    // A full pool costs the shot, since the timer has already restarted. Bullets that live 2 s and
    // are fired every 0.4 s need five copies; with four, the fifth shot is skipped.
    pool_.Fire(from.position(), from.rotation());
}

// ---- EnemyBullet ----------------------------------------------------------------------------

void EnemyBullet::Describe(Describer<EnemyBullet>& d) {
    d.Field("BulletDamage", &EnemyBullet::BulletDamage);
    d.Field("BulletDestroyFX", &EnemyBullet::BulletDestroyFX);
    d.Field("BulletArt", &EnemyBullet::BulletArt);
    d.Method("DestroyBullet", &EnemyBullet::DestroyBullet);
}

void EnemyBullet::OnEnable() {
    // Each outing as the template made it: flying, its art shown, its burst hidden, 2 s to live.
    ClearRetire();
    stopped_ = false;
    if (Entity* fx = BulletDestroyFX.get()) fx->SetActive(false);
    if (Entity* art = BulletArt.get()) art->SetActive(true);
    Retire(*this, kLifetime);
}

// stopped_ lets only the first contact count, so hull and wheel touched in the same step hurt the
// tank once. Colliders with none of the three tags are ignored.
void EnemyBullet::OnTriggerEnter(Collider& other) {
    if (stopped_) return;
    static const TagId player = TagNames::Intern("Player");
    static const TagId ground = TagNames::Intern("Ground");
    static const TagId shield = TagNames::Intern("Shield");
    Entity& e = other.entity();
    if (e.CompareTag(shield)) {
        DestroyBullet();
    } else if (e.CompareTag(player)) {
        // The tank's hull and wheels carry the tag; the controller is on the body they belong to.
        VehicleController* v = e.GetComponent<VehicleController>();
        if (!v && other.attachedRigidbody()) v = other.attachedRigidbody()->entity().GetComponent<VehicleController>();
        if (v) v->TakeDamageFrom(BulletDamage, &entity());
        DestroyBullet();
    } else if (e.CompareTag(ground)) {
        DestroyBullet();
    }
}

void EnemyBullet::DestroyBullet() {
    if (stopped_) return;
    stopped_ = true;
    if (Entity* fx = BulletDestroyFX.get()) fx->SetActive(true);
    if (Entity* art = BulletArt.get()) art->SetActive(false);
    // A bullet stopped 0.5 s into its flight thus ends at 0.8 s instead of 2 s.
    Retire(*this, kStopLinger);
}

// ---- EnemyRocket ----------------------------------------------------------------------------

void EnemyRocket::Describe(Describer<EnemyRocket>& d) {
    d.Field("Rocket", &EnemyRocket::Rocket);
    d.Field("ShootFX", &EnemyRocket::ShootFX);
    d.Field("TimeForEachShoot", &EnemyRocket::TimeForEachShoot);
    d.Field("PlaceToSpawnRocket", &EnemyRocket::PlaceToSpawnRocket);
    d.Field("RotateOffset", &EnemyRocket::RotateOffset);
    d.Field("poolSize", &EnemyRocket::poolSize);
    d.Method("ShootRocket", &EnemyRocket::ShootRocket);
}

void EnemyRocket::WarmForPool() { pool_.Fill(world(), Rocket, poolSize, PlaceToSpawnRocket.get()); }

void EnemyRocket::Start() {
    pool_.Fill(world(), Rocket, poolSize, PlaceToSpawnRocket.get());
    timer = 0;
}

void EnemyRocket::Update() {
    timer += world().time().deltaTime;
    if (timer < TimeForEachShoot) return;
    timer = 0;
    ShootRocket();
}

void EnemyRocket::ShootRocket() {
    if (ParticleEffect* fx = ShootFX.get()) fx->Play();
    Entity* at = PlaceToSpawnRocket.get();
    // The angle is absolute: the launcher's own rotation is not added.
    pool_.Fire((at ? at : &entity())->position(), kLaunchRotation);
}

// ---- TriggerEnemy ---------------------------------------------------------------------------

void TriggerEnemy::Describe(Describer<TriggerEnemy>& d) { d.Field("Enemy", &TriggerEnemy::Enemy); }

void TriggerEnemy::Start() {
    if (Entity* e = Enemy.get()) e->SetActive(false);
}

void TriggerEnemy::OnTriggerEnter(Collider& other) {
    static const TagId player = TagNames::Intern("Player");
    // A part of the tank may lack the tag, so the body it belongs to is asked too.
    const bool tank = other.entity().CompareTag(player) ||
                      (other.attachedRigidbody() && other.attachedRigidbody()->entity().CompareTag(player));
    if (!tank) return;
    if (Entity* e = Enemy.get()) e->SetActive(true);
}

}  // namespace ts
