#pragma once
// A trigger zone that lets a stopped spawner build track again when the vehicle enters it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class LevelSpawner;

class ActiveLevelSpawner : public Component {
    TS_COMPONENT(ActiveLevelSpawner)
public:
    Ref<LevelSpawner> Active_LevelSpawner;

    void OnTriggerEnter(Collider& other) override;

    static void Describe(Describer<ActiveLevelSpawner>& d);
};

}  // namespace ts
