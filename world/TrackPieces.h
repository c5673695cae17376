#pragma once
// Pieces of track that act on the vehicle.
//
// RingTrackBehavior: a loop the vehicle rides. Its own trigger zone takes the vehicle in: the
// vehicle becomes a kinematic child of PathHolder, held at its EnterRingTrackOffset, shielded,
// with segment spawning stopped, and PathHolder's path tween carries it round. The tween's end
// event must call ExitRingTrack(), which lets the vehicle go at the scene root (its rotation is
// freed half a second later). The first ride of each ring flashes the screen.
//   { "type": "RingTrackBehavior", "PathHolder": "PathHolder" }
//   PathHolder: { "type": "TweenPreset", "tweens": [{ "id": "Ride", "kind": "path", ...,
//                 "onComplete": [{ "target": "..", "component": "RingTrackBehavior",
//                                  "method": "ExitRingTrack" }] }] }
//
// OneWayTrackBehavior: a ledge the vehicle can come up through from below; a second after a
// wheel first touches it, it turns solid from every side (for good).
//
// TrackBehavior: a one-sided piece whose effector turns by rotationOffset while the vehicle is
// in its trigger zone (and may switch on another piece, trackBehavior).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace ts {

class TweenPreset;
class PlatformEffector;
class VehicleController;

class RingTrackBehavior : public Component {
    TS_COMPONENT(RingTrackBehavior)
public:
    Ref<Entity> PathHolder;
    Ref<TweenPreset> RingPath;    // PathHolder's, found on the first tick
    Ref<Collider> collider2D;     // the ring's own entry trigger, found on the first tick
    bool isEnterRingTrack = false;

    void OnBuilt() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    // Ends the ride; called by the end event of the ring's path tween.
    void ExitRingTrack();
    // True while this ring carries the vehicle.
    bool riding() const;

    static void Describe(Describer<RingTrackBehavior>& d);

private:
    Ref<VehicleController> rider_;
};

class OneWayTrackBehavior : public Component {
    TS_COMPONENT(OneWayTrackBehavior)
public:
    Ref<Collider> collider2D;

    void Start() override;
    void OnCollisionEnter(const Collision& c) override;
    static void Describe(Describer<OneWayTrackBehavior>& d);

private:
    Sequence TurnSolid();
    bool touched_ = false;
};

class TrackBehavior : public Component {
    TS_COMPONENT(TrackBehavior)
public:
    Ref<PlatformEffector> platformEffector2D;
    int rotationOffset = 0;
    bool isActiveAnotherTrackBehavior = false;
    Ref<Entity> trackBehavior;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static void Describe(Describer<TrackBehavior>& d);
};

}  // namespace ts
