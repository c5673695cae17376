#pragma once
// A trigger zone (before a boss arena, say) that stops the listed spawners when the vehicle
// enters it and clears everything they have placed.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class LevelSpawner;

class DisableLevelSpawner : public Component {
    TS_COMPONENT(DisableLevelSpawner)
public:
    std::vector<Ref<LevelSpawner>> LevelSpawners;

    void OnTriggerEnter(Collider& other) override;

    static void Describe(Describer<DisableLevelSpawner>& d);
};

}  // namespace ts
