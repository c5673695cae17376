#pragma once
// How the bosses move and attack. A boss entity combines these with its BossHealth:
//
//   BossMovement        a ground boss racing the tank: it keeps a speed by how far the tank is
//                       behind or ahead of it (speed bands; behind, faster than the tank),
//                       lunges for a second every TimeEachCharge seconds, jumps off ledges,
//                       drops in beside a tank that flew more than 100 above it, and comes back
//                       upright on the street ahead after kLostTime seconds more than
//                       kLostDistance behind the tank (stuck on a wreck, tipped over, thrown off
//                       the street): the level is passed by killing it, so it stays in the race;
//   BossCanon           a cannon firing a shell every TimeForEachShoot seconds, given the boss's
//                       own speed;
//   BossStage2Behavior  a flying boss riding one of two paths, the high one while the tank is up
//                       at DistanceToChangeHeight or more over the street; every DiveEvery
//                       seconds (0: never), with the tank on the street, it signals, then dives down to the street just ahead of the tank and
//                       hovers there within reach of its ground weapons for DiveTime seconds,
//                       then climbs back onto its path;
//   BossStage4Behavior  fires two rockets at a time while its animator plays its skill.
//
// Every timer counts scaled time: a paused game or a panel at time scale 0 stops the boss.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "enemies/EnemyAttacks.h"
#include "enemies/EnemyMovement.h"

namespace ts {

class Animator;
class BossHealth;
class ParticleEffect;
class RigidBody;
class TweenPreset;
class VehicleController;

class BossMovement : public Component {
    TS_COMPONENT(BossMovement)
public:
    static constexpr float kChargeBoost = 30;
    static constexpr float kChargeTime = 1;
    static constexpr float kSpeedModeBonus = 10;
    static constexpr float kUntouchedAbove = 1080;  // a boss faster than this is left alone
    static constexpr float kTeleportHeight = 100;
    static constexpr float kTeleportAbove = 20;
    static constexpr float kCatchUp = 15;        // behind, this much faster than the tank
    static constexpr float kLostDistance = 40;
    static constexpr float kLostTime = 4;

    Ref<RigidBody> rigidbody2D;
    Ref<Entity> Player;
    int BossMovementSpeed = 15;
    bool isBossJump = false;
    bool isOnGround = false;
    bool isFacingLeft = false;
    Vec3 Offest{0, 0, 0};
    float timer = 0;
    float TimeEachCharge = 5;
    bool isCharge = false;
    float powerOffset = 0;

    void BossBoostSpeed(int power);
    void TeleportToPlayer();
    // Puts the boss back upright on the street ahead of the tank, as after its entrance.
    void ComeBackAhead();
    int timesLost() const { return timesLost_; }
    // Sequences started by authored events.
    void findPlayer();
    void BossFacingLeft();
    // What the boss is doing, for the run report: "charging", "jumping", "backing" or "cruising".
    const char* state() const;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(Describer<BossMovement>& d);

private:
    Sequence BossCharge();
    Sequence BossJump();
    Sequence FindPlayerSeq();
    Sequence FacingLeftSeq();
    void KeepInTheRace(float behind, float dt);
    const VehicleController* Vehicle() const;
    int groundTouches_ = 0;
    ScreenWatch screen_;
    float behindFor_ = 0;
    int timesLost_ = 0;
};

class BossCanon : public Component {
    TS_COMPONENT(BossCanon)
public:
    TemplateRef fireTemplate;
    Ref<Entity> firePoint;
    Ref<ParticleEffect> fireEffect;
    float TimeForEachShoot = 2;
    float timer = 0;
    Ref<Entity> Parent;
    Ref<RigidBody> rb;
    bool isAlwaysRight = false;
    Ref<Entity> WindUp;      // shown for the last WindUpTime seconds before each shot
    float WindUpTime = 0.5f;
    int poolSize = 4;

