#include "vehicle/VehicleAutopilot.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossHealth.h"
#include "bosses/BossMovement.h"
#include "bosses/BossSlam.h"
#include "enemies/EnemyAttacks.h"
#include "enemies/EnemyMovement.h"
#include "platform/core/Actions.h"
#include "platform/core/Entity.h"
#include "level/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "weapons/projectileMotion.h"
#include "platform/physics/Physics.h"
#include "vehicle/VehicleController.h"
#include "vehicle/TutorialGameplay.h"

namespace ts {

namespace {
constexpr float kProbeUp = 12.0f;       // rays start this far above the vehicle
constexpr float kProbeDepth = 45.0f;    // and look this far down
constexpr float kPitDepth = 5.0f;       // a drop deeper than this is jumped like a gap
constexpr float kStepHeight = 1.1f;     // a rise steeper than this over one sample is a wall
constexpr float kSample = 1.5f;         // spacing of the ground samples ahead
constexpr float kMaxPredict = 4.0f;     // seconds of flight predicted at most
constexpr float kUprightMargin = 25.0f; // a flip is released this many degrees before level
constexpr float kWallHeight = 4.0f;     // wheels touching this far above the ground touch a wall
constexpr float kWaveJumpAt = 0.45f;    // a slam's wave is jumped this many seconds before it arrives
constexpr float kWaveDueIn = 2.5f;      // no jumps for show when one arrives sooner than this
constexpr float kTankHalf = 1.7f;       // half the hull's length, give or take
}  // namespace

void VehicleAutopilot::OnSceneUnloading(World&) {
    vehicle_ = nullptr;
    SetFlip(false);
    if (jumpDown_) Actions::Release("jump");
    jumpDown_ = false;
    nextSearch_ = 0;
    // The next scene is driven as by a driver that never saw this one: the same level plays
    // the same whichever scenes came before it (a replay of it starts with it alone). Only the
    // figures carry on.
    tutorialFlip_ = false;
    flipStartRotation_ = flipTarget_ = 0;
    rideHeight_ = 1.0f;
    groundedTime_ = airTime_ = 0;
    tickCount_ = 0;
    sinceJump_ = 10;
    flatRun_ = 0;
    bossHealthSeen_ = -1;
    sinceBossHurt_ = 10;
    grinding_ = flyerDown_ = waveDue_ = false;
    // Looked up again with the next scene's boss (which may even come at the old one's address).
    watchedBoss_ = nullptr;
    flyer_ = nullptr;
    slam_ = nullptr;
}

VehicleController* VehicleAutopilot::Vehicle(World& w) {
    VehicleController* v = vehicle_.get();
    if (v && v->IsActiveAndEnabled()) return v;
    if (w.time().frameCount < nextSearch_) return nullptr;
    nextSearch_ = w.time().frameCount + 30;
    v = w.FindComponent<VehicleController>();
    vehicle_ = v;
    if (v) {
        ground_ = v->GroundLayer;
        blockers_ = LayerMask::GetMask({"Obstacle", "Enemy"});
        shots_ = LayerMask::GetMask({"Enemy"});
        near_.reserve(64);
    }
    return v;
}

void VehicleAutopilot::PressJump() {
    Actions::Press("jump");
    jumpDown_ = true;
    ++jumpsPressed_;
    sinceJump_ = 0;
}

void VehicleAutopilot::SetFlip(bool held) {
    if (held == flipHeld_) return;
    flipHeld_ = held;
    if (held) {
        Actions::Press("flip");
        ++flipsStarted_;
    } else {
        Actions::Release("flip");
    }
}

void VehicleAutopilot::ProbeStretch(float x0, float x1, float lowY, float highY) const {
    // A little room around the rays; a probe outside the stretch is cast on its own.
    constexpr float kRoom = 0.5f;
    probes_.Begin({std::min(x0, x1) - kRoom, lowY - kProbeDepth - kRoom}, {std::max(x0, x1) + kRoom, highY + kRoom},
                  ground_);
}

bool VehicleAutopilot::GroundAt(float x, float fromY, float* y) const {
    RaycastHit hit = probes_.Raycast({x, fromY}, {0, -1}, kProbeDepth);
    if (!hit) return false;
    *y = hit.point.y;
    return true;
}

float VehicleAutopilot::TimeToLand(VehicleController& v) const {
    RigidBody* rb = v.rb.get();
    Vec2 p = v.entity().position().xy();
    Vec2 vel = rb->velocity();
    // The imposed speed decides the horizontal motion, the body's own velocity the vertical.
    float vx = std::max(vel.x, v.currentVelocity);
    float g = std::fabs(Physics::gravity.y) * rb->gravityScale();
    const float dt = 0.05f;
    // The highest probe starts above the top of the arc (or the vehicle, when it falls).
    const float apex = g > 0 && vel.y > 0 ? p.y + vel.y * vel.y / (2 * g) : p.y;
    ProbeStretch(p.x, p.x + vx * kMaxPredict, p.y + kProbeUp, std::max(apex, p.y) + kProbeUp);
    for (float t = dt; t <= kMaxPredict; t += dt) {
        float x = p.x + vx * t;
        float y = p.y + vel.y * t - 0.5f * g * t * t;
        // Still above everything under this point: no landing here, whatever the probe finds.
        if (y - rideHeight_ > probes_.HighestTop(x, x)) continue;
        float gy;
        if (GroundAt(x, std::max(y, p.y) + kProbeUp, &gy) && y - rideHeight_ <= gy) return t;
    }
    return kMaxPredict;
}

bool VehicleAutopilot::LandsOnStreet(VehicleController& v, float here, bool jumping) const {
    RigidBody* rb = v.rb.get();
    const Vec2 p = v.entity().position().xy();
    // The jump is one physics step of the jump force (more with the level 2 engine).
    const float force = VehicleController::Level2EngineOn ? v.jumpForce * 5.0f / 3.0f : v.jumpForce;
    const float vx = std::max(rb->velocity().x, v.currentVelocity);
    const float vy = rb->velocity().y + (jumping ? force * Time::kFixedDelta / std::max(rb->mass(), 1e-3f) : 0.0f);
    const float g = std::fabs(Physics::gravity.y) * rb->gravityScale();
    const float apex = g > 0 && vy > 0 ? p.y + vy * vy / (2 * g) : p.y;
    ProbeStretch(p.x, p.x + vx * kMaxPredict, p.y + kProbeUp, std::max(apex, p.y) + kProbeUp);
    const float dt = 0.05f;
    for (float t = dt; t <= kMaxPredict; t += dt) {
        const float x = p.x + vx * t;
        const float y = p.y + vy * t - 0.5f * g * t * t;
        if (y - rideHeight_ < here - kPitDepth) return false;  // down into a pit
        if (y - rideHeight_ > probes_.HighestTop(x, x)) continue;
        float gy;
        if (GroundAt(x, std::max(y, p.y) + kProbeUp, &gy) && y - rideHeight_ <= gy) return gy >= here - kPitDepth;
    }
    return false;  // a flight longer than can be judged from here
}

void VehicleAutopilot::BeforeTick(World& w) {
    if (jumpDown_) {  // a tap lasts one tick
        Actions::Release("jump");
        jumpDown_ = false;
    }
    // The gameplay tutorial waits for a touch with the game slowed or stopped: the tap it asks
    // for, or the flip held until the tank has turned.
    if (TutorialGameplay* t = TutorialGameplay::current; t && t->entity().activeInHierarchy() && t->WaitingForTouch()) {
        if (t->tutorialOrder == 0) {
            if (!jumpDown_) PressJump();
        } else {
            SetFlip(true);
            tutorialFlip_ = true;
        }
        return;
    }
    if (tutorialFlip_) {  // the tutorial's flip is done: let go, then drive as usual
        tutorialFlip_ = false;
        SetFlip(false);
    }
    if (w.time().timeScale <= 0) return;
    // Looking ahead casts many rays; a decision every few ticks (100 a second) is quick enough.
    if (++tickCount_ % kDecideEvery != 0) return;
    VehicleController* v = Vehicle(w);
    if (!v || !v->rb || v->playerDead) {
        SetFlip(false);
        return;
    }
    Drive(w, *v);
}

void VehicleAutopilot::Drive(World& w, VehicleController& v) {
    const float dt = w.time().deltaTime * static_cast<float>(kDecideEvery);
    sinceJump_ += dt;
    grinding_ = HurtingBoss(w);
    WatchBoss();
    flyerDown_ = FlyerComingDown(w);
    const bool wheels = v.backWheelHitGround || v.frontWheelHitGround;
    if (v.groundCheck && wheels) {
        groundedTime_ += dt;
        airTime_ = 0;
    } else {
        airTime_ += dt;
        groundedTime_ = 0;
    }
    if (flipHeld_ || (!wheels && !v.groundCheck)) InAir(w, v);
    if (!flipHeld_ && wheels) OnGround(w, v);
}

void VehicleAutopilot::OnGround(World& w, VehicleController& v) {
    Vec2 p = v.entity().position().xy();
    // Every ground probe below starts at most kProbeUp above the vehicle, no further ahead than
    // a flight at the body's speed.
    ProbeStretch(p.x, p.x + std::max(std::max(v.rb->velocity().x, 5.0f) * 1.9f, 2.5f), p.y + 2, p.y + kProbeUp);
    float here;
    if (!GroundAt(p.x, p.y + 2, &here)) return;
    // Wheels on a wall, high over the ground below (a tank that came flying against the gas
    // station's end wall): jumping would only climb it; let it slide down.
    if (p.y - here > kWallHeight) return;
    if (v.groundCheck) rideHeight_ = mathf::Lerp(rideHeight_, p.y - here, 0.1f);
    if (v.isJumping || v.isDisableController || sinceJump_ < 0.3f) return;

    const float speed = std::max(v.rb->velocity().x, 5.0f);
    // How far ahead a jump has to start to clear what it jumps: the vehicle covers this while
    // it rises over a step or reaches the far side of a gap.
    const float lead = 2.0f + speed * 0.2f;
    // A jump for a flip needs clear ground over its whole flight.
    const float flight = speed * 1.9f;

    bool jump = false;
    bool flatAhead = true;
    bool hazardSeen = false;
    float prev = here;
    for (float d = kSample; d <= flight; d += kSample) {
        float gy;
        bool hit = GroundAt(p.x + d, p.y + kProbeUp, &gy);
        bool hazard = !hit || gy < here - kPitDepth || gy - prev > kStepHeight;  // gap, pit, wall or step
        if (hazard) {
            flatAhead = false;
            if (!hazardSeen && d <= lead) jump = true;
            hazardSeen = true;
            break;
        }
        if (std::fabs(gy - here) > 1.0f) flatAhead = false;
        prev = gy;
    }

    // The boss's slam: its wave runs along the street; the jump clears it.
    const float wave = WaveArrival(v);
    waveDue_ = wave >= 0 && wave < kWaveDueIn;
    if (!jump && wave >= 0 && wave <= kWaveJumpAt) {
        jump = true;
        ++wavesJumped_;
    }

    // A bullet or bomb coming in low.
    if (!jump && ShotComing(v, here)) {
        jump = true;
        ++dodges_;
    }

    // Something in the way at wheel height; not the boss, which is there to be ground at.
    if (!jump && blockers_.value) {
        RaycastHit hit = Physics::Raycast({p.x, here + 0.6f}, {1, 0}, lead + 1.0f, blockers_);
        if (hit && !hit.collider->entity().CompareTag("Boss")) jump = true;
    }

    // The lip of a ramp: climbing, and the ground just ahead falls away. A jump there adds to
    // the ramp's launch, so it is taken only when that flight comes down on the street: off a
    // bump, the two together can carry the tank for seconds, past the street it can see, into a
    // pit further on.
    float pitch = mathf::WrapAngle(v.rb->rotation());
    if (!jump && pitch > 10.0f) {
        float gy;
        // (Where the ramp's launch alone comes down in a pit, the jump is the better chance.)
        if (GroundAt(p.x + 2.5f, p.y + kProbeUp, &gy) && gy < here - 0.3f &&
            (LandsOnStreet(v, here, true) || !LandsOnStreet(v, here, false)))
            jump = true;
    }

    // A long flat stretch: jump now and then to flip into speed mode.
    // Not while its weapons are biting into the boss: a jump would only lift them off it.
    flatRun_ = flatAhead ? flatRun_ + w.time().deltaTime : 0;
    if (!jump && flatAhead && flatRun_ > 1.2f && groundedTime_ > 0.8f && !v.isEnterInstantMode && !grinding_ &&
        !flyerDown_ && !waveDue_)
        jump = true;

    if (jump) {
        PressJump();
        flatRun_ = 0;
    }
}

void VehicleAutopilot::WatchBoss() {
    const GameManager* gm = GameManager::current;
    const Entity* boss = gm ? gm->BossObject.get() : nullptr;
    if (!boss || !boss->activeInHierarchy() || boss == watchedBoss_) return;
    watchedBoss_ = boss;
    flyer_ = boss->GetComponentInChildren<BossStage2Behavior>();
    slam_ = boss->GetComponentInChildren<BossSlam>();
}

float VehicleAutopilot::WaveArrival(VehicleController& v) const {
    const BossSlam* slam = slam_.get();
    const GameManager* gm = GameManager::current;
    const Entity* boss = gm ? gm->BossObject.get() : nullptr;
    if (!slam || !boss || !boss->activeInHierarchy() || !slam->entity().activeInHierarchy()) return -1;
    const Vec2 p = v.entity().position().xy();
    const float vx = v.rb->velocity().x;
    float best = -1;
    auto consider = [&](float x, float wx, float delay, float fall) {
        // How soon a wave at x running at wx meets the hull, `delay` seconds from now; one still
        // coming down for `fall` seconds that would pass it sooner is harmless (a mine arms as it
        // lands).
        const float rel = x - p.x;
        const float closing = rel > 0 ? vx - wx : wx - vx;
        const float gap = std::fabs(rel) - kTankHalf;
        if (gap > 0 && closing < 0.5f) return;
        const float meet = std::max(gap, 0.0f) / std::max(closing, 0.5f);
        if (meet < fall) return;
        const float t = delay + meet;
        if (best < 0 || t < best) best = t;
    };
    const float street = p.y - rideHeight_;
    auto falling = [&](float y) { return std::max(y - street, 0.0f) / GroundWave::kFall; };
    // The waves running now.
    for (const Ref<Entity>& r : slam->waves().copies()) {
        const Entity* e = r.get();
        if (!e || !e->activeInHierarchy()) continue;
        const GroundWave* g = e->GetComponent<GroundWave>();
        if (!g || g->stopped()) continue;
        if (std::fabs(g->speed()) < 1e-3f) continue;
        consider(e->position().x, g->speed(), 0, g->running() ? 0.0f : falling(e->position().y));
    }
    // A slam winding up: the ring shows where it lands and, closing, how soon.
    const float in = slam->SlamSeenIn();
    if (in >= 0) {
        const Vec2 at = slam->ImpactPoint();
        const float dir = p.x < at.x ? -1.0f : 1.0f;
        consider(at.x, dir * slam->Speed, in, slam->Drop ? falling(slam->entity().position().y) : 0.0f);
    }
    return best;
}

bool VehicleAutopilot::FlyerComingDown(World&) {
    const BossStage2Behavior* f = flyer_.get();
    const GameManager* gm = GameManager::current;
    const Entity* boss = gm ? gm->BossObject.get() : nullptr;
    if (!boss || !boss->activeInHierarchy()) return false;
    if (!f || !f->enabled() || f->DiveEvery <= 0) return false;
    const auto d = f->dive();
    return d == BossStage2Behavior::Dive::Warning || d == BossStage2Behavior::Dive::Down || d == BossStage2Behavior::Dive::Low;
}

bool VehicleAutopilot::HurtingBoss(World& w) {
    const GameManager* gm = GameManager::current;
    const BossHealth* boss = gm ? gm->BossHealth.get() : nullptr;
    if (!boss || !boss->entity().activeInHierarchy()) {
        bossHealthSeen_ = -1;
        return false;
    }
    const float health = boss->BossCurrentHealth;
    if (bossHealthSeen_ >= 0 && health < bossHealthSeen_) sinceBossHurt_ = 0;
    else sinceBossHurt_ += w.time().deltaTime * static_cast<float>(kDecideEvery);
    bossHealthSeen_ = health;
    return sinceBossHurt_ < 0.4f;
}

namespace {
// How a shot moves: its body's velocity plus what its flight component adds along its own axis.
Vec2 ShotVelocity(Entity& e) {
    Vec2 v{0, 0};
    if (RigidBody* b = e.GetComponent<RigidBody>(); b && !b->isKinematic()) v = b->velocity();
    if (const auto* f = e.GetComponent<EnemyFlyForward>(); f && f->enabled()) v = v + e.right() * f->FlySpeed;
    if (const auto* m = e.GetComponent<projectileMotion>(); m && m->enabled() && !m->isStopMotion)
        v = v + e.right() * (m->reverse ? m->speed : -m->speed);
    return v;
}
}  // namespace

bool VehicleAutopilot::ShotComing(VehicleController& v, float ground) {
    constexpr float kLookRadius = 12.0f;
    constexpr float kReach = 0.7f;      // seconds: about a jump's rise
    constexpr float kHitRadius = 1.6f;  // the hull, give or take
    constexpr float kClearHeight = 2.4f;  // a shot lower than this over the street is cleared by a jump
    const Vec2 p = v.entity().position().xy();
    const Vec2 vv = v.rb->velocity();
    Physics::OverlapCircleAll(p + Vec2{4, 1}, kLookRadius, shots_, near_, QueryTriggers::Collide);
    for (Collider* c : near_) {
        Entity& e = c->entity();
        const EnemyBullet* b = e.GetComponent<EnemyBullet>();
        if (!b || b->stopped() || !e.activeInHierarchy()) continue;
        const Vec2 sv = ShotVelocity(e);
        // Falling more steeply than it flies: a jump would meet it rather than clear it.
        if (sv.y < 0 && -sv.y > std::fabs(sv.x)) continue;
        const Vec2 rel = e.position().xy() - p;
        const Vec2 rv = sv - vv;
        const float rv2 = rv.x * rv.x + rv.y * rv.y;
        if (rv2 < 1e-4f) continue;
        const float t = -(rel.x * rv.x + rel.y * rv.y) / rv2;
        if (t < 0 || t > kReach) continue;
        const Vec2 at = rel + rv * t;
        if (at.x * at.x + at.y * at.y > kHitRadius * kHitRadius) continue;
        if (e.position().y + sv.y * t - ground > kClearHeight) continue;
        return true;
    }
    return false;
}

void VehicleAutopilot::InAir(World& w, VehicleController& v) {
    RigidBody* rb = v.rb.get();
    const float rot = rb->rotation();
    // Degrees a held flip turns per second: the torque acts for one physics step from rest.
    const float inertia = std::max(rb->inertia(), 1e-3f);
    const float rate = v.rotationValue * Time::kFixedDelta / inertia * kRad2Deg;
    const float turn = 360.0f / std::max(rate, 1.0f);

    if (!flipHeld_) {
        // A flip would turn its weapons away from the boss they are biting into.
        if (airTime_ < 0.06f || v.isDisableController || grinding_) return;
        float pitch = mathf::WrapAngle(rot);
        if (std::fabs(pitch) > 35.0f) return;
        float land = TimeToLand(v);
        if (land < turn + 0.15f) return;
        int turns = land > 2 * turn + 0.3f ? 2 : 1;
        flipStartRotation_ = rot - pitch;  // count from level
        flipTarget_ = 360.0f * static_cast<float>(turns) - kUprightMargin;
        SetFlip(true);
        return;
    }

    const float done = rot - flipStartRotation_;
    const bool wheels = v.backWheelHitGround || v.frontWheelHitGround;
    if (done >= flipTarget_ || (v.groundCheck && wheels && done < 60.0f)) {
        SetFlip(false);
        return;
    }
    // Landing too soon to finish: give up while still near level, or cut a second turn short.
    float land = TimeToLand(v);
    float need = (flipTarget_ - done) / std::max(rate, 1.0f);
    if (need > land + 0.05f) {
        if (done < 80.0f) SetFlip(false);
        else if (flipTarget_ > 360.0f && done < 360.0f - kUprightMargin) flipTarget_ = 360.0f - kUprightMargin;
    }
}

}  // namespace ts
