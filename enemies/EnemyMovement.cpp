/*
 * Drives the enemies' movement, for the most part by setting the velocity of their RigidBody.
 * EnemyMovement runs one way until told to turn; JumpBehavior leaps when the tank is near and
 * afterwards calls facingLeft or facingRight on it. WalkerBehavior patrols between two limits, and
 * on sighting the tank it enables SmartEnemyMovement and disables itself. EnemyFlyForward and
 * EnemyLook change the entity's position and rotation directly. Cooldowns and delays are sequences
 * that wait and then change a flag, which the per-tick methods test.
 */
#include "enemies/EnemyMovement.h"

#include <cmath>

#include "level/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace ts {

namespace {
// Turns an entity towards `target` degrees by `t` of the way, the short way round.
void TurnTowards(Entity& e, float target, float t) {
    // Each call covers a share of what is left, so the turn slows as it nears the target. From 350
    // towards 0 with t = 0.5 the wrapped difference is 10 and the result 355. Clamping t stops a
    // long frame from overshooting.
    const float cur = e.rotation();
    e.SetRotation(cur + mathf::WrapAngle(target - cur) * mathf::Clamp01(t));
}
void SetScaleX(Entity& e, float x) {
    Vec2 s = e.localScale();
    e.SetLocalScale({x, s.y});
}
void SetVelocityX(RigidBody* body, float vx) {
    if (body) body->SetVelocity({vx, body->velocity().y});
}
}  // namespace

// ---- ScreenWatch ----------------------------------------------------------------------------

void ScreenWatch::Bind(Entity& enemy) {
    renderer_ = enemy.GetComponentInChildren<SpriteRenderer>(true);
    visible_ = false;
}

// Reports a change once: 1 on coming into view, -1 on leaving it, 0 otherwise. A missing renderer
// counts as out of view. Asking uses the change up, so the caller has to act on it at once.
int ScreenWatch::Changed() {
    SpriteRenderer* r = renderer_.get();
    const bool now = r && r->isVisible();
    if (now == visible_) return 0;
    visible_ = now;
    return now ? 1 : -1;
}

// ---- EnemyMovement --------------------------------------------------------------------------

void EnemyMovement::Describe(Describer<EnemyMovement>& d) {
    d.Field("enemyType", &EnemyMovement::enemyType);
    d.Field("speed", &EnemyMovement::speed);
    d.Field("rb", &EnemyMovement::rb);
    d.Field("isfacingRight", &EnemyMovement::isfacingRight);
    d.Field("GroundLayer", &EnemyMovement::GroundLayer);
    d.Field("WaitUntilSeePlayer", &EnemyMovement::WaitUntilSeePlayer);
    d.Method("facingLeft", &EnemyMovement::facingLeft);
    d.Method("facingRight", &EnemyMovement::facingRight);
}

void EnemyMovement::Start() {
    // The scale before any turn. Face derives both directions from it, so repeated turns do not
    // build on each other.
    newScale = entity().localScale();
    if (!rb) rb = GetComponent<RigidBody>();
    isSleep = WaitUntilSeePlayer;
    isCooldownFacing = false;
    screen_.Bind(entity());
}

void EnemyMovement::Update() {
    // Asked before the sleep test, since a sleeping enemy wakes only through this call.
    if (const int seen = screen_.Changed()) isSleep = seen < 0;
    if (WaitUntilSeePlayer && isSleep) return;
    Entity& e = entity();
    // Probes along the enemy's own down, so one that is tipped over misses the ground even while
    // touching it, and is then turned upright.
    const Vec2 down = e.up() * -1.0f;
    if (!Physics::Raycast(e.position().xy(), down, kGroundProbe, GroundLayer, QueryTriggers::Ignore))
        TurnTowards(e, 0, 2.0f * world().time().deltaTime);
    SetVelocityX(rb.get(), isfacingRight ? kRunSpeed : -kRunSpeed);
}

