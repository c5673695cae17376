#pragma once
// The gas station and the road to it.
//
// GasStation is the station's entry: when the vehicle drives into the trigger zone the level
// controller stops the game and opens the service panel. The zone lies on the forecourt, no
// taller than a tank on its wheels, from the pumps to the end wall, and the vehicle arrives once
// it is down in it and no longer falling: the station is always reached on the ground, and a
// tank that flies in comes down against the wall and lands in it. A tank that has come to rest in
// the zone any other way (wedged upright against the end wall, say) has arrived too, after a
// second of barely moving: the run must never stand waiting for a landing that cannot come.
//
// StationApproach sits on each pit of a segment, with the pit's bridge (a piece of street over
// the gap, inactive) and its kill zone. While a gas station is due (the level controller has
// opened a checkpoint's gas-station window), a pit that is ahead of the vehicle and out of
// sight, or well ahead, is bridged: the road from a checkpoint to its gas station has no gap,
// so nothing throws the tank into the air on its way in. A pit handed out again by the
// segment pool comes back open.
//
//   { "type": "StationApproach", "bridge": "Bridge", "killZone": "../KillZone1" }

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ts {

class GasStation : public Component {
    TS_COMPONENT(GasStation)
public:
    void OnEnable() override { stillSince_ = inZoneSince_ = -1; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    static void Describe(Describer<GasStation>&) {}

private:
    void Arrive(Collider& other);
    double stillSince_ = -1;  // game time since which the tank has barely moved in the zone
    Vec2 stillAt_{};
    double inZoneSince_ = -1;  // game time since which the tank has been in the zone without a break
    double lastInZone_ = -1;
};

class StationApproach : public Component {
    TS_COMPONENT(StationApproach)
public:
    Ref<Entity> bridge;     // the street over the gap; spans the gap from its own origin along +x
    Ref<Entity> killZone;   // the pit's kill zone, switched off under the bridge
    float length = 0;       // the bridge's length along x
    float aheadDistance = 50;  // farther ahead than this a pit is bridged even in sight

    void OnEnable() override;
    void Update() override;

    bool bridged() const { return bridged_; }
    void Bridge();

    static void Describe(Describer<StationApproach>& d);

private:
    bool bridged_ = false;
};

}  // namespace ts
