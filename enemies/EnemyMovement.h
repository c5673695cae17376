#pragma once
// How the street's enemies move. Each enemy template combines some of these with its Obstacle:
//
//   EnemyMovement       runs left or right at 20 units/s, rights itself in the air, and (with
//                       WaitUntilSeePlayer) stands still until it has been on screen;
//   JumpBehavior        with an EnemyMovement: leaps over the tank when it comes near, with a
//                       flip, and 3 s after take-off turns round to run after it (and swaps guns);
//   SmartEnemyMovement  the chaser: turns towards the tank every 0.3 s, runs at 15 to the right
//                       or 10 to the left, hops over gaps (4 s apart);
//   WalkerBehavior      patrols between two marks and hands over to its chaser once it sees the
//                       tank; may hop at a fixed rate;
//   EnemyFlyForward     flies along its own x axis;
//   EnemyLook           turns a gun or a head towards its target.
//
// An enemy's authored scale is how it looks facing left, towards the oncoming tank; facing right
// negates the x scale. Every timer counts scaled time: paused, nothing moves.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/EnumCodecs.h"

namespace ts {

class RigidBody;
class SpriteRenderer;

enum class EnemyType { Small = 0, Medium = 1, Big = 2 };
template <>
struct FieldCodec<EnemyType> {
    static const char* TypeName() { return "EnemyType"; }
    static void Read(const nlohmann::json& v, EnemyType& out, LoadContext& ctx) {
        static const std::pair<const char*, EnemyType> names[] = {
            {"Small", EnemyType::Small}, {"Medium", EnemyType::Medium}, {"Big", EnemyType::Big}};
        detail::ReadEnum(v, out, ctx, "EnemyType", names);
    }
};

// Tells when an enemy's picture comes on or goes off screen. The picture may sit on a child
// (the usual "Body"), where the renderer's own visibility hooks would not reach the enemy's
// components, so the enemy asks every tick.
class ScreenWatch {
public:
    // The first sprite renderer of the enemy's tree (its own first).
    void Bind(Entity& enemy);
    // +1 when the picture came on screen since the last call, -1 when it went off, 0 otherwise.
    int Changed();
    bool visible() const { return visible_; }

private:
    Ref<SpriteRenderer> renderer_;
    bool visible_ = false;
};

class EnemyMovement : public Component {
    TS_COMPONENT(EnemyMovement)
public:
    static constexpr float kRunSpeed = 20;
    static constexpr float kGroundProbe = 5;

    EnemyType enemyType = EnemyType::Small;  // the template's kind; the run speed does not depend on it
    int speed = 0;                           // authored for the designers' notes; the run speed is fixed
    Ref<RigidBody> rb;
    bool isActive = false;
    Vec2 newScale{1, 1};                     // the authored (facing-left) scale, taken on the first tick
    bool isfacingRight = true;
    LayerMask GroundLayer;
    bool isCooldownFacing = false;
    bool WaitUntilSeePlayer = false;
    bool isSleep = false;

    // Turns: stop dead for 0.1 s, then run the new way.
    void facingLeft();
    void facingRight();

    void Start() override;
    void Update() override;

    static void Describe(Describer<EnemyMovement>& d);

private:
    Sequence Face(bool right);
    ScreenWatch screen_;
    unsigned turn_ = 0;  // the latest turn; an older one's wait does not release the body
};

class JumpBehavior : public Component {
    TS_COMPONENT(JumpBehavior)
public:
    static constexpr float kTurnAfter = 3;     // seconds from take-off to the turn
    static constexpr float kJumpCooldown = 15;
    static constexpr float kFlipDelay = 0.3f;
    static constexpr float kFlipAngle = 270;   // the tilt it leans towards in the flip

    Ref<Entity> Player;
    int jumpForce = 100;
    int rotateValue = 5;
    bool isJump = false;
    Ref<RigidBody> rb;
    Vec2 newScale{1, 1};
    float jumpDistance = 35;
    Ref<EnemyMovement> enemyMovement;
    bool isFlip = false;
    float FlipTime = 0.5f;
    float angle = 0;
    bool isEnemyUseGun = false;
    Ref<Entity> LeftGun;
    Ref<Entity> RightGun;
    bool UnActive = true;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    static void Describe(Describer<JumpBehavior>& d);

private:
    Sequence FindPlayer();
    Sequence Cooldown();
    Sequence Flip();
    Sequence Jump(bool fromRight);
    ScreenWatch screen_;
};

class SmartEnemyMovement : public Component {
    TS_COMPONENT(SmartEnemyMovement)
public:
    static constexpr float kRightSpeed = 15;
    static constexpr float kLeftSpeed = 10;
    static constexpr float kTurnCooldown = 0.3f;
    static constexpr float kJumpCooldown = 4;
    static constexpr float kJumpForce = 15000;
    static constexpr float kHitTorque = -30;

    Ref<Entity> Target;
    Ref<RigidBody> rig;
    Vec2 startScale{1, 1};
    bool isCooldown = false;
    float RadarRange = 3;
    Vec3 RadarCheckgroundOffset{-1, 0, 0};
    Vec3 start_RadarCheckgroundOffset{0, 0, 0};
    bool isHitPlayer = false;
    LayerMask colliderFillter;
    bool isJumpCooldown = false;

    void Jump();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& c) override;

    static void Describe(Describer<SmartEnemyMovement>& d);

private:
    Sequence TurnCooldown();
    Sequence JumpCooldown();
};

class WalkerBehavior : public Component {
    TS_COMPONENT(WalkerBehavior)
public:
    static constexpr float kPressDown = -10;  // the vertical speed that keeps it on the street
    static constexpr float kJumpRepeat = 5;

    int speed = 4;
    Ref<Entity> LimitLeft;
    Ref<Entity> LimitRight;
    Ref<SmartEnemyMovement> smartEnemyMovement;
    int RadarRange = 5;
    LayerMask colliderFillter;
    bool isChasingPlayer = false;
    Ref<RigidBody> rigidbody2D;
    bool isFacingRight = false;
    bool isFacingLeft = true;
    Vec2 newScale{1, 1};
    bool isRandomJump = false;
    int JumpForce = 0;
    int jumpRate = 3;

    void WallkerJump();

    void Start() override;
    void Update() override;

    static void Describe(Describer<WalkerBehavior>& d);

private:
    void Stop();
    // The second the walker is kept upright after it turns round (a countdown, not a sequence:
    // a walker turning for the first time on a streamed street allocates nothing).
    float uprightLeft_ = 0;
};

class EnemyFlyForward : public Component {
    TS_COMPONENT(EnemyFlyForward)
public:
    float FlySpeed = 0;
    void Update() override;
    static void Describe(Describer<EnemyFlyForward>& d);
};

class EnemyLook : public Component {
    TS_COMPONENT(EnemyLook)
public:
    Ref<Entity> target;
    bool isLookPlayer = false;
    float rotationSpeed = 90;  // degrees per second
    void Start() override;
    void Update() override;
    static void Describe(Describer<EnemyLook>& d);
};

}  // namespace ts
