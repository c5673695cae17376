#pragma once
// The roaming enemy pool, one per level scene: `spawnedDogsAmount` copies of `dogTemplate`, made
// on the first tick and kept under this entity. Each time a segment comes into view its spawn
// points are offered here; spawn point i gets pooled enemy i with chance `enemySpawnAmount`.
// Enemy i always serves spawn point i, so an enemy may be moved on from an earlier segment.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "world/SegmentHandler.h"

namespace ts {

class DynamicObstacleController : public Component {
    TS_COMPONENT(DynamicObstacleController)
public:
    TemplateRef dogTemplate;
    int spawnedDogsAmount = 12;
    std::vector<Ref<Entity>> spawnedDoggies;  // in creation order
    SpawnPointList cachedSpawnPoints;         // of the last segment that came into view
    float enemySpawnAmount = 0;               // 0..1

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

    void DogsObjectPool();
    void DogReposition(const SpawnPointList& spawnPoints);

    static void Describe(Describer<DynamicObstacleController>& d);
};

}  // namespace ts
