#pragma once
// The built-in driver of --autopilot. It plays through the same named controls as a player
// ("jump" taps, "flip" held), deciding from ray casts at the ground ahead of the active vehicle:
//   - on the ground: jump a gap or a pit before its edge, a wall or step, an obstacle or enemy
//     in the way, and the lip of a ramp when that flight comes down on the street; now and then
//     jump on a long flat stretch to flip;
//   - in the air: predict the landing from the flight arc and the ground under it; start a flip
//     only when a whole turn fits before touching down and hold it until the body is nearly
//     level again (two turns when there is time for them); give a flip up that cannot finish
//     while the body is still close to level;
//   - against the fight: jump an enemy bullet or bomb it can see coming in low, when it would
//     reach the tank within a jump's rise and a jump would carry the tank over it; never jump
//     the boss itself, no jumps or flips for show while its weapons are biting into the boss,
//     and no jumps for show while a flying boss is on its way down to it;
//   - against the boss's slam: jump its wave (a shock wave or a rolling mine running along the
//     street) just before it reaches the tank, timed by what a player sees: the wave itself, or
//     the ring closing on the point of impact before it leaves; no jumps for show while a slam
//     or a wave is due, so the tank is on the street, ready to jump, when it comes.
// Nothing is allocated per tick; the vehicle is looked up again only when it is gone.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace ts {

class BossSlam;
class BossStage2Behavior;
class Collider;
class VehicleController;

class VehicleAutopilot : public System {
public:
    void BeforeTick(World& w) override;
    void OnSceneUnloading(World& w) override;

    // Figures for tests and tuning.
    int jumpsPressed() const { return jumpsPressed_; }
    int flipsStarted() const { return flipsStarted_; }
    int dodgesJumped() const { return dodges_; }
    int wavesJumped() const { return wavesJumped_; }

private:
    VehicleController* Vehicle(World& w);
    void Drive(World& w, VehicleController& v);
    void OnGround(World& w, VehicleController& v);
    void InAir(World& w, VehicleController& v);
    // Ground height under x, searching down from `fromY`; false when nothing is there. The
    // look-ahead samples the ground of one stretch at a time (see ProbeStretch).
    bool GroundAt(float x, float fromY, float* y) const;
    // Gathers the ground shapes of the stretch the next GroundAt probes go down through: from
    // between x0 and x1, starting between lowY and highY.
    void ProbeStretch(float x0, float x1, float lowY, float highY) const;
    // Seconds until the vehicle, flying on its arc, touches the ground (capped).
    float TimeToLand(VehicleController& v) const;
    // Whether the flight from here, with a jump now or without, comes down on the street `here`
    // is level with (not in a pit, and within the flight it can judge).
    bool LandsOnStreet(VehicleController& v, float here, bool jumping) const;
    // True when a shot that a jump would clear is coming in at the tank.
    bool ShotComing(VehicleController& v, float ground);
    // True while the level's boss has been losing health in the last moments (the tank's weapons
    // are on it).
    bool HurtingBoss(World& w);
    // True while a flying boss signals its dive, comes down or hovers in reach.
    bool FlyerComingDown(World& w);
    // Looks up the level's boss's parts the driver watches, once a boss.
    void WatchBoss();
    // Seconds until the boss's slam wave reaches the tank as far as a player can see it (the
    // waves running, the ring of a slam winding up), or a negative number when none is coming.
    float WaveArrival(VehicleController& v) const;
    void PressJump();
    void SetFlip(bool held);

    Ref<VehicleController> vehicle_;
    uint64_t nextSearch_ = 0;
    LayerMask ground_;
    mutable RaycastBatch probes_;
    LayerMask blockers_;
    bool jumpDown_ = false;
    bool flipHeld_ = false;
    bool tutorialFlip_ = false;  // the flip is held for the gameplay tutorial
    float flipStartRotation_ = 0;
    float flipTarget_ = 0;
    float rideHeight_ = 1.0f;  // height of the body's origin above the ground when driving
    float groundedTime_ = 0;
    float airTime_ = 0;
    static constexpr int kDecideEvery = 3;
    unsigned tickCount_ = 0;
    float sinceJump_ = 10;
    float flatRun_ = 0;
    int jumpsPressed_ = 0;
    int flipsStarted_ = 0;
    int dodges_ = 0;
    float bossHealthSeen_ = -1;
    float sinceBossHurt_ = 10;
    bool grinding_ = false;   // on the boss: no jumps or flips for show
    bool flyerDown_ = false;  // the flyer on its way down or hovering: no jumps for show
    const Entity* watchedBoss_ = nullptr;
    Ref<BossStage2Behavior> flyer_;
    Ref<BossSlam> slam_;
    int wavesJumped_ = 0;
    bool waveDue_ = false;  // a slam or a wave due soon: no jumps for show
    LayerMask shots_;
    std::vector<Collider*> near_;  // made room for once
};

}  // namespace ts
