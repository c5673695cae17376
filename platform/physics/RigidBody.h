#pragma once
// A simulated body. Colliders on its entity and on descendants without a body of their own
// become its shapes. Units: world units are metres; rotations and angular velocities are in
// degrees on this API (Box2D works in radians underneath).
//
// Authored fields are read when the body is created; at run time use the setters.
//   { "type": "RigidBody", "bodyType": "dynamic", "mass": 12, "useAutoMass": false,
//     "inertia": 0, "linearDrag": 0, "angularDrag": 0.05, "gravityScale": 1.5,
//     "constraints": ["FreezeRotation"], "centerOfMass": [0, -0.3], "continuous": true,
//     "sleepingAllowed": true, "velocity": [3, 0], "angularVelocity": 90 }

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Math.h"

class b2Body;

namespace ts {

class Collider;
class PhysicsSystem;

enum class ForceMode { Force, Impulse };
// How a body moves (not to be confused with the vehicle body types of the saved build).
enum class RigidBodyType { Dynamic, Kinematic, Static };
// Authored as "dynamic", "kinematic" or "static".
template <>
struct FieldCodec<RigidBodyType> {
    static const char* TypeName() { return "bodytype"; }
    static void Read(const nlohmann::json& v, RigidBodyType& out, LoadContext& ctx);
};

// Constraint bits of RigidBody::constraints().
namespace RigidbodyConstraints {
constexpr int None = 0;
constexpr int FreezePositionX = 1;
constexpr int FreezePositionY = 2;
constexpr int FreezeRotation = 4;
constexpr int FreezePosition = FreezePositionX | FreezePositionY;
constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

// Authored "constraints": an int bitmask or a list of names
// ("FreezePositionX", "FreezePositionY", "FreezeRotation", "FreezePosition", "FreezeAll").
struct ConstraintBits {
    int bits = 0;
};
template <>
struct FieldCodec<ConstraintBits> {
    static const char* TypeName() { return "constraints"; }
    static void Read(const nlohmann::json& v, ConstraintBits& out, LoadContext& ctx);
};

// Authored "centerOfMass": a vec2 in the body's local space; when written it replaces the
// centre computed from the shapes.
struct MassCenter {
    Vec2 value;
    bool set = false;
};
template <>
struct FieldCodec<MassCenter> {
    static const char* TypeName() { return "vec2"; }
    static void Read(const nlohmann::json& v, MassCenter& out, LoadContext& ctx);
};

class RigidBody : public Component {
    TS_COMPONENT(RigidBody)
public:
    static void Describe(Describer<RigidBody>& d);

    // ---- motion ----
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise positive
    void SetAngularVelocity(float degPerSec);
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    // The body's origin (its entity's world position) and rotation in degrees (not wrapped).
    Vec2 position() const;
    float rotation() const;
    // Teleports the body and its entity now.
    void SetPosition(Vec2 p);
    void SetRotation(float deg);
    // Moves the body to p (or turns it to deg) during the next physics step, sweeping through
    // what lies between; the body's own velocity is kept afterwards.
    void MovePosition(Vec2 p);
    void MoveRotation(float deg);

    // ---- mass ----
    float mass() const;
    void SetMass(float kg);  // > 0: this mass; <= 0: from the colliders' density
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool on);
    float inertia() const;
    void SetInertia(float kgm2);  // about the centre of mass; 0: from the shapes
    // The centre of mass in the body's local space: the override if one is set, else the
    // centre of the shapes. An override survives colliders added, removed or rebuilt later.
    Vec2 centerOfMass() const;
    void SetCenterOfMass(Vec2 local);
    void ResetCenterOfMass();  // back to the centre of the shapes
    Vec2 worldCenterOfMass() const;

    // ---- type and constraints ----
    RigidBodyType bodyType() const { return type_; }
    void SetBodyType(RigidBodyType t);
    bool isKinematic() const { return type_ == RigidBodyType::Kinematic; }
    void SetKinematic(bool on) { SetBodyType(on ? RigidBodyType::Kinematic : RigidBodyType::Dynamic); }
    int constraints() const { return constraints_.bits; }
    void SetConstraints(int bits);  // RigidbodyConstraints bits
    bool continuous() const { return continuous_; }
    void SetContinuous(bool on);

    // ---- forces ----
    // Force: newtons, applied over the next step. Impulse: N s, changes the velocity at once.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    // A force in the body's local axes.
    void AddRelativeForce(Vec2 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    // Torque in N m (Force) or N m s (Impulse); positive turns counter-clockwise.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    // The velocity of the body at a world point.
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // ---- sleep ----
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool on);

    // True while the body is in the simulation (entity active, component enabled).
    bool simulated() const;
    // Creation order among physics components.
    uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    b2Body* Body() const;  // brings pending physics work up to date first
    void ApplyMass();

    // Authored (see Describe); also the live values behind the getters.
    float mass_ = 1;
    bool useAutoMass_ = false;
    float inertia_ = 0;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    ConstraintBits constraints_;
    MassCenter centerOfMass_;
    bool continuous_ = false;
    bool sleepingAllowed_ = true;
    Vec2 startVelocity_;
    float startAngularVelocity_ = 0;  // degrees per second

    RigidBodyType type_ = RigidBodyType::Dynamic;  // authored "bodyType"
    b2Body* body_ = nullptr;
    bool queued_ = false;
    Vec2 frozenPos_;  // what frozen axes hold
    bool hasMove_ = false, hasMoveRot_ = false;
    Vec2 moveTarget_;
    float moveRotTarget_ = 0;
    Vec2 savedVel_;
    float savedAngVel_ = 0;
    uint32_t syncedVersion_ = 0;  // transform versions of the entity chain when last synced
    bool placedThisStep_ = false;  // its entity (or an ancestor) was moved, turned or scaled by code
    bool created_ = false;        // a body existed once (the start velocity is used up)
    uint64_t serial_ = 0;
};

}  // namespace ts
