#pragma once
// A homing rocket fired at the vehicle. For TimeBeforeFindTarget seconds it flies along its up
// axis at a speed drawn anew every frame from speed-5 .. speed+9; then it homes on the vehicle
// under physics at twice `speed`. It explodes on the vehicle or after 5 s: the sprite hides,
// DamageObject (the blast with its damage zone) shows, and the rocket goes a second later.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "weapons/Recyclable.h"

namespace ts {

class RigidBody;

class RocketMotion : public Component, public Recyclable {
    TS_COMPONENT(RocketMotion)
public:
    Ref<Entity> target;
    Ref<RigidBody> rb;
    float rotateSpeed = 200;
    int speed = 50;
    float TimeBeforeFindTarget = 2;
    bool isFindTarget = false;
    float Timer = 0;
    Ref<Entity> spriteHolder;
    Ref<Entity> DamageObject;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Explode();

    static void Describe(Describer<RocketMotion>& d);

private:
    void Launch();
    bool built_ = false;
    bool launched_ = false;
    bool damageShownAtStart_ = false;
};

}  // namespace ts