void EnemyMovement::facingLeft() { StartSequence(Face(false)); }
void EnemyMovement::facingRight() { StartSequence(Face(true)); }

Sequence EnemyMovement::Face(bool right) {
    Log::Info(right ? "Enemy Face right" : "Enemy Face left");
    // Lets a newer turn outdate an older one. If turn 1 starts at 0 s and turn 2 at 0.05 s, turn 1
    // wakes at 0.1 s, sees 2 and leaves the body frozen; turn 2 frees it at 0.15 s.
    const unsigned turn = ++turn_;
    if (RigidBody* body = rb.get()) body->SetConstraints(RigidbodyConstraints::FreezeAll);
    // The unmirrored scale is the one that faces left, so facing right negates it.
    SetScaleX(entity(), right ? -newScale.x : newScale.x);
    isfacingRight = right;
    co_await Wait(0.1f);
    if (turn == turn_)
        if (RigidBody* body = rb.get()) body->SetConstraints(RigidbodyConstraints::None);
    co_await Wait(5.0f);
    if (turn == turn_) isCooldownFacing = false;
}

// ---- JumpBehavior ---------------------------------------------------------------------------

void JumpBehavior::Describe(Describer<JumpBehavior>& d) {
    d.Field("Player", &JumpBehavior::Player);
    d.Field("jumpForce", &JumpBehavior::jumpForce);
    d.Field("rotateValue", &JumpBehavior::rotateValue);
    d.Field("rb", &JumpBehavior::rb);
    d.Field("jumpDistance", &JumpBehavior::jumpDistance);
    d.Field("enemyMovement", &JumpBehavior::enemyMovement);
    d.Field("FlipTime", &JumpBehavior::FlipTime);
    d.Field("isEnemyUseGun", &JumpBehavior::isEnemyUseGun);
    d.Field("LeftGun", &JumpBehavior::LeftGun);
    d.Field("RightGun", &JumpBehavior::RightGun);
    d.Field("UnActive", &JumpBehavior::UnActive);
}

void JumpBehavior::Start() {
    StartSequence(FindPlayer());
    newScale = entity().localScale();
    if (!rb) rb = GetComponent<RigidBody>();
    if (!enemyMovement) enemyMovement = GetComponent<EnemyMovement>();
    isJump = false;
    isFlip = false;
    screen_.Bind(entity());
}

Sequence JumpBehavior::FindPlayer() {
    co_await Wait(1.0f);
    if (GameManager* gm = GameManager::current) Player = gm->Player;
}

void JumpBehavior::Update() {
    // Being seen once is enough: UnActive is not set again when the enemy leaves the screen.
    if (screen_.Changed() > 0) UnActive = false;
    if (!UnActive && isFlip) TurnTowards(entity(), kFlipAngle, 2.0f * world().time().deltaTime);
}

void JumpBehavior::LateUpdate() {
    Entity* p = Player.get();
    if (UnActive || !p || isJump) return;
    const Vec2 d = p->position().xy() - entity().position().xy();
    // Compares squares and so needs no root: with jumpDistance 5 an offset of (3, 4) gives 25 and
    // does not jump, while (3, 3.9) does.
    if (d.x * d.x + d.y * d.y >= jumpDistance * jumpDistance) return;
    EnemyMovement* m = enemyMovement.get();
    // The side is read from the running direction, not from the tank's position: running right
    // means coming from the left. Without an EnemyMovement it counts as coming from the right.
    const bool fromLeft = m && m->isfacingRight;
    isJump = true;  // taken at once: one jump per cooldown even if the sequence starts next tick
    StartSequence(Jump(!fromLeft));
}

Sequence JumpBehavior::Cooldown() {
    isJump = true;
    co_await Wait(kJumpCooldown);
    isJump = false;
}

Sequence JumpBehavior::Flip() {
    co_await Wait(kFlipDelay);
    isFlip = true;
    co_await Wait(FlipTime);
    isFlip = false;
}

