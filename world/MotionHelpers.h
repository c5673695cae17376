#pragma once
// Small helpers that move things on the track.
//
// ForceOnObject: gives its own rigid body one push when it starts (right, else left, else down:
// the first flag set wins) of ForcePower × frame time, and with isAddTorque a spin.
// ToppleColliderScript: a collider on the vehicle's roof; the first time it touches the ground
// (deadTag, "Ground") the vehicle has toppled and dies.
// FixRotate: keeps its entity upright under a tilting parent (ParentObject).
// testStabilizerScript: turns its entity clockwise at 100 degrees a second (a spinner).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace ts {

class RigidBody;

class ForceOnObject : public Component {
    TS_COMPONENT(ForceOnObject)
public:
    static constexpr float kTorque = 200;
    Ref<RigidBody> rigidbody2D;
    int ForcePower = 0;
    bool forceRight = false;
    bool forceLeft = false;
    bool forceDown = false;
    bool isAddTorque = false;

    void Start() override;
    static void Describe(Describer<ForceOnObject>& d);
};

class ToppleColliderScript : public Component {
    TS_COMPONENT(ToppleColliderScript)
public:
    bool triggerEventOnce = false;
    std::string deadTag = "Ground";

    void Start() override;
    void OnCollisionEnter(const Collision& c) override;
    static void Describe(Describer<ToppleColliderScript>& d);
};

class FixRotate : public Component {
    TS_COMPONENT(FixRotate)
public:
    Ref<Entity> ParentObject;

    void Update() override;
    static void Describe(Describer<FixRotate>& d);
};

class testStabilizerScript : public Component {
    TS_COMPONENT(testStabilizerScript)
public:
    static constexpr float kDegreesPerSecond = 100;
    static constexpr float kLead = 60;
    float rot = 0;  // the z angle it turns towards, degrees

    void Start() override;
    void Update() override;
    static void Describe(Describer<testStabilizerScript>& d);
};

}  // namespace ts
