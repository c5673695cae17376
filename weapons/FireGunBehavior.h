#pragma once
// The flame thrower: shows its flame (FlameObject, carrying the damage zone) for ShootDuration
// seconds every ShootCooldown seconds of idle time, and at once whenever something of `filter`
// comes within `range`. With isUseNotification the warning effect plays a second before each
// flame.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/physics/LayerMask.h"

namespace ts {

class ParticleEffect;

class FireGunBehavior : public Component {
    TS_COMPONENT(FireGunBehavior)
public:
    float ShootCooldown = 1;
    float ShootDuration = 3;
    Ref<Entity> FlameObject;
    float timer = 0;
    bool isShooting = false;
    int range = 5;
    LayerMask filter;
    bool isUseNotification = false;
    Ref<ParticleEffect> NotificationFX;

    void Update() override;
    // Starts one flame (after the warning, when it is on).
    void Shoot();

    int shotsFired() const { return shotsFired_; }
    // Shots only: what its bread, flame or beam then hits is the damage zones' business.
    void WriteReport(nlohmann::json& out) const override;

    static void Describe(Describer<FireGunBehavior>& d);

private:
    Sequence ShootSequence();
    int shotsFired_ = 0;
};

}  // namespace ts
