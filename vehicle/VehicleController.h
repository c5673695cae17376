#pragma once
// The player vehicle: one on each body variant (small, medium, large) of the "PlayerVehicle"
// template, on the entity tagged "Player". It drives itself to the right at an imposed speed,
// tests the ground under its wheels and its body, keeps the nose down while driving, caps speed
// and height, jumps, flips backwards while the flip control is held, turns completed flips into
// speed mode, and owns the vehicle's health and fuel (as statics, so HUD, gas station and
// pickups reach them without holding the vehicle).
//
// Frame tick (Update): ground tests, hit slow-down, imposed speed, fuel, flip counting, speed
// mode, camera pull-back flag, damage bar, height cap, healing. Physics step (FixedUpdate): the
// flip torque, the stabilising torque and the falling correction.
//
// HUD references (`healthText`, `vehicleHealthHUD`, `vehicleHUDDamageFX`, `SliderFX`) live in
// the level scene, which a template cannot point into: when left empty they are looked up when
// the vehicle is created, by entity name in the scene: "HealthText" (Text), "VehicleHealthHUD"
// (Slider, and its TweenPreset for SliderFX), "VehicleHUDDamageFX" (Slider).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ids.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/physics/LayerMask.h"

namespace ts {

class RigidBody;
class Collider;
class ParticleEffect;
class Animator;
class TweenPreset;
class SkinSwitcher;
class Slider;
class Text;

class VehicleController : public Component {
    TS_COMPONENT(VehicleController)
public:
    VehicleController();

    // ---- process-wide state ----
    // Which engine levels are fitted (set by the build loader).
    static bool Level1EngineOn;
    static bool Level2EngineOn;
    static bool Level3EngineOn;
    static bool Level4EngineOn;
    // Capacity of the tank of the loaded build, and the fuel left, in fuel units.
    static float fuelTank;
    static float currentFuelValue;
    // Hit points. The setter reads "LoadedVehicleType" on every call and clamps to 0..90,
    // 0..120 or 0..150 for body type 1, 2 or 3; for any other body type a set is ignored.
    static int currentHealth();
    static void setCurrentHealth(int value);

    // ---- physics and motion ----
    Ref<RigidBody> rb;
    std::string CarType;           // "Light", "Medium" or "Heavy"
    float currentVelocity = 0;     // the horizontal speed imposed each frame tick
    float LimitVelocity = 40;
    float minVelocity = 0;         // speed while disabled
    int LimitHeight = 90;
    float projectionHeight = 3;    // length of the ground ray
    LayerMask GroundLayer;         // ground ray and falling ray
    LayerMask wheelFilter;         // wheel contact tests
    Ref<Entity> frontWheelPosition;
    Ref<Entity> backWheelPosition;
    bool backWheelHitGround = false;
    bool frontWheelHitGround = false;
    bool groundCheck = false;      // this frame's ground ray: grounded while set
    bool airborne = false;
    float TimeInAir = 0;
    bool isHitObstacle = false;    // hit slow-down
    float countingTime = 0;
    bool isDisableController = false;
    bool isZoomOut = false;        // camera pull-back request
    bool playEngineAudio = false;
    std::vector<Collider*> colliders;  // of the vehicle's own entity, collected on the first tick
    Ref<Entity> ShadowHolder;
    Ref<Entity> ShadowFull;
    Ref<Entity> ShadowFrontWheel;
    Ref<Entity> ShadowBackWheel;
    Ref<ParticleEffect> TouchGroundFX;
    Ref<ParticleEffect> SmokeTrail;
    Ref<ParticleEffect> ElectricTrail;
    Ref<Animator> CarAnimator;     // triggers "isLand", "isJump", "isHit", "isIdle"

    // ---- jump, flip and speed mode ----
    bool isJumping = false;
    float jumpForce = 85;
    bool rotateVehicle = false;    // the flip control is held
    float rotationValue = 700;     // flip torque
    bool Q1 = false, Q2 = false, Q3 = false;
    bool rotationCompleted = false;
    int revolutionsPerJump = 0;
    float instantModeDuration = 0; // speed mode is on while > 0
    float LimitInstanceModeTime = 5;
    float shieldDurationFactor = 0;
    bool isEnterInstantMode = false;
    bool isShield = false;         // ring-track shield
    Ref<Entity> shield;
    Ref<TweenPreset> shieldEffect; // taken from `shield` on the first tick
    Ref<Entity> ChargeEffect;
    Ref<Entity> InstantTrailEffect;
    Ref<Entity> Engine1TrailEffect;
    Ref<Entity> SpriteTrailEffect;
    Ref<SkinSwitcher> headRig;     // skins "head", "head 1", "head 2", "head 3"

