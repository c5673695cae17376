/*
 * Runs the life of a destructible thing: damage or contact leads to one of two deaths, and both
 * end in Remove, which destroys the entity or switches it off for a pool. OnCreate and Start
 * record the state to return to, and OnEnable hands a dead pooled copy to ResetForReuse, which
 * puts that state back. The flag dead_ ties this together: contacts, damage and both deaths check
 * it, so one life ends once, and only a reset clears it. Dormancy and the hit flash run as
 * sequences beside this.
 */
#include "enemies/Obstacle.h"

#include "enemies/EnemyTopDead.h"
#include "level/GameManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Ids.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "vehicle/VehicleController.h"

namespace ts {

namespace {
const Color kWhite{1, 1, 1, 1};

// The shield is a collider on the vehicle's own body: a solid contact then reports the body
// ("Player"), so the collider's own entity decides whether the shield touched us.
bool TouchedByShield(const Collision& c, TagId shield) {
    if (c.collider && c.collider->entity().CompareTag(shield)) return true;
    return c.other && c.other->CompareTag(shield);
}
}  // namespace

void Obstacle::OnCreate() {
    if (isMovingEnemy && (!EnemyBody || !EnemyDeathBody))
        Log::Error("Obstacle on \"" + entity().Path() +
                   "\": an enemy (isMovingEnemy) needs EnemyBody and EnemyDeathBody; it will die without a corpse");
    authoredHealth_ = Health;
    authoredDelay_ = isDelayActive;
    if (Entity* body = EnemyBody.get()) authoredBodyActive_ = body->activeSelf();
    // Parent and local placement are kept because a death moves the corpse or effect out of this
    // entity. An empty reference leaves its record at the defaults, and the reset skips it again.
    auto remember = [](Entity* e, Detached& out) {
        if (!e) return;
        out.parent = e->parent();
        out.localPos = e->localPosition();
        out.localRot = e->localRotation();
        out.active = e->activeSelf();
    };
    remember(EnemyDeathBody.get(), corpse_);
    remember(DeathFX.get(), deathFx_);
}

void Obstacle::Start() {
    if (ImpactSound && !audioSource) audioSource = entity().GetComponent<AudioSource>();
    if (!collider2D) collider2D = entity().GetComponent<Collider>();
    if (!rigidbody2D) rigidbody2D = entity().GetComponent<RigidBody>();
    // Taken before DelayActiveSeq starts, since that switches the collider off; read afterwards, a
    // delayed obstacle would remember its collider as off and come back from the pool that way.
    if (Collider* col = collider2D.get()) authoredColliderOn_ = col->enabled();
    if (RigidBody* body = rigidbody2D.get()) authoredConstraints_ = body->constraints();
    if (isDelayActive) StartSequence(DelayActiveSeq());
    if (Image* bar = HealthBar.get()) {
        startHealth = static_cast<float>(Health);
        bar->SetFillAmount(1);
    }
}

// A copy switched off and on while alive keeps its health; only one that died is reset. On the
// first activation dead_ is still false.
void Obstacle::OnEnable() {
    if (dead_) ResetForReuse();
}

void Obstacle::ResetForReuse() {
    dead_ = false;
    Health = authoredHealth_;
    if (Collider* col = collider2D.get()) col->SetEnabled(authoredColliderOn_);
    if (RigidBody* body = rigidbody2D.get()) {
        body->SetConstraints(authoredConstraints_);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    if (Entity* body = EnemyBody.get()) body->SetActive(authoredBodyActive_);
    auto gather = [this](Entity* e, const Detached& d) {
        if (!e) return;
        // The parent goes first, since the local position and rotation count from it. If the old
        // parent is gone, the piece goes under this entity.
        e->SetParent(d.parent.get() ? d.parent.get() : &entity(), false);
        e->SetLocalPosition(d.localPos);
        e->SetLocalRotation(d.localRot);
        e->SetActive(d.active);
    };
    gather(EnemyDeathBody.get(), corpse_);
    gather(DeathFX.get(), deathFx_);
    if (Image* bar = HealthBar.get()) bar->SetFillAmount(1);
    // Still set only if a flash has not reached its last step; without this the copy could come
    // back in DamagedColor.
    if (flashing_) {
        for (auto& s : DamagedSprites)
            if (SpriteRenderer* r = s.get()) r->color = useNormalColor ? NormalColor : kWhite;
        flashing_ = false;
    }
    // DelayActiveSeq clears the flag when a delay ends, so a copy authored with one must get it
    // back to start dormant again.
    isDelayActive = authoredDelay_;
    if (isDelayActive && entity().activeInHierarchy()) StartSequence(DelayActiveSeq());
}

Sequence Obstacle::DelayActiveSeq() {
    isDelayActive = true;
    if (Collider* col = collider2D.get()) col->SetEnabled(false);
    co_await Wait(DelayTime);
    isDelayActive = false;
    if (Collider* col = collider2D.get()) col->SetEnabled(true);
}

void Obstacle::OnCollisionEnter(const Collision& c) {
    if (isDelayActive || dead_ || !c.other) return;
    static const TagId player = TagNames::Intern("Player");
    static const TagId shield = TagNames::Intern("Shield");
    // Asked before the Player test, because a shield contact can also report the vehicle's body
    // and would otherwise hurt the vehicle. Every shield contact ends here, even when the obstacle
    // survives it.
    if (TouchedByShield(c, shield)) {
        if (DontDestroyWhenHitShield) return;
        if (EnemyTopDead* head = enemyTopDead.get())
            head->enemyDeath();
        else if (isMovingEnemy)
            EnemyDeath();
        else
            Death();
        return;
    }
    if (!c.other->CompareTag(player)) return;
    GameManager* gm = GameManager::current;
    VehicleController* vehicle = gm ? gm->vehicleController.get() : nullptr;
    if (vehicle) {
        // A "Heavy" vehicle gets a hundredfold push: ThrustValue 5 arrives as 500.
        if (isThrust) vehicle->CollisionForce(vehicle->CarType == "Heavy" ? ThrustValue * 100 : ThrustValue);
        if (!DontDealDamage) vehicle->TakeDamageFrom(Damage, &entity());
    }
    if (isTouchDestroy) Death();
}

void Obstacle::TakeDamage(int PlayerDamage) {
    if (!entity().activeInHierarchy() || dead_) return;
    Health -= PlayerDamage;
    // The fill is the share of the first tick's health: a hit of 30 on 100 leaves 70 and a fill of
    // 0.7. The zero test avoids dividing by a startHealth of 0.
    if (Image* bar = HealthBar.get())
        bar->SetFillAmount(startHealth != 0 ? static_cast<float>(Health) / startHealth : 0.0f);
    if (ImpactSound)
        if (AudioSource* src = audioSource.get()) src->PlayOneShot(ImpactSound);
    if (!DamagedSprites.empty()) StartSequence(DamageFlashSeq());
    if (Health <= 0) {
        if (isMovingEnemy)
            EnemyDeath();
        else
            Death();
    }
}

Sequence Obstacle::DamageFlashSeq() {
    flashing_ = true;
    for (auto& s : DamagedSprites)
        if (SpriteRenderer* r = s.get()) r->color = DamagedColor;
    co_await Wait(0.1f);
    for (auto& s : DamagedSprites)
        if (SpriteRenderer* r = s.get()) r->color = useNormalColor ? NormalColor : kWhite;
    flashing_ = false;
}

void Obstacle::Death() {
    // Two hits in one tick (the runtime destroys at the end of it) must not die twice.
    if (dead_) return;
    dead_ = true;
    if (Entity* fx = DeathFX.get()) {
        fx->SetActive(true);
        // Detached before Remove, or the effect would be destroyed or switched off together with
        // the entity.
        fx->SetParent(nullptr, true);
    }
    if (GameManager* gm = GameManager::current) gm->AddCombo();
    Remove();
}

// Differs from Death in adding a kill, showing the corpse instead of DeathFX, and doing nothing on
// an inactive entity. Constraints, collider and living body are changed here and undone by
// ResetForReuse, so a new change of state needs its counterpart there.
void Obstacle::EnemyDeath() {
    if (!entity().activeInHierarchy() || dead_) return;
    dead_ = true;
    if (RigidBody* body = rigidbody2D.get()) body->SetConstraints(RigidbodyConstraints::FreezeAll);
    if (Collider* col = collider2D.get()) col->SetEnabled(false);
    if (Entity* body = EnemyBody.get()) body->SetActive(false);
    if (Entity* corpse = EnemyDeathBody.get()) {
        corpse->SetActive(true);
        corpse->SetParent(nullptr, true);
    }
    if (GameManager* gm = GameManager::current) {
        gm->totalKillCount += 1;
        gm->AddCombo();
    }
    Remove();
}

void Obstacle::Remove() {
    if (isUseInPooling)
        entity().SetActive(false);
    else
        world().Destroy(&entity());
}

void Obstacle::Describe(Describer<Obstacle>& d) {
    d.Field("isDelayActive", &Obstacle::isDelayActive);
    d.Field("DelayTime", &Obstacle::DelayTime);
    d.Field("Health", &Obstacle::Health);
    d.Field("DontDealDamage", &Obstacle::DontDealDamage);
    d.Field("Damage", &Obstacle::Damage);
    d.Field("isThrust", &Obstacle::isThrust);
    d.Field("ThrustValue", &Obstacle::ThrustValue);
    d.Field("DamagedColor", &Obstacle::DamagedColor);
    d.Field("useNormalColor", &Obstacle::useNormalColor);
    d.Field("NormalColor", &Obstacle::NormalColor);
    d.Field("DamagedSprites", &Obstacle::DamagedSprites);
    d.Field("DeathFX", &Obstacle::DeathFX);
    d.Field("rigidbody2D", &Obstacle::rigidbody2D);
    d.Field("isTouchDestroy", &Obstacle::isTouchDestroy);
    d.Field("isMovingEnemy", &Obstacle::isMovingEnemy);
    d.Field("DontDestroyWhenHitShield", &Obstacle::DontDestroyWhenHitShield);
    d.Field("EnemyBody", &Obstacle::EnemyBody);
    d.Field("EnemyDeathBody", &Obstacle::EnemyDeathBody);
    d.Field("ImpactSound", &Obstacle::ImpactSound);
    d.Field("audioSource", &Obstacle::audioSource);
    d.Field("HealthBar", &Obstacle::HealthBar);
    d.Field("startHealth", &Obstacle::startHealth);
    d.Field("isUseInPooling", &Obstacle::isUseInPooling);
    d.Field("enemyTopDead", &Obstacle::enemyTopDead);
    d.Method("TakeDamage", &Obstacle::TakeDamage);
    d.Method("EnemyDeath", &Obstacle::EnemyDeath);
    d.Method("ResetForReuse", &Obstacle::ResetForReuse);
}

}  // namespace ts
