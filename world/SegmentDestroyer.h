#pragma once
// On every segment: removes the segment TimeToDestroy seconds after the vehicle has left its
// trigger zone. Driving back in stops the countdown; leaving again restarts it from zero.
// The vehicle has left when the last of its colliders is out of the zone.

#include "platform/core/Component.h"

namespace ts {

class SegmentDestroyer : public Component {
    TS_COMPONENT(SegmentDestroyer)
public:
    bool isPlayerInSegment = false;
    float timer = 0;
    int TimeToDestroy = 5;
    bool isCounting = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;

    static void Describe(Describer<SegmentDestroyer>& d);

private:
    int playerCollidersInside_ = 0;
};

}  // namespace ts