Sequence JumpBehavior::Jump(bool fromRight) {
    // With jumpForce 400 the push is 400 up, and 100 to the left or 200 to the right.
    const float f = static_cast<float>(jumpForce);
    if (RigidBody* body = rb.get()) {
        // From the right it runs left at the tank, from the left it runs right: the push over
        // the tank is a quarter of the force one way and half of it the other.
        body->AddForce({fromRight ? -f / 4 : f / 2, 0});
        body->AddForce({0, f});
    }
    // Neither sequence is awaited, so cooldown and flip both count from the push and not from the
    // turn below.
    StartSequence(Cooldown());
    StartSequence(Flip());
    co_await Wait(kTurnAfter);
    EnemyMovement* m = enemyMovement.get();
    // After the leap it turns back: one that ran left now faces right. The next jump reads that
    // new facing and so goes the other way.
    if (fromRight) {
        if (isEnemyUseGun) {
            if (Entity* g = RightGun.get()) g->SetActive(true);
            if (Entity* g = LeftGun.get()) g->SetActive(false);
        }
        if (m) m->facingRight();
    } else {
        if (m) m->facingLeft();
        if (isEnemyUseGun) {
            if (Entity* g = RightGun.get()) g->SetActive(false);
            if (Entity* g = LeftGun.get()) g->SetActive(true);
        }
    }
}

// ---- SmartEnemyMovement ---------------------------------------------------------------------

void SmartEnemyMovement::Describe(Describer<SmartEnemyMovement>& d) {
    d.Field("Target", &SmartEnemyMovement::Target);
    d.Field("rig", &SmartEnemyMovement::rig);
    d.Field("startScale", &SmartEnemyMovement::startScale);
    d.Field("RadarRange", &SmartEnemyMovement::RadarRange);
    d.Field("RadarCheckgroundOffset", &SmartEnemyMovement::RadarCheckgroundOffset);
    d.Field("colliderFillter", &SmartEnemyMovement::colliderFillter);
    d.Method("Jump", &SmartEnemyMovement::Jump);
}

void SmartEnemyMovement::Start() {
    Target = world().FindWithTag("Player");
    if (!rig) rig = GetComponent<RigidBody>();
    start_RadarCheckgroundOffset = RadarCheckgroundOffset;
    isCooldown = false;
    isJumpCooldown = false;
}

void SmartEnemyMovement::Update() {
    RigidBody* body = rig.get();
    if (body) {
        body->SetAngularDrag(0);
        body->SetAngularVelocity(0);
    }
    Entity* t = Target.get();
    Entity& e = entity();
    // The side is checked once per cooldown; between checks the horizontal speed is not set again,
    // so a stop or a push can last until the next one.
    if (t && !isCooldown) {
        const float dx = t->position().x - e.position().x;
        StartSequence(TurnCooldown());
        if (dx > 0) {
            e.SetLocalScale({-startScale.x, startScale.y});
            SetVelocityX(body, kRightSpeed);
            // Mirrors the probe along with the enemy, so that it stays on the same side of the
            // art: an offset of -1 becomes 1.
            RadarCheckgroundOffset.x = -start_RadarCheckgroundOffset.x;
        } else {
            SetVelocityX(body, -kLeftSpeed);
            e.SetLocalScale(startScale);
            RadarCheckgroundOffset = start_RadarCheckgroundOffset;
        }
    }
    const Vec2 probe = e.position().xy() + RadarCheckgroundOffset.xy();
    // No ground within RadarRange below the probe is taken as a gap, so it jumps. In mid-air the
    // ray can miss as well; Jump's cooldown then holds back further jumps.
    if (!Physics::Raycast(probe, {0, -1}, RadarRange, colliderFillter, QueryTriggers::Ignore)) Jump();
}

Sequence SmartEnemyMovement::TurnCooldown() {
    isCooldown = true;
    co_await Wait(kTurnCooldown);
    isCooldown = false;
}

