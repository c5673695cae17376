#pragma once
// The laser gun: turns to face the vehicle's way (unless DontRotate), and every CooldownLaser
// seconds shows its aiming line with a sound for a second, then the beam (LaserRay, carrying the
// damage zone) for ShootDuration seconds, holding still while the beam is on. Templates draw
// the gun and its rays along the local -x axis.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace ts {

class AudioClip;
class AudioSource;

class LaserGunBehavior : public Component {
    TS_COMPONENT(LaserGunBehavior)
public:
    float Timer = 0;
    float ShootDuration = 1;
    bool isShooting = false;
    Ref<Entity> AimRay;
    Ref<Entity> LaserRay;
    float CooldownLaser = 3;
    bool DontRotate = false;
    Ref<AudioSource> audioSource;
    AudioClip* LaserSound = nullptr;

    void Start() override;
    void Update() override;
    // Starts one aim-and-fire.
    void shootLaser();

    int shotsFired() const { return shotsFired_; }
    // Shots only: what its bread, flame or beam then hits is the damage zones' business.
    void WriteReport(nlohmann::json& out) const override;

    static void Describe(Describer<LaserGunBehavior>& d);

private:
    Sequence LaserSequence();
    int shotsFired_ = 0;
};

}  // namespace ts
