#include "enemies/EnemyTopDead.h"

#include "enemies/Obstacle.h"
#include "level/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Ids.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VehicleController.h"
#include "world/ObjectPoolManager.h"

namespace ts {

namespace {
// A wheel is a collider of its own on the vehicle's body: a landing on the head with the wheels
// is the vehicle landing on it.
bool IsVehicle(const Collider& other, TagId player) {
    if (other.entity().CompareTag(player)) return true;
    const RigidBody* body = other.attachedRigidbody();
    return body && body->entity().CompareTag(player);
}
}  // namespace

void EnemyTopDead::OnCreate() {
    if (!enemy) Log::Error("EnemyTopDead on \"" + entity().Path() + "\": no enemy; the head zone kills nothing");
}

void EnemyTopDead::OnTriggerEnter(Collider& other) {
    static const TagId ground = Tags::Intern("Ground");
    static const TagId enemyTag = Tags::Intern("Enemy");
    static const TagId player = Tags::Intern("Player");
    Entity& e = other.entity();
    if (e.CompareTag(ground) || e.CompareTag(enemyTag)) {
        if (dontDeathWhenTouchGround) return;
        if (Obstacle* o = enemy.get()) o->EnemyDeath();
    } else if (IsVehicle(other, player)) {
        enemyDeath();
    }
}

void EnemyTopDead::enemyDeath() {
    Obstacle* o = enemy.get();
    // A second stomp in the same tick finds the enemy dead: no second effect, bounce or kill.
    if (o && o->isDead()) return;
    if (!HitEffect.empty()) {
        // A pool of the effect's name is used when the level has one; otherwise a fresh copy.
        Entity* fx = nullptr;
        if (ObjectPoolManager* pools = ObjectPoolManager::instance)
            fx = pools->SpawnFromPool(HitEffect.name, entity().position(), 0);
        if (!fx) world().Instantiate(HitEffect.name, entity().position(), 0);
    }
    if (GameManager* gm = GameManager::current)
        if (VehicleController* v = gm->vehicleController.get()) v->PlayerHitEnemyHead();
    if (o) o->EnemyDeath();
}

void EnemyTopDead::Describe(Describer<EnemyTopDead>& d) {
    d.Field("enemy", &EnemyTopDead::enemy);
    d.Field("HitEffect", &EnemyTopDead::HitEffect);
    d.Field("dontDeathWhenTouchGround", &EnemyTopDead::dontDeathWhenTouchGround);
    d.Method("enemyDeath", &EnemyTopDead::enemyDeath);
}

}  // namespace ts