    // Fires one shell.
    void Shoot();
    // The shell fired last (nullptr when every copy was in flight).
    Entity* lastShot() const { return last_.get(); }

    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(Describer<BossCanon>& d);

private:
    ShotPool pool_;
    Ref<Entity> last_;
};

class BossStage2Behavior : public Component {
    TS_COMPONENT(BossStage2Behavior)
public:
    // The dive: the signal, the way down, the hover within reach, the climb back.
    enum class Dive { None, Warning, Down, Low, Up };

    Ref<Entity> Boss;
    Ref<BossHealth> bossHealth;
    int DistanceToChangeHeight = 25;
    Ref<Entity> Path1;
    Ref<Entity> Path2;
    Ref<TweenPreset> Path1_DG;
    Ref<TweenPreset> Path2_DG;
    bool isCooldown = false;
    float CoolDownChangePath = 5;
    bool SameDirectionWithPlayer = false;
    float DiveEvery = 0;      // seconds on the paths between dives (0: it never dives)
    float DiveWarning = 1.2f; // the signal shows this long before it goes down
    float DiveTime = 3;       // seconds hovering low with the tank in reach (three times that at most)
    float DiveAhead = 5;      // where it hovers: this far ahead of the tank
    float DiveHeight = 1.5f;  // and this high over the street (the height the level put the boss at)
    float DiveSpeed = 14;     // units a second down and back up
    float DiveRise = 0;       // at most this much higher while hovering, after a tank lifted by a bump;
                              // a tank thrown higher is out of reach
    Ref<Entity> DiveSignal;   // shown from the warning until it climbs away
    // Guns that hold their fire on the way down and while it hovers: at that range a shot would
    // hit before its glow could be seen.
    std::vector<Ref<EnemyShoot>> DiveHoldFire;

    void ChangeDirection();
    // "path1" or "path2": the path the boss rides now; "diving" from the dive's signal until it
    // is back on its path.
    const char* state() const;
    Dive dive() const { return dive_; }

    void Start() override;
    void Update() override;

    static void Describe(Describer<BossStage2Behavior>& d);

private:
    Sequence AvoidChangePath();
    void UpdateDive(Entity& ship, Entity& player, float dt);
    // Moves the ship towards (tank x + ahead, y) at DiveSpeed, keeping pace with the tank; true
    // once it is there.
    bool Approach(Entity& ship, const Entity& player, float ahead, float y, float dt);
    void ShowSignal(bool on);
    void HoldFire(bool hold);
    float HeightOverStreet(const Entity& player) const;
    Ref<Entity> player_;
    bool high_ = false;
    Dive dive_ = Dive::None;
    float diveTimer_ = 0;
    float rideHeight_ = 0;  // the tank's height over the street as the dive began
    float lowFor_ = 0;      // seconds hovering, the tank in reach or not
};

class BossStage4Behavior : public Component {
    TS_COMPONENT(BossStage4Behavior)
public:
    static constexpr float kLaunchRotation = 90;  // a quarter turn: the rocket's launch axis to -x

    float Delay = 0;
    bool isDelay = false;
    TemplateRef Rocket;
    Ref<Entity> PlaceToSpawnRocketLeft;
    Ref<Entity> PlaceToSpawnRocketRight;
    Ref<Animator> animator;
    bool isUseSkill1 = false;
    float timer = 0;
    float TimeForEachShoot = 0.5f;
    int poolSize = 10;

    void UseSkill_01();
    void ActiveSkill_01();
    void StopSkill_01();
    void ShootRocket_Right();
    void ShootRocket_Left();
    const char* state() const { return isDelay ? "waking" : isUseSkill1 ? "skill" : "idle"; }

    void Start() override;
    void Update() override;

    static void Describe(Describer<BossStage4Behavior>& d);

private:
    Sequence DelayAwake();
    ShotPool pool_;
    bool announced_ = false;
};

}  // namespace ts