void SmartEnemyMovement::Jump() {
    if (isJumpCooldown) return;
    if (RigidBody* body = rig.get()) body->AddForce({0, kJumpForce});
    StartSequence(JumpCooldown());
}

Sequence SmartEnemyMovement::JumpCooldown() {
    isJumpCooldown = true;
    co_await Wait(kJumpCooldown);
    isJumpCooldown = false;
}

void SmartEnemyMovement::OnCollisionEnter(const Collision& c) {
    // Contact events reach a switched-off component too: the walker's chaser waits its turn.
    if (!enabled() || !c.other || !c.other->CompareTag("Player")) return;
    if (RigidBody* body = rig.get()) {
        body->SetVelocity({0, 0});
        body->AddTorque(kHitTorque);
    }
}

// ---- WalkerBehavior -------------------------------------------------------------------------

void WalkerBehavior::Describe(Describer<WalkerBehavior>& d) {
    d.Field("speed", &WalkerBehavior::speed);
    d.Field("LimitLeft", &WalkerBehavior::LimitLeft);
    d.Field("LimitRight", &WalkerBehavior::LimitRight);
    d.Field("smartEnemyMovement", &WalkerBehavior::smartEnemyMovement);
    d.Field("RadarRange", &WalkerBehavior::RadarRange);
    d.Field("colliderFillter", &WalkerBehavior::colliderFillter);
    d.Field("rigidbody2D", &WalkerBehavior::rigidbody2D);
    d.Field("isFacingRight", &WalkerBehavior::isFacingRight);
    d.Field("isFacingLeft", &WalkerBehavior::isFacingLeft);
    d.Field("isRandomJump", &WalkerBehavior::isRandomJump);
    d.Field("JumpForce", &WalkerBehavior::JumpForce);
    d.Field("jumpRate", &WalkerBehavior::jumpRate);
    d.Method("WallkerJump", &WalkerBehavior::WallkerJump);
}

void WalkerBehavior::Start() {
    if (!rigidbody2D) rigidbody2D = GetComponent<RigidBody>();
    isChasingPlayer = false;
    // The name has to match the Method entry in Describe. jumpRate is the delay before the first
    // jump, kJumpRepeat the time between later ones.
    if (isRandomJump) InvokeRepeating("WallkerJump", static_cast<float>(jumpRate), kJumpRepeat);
    newScale = entity().localScale();
    RigidBody* body = rigidbody2D.get();
    const float v = static_cast<float>(speed);
    // Left wins if both flags are set; with neither, the walker is given no speed.
    if (isFacingLeft) {
        entity().SetLocalScale({newScale.x, newScale.y});
        if (body) body->SetVelocity({-v, kPressDown});
    } else if (isFacingRight) {
        entity().SetLocalScale({-newScale.x, newScale.y});
        if (body) body->SetVelocity({v, kPressDown});
    }
}

