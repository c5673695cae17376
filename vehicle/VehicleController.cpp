/*
 * Drives the player's vehicle through a 2D physics level, from wheel contact to death. Update
 * reads the contacts, picks a forward speed and writes it to the body, burns fuel, then runs flip
 * counting and speed mode; FixedUpdate adds the torques. A held flip marks quarter turns, a
 * finished turn starts timed speed mode, and speed mode raises the speed and blocks damage. Short
 * states such as the control lock, jump lock, level 4 boost and damage grace are sequences that
 * set a flag, wait and clear it. Health, fuel and engine flags are static, so they are shared by
 * the class, not held per vehicle.
 */
#include "vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "data/Body.h"
#include "data/SaveKeys.h"
#include "frontend/SoundManager.h"
#include "level/GameManager.h"
#include "level/RunTally.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/anim/SkinSwitcher.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "world/LevelSpawner.h"
#include "world/ObjectPoolManager.h"

namespace ts {

bool VehicleController::Level1EngineOn = false;
bool VehicleController::Level2EngineOn = false;
bool VehicleController::Level3EngineOn = false;
bool VehicleController::Level4EngineOn = false;
// Neither OnCreate nor Start fills these, so a new vehicle begins with whatever the statics hold
// at that moment.
float VehicleController::fuelTank = 0;
float VehicleController::currentFuelValue = 0;
int VehicleController::currentHealth_ = 0;

namespace {
constexpr float kWheelProbeRadius = 1.0f;
constexpr float kFallingRayLength = 5.0f;
// Seconds off the ground from which a landing also shakes the camera and plays the landing
// animation.
constexpr float kHardLandingTime = 0.4f;
// Applied for a single physics step, so the speed gained is force times step over mass: a body of
// mass 100 and a step of 0.02 s would give 150000 * 0.02 / 100 = 30.
constexpr float kLevel4BoostForce = 150000.0f;
constexpr float kDamageGraceTime = 0.7f;
constexpr float kJumpLockTime = 0.2f;
constexpr float kWheelieAngle = 30.0f;   // highest nose-up angle a held flip reaches on the wheels
constexpr float kFlipOverAngle = 150.0f; // past this the tank is over on its back: finish the turn
constexpr float kPickupHiddenTime = 5.0f;
// Negative torque turns the nose down, against the positive flip torque that lifts it.
constexpr float kStabiliseHeavy = -700.0f;
constexpr float kStabiliseLight = -400.0f;

// The result can be null, so callers test it before use.
GameManager* Level() { return GameManager::current; }
SoundManager* Sound() {
    GameManager* gm = GameManager::current;
    return gm ? gm->soundManager.get() : nullptr;
}
// Called every frame for trails and shadows, so it touches the entity only when the state really
// changes. An empty reference is ignored.
void Show(const Ref<Entity>& e, bool on) {
    if (Entity* x = e.get())
        if (x->activeSelf() != on) x->SetActive(on);
}
void Play(const Ref<ParticleEffect>& p) {
    if (ParticleEffect* x = p.get()) x->Play();
}
void Trigger(const Ref<Animator>& a, const char* name) {
    if (Animator* x = a.get()) x->SetTrigger(name);
}
// Light and Medium share the light stabilising torque. Any other string than these three means no
// stabilising and no level 4 push.
bool IsWeightClass(const std::string& c) { return c == "Light" || c == "Medium" || c == "Heavy"; }
}  // namespace

int VehicleController::currentHealth() { return currentHealth_; }

// Clamps to the maximum of the vehicle type stored in the preferences, not to startHealth. With a
// cap of 10, setting 12 stores 10 and setting -3 stores 0.
void VehicleController::setCurrentHealth(int value) {
    int cap = MaxHP(Prefs::Get().GetInt(NameOf(PlayerData::LoadedVehicleType), 0));
    if (cap <= 0) return;  // no body loaded: a set is ignored
    currentHealth_ = std::clamp(value, 0, cap);
}

VehicleController::VehicleController() = default;

// ---- lifecycle ------------------------------------------------------------------------------

void VehicleController::OnCreate() {
    // The weight class is read once: FixedUpdate needs it every physics step.
    weight_ = CarType == "Heavy" ? Weight::Heavy : IsWeightClass(CarType) ? Weight::Light : Weight::None;
    // Tags are compared as interned ids. Several checks below also reject kUntagged, so an
    // untagged object cannot match a tag that has no id of its own.
    tagGround_ = TagNames::Intern("Ground");
    tagElectricPole_ = TagNames::Intern("ElectricPole");
    tagEnemy_ = TagNames::Intern("Enemy");
    tagCoin_ = TagNames::Intern("Coin");
    tagFuel_ = TagNames::Intern("Fuel");
    FindSceneHud();
}

// Fills only the references that are still empty, so ones assigned beforehand win and the second
// call from Start is harmless to them.
void VehicleController::FindSceneHud() {
    World& w = world();
    if (!vehicleHealthHUD)
        if (Entity* e = w.FindByName("VehicleHealthHUD", true)) vehicleHealthHUD = e->GetComponent<Slider>();
    // Has to follow the health bar lookup, because the tween is taken from the bar's own entity.
    if (!SliderFX && vehicleHealthHUD) SliderFX = vehicleHealthHUD->entity().GetComponent<TweenPreset>();
    if (!vehicleHUDDamageFX)
        if (Entity* e = w.FindByName("VehicleHUDDamageFX", true)) vehicleHUDDamageFX = e->GetComponent<Slider>();
    if (!healthText)
        if (Entity* e = w.FindByName("HealthText", true)) healthText = e->GetComponent<Text>();
}

void VehicleController::OnEnable() {
    isHitObstacle = false;
    // Deactivation stopped the jump lock and the boost half-way; nothing of them carries over.
    isJumping = false;
    jumpLocked_ = false;
    boosting_ = false;
    // Quarter turns gathered before the deactivation must not count towards the next flip.
    Q1 = Q2 = Q3 = false;
    rotateVehicle = false;
    // The boost freezes rotation and frees it after a wait. If that wait was cut off, the body
    // would stay frozen without this.
    if (RigidBody* body = rb.get()) body->SetConstraints(RigidbodyConstraints::None);
}

void VehicleController::Start() {
    RigidBody* body = rb.get();
    // Keeps the horizontal balance point but puts its height at the body's origin.
    if (body) body->SetCenterOfMass({body->centerOfMass().x, 0});
    // PlayerDeath switches these off. The list holds only colliders on the vehicle's own entity,
    // not those on child entities, and is rebuilt from scratch here.
    colliders.clear();
    for (auto& c : entity().components())
        if (auto* col = dynamic_cast<Collider*>(c.get())) colliders.push_back(col);
    // For the first second the vehicle rolls at minVelocity, without stabilising torque or flip
    // counting.
    disableController(1.0f);
    if (Entity* s = shield.get()) shieldEffect = s->GetComponent<TweenPreset>();
    FindSceneHud();  // a HUD made after the vehicle is there by now
    UpdateHealthLabel();
}

void VehicleController::Update() {
    // Runs ahead of the early returns so that a face still goes back to normal on the ring track
    // or after death.
    CountDownFace(world().time().deltaTime);
    if (isEnterRingTrack) return;
    // A dead vehicle stays where it died: its hidden body must not drive on once the
    // disabled roll of the death ends.
    if (playerDead) return;
    RigidBody* body = rb.get();
    if (!body) return;
    const float dt = world().time().deltaTime;

    // Wheel contact tests.
    if (Entity* w = backWheelPosition.get())
        backWheelHitGround = Physics::OverlapCircle(w->position().xy(), kWheelProbeRadius, wheelFilter) != nullptr;
    else
        backWheelHitGround = false;
    if (Entity* w = frontWheelPosition.get())
        frontWheelHitGround = Physics::OverlapCircle(w->position().xy(), kWheelProbeRadius, wheelFilter) != nullptr;
    else
        frontWheelHitGround = false;
    // Uses the contacts just measured, so at most one of the three shadows shows, and none with
    // both wheels in the air.
    SetShadows(backWheelHitGround, frontWheelHitGround);

    // More than a query: it stops the spin, updates the air time, resets gravity and plays landing
    // effects. Call it once per frame, after the body has been checked.
    groundCheck = IsGrounded();

    // Out of the world: a tank that has dropped far below the last ground its wheels touched has
    // gone through or past the street where no pit's kill zone waits for it. Without this its run
    // would fall for ever, the distance still counting.
    const float y = body->position().y;
    // The height kept is that of the body, not of the ground, so the drop below compares like with
    // like.
    if (backWheelHitGround || frontWheelHitGround) {
        hasTouchedGround_ = true;
        lastGroundY_ = y;
    }
    // Needs one earlier wheel contact, so a vehicle placed high up is not killed on its first
    // fall. With a last height of 12 and a depth of 30, death comes below -18.
    if (hasTouchedGround_ && y < lastGroundY_ - fallOutDepth) {
        char msg[96];
        std::snprintf(msg, sizeof msg, "VehicleController: fell out of the world at x %.1f, %.1f below the last ground",
                      static_cast<double>(body->position().x), static_cast<double>(lastGroundY_ - y));
        Log::Info(msg);
        PlayerDeath();
        return;
    }

    // Hit slow-down.
    if (isHitObstacle) {
        // Starts from a constant 10, so the value depends on this frame's length and does not
        // build up: 1/60 s gives a factor of 0.5 and a speed of 7.5, and 1/30 s gives 5.
        if (body->velocity().x > -10) currentVelocity = mathf::Lerp(10, 5, 30 * dt);
        else currentVelocity = 5;
        body->SetAngularDrag(3);
        countingTime += dt;
        // The slow-down lasts half a second, counted in frame time, and the flag is cleared before
        // the speed is chosen below.
        if (countingTime > 0.5f) {
            isHitObstacle = false;
            countingTime = 0;
        }
    }

    // Imposed speed.
    Vec2 v = body->velocity();
    // Speed mode aims 15 above the normal limit. The level 1 engine jumps straight to that target,
    // the others approach it gradually. Once the body is over the normal limit, currentVelocity is
    // left as it is.
    if (instantModeDuration > 0 && !isHitObstacle) {
        const float target = LimitVelocity + 15;
        if (v.x <= LimitVelocity) {
            if (Level1EngineOn) currentVelocity = target;
            else currentVelocity = mathf::Lerp(currentVelocity, target, dt);
        }
    } else if (v.x > LimitVelocity) {
        // These steps are per frame and make the speed hover around the limit. With a limit of 20,
        // a speed of 20.2 drops to 19.2, then climbs by 0.2 a frame until it passes 20 again.
        currentVelocity -= 1;
    } else if (isHitObstacle) {
        // During a hit the body keeps the velocity physics gave it. Fuel, flip counting and the
        // speed mode countdown also wait, while the hit timer above goes on.
        return;
    } else {
        currentVelocity += 0.2f;
    }
    // The boost acts as a floor, so the limiting step above cannot wear it down while it lasts.
    if (boosting_ && !isHitObstacle) currentVelocity = std::max(currentVelocity, boostVelocity_);
    // Only the horizontal part is imposed; the vertical part stays with gravity, jumps and pushes.
    body->SetVelocity({currentVelocity, v.y});

    // Fuel.
    GameManager* gm = Level();
    bool panelShown = gm && gm->GasStationPanel && gm->GasStationPanel->activeInHierarchy();
    // No fuel is burnt while the vehicle is almost still or the gas station panel is open.
    if (body->velocity().Length() > 1 && !panelShown) FuelMeter();

    if (groundCheck) {
        // The flag makes the engine sound start on the first grounded frame and not again on each
        // later one.
        if (!playEngineAudio) {
            if (SoundManager* s = Sound()) s->PlayCarEngineSound();
            playEngineAudio = true;
        }
    } else {
        // Remembered until a landing, where IsGrounded uses it to play the touch-down effects
        // once.
        airborne = true;
    }

    // Overrides the speed written above with minVelocity. Everything below is skipped too, so
    // remaining speed mode time does not run down while control is locked.
    if (isDisableController) {
        body->SetVelocity({minVelocity, body->velocity().y});
        return;
    }

    if (rotateVehicle) {
        VehicleFlipDetector();
        Show(ChargeEffect, true);
    }

    // Comes after the flip detector, so a turn completed in this frame starts speed mode in the
    // same frame.
    InstantModeMethod();

    // True in the air while rising or near the top of the arc; it ends once the fall is faster
    // than 1.
    isZoomOut = body->velocity().y > -1 && !groundCheck;

    // The trailing damage bar follows the health bar.
    if (Slider* fx = vehicleHUDDamageFX.get())
        if (Slider* hp = vehicleHealthHUD.get()) {
            // Closes 5 % of the gap each frame: with health dropping from 10 to 6 the bar goes 10,
            // 9.8, 9.61 and so on.
            float to = mathf::Lerp(fx->GetValue(), hp->GetValue(), 0.05f);
            if (to != fx->GetValue()) fx->SetValue(to);
        }

    // Height cap.
    if (entity().position().y > static_cast<float>(LimitHeight)) {
        Vec2 vv = body->velocity();
        // Taken off on every frame above the cap, which quickly turns a climb into a fall without
        // touching forward speed.
        body->SetVelocity({vv.x, vv.y - 20});
    }

    // Healing in speed mode with the level 3 engine.
    if (Level3EngineOn && currentHealth() <= startHealth && isEnterInstantMode) {
        // Time adds up only in speed mode and is cleared only by a heal, so a part interval
        // carries over to the next speed mode. Each full interval gives one point, within the cap
        // of setCurrentHealth.
        timer += dt;
        if (timer >= timeHealHp) {
            timer = 0;
            setCurrentHealth(currentHealth() + 1);
            if (Slider* hp = vehicleHealthHUD.get()) hp->SetValue(static_cast<float>(currentHealth()));
            UpdateHealthLabel();
            Play(HealthEffect);
        }
    }
}

// The order of the tests matters: a held flip gets its torque even while control is locked, and a
// flipping vehicle gets no stabilising torque working against it.
void VehicleController::FixedUpdate() {
    if (isEnterRingTrack || playerDead) return;
    RigidBody* body = rb.get();
    if (!body) return;
    if (rotateVehicle) body->AddTorque(FlipTorque());
    if (isDisableController) return;
    if (rotateVehicle) return;
    if (weight_ == Weight::Heavy) body->AddTorque(kStabiliseHeavy);
    else if (weight_ == Weight::Light) body->AddTorque(kStabiliseLight);
    else return;

    // Falling correction: the tail is about to strike the ground, turn back towards level by
    // normalised interpolation of the rotation.
    if (!groundCheck && checkFalling()) {
        // Interpolates direction vectors instead of angles. At 90 degrees with a step of 0.02 s
        // the factor is 0.04, giving (0.04, 0.96), which is about 87.6 degrees.
        float t = mathf::Clamp01(2 * world().time().deltaTime);
        float a = body->rotation() * kDeg2Rad;
        Vec2 q = Vec2::Lerp({std::cos(a), std::sin(a)}, {1, 0}, t).Normalized();
        // Half-way between opposite directions the blend is a zero vector, which has no angle, so
        // the rotation is then left alone.
        if (q.LengthSquared() > 0) {
            float to = std::atan2(q.y, q.x) * kRad2Deg;
            float from = body->rotation();
            // Adds the short way round, because the body's rotation can run past a full turn. From
            // 370 the target is about 9.6, the wrapped difference -0.4, and the result 369.6
            // instead of a jump back by a whole turn.
            body->SetRotation(from + mathf::WrapAngle(to - from));
        }
    }
}

void VehicleController::OnCollisionEnter(const Collision& c) {
    // A collision ends a jump, but not its 0.2 s lock: on flat ground the wheels touch again
    // every few physics steps, and a second tap right after a jump must not jump again.
    if (!jumpLocked_) isJumping = false;
    airborne = false;
    // Further contacts with enemies during a running slow-down neither restart it nor renew the
    // hit face.
    if (c.other && c.other->CompareTag(tagEnemy_) && tagEnemy_ != kUntagged && !isHitObstacle) {
        isHitObstacle = true;
        ChangeHitFace(0.3f);
    }
}

void VehicleController::OnTriggerEnter(Collider& other) {
    Entity& zone = other.entity();
    // Each of the vehicle's shapes reports the zone; once a pickup has hidden it, the reports
    // still buffered from the same step are stale.
    if (zone.tagId() == kUntagged || !zone.activeInHierarchy()) return;
    if (zone.CompareTag(tagCoin_)) {
        ChangeCuteFace(0.5f);
    } else if (zone.CompareTag(tagFuel_)) {
        // Hiding the zone is what lets the active check above reject the reports of the vehicle's
        // other shapes, so one pickup fills and counts once. It comes back after the wait.
        StartSequence(HideForSeconds(Ref<Entity>(&zone), kPickupHiddenTime));
        FillFuel();
        ++RunTally::Get().fuelPickups;
    }
}

// An inactive vehicle writes nothing, which leaves the key to the active one. Numbers are rounded
// to two decimals, so 12.3456 becomes 12.35.
void VehicleController::WriteReport(nlohmann::json& out) const {
    if (!entity().activeInHierarchy()) return;
    Vec3 p = entity().position();
    out["vehicle"] = {{"body", entity().name()},
                      {"x", std::round(p.x * 100) / 100},
                      {"y", std::round(p.y * 100) / 100},
                      {"health", currentHealth_},
                      {"fuel", std::round(currentFuelValue * 100) / 100},
                      {"flips", flipsCompleted_},
                      {"jumps", jumpsMade_},
                      {"hitsTaken", damageTaken_},
                      {"dead", playerDead},
                      {"speedMode", isEnterInstantMode}};
}

// ---- motion and ground ----------------------------------------------------------------------

bool VehicleController::IsGrounded() {
    // Relies on the caller having checked the body, as Update does.
    RigidBody* body = rb.get();
    // Clears the spin every frame, so turning comes from torque applied since the last frame
    // instead of building up.
    body->SetAngularVelocity(0);
    Vec2 origin = entity().position().xy();
    // The ray follows the vehicle's own down direction, not the world's. Lying on its back, it
    // points at the sky and does not find the ground underneath.
    RaycastHit hit = Physics::Raycast(origin, -entity().up(), projectionHeight, GroundLayer);
    if (hit) {
        // The tag of the hit shape's own entity; a shape on an untagged child of a tagged body
        // reads the body's tag.
        Entity* e = &hit.collider->entity();
        if (e->tagId() == kUntagged) e = hit.entity();
        TagId tag = e ? e->tagId() : kUntagged;
        if (tag != kUntagged && tag == tagGround_) {
            Show(ShadowHolder, true);
            // TimeInAir still holds the length of the flight here, as it is reset only at the end
            // of this branch.
            if (TimeInAir >= kHardLandingTime) {
                Play(TouchGroundFX);
                if (GameManager* gm = Level()) gm->PlayCameraShake();
                Trigger(CarAnimator, "isLand");
            }
            // Touching ground ends a rotation freeze left by the level 4 boost or the ring track
            // exit, even before their own waits are over.
            body->SetConstraints(RigidbodyConstraints::None);
            if (ParticleEffect* s = SmokeTrail.get())
                if (!s->isPlaying()) s->Play();
            if (airborne) {
                airborne = false;
                if (SoundManager* s = Sound()) s->PlayTouchGroundSFX();
                Play(TouchGroundFX);
            }
        } else if (tag != kUntagged && tag == tagElectricPole_) {
            Show(ShadowHolder, false);
            if (airborne) {
                airborne = false;
                Play(TouchGroundFX);
            }
            if (ParticleEffect* s = ElectricTrail.get())
                if (!s->isPlaying()) s->Play();
        } else if (tag != kUntagged && tag == tagEnemy_) {
            if (airborne) {
                airborne = false;
                Play(TouchGroundFX);
            }
        }
        // Reached for a hit with any tag, so an object that is none of the three above still
        // counts as ground.
        TimeInAir = 0;
        body->SetGravityScale(1);
        return true;
    }
    TimeInAir += world().time().deltaTime;
    if (ParticleEffect* s = SmokeTrail.get()) s->Stop();
    if (ParticleEffect* s = ElectricTrail.get()) s->Stop();
    return false;
}

// Casts backwards along the vehicle, so a hit means the tail points at nearby ground.
bool VehicleController::checkFalling() {
    Vec2 origin = entity().position().xy();
    return static_cast<bool>(Physics::Raycast(origin, -entity().right(), kFallingRayLength, GroundLayer));
}

void VehicleController::disableController(float time) { StartSequence(DisableControllerSeq(time)); }

Sequence VehicleController::DisableControllerSeq(float time) {
    isDisableController = true;
    co_await Wait(time);
    isDisableController = false;
}

void VehicleController::SetShadows(bool back, bool front) {
    Show(ShadowFull, back && front);
    Show(ShadowFrontWheel, !back && front);
    Show(ShadowBackWheel, back && !front);
}

// ---- jump, flip and speed mode --------------------------------------------------------------

void VehicleController::JumpByAnimator() {
    // The face changes even when the jump is refused below.
    ChangeFunnyFace(0.5f);
    if (playerDead) return;
    // One touching wheel is enough. The contacts are those of the last Update, which is why the
    // jump lock is needed right after take-off.
    if (isJumping || (!backWheelHitGround && !frontWheelHitGround)) return;
    RigidBody* body = rb.get();
    if (!body) return;
    Trigger(CarAnimator, "isJump");
    float force = jumpForce;
    if (Level2EngineOn) {
        // Five thirds of the normal force: 900 becomes 900 + 600 = 1500.
        force = jumpForce + 2 * jumpForce / 3;
        if (GameManager* gm = Level()) gm->PlayFastFlashVerticalEffect();
    }
    body->AddForce({0, force}, ForceMode::Force);
    ++jumpsMade_;
    isJumping = true;
    JumpCooldown();
    if (Level4EngineOn) EngineType4_Active();
}

void VehicleController::JumpCooldown() { StartSequence(JumpCooldownSeq()); }

// isJumping refuses a new jump, and jumpLocked_ stops a collision from clearing it early. After
// the wait both are off, and the wheel test in JumpByAnimator is what prevents a jump in mid-air.
Sequence VehicleController::JumpCooldownSeq() {
    isJumping = true;
    jumpLocked_ = true;
    co_await Wait(kJumpLockTime);
    jumpLocked_ = false;
    isJumping = false;
}

void VehicleController::EngineType4_Active() { StartSequence(EngineType4Seq()); }

// The first wait lets the jump rise before the push. Rotation is frozen for the push and freed
// with the after-images. The body is looked up again after each wait, as it may be gone by then.
Sequence VehicleController::EngineType4Seq() {
    co_await Wait(0.3f);
    Show(SpriteTrailEffect, true);
    if (RigidBody* body = rb.get()) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    if (GameManager* gm = Level()) gm->PlayFastFlashEffect();
    if (IsWeightClass(CarType))
        if (RigidBody* body = rb.get()) {
            body->AddForce({kLevel4BoostForce, 0}, ForceMode::Force);
            // The push lasts one physics step; the imposed speed of the next frame tick would
            // take it straight back. The speed it gives is held while the after-images show.
            const float m = body->mass();
            if (m > 0) {
                // Predicts the speed the push will give, from the higher of imposed and real
                // speed. At 20, with a gain of 30, Update holds 50 until the boost ends and then
                // sheds 1 per frame down to the limit.
                boostVelocity_ = std::max(currentVelocity, body->velocity().x) + kLevel4BoostForce * Time::kFixedDelta / m;
                boosting_ = true;
            }
        }
    co_await Wait(0.3f);
    boosting_ = false;
    if (RigidBody* body = rb.get()) body->SetConstraints(RigidbodyConstraints::None);
    Show(SpriteTrailEffect, false);
}

// Starts a hold that lasts until StopFlip. The first torque and quarter mark are given at once
// instead of waiting for the next tick.
void VehicleController::Flip() {
    if (playerDead) return;
    rotateVehicle = true;
    VehicleFlipDetector();
    if (RigidBody* body = rb.get()) body->AddTorque(FlipTorque());
}

float VehicleController::FlipTorque() const {
    // In the air (or once over on its back) a held flip turns at full torque. On its wheels it
    // only lifts the nose into a wheelie: a torque of twice the tank's weight about the back
    // wheel, so the nose comes up gently instead of throwing the tank into a hop, and none past
    // the wheelie angle, where the weight sets it back down. A whole turn needs air under it.
    if (!backWheelHitGround && !frontWheelHitGround) return rotationValue;
    const RigidBody* body = rb.get();
    const Entity* wheel = backWheelPosition.get();
    if (!body || !wheel) return rotationValue;
    const float a = mathf::WrapAngle(body->rotation());
    // The wrapped angle makes this work after several turns: a rotation of 520 reads as 160 and
    // gets full torque.
    if (a > kFlipOverAngle) return rotationValue;
    if (a >= kWheelieAngle) return 0;
    // Distance from the centre of mass to the back wheel along the vehicle's length, the lever on
    // which the weight acts.
    const float arm = std::fabs(Vec2::Dot(wheel->position().xy() - body->worldCenterOfMass(), entity().right()));
    // Mass 100, gravity 10 and an arm of 2 give 4000. A smaller rotationValue still wins below, so
    // the lift does not exceed the normal flip torque.
    const float lift = 2 * body->mass() * std::fabs(Physics::gravity.y) * arm;
    return std::min(rotationValue, lift);
}

// Drops the quarters gathered so far, so a turn has to be completed within one hold.
void VehicleController::StopFlip() {
    Trigger(CarAnimator, "isIdle");
    rotateVehicle = false;
    Show(ChargeEffect, false);
    Q1 = Q2 = Q3 = false;
}

void VehicleController::VehicleFlipDetector() {
    // Brings the angle into 0 to 360, so -30 reads as 330. Three marked quarters make a flip, in
    // whichever order they come; the last quarter is not required. Turning up from 10, the flip
    // counts just past 180. Exact multiples of 90 mark nothing.
    float a = std::fmod(entity().localRotation(), 360.0f);
    if (a < 0) a += 360.0f;
    if (a > 0 && a < 90) Q1 = true;
    if (a > 90 && a < 180) Q2 = true;
    if (a > 180 && a < 270) Q3 = true;
    if (Q1 && Q2 && Q3) {
        Q1 = Q2 = Q3 = false;
        // Only a signal: InstantModeMethod picks it up and turns it into speed mode time.
        rotationCompleted = true;
        ++flipsCompleted_;
        if (GameManager* gm = Level()) gm->totalFlips += 1;
        if (SoundManager* s = Sound()) s->PlayFlipCompletionSound();
        if (instantModeDuration <= LimitInstanceModeTime) revolutionsPerJump += 1;
    }
}

void VehicleController::InstantModeMethod() {
    Ref<Entity>& trail = Level1EngineOn ? Engine1TrailEffect : InstantTrailEffect;
    if (rotationCompleted) {
        rotationCompleted = false;
        // Sets the time afresh from the turns so far instead of adding to what is left. With a
        // factor of 1.5 and a limit of 5, one turn gives 1.5 s, two give 3 s and four are capped
        // at 5 s.
        instantModeDuration = std::min(LimitInstanceModeTime, shieldDurationFactor * static_cast<float>(revolutionsPerJump));
        if (GameManager* gm = Level()) gm->ResetTimeSpeedModeEffect();
        // The turn stops; the motion does not: stopping the body dead in mid-air cut the jump
        // short and dropped the vehicle like a stone.
        if (RigidBody* body = rb.get()) {
            body->SetAngularDrag(0);
            body->SetAngularVelocity(0);
        }
    }
    if (instantModeDuration > 0) {
        Show(trail, true);
        Show(shield, true);
        instantModeDuration -= world().time().deltaTime;
        isEnterInstantMode = true;
    } else {
        Show(trail, false);
        Show(shield, false);
        // The count survives while speed mode runs, so chained flips earn longer times, and it
        // starts again once the mode ends.
        revolutionsPerJump = 0;
        isEnterInstantMode = false;
    }
}

// isShield blocks damage on its own, apart from the visual. InstantModeMethod also switches that
// visual, but it does not run on the ring track, so the shield stays visible there.
void VehicleController::ActivateShield() {
    isShield = true;
    Show(shield, true);
}

void VehicleController::DeActivateShield() {
    isShield = false;
    Show(shield, false);
}

// Faces come with every coin, hit and landing, often many a second: a countdown, not a sequence each.
void VehicleController::ChangeFunnyFace(float Time) { ShowFace("head 3", Time); }
void VehicleController::ChangeCuteFace(float Time) { ShowFace("head 1", Time); }
void VehicleController::ChangeHitFace(float Time) { ShowFace("head 2", Time); }

// A new face replaces the current one and restarts the time. The frame number is kept so that
// CountDownFace does not charge the frame in which the face appeared.
void VehicleController::ShowFace(const char* skin, float time) {
    SetFace(skin);
    faceLeft_ = time;
    faceFrame_ = world().time().frameCount;
}

void VehicleController::CountDownFace(float dt) {
    if (faceLeft_ <= 0 || world().time().frameCount == faceFrame_) return;
    faceLeft_ -= dt;
    if (faceLeft_ <= 0) SetFace("head");
}

void VehicleController::SetFace(const char* skin) {
    if (SkinSwitcher* s = headRig.get()) s->SetSkin(skin);
}


// ---- health, fuel and damage ----------------------------------------------------------------

void VehicleController::FuelMeter() {
    // A level of 1 or less counts as empty and ends the game, so the value is not burnt down to
    // zero.
    if (currentFuelValue > 1) {
        currentFuelValue -= world().time().deltaTime * (groundCheck ? fuelBurnGround : fuelBurnAir);
    } else if (GameManager* gm = Level()) {
        gm->GameOver();
    }
}

void VehicleController::FillFuel() {
    const float inc = GameManager::fuelIncrementValue;
    // Adds one increment if it fits, otherwise fills up. With a tank of 100 and an increment of
    // 30, 50 becomes 80 and 80 becomes 100. A level of 0 also takes the full tank branch.
    if (currentFuelValue <= fuelTank - inc && currentFuelValue > 0) currentFuelValue += inc;
    else currentFuelValue = fuelTank;
}

void VehicleController::TakeDamage(int Damage) { TakeDamageFrom(Damage, nullptr); }

// Speed mode or the shield turns a hit into an effect only, unless pastShield is set. Within the
// grace time the camera still shakes but nothing else happens, unless pastGrace is set.
void VehicleController::TakeDamageFrom(int Damage, Entity* source, bool pastShield, bool pastGrace) {
    if ((isEnterInstantMode || isShield) && !pastShield) {
        Play(InvulnerableFX);
        return;
    }
    GameManager* gm = Level();
    if (gm) gm->PlayCameraShake();
    if (dontDamage && !pastGrace) return;
    StartSequence(GraceSeq());
    if (gm) gm->ShutDownCombo();
    Trigger(CarAnimator, "isHit");
    // Health before this hit; the branches below are chosen by it, not by what is left afterwards.
    const int h = currentHealth();
    if (gm && (h >= 2 || h <= 0)) gm->NoteHit(source);
    if (h >= 2) {
        ++damageTaken_;
        // Counts the health really lost: 5 damage at 3 health adds 3, and setCurrentHealth
        // likewise stops at 0.
        RunTally::Get().damageTaken += std::clamp(Damage, 0, h);
        setCurrentHealth(h - Damage);
        if (Slider* hp = vehicleHealthHUD.get()) hp->SetValue(static_cast<float>(currentHealth()));
        UpdateHealthLabel();
        if (TweenPreset* fx = SliderFX.get()) fx->DORestart();
        if (gm) gm->PlayerDamagedFading();
    } else if (h <= 0) {
        PlayerDeath();
    }
}

Sequence VehicleController::GraceSeq() {
    dontDamage = true;
    co_await Wait(kDamageGraceTime);
    dontDamage = false;
}

void VehicleController::PlayerDeath() {
    GameManager* gm = Level();
    // Once the gas station is reached the run is decided, and later death calls do nothing.
    if (gm && gm->gasStationReached) return;
    // Set first, as it stops Update, FixedUpdate, jumps and flips from acting on the body again.
    playerDead = true;
    if (RigidBody* body = rb.get()) {
        body->SetConstraints(RigidbodyConstraints::FreezeAll);
        body->SetKinematic(true);
    }
    PlayerSlowDown();
    disableController(1.0f);
    isEnterInstantMode = false;
    instantModeDuration = 0;
    rotationCompleted = false;
    rotateVehicle = false;
    Show(BodyHolder, false);
    Show(ModuleHolder, false);
    Show(EffectHolder, false);
    for (Collider* c : colliders) c->SetEnabled(false);
    if (Slider* hp = vehicleHealthHUD.get()) hp->entity().SetActive(false);
    // PlayerDeath can be called more than once; the flag keeps a second wreck from appearing.
    if (!isSpawnDeathBody) {
        isSpawnDeathBody = true;
        // From the scene's pool when it has one (made at load), else made now.
        const Vec3 at = entity().position() + Vec3{0, 5, 0};
        // Creates the wreck directly when there is no pool or the pool reports failure.
        ObjectPoolManager* pools = ObjectPoolManager::instance;
        if (!DeathBody.empty() && !(pools && pools->SpawnFromPool(DeathBody.name, at, 0)))
            world().Instantiate(DeathBody.name, at, 0);
    }
    if (gm) gm->GameOver();
}

// Stops all motion, levels the vehicle and ends speed mode and boost together, so that no later
// frame brings the old speed back.
void VehicleController::PlayerSlowDown() {
    if (RigidBody* body = rb.get()) {
        body->SetVelocity({0, 0});
        body->SetAngularDrag(0);
        body->SetAngularVelocity(0);
        body->SetRotation(0);
    }
    rotateVehicle = false;
    boosting_ = false;  // a stopped tank does not shoot off again
    isEnterInstantMode = false;
    instantModeDuration = 0;
    Show(shield, false);
    Show(InstantTrailEffect, false);
    // The level 1 engine shows its own speed trail; the disabled vehicle no longer runs the
    // speed-mode step that would hide it.
    Show(Engine1TrailEffect, false);
    // Set here without a timer. A lock started through disableController, as PlayerDeath does
    // next, clears it when its wait ends.
    isDisableController = true;
}

void VehicleController::CollisionForce(int ForceValue) {
    if (RigidBody* body = rb.get()) {
        // Stopping first makes the knock-back independent of the speed before it: an impulse of
        // 500 on mass 100 gives -5.
        body->SetVelocity({0, 0});
        body->SetAngularDrag(0);
        body->AddForce({-static_cast<float>(ForceValue), 0}, ForceMode::Impulse);
    }
}

// The bounce uses the plain jump force, without the level 2 bonus and without starting the jump
// lock.
void VehicleController::PlayerHitEnemyHead() {
    if (RigidBody* body = rb.get()) body->AddForce({0, jumpForce}, ForceMode::Force);
}

void VehicleController::TemporaryObjectDisable(Collider* other) {
    if (other) StartSequence(HideForSeconds(Ref<Entity>(&other->entity()), kPickupHiddenTime));
}

void VehicleController::TemporaryObjectDisableEntity(Entity* e) {
    if (e) StartSequence(HideForSeconds(Ref<Entity>(e), kPickupHiddenTime));
}

// Holds a reference and reads it again after the wait, since the entity may have been destroyed
// while hidden.
Sequence VehicleController::HideForSeconds(Ref<Entity> e, float seconds) {
    if (Entity* x = e.get()) x->SetActive(false);
    co_await Wait(seconds);
    if (Entity* x = e.get()) x->SetActive(true);
}

void VehicleController::UpdateHealthLabel() {
    const int h = currentHealth();
    if (h == lastHealthShown_) return;
    Text* t = healthText.get();
    if (!t) return;
    // Recorded only once a label exists, so a health value that could not be shown is tried again
    // on the next call.
    lastHealthShown_ = h;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d", h, startHealth);
    t->SetText(buf);
}

// ---- content --------------------------------------------------------------------------------

// ---- ring track ------------------------------------------------------------------------

void VehicleController::EnterRingTrack() {
    // Motion is cleared before the body turns kinematic, so no old speed is left to carry on
    // through the track.
    if (RigidBody* body = rb.get()) {
        body->SetVelocity({0, 0});
        body->SetAngularDrag(0);
        body->SetAngularVelocity(0);
        body->SetKinematic(true);
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    }
    // Makes Update and FixedUpdate return early, which leaves the vehicle's movement to the track.
    isEnterRingTrack = true;
    Play(SmokeTrail);
    if (GameManager* gm = Level())
        if (LevelSpawner* s = gm->levelSpawner.get()) s->isStopSpawnSegment = true;
    ActivateShield();
}

void VehicleController::ExitRingTrack() {
    isEnterRingTrack = false;
    if (RigidBody* body = rb.get()) body->SetKinematic(false);
    if (GameManager* gm = Level())
        if (LevelSpawner* s = gm->levelSpawner.get()) s->isStopSpawnSegment = false;
    // Physics takes over at once, but rotation stays frozen for another half second, or until
    // IsGrounded finds ground, so the vehicle does not tumble as it leaves.
    StartSequence(ReleaseConstraintsSeq());
    DeActivateShield();
}

Sequence VehicleController::ReleaseConstraintsSeq() {
    co_await Wait(0.5f);
    if (RigidBody* body = rb.get()) body->SetConstraints(RigidbodyConstraints::None);
}

// Binds members to the names by which they are described and called. The strings are the keys, so
// renaming a member must not change its string unless the users of that name change too.
void VehicleController::Describe(Describer<VehicleController>& d) {
    using V = VehicleController;
    // Physics and motion.
    d.Field("rb", &V::rb);
    d.Field("CarType", &V::CarType);
    d.Field("currentVelocity", &V::currentVelocity);
    d.Field("LimitVelocity", &V::LimitVelocity);
    d.Field("minVelocity", &V::minVelocity);
    d.Field("LimitHeight", &V::LimitHeight);
    d.Field("projectionHeight", &V::projectionHeight);
    d.Field("GroundLayer", &V::GroundLayer);
    d.Field("wheelFilter", &V::wheelFilter);
    d.Field("frontWheelPosition", &V::frontWheelPosition);
    d.Field("backWheelPosition", &V::backWheelPosition);
    d.Field("isDisableController", &V::isDisableController);
    d.Field("isZoomOut", &V::isZoomOut);
    d.Field("ShadowHolder", &V::ShadowHolder);
    d.Field("ShadowFull", &V::ShadowFull);
    d.Field("ShadowFrontWheel", &V::ShadowFrontWheel);
    d.Field("ShadowBackWheel", &V::ShadowBackWheel);
    d.Field("TouchGroundFX", &V::TouchGroundFX);
    d.Field("SmokeTrail", &V::SmokeTrail);
    d.Field("ElectricTrail", &V::ElectricTrail);
    d.Field("CarAnimator", &V::CarAnimator);
    // Jump, flip and speed mode.
    d.Field("jumpForce", &V::jumpForce);
    d.Field("rotationValue", &V::rotationValue);
    d.Field("instantModeDuration", &V::instantModeDuration);
    d.Field("LimitInstanceModeTime", &V::LimitInstanceModeTime);
    d.Field("shieldDurationFactor", &V::shieldDurationFactor);
    d.Field("shield", &V::shield);
    d.Field("shieldEffect", &V::shieldEffect);
    d.Field("ChargeEffect", &V::ChargeEffect);
    d.Field("InstantTrailEffect", &V::InstantTrailEffect);
    d.Field("Engine1TrailEffect", &V::Engine1TrailEffect);
    d.Field("SpriteTrailEffect", &V::SpriteTrailEffect);
    d.Field("headRig", &V::headRig);
    // Health, fuel and damage.
    d.Field("startHealth", &V::startHealth);
    d.Field("timeHealHp", &V::timeHealHp);
    d.Field("healthText", &V::healthText);
    d.Field("vehicleHealthHUD", &V::vehicleHealthHUD);
    d.Field("vehicleHUDDamageFX", &V::vehicleHUDDamageFX);
    d.Field("SliderFX", &V::SliderFX);
    d.Field("InvulnerableFX", &V::InvulnerableFX);
    d.Field("HealthEffect", &V::HealthEffect);
    d.Field("DeathBody", &V::DeathBody);
    d.Field("BodyHolder", &V::BodyHolder);
    d.Field("ModuleHolder", &V::ModuleHolder);
    d.Field("EffectHolder", &V::EffectHolder);
    // Ring track.
    d.Field("EnterRingTrackOffset", &V::EnterRingTrackOffset);
    d.Field("fuelBurnGround", &V::fuelBurnGround);
    d.Field("fuelBurnAir", &V::fuelBurnAir);
    d.Field("fallOutDepth", &V::fallOutDepth);

    // Operations other objects, animator events and buttons call by name.
    d.Method("disableController", &V::disableController);
    d.Method("JumpByAnimator", &V::JumpByAnimator);
    d.Method("Flip", &V::Flip);
    d.Method("StopFlip", &V::StopFlip);
    d.Method("ActivateShield", &V::ActivateShield);
    d.Method("DeActivateShield", &V::DeActivateShield);
    d.Method("JumpCooldown", &V::JumpCooldown);
    d.Method("EngineType4_Active", &V::EngineType4_Active);
    d.Method("ChangeFunnyFace", &V::ChangeFunnyFace);
    d.Method("ChangeCuteFace", &V::ChangeCuteFace);
    d.Method("ChangeHitFace", &V::ChangeHitFace);
    d.Method("FillFuel", &V::FillFuel);
    // Binds the plain form, which names no source and respects both shield and grace time.
    d.Method("TakeDamage", &V::TakeDamage);
    d.Method("PlayerDeath", &V::PlayerDeath);
    d.Method("PlayerSlowDown", &V::PlayerSlowDown);
    d.Method("CollisionForce", &V::CollisionForce);
    d.Method("PlayerHitEnemyHead", &V::PlayerHitEnemyHead);
    // The name leads to the version taking an entity, not to the member of the same name, which
    // takes a collider.
    d.Method("TemporaryObjectDisable", &V::TemporaryObjectDisableEntity);
    d.Method("EnterRingTrack", &V::EnterRingTrack);
    d.Method("ExitRingTrack", &V::ExitRingTrack);
}

}  // namespace ts
