#pragma once
// On every segment: removes the segment TimeToDestroy seconds after the vehicle has left its
// trigger zone. Driving back in stops the countdown; leaving again restarts it from zero.
// The vehicle has left when the last of its colliders is out of the zone.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class LevelSpawner;

class SegmentDestroyer : public Component {
    TS_COMPONENT(SegmentDestroyer)
public:
    bool isPlayerInSegment = false;
    float timer = 0;
    int TimeToDestroy = 5;
    bool isCounting = false;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;

    // A segment placed by a spawner goes back to it for reuse instead of being destroyed.
    void SetRecycler(LevelSpawner* spawner, const std::string* templateName);
    // Set when a spawner takes the segment back for reuse.
    bool recycled() const;

    static void Describe(Describer<SegmentDestroyer>& d);

private:
    int playerCollidersInside_ = 0;
    Ref<LevelSpawner> recycler_;
    const std::string* templateName_ = nullptr;
};

}  // namespace ts