void WalkerBehavior::Update() {
    Entity& e = entity();
    // Counts down only while above 0, so the constraints are lifted once, on the tick that uses up
    // the second set by Stop.
    if (uprightLeft_ > 0 && (uprightLeft_ -= world().time().deltaTime) <= 0) {
        if (RigidBody* body = rigidbody2D.get()) body->SetConstraints(RigidbodyConstraints::None);
    }
    // Sight: the one collider the circle reports; only the tank's own counts.
    if (Collider* seen = Physics::OverlapCircle(e.position().xy(), static_cast<float>(RadarRange), colliderFillter)) {
        Entity* who = seen->attachedRigidbody() ? &seen->attachedRigidbody()->entity() : &seen->entity();
        if (!isChasingPlayer && (who->CompareTag("Player") || seen->entity().CompareTag("Player"))) {
            isChasingPlayer = true;
            if (SmartEnemyMovement* chaser = smartEnemyMovement.get()) chaser->SetEnabled(true);
            if (uprightLeft_ > 0) {  // handed over while kept upright: free to turn again
                uprightLeft_ = 0;
                if (RigidBody* body = rigidbody2D.get()) body->SetConstraints(RigidbodyConstraints::None);
            }
            SetEnabled(false);
            // Going on would put the patrol speed on a body that now belongs to the chaser.
            return;
        }
    }
    RigidBody* body = rigidbody2D.get();
    const float v = static_cast<float>(speed);
    if (body) {
        if (isFacingLeft) body->SetVelocity({-v, kPressDown});
        else if (isFacingRight) body->SetVelocity({v, kPressDown});
    }
    const float x = e.position().x;
    // The facing flag is part of the test so that a walker still past the limit does not turn
    // again: at limit 10 and x 9.9 it turns once, then walks back in. Without a limit it keeps
    // going.
    if (isFacingLeft && LimitLeft && x <= LimitLeft->position().x) {
        isFacingRight = true;
        isFacingLeft = false;
        // Has to come before the new speed is set, because it zeroes the velocity.
        Stop();
        e.SetLocalScale({-newScale.x, e.localScale().y});
        SetVelocityX(body, v);
    } else if (isFacingRight && LimitRight && x >= LimitRight->position().x) {
        isFacingLeft = true;
        isFacingRight = false;
        Stop();
        e.SetLocalScale({newScale.x, e.localScale().y});
        SetVelocityX(body, -v);
    }
}

// Halts the body and locks its rotation for a second, so that reversing does not tip it over;
// Update counts uprightLeft_ down and unlocks it.
void WalkerBehavior::Stop() {
    if (RigidBody* body = rigidbody2D.get()) {
        body->SetVelocity({0, 0});
        body->SetAngularDrag(0);
        body->SetAngularVelocity(0);
    }
    if (RigidBody* body = rigidbody2D.get()) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    uprightLeft_ = 1.0f;
}

void WalkerBehavior::WallkerJump() {
    Log::Info("Wallker JUmp");
    if (RigidBody* body = rigidbody2D.get()) body->AddForce({0, static_cast<float>(JumpForce)});
}

// ---- EnemyFlyForward, EnemyLook -------------------------------------------------------------

void EnemyFlyForward::Describe(Describer<EnemyFlyForward>& d) { d.Field("FlySpeed", &EnemyFlyForward::FlySpeed); }

void EnemyFlyForward::Update() {
    Entity& e = entity();
    // Follows the entity's own right, so turning it bends the flight. At FlySpeed 10 and a 0.02 s
    // tick it moves 0.2 units.
    e.SetPosition(e.position() + Vec3{e.right() * (FlySpeed * world().time().deltaTime), 0});
}

void EnemyLook::Describe(Describer<EnemyLook>& d) {
    d.Field("target", &EnemyLook::target);
    d.Field("isLookPlayer", &EnemyLook::isLookPlayer);
    d.Field("rotationSpeed", &EnemyLook::rotationSpeed);
}

void EnemyLook::Start() {
    if (isLookPlayer) target = world().FindWithTag("Player");
}

void EnemyLook::Update() {
    Entity* t = target.get();
    if (!t) return;
    // While the level shows the boss's entrance the tank is parked off stage: nothing to follow.
    if (GameManager::current && GameManager::current->isInCutScene) return;
    Entity& e = entity();
    const Vec2 d = t->position().xy() - e.position().xy();
    // 57.29578 turns radians into degrees: a target straight above gives 90.
    const float wanted = std::atan2(d.y, d.x) * 57.29578f;
    const float cur = e.rotation();
    const float step = rotationSpeed * world().time().deltaTime;
    // Wrapping picks the shorter way: from 170 to -170 the difference is 20, not -340. At 90
    // degrees a second and a 0.02 s tick the step is 1.8, so a remainder of 1 is taken whole and
    // the aim does not swing past the target.
    const float diff = mathf::WrapAngle(wanted - cur);
    e.SetRotation(cur + (std::fabs(diff) <= step ? diff : (diff > 0 ? step : -step)));
}

}  // namespace ts
