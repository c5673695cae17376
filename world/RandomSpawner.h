#pragma once
// Draws an object from a named pool every SpawnTime seconds (scaled time) and places it at the
// spawner's x, at a random height within [Yaxis_MinRange, Yaxis_MaxRange] of its own.

#include <string>

#include "platform/core/Component.h"

namespace ts {

class RandomSpawner : public Component {
    TS_COMPONENT(RandomSpawner)
public:
    float Yaxis_MinRange = 0;
    float Yaxis_MaxRange = 0;
    Vec3 PlaceToSpawn;
    float SpawnTime = 1;
    float timer = 0;
    std::string poolName;

    void Start() override;
    void Update() override;

    static void Describe(Describer<RandomSpawner>& d);
};

}  // namespace ts
