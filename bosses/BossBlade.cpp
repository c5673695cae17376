#include "bosses/BossBlade.h"

#include "bosses/BossHealth.h"
#include "level/GameManager.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VehicleController.h"

#include <cmath>

namespace ts {

namespace {
// The share of its tilt a held tank loses per physics step.
constexpr float kLevelling = 0.15f;
// How much slower than the boss a tank inside it is pushed back out to the blade's front.
constexpr float kPushOut = 12.0f;
}  // namespace

void BossBlade::Describe(Describer<BossBlade>& d) {
    d.Field("crushAfter", &BossBlade::crushAfter);
    d.Field("crushDamage", &BossBlade::crushDamage);
}

void BossBlade::FixedUpdate() {
    GameManager* gm = GameManager::current;
    const BossHealth* boss = gm ? gm->BossHealth.get() : nullptr;
    const float health = boss ? boss->BossCurrentHealth : -1;
    const bool hurt = bossHealthSeen_ >= 0 && health < bossHealthSeen_;
    bossHealthSeen_ = health;
    if (!heldThisStep_ || hurt) {
        sinceBossHurt_ = 0;
        sinceCrush_ = 0;
        heldThisStep_ = false;
        return;
    }
    heldThisStep_ = false;
    const float dt = Time::kFixedDelta;
    sinceBossHurt_ += dt;
    if (sinceBossHurt_ < crushAfter) return;
    sinceCrush_ -= dt;
    if (sinceCrush_ > 0) return;
    sinceCrush_ = 1;
    if (VehicleController* v = gm ? gm->vehicleController.get() : nullptr) v->TakeDamageFrom(crushDamage, &entity());
}

void BossBlade::OnTriggerEnter(Collider& other) { Hold(other); }
void BossBlade::OnTriggerStay(Collider& other) { Hold(other); }

void BossBlade::Hold(Collider& other) {
    // The vehicle's own solid parts: its hull and wheels (a saw or the shield reaches further).
    if (other.isTrigger) return;
    GameManager* gm = GameManager::current;
    VehicleController* v = gm ? gm->vehicleController.get() : nullptr;
    RigidBody* body = v ? v->rb.get() : nullptr;
    if (!body || other.attachedRigidbody() != body) return;
    const Collider* own = entity().GetComponent<Collider>();
    const RigidBody* boss = own ? own->attachedRigidbody() : nullptr;
    const float pace = boss && !boss->isKinematic() ? boss->velocity().x : 0.0f;
    const Vec2 vel = body->velocity();
    // A tank that came down on the boss, or that the boss overtook, reaches the blade from inside
    // the boss's body: held there it would ride along on the boss. It is pushed back out through
    // the blade, slower than the boss, to its front, where the fight goes on.
    if (own && v->entity().position().x > own->bounds().center().x) {
        v->isHitObstacle = true;  // its own speed is not imposed meanwhile
        v->countingTime = 0;
        body->SetVelocity({std::min(vel.x, pace - kPushOut), vel.y});
        return;
    }
    // The hit state, which the vehicle ends itself half a second after it began: started again
    // on every step inside, it lasts as long as the tank is at the blade.
    heldThisStep_ = true;
    v->isHitObstacle = true;
    v->countingTime = 0;
    // Held at the boss's own pace: a boss standing still stops the tank, one racing away drags
    // it along, one lunging back pushes it back.
    if (vel.x > pace || pace > 0) body->SetVelocity({pace, vel.y});
    // Square against the blade: a tank that reaches it tipping (nose down from a landing, or up
    // from a bump) is turned back to level instead of standing on its nose for the whole fight.
    const float pitch = mathf::WrapAngle(body->rotation());
    if (std::fabs(pitch) > 0.5f) {
        body->SetAngularVelocity(0);
        body->SetRotation(body->rotation() - pitch * kLevelling);
    }
}

}  // namespace ts
