#pragma once
// The attack every boss has that only a jump clears.
//
//   BossSlam    every `Every` seconds of the fight (the first `Delay` seconds after it begins)
//               the boss winds up for `WindUp` seconds: its `Cue` shows (a ring on the street
//               closing from `CueFrom` to `CueTo` times its size on the point of impact, so the
//               player sees how long is left) and its `WarnSound` plays; then it slams: its
//               `SlamEffect` and `SlamSound`, and a `Wave` leaves `Origin` along the street
//               towards the tank at `Speed` units a second, for `Range` units.
//   GroundWave  the wave (a shock wave, a rolling mine): it drops onto the street (harmless until
//               it is down: a mine arms as it lands) and runs along
//               it, keeping to the street's height (a ramp or a raised block breaks it), and hurts the tank whose hull or wheels it
//               meets (`Damage`, pushing it `Knock` units a second back along its way). It is
//               low: a tank in the air as it passes under is not touched, and a tank that never
//               leaves the street takes every one.
//
// A wave is not a shot: the tank's weapons do not cut it and nothing but the street stops it (a
// pit ends it). The waves are pooled with the boss (`poolSize`); a slam with every copy out is
// skipped. Every timer counts scaled time.
//
//   { "type": "BossSlam", "Wave": "Shot_BossWave", "Origin": "SlamPoint", "Cue": "SlamPoint/Cue",
//     "Every": 5, "Delay": 3, "WindUp": 1.2, "Speed": 18, "Range": 40 }

#include "enemies/EnemyAttacks.h"
#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "weapons/Recyclable.h"

namespace ts {

class AudioSource;
class ParticleEffect;

class GroundWave : public Component, public Recyclable {
    TS_COMPONENT(GroundWave)
public:
    static constexpr float kFall = 16;       // units a second down onto the street
    static constexpr float kLookDown = 40;   // no street this far under it: it ends (a pit)
    static constexpr float kStopLinger = 0.3f;
    static constexpr float kClimb = 0.35f;   // the steepest rise it runs up (height per unit along)

    int Damage = 30;
    float Knock = 0;
    Ref<Entity> Art;    // hidden once it has hit, so only its burst is seen
    Ref<Entity> Burst;

    // Sends it along the street at `vx` (units a second, its sign the way it runs) for `life` s.
    void Launch(float vx, float life);
    void SetHit(int damage, float knock) { Damage = damage; Knock = knock; }
    float speed() const { return vx_; }
    // On the street and running (not dropping, not spent).
    bool running() const { return running_ && !stopped_; }
    bool stopped() const { return stopped_; }

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    static void Describe(Describer<GroundWave>& d);

private:
    void Stop();
    float vx_ = 0;
    bool running_ = false;
    bool stopped_ = false;
};

class BossSlam : public Component {
    TS_COMPONENT(BossSlam)
public:
    TemplateRef Wave;
    Ref<Entity> Origin;        // where the wave starts (default: this entity)
    Ref<Entity> Rear;          // where it starts when the tank is ahead of the boss (default: Origin)
    float MaxDrop = 1.5f;      // the origin higher than this over the street holds the slam back
                               // (a boss in the air off a ledge slams when it is down again)
    bool Drop = false;         // the wave falls from the origin onto the street (a mine from a bay)
    Ref<Entity> Cue;           // shown during the wind-up
    Ref<ParticleEffect> SlamEffect;
    Ref<AudioSource> WarnSound;
    Ref<AudioSource> SlamSound;
    float Every = 5;
    float Delay = 3;
    float WindUp = 1;
    float Speed = 18;
    float Range = 40;
    int Damage = 0;            // what a wave does to the tank (0: the wave's own)
    float Knock = -1;          // how hard it throws the tank back (negative: the wave's own)
    float CueFrom = 3;
    float CueTo = 1;
    int poolSize = 3;

    // Seconds to the slam as the cue shows it (read off the ring's size: what the player sees),
    // or a negative number while no cue shows.
    float SlamSeenIn() const;
    // Where the next wave starts, on the street under the origin on the tank's side of the boss
    // (its height, when no street is found).
    Vec2 ImpactPoint() const;
    // Whether the boss can slam now: its origin is over the street, no higher than MaxDrop.
    bool CanSlam() const;
    // The waves out now (and the copies waiting), for whoever watches them.
    const ShotPool& waves() const { return pool_; }
    int slams() const { return slams_; }
    // Slams now, whatever the timer says.
    void Slam();

    void OnBuilt() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(Describer<BossSlam>& d);

private:
    void ShowCue(float left);
    const Entity* From() const;
    int Side() const;  // -1: the tank is behind the origin (or there is none), +1: ahead of it
    float timer_ = 0;
    bool warned_ = false;
    int slams_ = 0;
    ShotPool pool_;
};

}  // namespace ts
