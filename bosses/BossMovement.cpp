/*
 * Runs the bosses' racing, shelling, diving and rocket fire. Each component's Update adds scaled
 * frame time to its own timers, while sequences hold a flag such as isCharge or isCooldown for a
 * set time and Update reads it as a gate. The racing boss turns its distance to the tank into a
 * horizontal body speed, and moves itself back when it drops out of the race. The flying boss
 * moves a ship between parents: one of two paths, or the boss entity during a dive. The two
 * shooting components fill their shot pools in Start and draw every shot from them.
 */
#include "bosses/BossMovement.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossHealth.h"
#include "level/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VehicleController.h"
#include "weapons/projectileMotion.h"

namespace ts {

// ---- BossMovement ---------------------------------------------------------------------------

void BossMovement::Describe(Describer<BossMovement>& d) {
    // Only what is registered here can differ from boss to boss through its data; the speed bands
    // and the k constants are compiled in and shared by every BossMovement.
    d.Field("rigidbody2D", &BossMovement::rigidbody2D);
    d.Field("BossMovementSpeed", &BossMovement::BossMovementSpeed);
    d.Field("TimeEachCharge", &BossMovement::TimeEachCharge);
    d.Method("findPlayer", &BossMovement::findPlayer);
    d.Method("BossFacingLeft", &BossMovement::BossFacingLeft);
    d.Method("TeleportToPlayer", &BossMovement::TeleportToPlayer);
}

void BossMovement::Start() {
    Player = world().FindWithTag("Player");
    if (!rigidbody2D) rigidbody2D = GetComponent<RigidBody>();
    timer = 0;
    isCharge = false;
    powerOffset = 0;
    behindFor_ = 0;
    screen_.Bind(entity());
}

void BossMovement::Update() {
    const float dt = world().time().deltaTime;
    Entity& e = entity();
    if (isBossJump) {
        const float cur = e.rotation();
        // Turns back by a fraction dt of the remaining tilt, so it eases towards upright: at 30
        // degrees and dt 0.02 it turns 0.6 degrees this frame. Clamp01 keeps a long frame from
        // swinging it past upright.
        e.SetRotation(cur + mathf::WrapAngle(-cur) * mathf::Clamp01(dt));
    }
    if (screen_.Changed() < 0) Log::Info("Boss Out of Range");
    // While the level shows the boss's entrance the tank is parked off stage: nothing to race.
    if (GameManager::current && GameManager::current->isInCutScene) return;
    Entity* p = Player.get();
    if (!p) return;
    Offest = p->position() - e.position();
    // Positive means the tank is ahead and the boss behind; the bands, the lost check and the
    // direction of the lunge all depend on this sign.
    const float dx = Offest.x;
    // Behind the tank, it runs faster than the tank, whatever its band says, until it is in front
    // again: a tank in speed mode (or one that jumped over it) outran the bands.
    const VehicleController* v = Vehicle();
    // Without a tank body this is 15, below every band's floor, so the bands alone decide. With
    // the tank 30 ahead at speed 28 it is 43, which beats that band's 35.
    const int chase = static_cast<int>((v && v->rb ? v->rb->velocity().x : 0.0f) + kCatchUp);
    // A boss more than 20 in front matches no band, so no speed is set and the tank can close up.
    // More than 50 behind, the speed is also left alone while isFacingLeft holds.
    if (dx >= -20 && dx <= 20) BossBoostSpeed(dx > 0 ? std::max(25, chase) : 25);
    else if (dx > 20 && dx <= 50) BossBoostSpeed(std::max(35, chase));
    else if (dx > 50 && !isFacingLeft) BossBoostSpeed(std::max(50, chase));
    KeepInTheRace(dx, dt);
    timer += dt;
    // The timer runs on during a lunge, so isCharge is what stops a second one from starting.
    // BossCharge zeroes the timer when it ends: with 5 s between charges and a 1 s lunge, one
    // starts about every 6 s.
    if (timer >= TimeEachCharge && !isCharge) {
        StartSequence(BossCharge());
        isCharge = true;
        // The lunge goes towards the tank from either side. Behind, 30 is added to the band's
        // speed; 10 in front, 25 - 30 gives -5 and the boss rolls back at the tank. The offset
        // takes effect at the next BossBoostSpeed call, a frame later.
        if (dx > 0) {
            powerOffset = kChargeBoost;
            Log::Info("slower than player");
        } else {
            powerOffset = -kChargeBoost;
            Log::Info("faster than player");
        }
    }
    // Reads Offest rather than a saved copy, because KeepInTheRace may have moved the boss in this
    // same frame and refreshed it.
    if (Offest.y > kTeleportHeight) TeleportToPlayer();
}

// The level's vehicle comes first, then the component on Player itself. The result may be null,
// and so may its rb, so callers test both before reading a speed.
const VehicleController* BossMovement::Vehicle() const {
    const VehicleController* v = GameManager::current ? GameManager::current->vehicleController.get() : nullptr;
    if (!v && Player) v = Player->GetComponent<VehicleController>();
    return v;
}

void BossMovement::KeepInTheRace(float behind, float dt) {
    // The time must be unbroken: one frame at 40 or less behind starts the count again, so a boss
    // that is slowly catching up is not moved.
    behindFor_ = behind > kLostDistance ? behindFor_ + dt : 0;
    if (behindFor_ < kLostTime) return;
    behindFor_ = 0;
    Log::Info("BossMovement: the boss fell " + std::to_string(static_cast<int>(behind)) +
              " behind; it comes back on the street ahead");
    ComeBackAhead();
}

void BossMovement::ComeBackAhead() {
    Entity* p = Player.get();
    if (!p) return;
    ++timesLost_;
    Entity& e = entity();
    e.SetRotation(0);  // and upright: a boss tipped over on a wreck lies out of sight
    if (GameManager* gm = GameManager::current) {
        // The level chooses the spot; without a manager the boss goes 34 ahead at the tank's own
        // height. The body below copies the entity's position, so this has to come first.
        gm->PlaceBossAhead(e, p->position().x);
    } else {
        e.SetPosition(Vec3{p->position().x + 34, p->position().y, e.position().z});
    }
    if (RigidBody* body = rigidbody2D.get()) {
        body->SetRotation(0);
        body->SetPosition(e.position().xy());
        // Speed and spin from before the move are dropped, or the boss would arrive still falling
        // or tumbling.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    Offest = p->position() - e.position();
}

void BossMovement::BossBoostSpeed(int power) {
    RigidBody* body = rigidbody2D.get();
    if (!body || body->velocity().x > kUntouchedAbove) return;
    const VehicleController* v = Vehicle();
    // The band, the lunge and the speed mode bonus add up: a band of 43 during a lunge from behind
    // gives 73, and 83 while the tank is in its speed mode.
    const float p = static_cast<float>(power) + (v && v->isEnterInstantMode ? kSpeedModeBonus : 0);
    // The vertical speed is left to physics: held at 0 every frame, a boss lifted by a bump or a
    // ramp would go on floating at that height and the tank would drive under it, and one at the
    // foot of a ramp could not climb it.
    body->SetVelocity({powerOffset + p, body->velocity().y});
}

Sequence BossMovement::BossCharge() {
    isCharge = true;
    co_await Wait(kChargeTime);
    isCharge = false;
    timer = 0;
    powerOffset = 0;
}

void BossMovement::TeleportToPlayer() {
    Entity* p = Player.get();
    if (!p) return;
    // Straight above the tank, at the boss's own depth. With the boss at 10 and the tank at 130
    // the gap is 120, so the boss goes to 150; the gap is then -20 and the next frame does not
    // teleport it again.
    const Vec3 at{p->position().x, p->position().y + kTeleportAbove, entity().position().z};
    entity().SetPosition(at);
    if (RigidBody* body = rigidbody2D.get()) body->SetPosition(at.xy());
    Offest = p->position() - at;
}

void BossMovement::OnTriggerEnter(Collider& other) {
    if (!other.entity().CompareTag("Ground")) return;
    // Counts the ground colliders touched at once. Where two pieces of street meet the count goes
    // 1, 2, 1, so passing the seam is not taken for a jump; only the last one left is.
    if (groundTouches_++ == 0) {
        isOnGround = true;
        Log::Info("Boss On Ground");
    }
}

void BossMovement::OnTriggerExit(Collider& other) {
    // An exit with no counted enter is ignored, which keeps the count from going below zero.
    if (!other.entity().CompareTag("Ground") || groundTouches_ == 0) return;
    if (--groundTouches_ > 0) return;
    Log::Info("Boss in Air");
    isOnGround = false;
    StartSequence(BossJump());
}

Sequence BossMovement::BossJump() {
    isBossJump = true;
    if (RigidBody* body = rigidbody2D.get()) {
        body->AddForce({20000 * world().time().deltaTime, 0});
        // Physics may not turn the body during the two seconds in the air; meanwhile Update levels
        // the entity through isBossJump.
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    }
    co_await Wait(2.0f);
    if (RigidBody* body = rigidbody2D.get()) body->SetConstraints(RigidbodyConstraints::None);
    isBossJump = false;
}

void BossMovement::findPlayer() { StartSequence(FindPlayerSeq()); }

// Waits a second, then takes the tank the level holds; without a manager the earlier Player stays.
Sequence BossMovement::FindPlayerSeq() {
    co_await Wait(1.0f);
    if (GameManager* gm = GameManager::current) Player = gm->Player;
}

void BossMovement::BossFacingLeft() { StartSequence(FacingLeftSeq()); }

Sequence BossMovement::FacingLeftSeq() {
    isFacingLeft = true;
    Entity& e = entity();
    // A single step back, not a steady drive: at speed 15 and dt 0.02 it is 0.3 units. The flag
    // then stays up for three seconds.
    e.SetPosition(e.position() - Vec3{static_cast<float>(BossMovementSpeed) * world().time().deltaTime, 0, 0});
    if (RigidBody* body = rigidbody2D.get()) {
        body->SetVelocity({0, 0});
        body->SetAngularDrag(0);
        body->SetAngularVelocity(0);
    }
    co_await Wait(3.0f);
    isFacingLeft = false;
}

const char* BossMovement::state() const {
    // The flags can overlap, so the order decides: a lunge in mid-air reports as charging.
    if (isCharge) return "charging";
    if (isBossJump) return "jumping";
    if (isFacingLeft) return "backing";
    return "cruising";
}

// ---- BossCanon ------------------------------------------------------------------------------

void BossCanon::Describe(Describer<BossCanon>& d) {
    d.Field("fireTemplate", &BossCanon::fireTemplate);
    d.Field("firePoint", &BossCanon::firePoint);
    d.Field("fireEffect", &BossCanon::fireEffect);
    d.Field("TimeForEachShoot", &BossCanon::TimeForEachShoot);
    d.Field("Parent", &BossCanon::Parent);
    d.Field("isAlwaysRight", &BossCanon::isAlwaysRight);
    d.Field("WindUp", &BossCanon::WindUp);
    d.Field("WindUpTime", &BossCanon::WindUpTime);
    d.Field("poolSize", &BossCanon::poolSize);
    d.Method("Shoot", &BossCanon::Shoot);
}

void BossCanon::Start() {
    if (Entity* p = Parent.get()) rb = p->GetComponent<RigidBody>();
    pool_.Fill(world(), fireTemplate, poolSize, firePoint.get());
    timer = 0;
    if (Entity* w = WindUp.get()) w->SetActive(false);
}

void BossCanon::OnDisable() {
    // Update does not run on a disabled cannon, so a warning already showing would stay on screen.
    if (Entity* w = WindUp.get()) w->SetActive(false);
}

void BossCanon::Update() {
    timer += world().time().deltaTime;
    if (Entity* w = WindUp.get()) {
        // With 2 s between shots and a 0.5 s wind-up, the warning shows from 1.5 s until the shot.
        const bool on = timer >= TimeForEachShoot - WindUpTime;
        if (w->activeSelf() != on) w->SetActive(on);
    }
    if (timer < TimeForEachShoot) return;
    timer = 0;
    if (Entity* w = WindUp.get()) w->SetActive(false);
    Shoot();
}

void BossCanon::Shoot() {
    if (ParticleEffect* fx = fireEffect.get()) fx->Play();
    Entity* at = firePoint.get();
    // May be null when every copy is in flight; the muzzle effect has played by then, and last_
    // becomes null too.
    Entity* shell = pool_.Fire((at ? at : &entity())->position(), (at ? at : &entity())->rotation());
    last_ = shell;
    if (!shell) return;
    projectileMotion* m = shell->GetComponent<projectileMotion>();
    Entity* parent = Parent.get();
    if (!m || !parent) return;  // as the template made it
    const float vx = rb ? rb->velocity().x : 0.0f;
    if (isAlwaysRight) {
        // Along its own -x at a negative speed: forward, at twice the boss's own pace.
        m->speed = vx * -2.0f;
        m->reverse = false;
    } else if (parent->localScale().x > 0) {
        // Here the boss's speed is added to the shell's own, and the sign of Parent's x scale
        // decides reverse. A scale of exactly 0 changes neither.
        m->speed += vx;
        m->reverse = false;
    } else if (parent->localScale().x < 0) {
        m->speed += vx;
        m->reverse = true;
    }
}

// ---- BossStage2Behavior ---------------------------------------------------------------------

void BossStage2Behavior::Describe(Describer<BossStage2Behavior>& d) {
    d.Field("Boss", &BossStage2Behavior::Boss);
    d.Field("bossHealth", &BossStage2Behavior::bossHealth);
    d.Field("DistanceToChangeHeight", &BossStage2Behavior::DistanceToChangeHeight);
    d.Field("Path1", &BossStage2Behavior::Path1);
    d.Field("Path2", &BossStage2Behavior::Path2);
    d.Field("CoolDownChangePath", &BossStage2Behavior::CoolDownChangePath);
    d.Field("DiveEvery", &BossStage2Behavior::DiveEvery);
    d.Field("DiveWarning", &BossStage2Behavior::DiveWarning);
    d.Field("DiveTime", &BossStage2Behavior::DiveTime);
    d.Field("DiveAhead", &BossStage2Behavior::DiveAhead);
    d.Field("DiveHeight", &BossStage2Behavior::DiveHeight);
    d.Field("DiveSpeed", &BossStage2Behavior::DiveSpeed);
    d.Field("DiveRise", &BossStage2Behavior::DiveRise);
    d.Field("DiveSignal", &BossStage2Behavior::DiveSignal);
    d.Field("DiveHoldFire", &BossStage2Behavior::DiveHoldFire);
    d.Method("ChangeDirection", &BossStage2Behavior::ChangeDirection);
}

void BossStage2Behavior::Start() {
    if (Entity* p = Path1.get()) Path1_DG = p->GetComponent<TweenPreset>();
    if (Entity* p = Path2.get()) Path2_DG = p->GetComponent<TweenPreset>();
    if (Entity* b = Boss.get(); b && Path1) b->SetParent(Path1.get(), false);
    if (TweenPreset* t = Path1_DG.get()) t->DOPlay();
    SameDirectionWithPlayer = true;
    isCooldown = false;
    high_ = false;
    player_ = world().FindWithTag("Player");
    dive_ = Dive::None;
    diveTimer_ = 0;
    ShowSignal(false);
}

void BossStage2Behavior::Update() {
    BossHealth* h = bossHealth.get();
    if (h && h->BossCurrentHealth <= 0) return;
    Entity* p = player_.get();
    if (!p && GameManager::current) p = GameManager::current->Player.get();
    // While the level shows the boss's entrance the tank is parked off stage, high up: it rides
    // in on its low path, and has nothing to dive at.
    if (GameManager::current && GameManager::current->isInCutScene) return;
    // Runs before the choice of path, so a dive that begins in this frame already blocks the
    // change below.
    if (Entity* ship = Boss.get(); ship && p && DiveEvery > 0) UpdateDive(*ship, *p, world().time().deltaTime);
    if (isCooldown || dive_ != Dive::None) return;  // no change of path in the middle of a dive
    // Chosen afresh after each cooldown, even if the answer is the same. At a limit of 25, a tank
    // 30 over the street sends the ship to Path2.
    const bool high = p && HeightOverStreet(*p) >= static_cast<float>(DistanceToChangeHeight);
    Entity* chosen = high ? Path2.get() : Path1.get();
    Entity* other = high ? Path1.get() : Path2.get();
    if (chosen) {
        chosen->SetActive(true);
        if (TweenPreset* t = (high ? Path2_DG : Path1_DG).get()) t->DOPlay();
    }
    if (other) other->SetActive(false);
    if (Entity* b = Boss.get(); b && chosen) {
        b->SetParent(chosen, false);
        b->SetLocalPosition({0, 0, 0});
    }
    // Not touched during a dive, so the climb returns to the path the ship left.
    high_ = high;
    StartSequence(AvoidChangePath());
}

Sequence BossStage2Behavior::AvoidChangePath() {
    isCooldown = true;
    co_await Wait(CoolDownChangePath);
    isCooldown = false;
}

void BossStage2Behavior::ChangeDirection() {
    // The flag is read before it flips: it starts true, so the first call mirrors the ship and the
    // second turns it back.
    if (Entity* b = Boss.get()) b->SetLocalScale(SameDirectionWithPlayer ? Vec2{-1, 1} : Vec2{1, 1});
    SameDirectionWithPlayer = !SameDirectionWithPlayer;
}

const char* BossStage2Behavior::state() const {
    if (dive_ != Dive::None) return "diving";
    return high_ ? "path2" : "path1";
}

float BossStage2Behavior::HeightOverStreet(const Entity& player) const {
    // The level put the boss on the street: its own height is the street's. (The ground right
    // under a flying tank may be the floor of a pit or a ledge high up.)
    return player.position().y - entity().position().y;
}

void BossStage2Behavior::HoldFire(bool hold) {
    // Changes only guns not yet in the wanted state. A release switches on every listed gun that
    // is off, whatever had switched it off.
    for (const Ref<EnemyShoot>& g : DiveHoldFire)
        if (EnemyShoot* gun = g.get(); gun && gun->enabled() == hold) gun->SetEnabled(!hold);
}

void BossStage2Behavior::ShowSignal(bool on) {
    if (Entity* s = DiveSignal.get(); s && s->activeSelf() != on) s->SetActive(on);
}

bool BossStage2Behavior::Approach(Entity& ship, const Entity& player, float ahead, float y, float dt) {
    // Horizontally it keeps pace with the tank and closes in on its place in front of it.
    const Vec3 at = ship.position();
    const Vec3 p = player.position();
    const Vec2 to{ahead - (at.x - p.x), y - at.y};
    const float dist = std::sqrt(to.x * to.x + to.y * to.y);
    const float step = DiveSpeed * dt;
    // The last step lands exactly on the target instead of overshooting. At speed 14 and dt 0.02 a
    // step is 0.28, so a gap of (3, -4), length 5, gives a move of (0.168, -0.224). The 1e-4 test
    // avoids dividing by a distance near zero.
    const Vec2 move = dist <= step || dist < 1e-4f ? to : to * (step / dist);
    ship.SetPosition(Vec3{p.x + (at.x - p.x) + move.x, at.y + move.y, at.z});
    return dist <= step;
}

void BossStage2Behavior::UpdateDive(Entity& ship, Entity& player, float dt) {
    diveTimer_ += dt;
    switch (dive_) {
        case Dive::None:
            // Only at a tank on the street, whichever path it rides.
            if (diveTimer_ < DiveEvery || HeightOverStreet(player) >= static_cast<float>(DistanceToChangeHeight)) return;
            dive_ = Dive::Warning;
            diveTimer_ = 0;
            // The baseline for lift: the tank's origin may sit above the street even when it is
            // driving, and only a rise beyond this counts as a bump.
            rideHeight_ = HeightOverStreet(player);
            ShowSignal(true);
            return;
        case Dive::Warning:
            if (diveTimer_ < DiveWarning) return;
            dive_ = Dive::Down;
            diveTimer_ = 0;
            // Off its path, still under the boss (its death takes the ship with it).
            ship.SetParent(&entity(), true);
            HoldFire(true);
            return;
        case Dive::Down:
        case Dive::Low: {
            const float street = entity().position().y;
            // It rises after a tank lifted by a bump, by as much as it was lifted (DiveRise at
            // most), and comes down again with it.
            const float above = HeightOverStreet(player) - rideHeight_;
            // With DiveRise 2 and the tank 3 above its baseline, the ship rises 2 and the tank
            // counts as out of reach.
            const float lift = std::clamp(above, 0.0f, DiveRise);
            const bool there = Approach(ship, player, DiveAhead, street + DiveHeight + lift, dt);
            if (dive_ == Dive::Down) {
                if (there) {
                    dive_ = Dive::Low;
                    diveTimer_ = 0;
                    lowFor_ = 0;
                }
                return;
            }
            // It hovers DiveTime seconds with the tank in reach: a tank thrown high by a ramp
            // finds it still waiting when it comes down (but not for ever).
            lowFor_ += dt;
            // Undoes this frame's addition made at the top, so the hover time stands still while
            // the tank is out of reach. lowFor_ counts on regardless and ends the hover after 9 s
            // when DiveTime is 3.
            if (above > DiveRise) diveTimer_ -= dt;
            if (diveTimer_ >= DiveTime || lowFor_ >= 3 * DiveTime) {
                dive_ = Dive::Up;
                diveTimer_ = 0;
                ShowSignal(false);
                HoldFire(false);
            }
            return;
        }
        case Dive::Up: {
            Entity* path = (high_ ? Path2 : Path1).get();
            if (!path) path = &entity();
            const Vec3 to = path->position();
            // Approach wants a distance ahead of the tank, so the path's x is converted: a path at
            // 120 and a tank at 100 give 20.
            if (!Approach(ship, player, to.x - player.position().x, to.y, dt)) return;
            ship.SetParent(path, false);
            ship.SetLocalPosition({0, 0, 0});
            dive_ = Dive::None;
            // The wait for the next dive counts from the return to the path, not from the last
            // signal.
            diveTimer_ = 0;
            return;
        }
    }
}

// ---- BossStage4Behavior ---------------------------------------------------------------------

void BossStage4Behavior::Describe(Describer<BossStage4Behavior>& d) {
    d.Field("Delay", &BossStage4Behavior::Delay);
    d.Field("Rocket", &BossStage4Behavior::Rocket);
    d.Field("PlaceToSpawnRocketLeft", &BossStage4Behavior::PlaceToSpawnRocketLeft);
    d.Field("PlaceToSpawnRocketRight", &BossStage4Behavior::PlaceToSpawnRocketRight);
    d.Field("TimeForEachShoot", &BossStage4Behavior::TimeForEachShoot);
    d.Field("poolSize", &BossStage4Behavior::poolSize);
    d.Method("UseSkill_01", &BossStage4Behavior::UseSkill_01);
    d.Method("ActiveSkill_01", &BossStage4Behavior::ActiveSkill_01);
    d.Method("StopSkill_01", &BossStage4Behavior::StopSkill_01);
    d.Method("ShootRocket_Right", &BossStage4Behavior::ShootRocket_Right);
    d.Method("ShootRocket_Left", &BossStage4Behavior::ShootRocket_Left);
}

void BossStage4Behavior::Start() {
    animator = GetComponent<Animator>();
    // Both launch points draw on this one pool, so 10 copies cover five pairs in flight.
    pool_.Fill(world(), Rocket, poolSize, &entity());
    timer = 0;
    isUseSkill1 = false;
    // The method is named by a string, so the compiler will not catch a rename here.
    InvokeRepeating("UseSkill_01", 3.0f, 1.0f);
    StartSequence(DelayAwake());
}

Sequence BossStage4Behavior::DelayAwake() {
    isDelay = true;
    co_await Wait(Delay);
    isDelay = false;
}

void BossStage4Behavior::UseSkill_01() {
    // The trigger alone fires nothing: rockets need isUseSkill1, which ActiveSkill_01 sets and
    // StopSkill_01 clears.
    if (Animator* a = animator.get()) a->SetTrigger("isUseSkill1");
}

void BossStage4Behavior::ActiveSkill_01() { isUseSkill1 = true; }
void BossStage4Behavior::StopSkill_01() {
    isUseSkill1 = false;
    announced_ = false;
}

void BossStage4Behavior::Update() {
    if (isDelay || !isUseSkill1) return;
    // Said once per skill rather than on every tick of it.
    if (!announced_) {
        announced_ = true;
        Log::Info("UseSkill 1");
    }
    // Stopping the skill does not reset this timer. Stopped at 0.3 s of a 0.5 s interval, the next
    // skill fires its first pair after 0.2 s.
    timer += world().time().deltaTime;
    if (timer < TimeForEachShoot) return;
    timer = 0;
    ShootRocket_Right();
    ShootRocket_Left();
}

void BossStage4Behavior::ShootRocket_Right() {
    // Tested again here because the method is also registered by name and can be called without
    // going through Update.
    if (isDelay) return;
    if (Entity* at = PlaceToSpawnRocketRight.get()) pool_.Fire(at->position(), kLaunchRotation);
}

void BossStage4Behavior::ShootRocket_Left() {
    if (isDelay) return;
    if (Entity* at = PlaceToSpawnRocketLeft.get()) pool_.Fire(at->position(), kLaunchRotation);
}

}  // namespace ts