    // ---- health, fuel and damage ----
    int startHealth = 0;
    // Fuel burnt per second on the ground and in the air (the level designer tunes them with
    // the tank sizes, the fuel cans and the gas-station prices).
    float fuelBurnGround = 0.5f;
    float fuelBurnAir = 0.2f;
    bool dontDamage = false;
    bool playerDead = false;
    // How far below the last ground its wheels touched the tank may drop before it counts as
    // fallen out of the world (the deepest drop the levels mean is a few tens of units).
    float fallOutDepth = 120;
    bool isSpawnDeathBody = false;
    float timeHealHp = 0.15f;
    float timer = 0;
    Ref<Text> healthText;
    Ref<Slider> vehicleHealthHUD;
    Ref<Slider> vehicleHUDDamageFX;
    Ref<TweenPreset> SliderFX;
    Ref<ParticleEffect> InvulnerableFX;
    Ref<ParticleEffect> HealthEffect;
    TemplateRef DeathBody;
    Ref<Entity> BodyHolder;
    Ref<Entity> ModuleHolder;
    Ref<Entity> EffectHolder;

    // ---- ring track ----
    bool isEnterRingTrack = false;
    Vec3 EnterRingTrackOffset{0, 0, 0};

    // ---- lifecycle ----
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
    void WriteReport(nlohmann::json& out) const override;

    // ---- motion and ground ----
    bool IsGrounded();
    bool checkFalling();
    void disableController(float time);

    // ---- jump, flip and speed mode ----
    void JumpByAnimator();
    void Flip();
    void StopFlip();
    void VehicleFlipDetector();
    void InstantModeMethod();
    void ActivateShield();
    void DeActivateShield();
    void JumpCooldown();
    void EngineType4_Active();
    void ChangeFunnyFace(float Time);
    void ChangeCuteFace(float Time);
    void ChangeHitFace(float Time);

    // ---- health, fuel and damage ----
    void FuelMeter();
    void FillFuel();
    void TakeDamage(int Damage);
    // The same, naming what dealt it (the level keeps the last hits for the game-over panel).
    // `pastShield`: a loss the speed mode's and the ring track's shields do not stop (a fight
    // that wears the tank down is no hit to fend off). `pastGrace`: a hit that counts even in the
    // moment of grace after another (a boss's slam: only a jump clears it, not a shell just before).
    void TakeDamageFrom(int Damage, Entity* source, bool pastShield = false, bool pastGrace = false);
    void PlayerDeath();
    void PlayerSlowDown();
    void CollisionForce(int ForceValue);
    void PlayerHitEnemyHead();
    void TemporaryObjectDisable(Collider* other);

    // ---- ring track ----
    // Taken in by a ring loop: still, kinematic, rotation frozen, shielded, spawning stopped.
    void EnterRingTrack();
    // Let go at the loop's end: dynamic again, spawning resumed, rotation freed 0.5 s later.
    void ExitRingTrack();

    // Run figures for the headless report and the autopilot.
    int flipsCompleted() const { return flipsCompleted_; }
    int jumpsMade() const { return jumpsMade_; }

    static void Describe(Describer<VehicleController>& d);

private:
    Sequence DisableControllerSeq(float time);
    Sequence JumpCooldownSeq();
    Sequence EngineType4Seq();
    void ShowFace(const char* skin, float time);
    void CountDownFace(float dt);
    Sequence GraceSeq();
    Sequence HideForSeconds(Ref<Entity> e, float seconds);
    Sequence ReleaseConstraintsSeq();
    void TemporaryObjectDisableEntity(Entity* e);
    void SetFace(const char* skin);
    void UpdateHealthLabel();
    void SetShadows(bool back, bool front);
    float FlipTorque() const;
    void FindSceneHud();

    static int currentHealth_;
    enum class Weight : uint8_t { None, Light, Heavy };  // Light also stands for "Medium"
    Weight weight_ = Weight::None;
    TagId tagGround_ = kUntagged, tagElectricPole_ = kUntagged, tagEnemy_ = kUntagged;
    TagId tagCoin_ = kUntagged, tagFuel_ = kUntagged;
    bool boosting_ = false;        // the level 4 boost holds the imposed speed at boostVelocity_
    float boostVelocity_ = 0;
    bool jumpLocked_ = false;      // the 0.2 s after a jump: collisions do not end the jump
    int lastHealthShown_ = -1;
    int flipsCompleted_ = 0;
    int jumpsMade_ = 0;
    int damageTaken_ = 0;
    // A face other than "head" is shown for this much more scaled time (the last one asked for
    // wins: a coin grabbed during a hit face shows the coin face for its whole time).
    float faceLeft_ = 0;
    uint64_t faceFrame_ = 0;  // the tick it was asked for: counting starts on the next one
    bool hasTouchedGround_ = false;
    float lastGroundY_ = 0;   // height of the body when a wheel last touched the ground
};

}  // namespace ts
