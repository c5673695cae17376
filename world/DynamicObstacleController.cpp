/*
 * Listens to a static segment event while enabled and moves enemies from a pool, filled in Start,
 * onto the offered spawn points. The subscription is keyed by this object, so subscribing and
 * unsubscribing have to stay paired. An event that arrives before Start finds the pool empty and
 * places nothing.
 */
#include "world/DynamicObstacleController.h"

#include <algorithm>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace ts {

void DynamicObstacleController::OnEnable() {
    SegmentHandler::DogReposition.Subscribe(this, [this](const SpawnPointList& points) { DogReposition(points); });
}

void DynamicObstacleController::OnDisable() { SegmentHandler::DogReposition.Unsubscribe(this); }

// A scene unload destroys without disabling: the static event must not keep a dead listener.
void DynamicObstacleController::OnDestroy() { SegmentHandler::DogReposition.Unsubscribe(this); }

void DynamicObstacleController::Start() { DogsObjectPool(); }

void DynamicObstacleController::DogsObjectPool() {
    if (dogTemplate.empty() || spawnedDogsAmount <= 0) return;
    spawnedDoggies.reserve(static_cast<size_t>(spawnedDogsAmount));
    cachedSpawnPoints.reserve(32);
    for (int i = 0; i < spawnedDogsAmount; ++i) {
        Entity* copy = world().Instantiate(dogTemplate.name, {20, 5, 0}, 0, &entity());
        Vec3 p = copy->localPosition();
        copy->SetPosition(Vec3{20, 5, p.z});
        copy->SetName(copy->name() + std::to_string(i));
        spawnedDoggies.push_back(copy);
        copy->SetActive(false);
    }
}

void DynamicObstacleController::DogReposition(const SpawnPointList& spawnPoints) {
    cachedSpawnPoints.assign(spawnPoints.begin(), spawnPoints.end());
    // Points beyond the pool's size get no enemy: 15 points with 12 enemies leave the last three
    // empty.
    const size_t n = std::min(spawnPoints.size(), spawnedDoggies.size());
    for (size_t i = 0; i < n; ++i) {
        float r = Random::Global().Value();
        // A failed draw leaves enemy i as it is, possibly still active at an earlier segment's
        // point. With a chance of 0.3, a draw of 0.29 places the enemy and one of 0.3 does not.
        if (r >= enemySpawnAmount) continue;
        Entity* dog = spawnedDoggies[i].get();
        Entity* at = spawnPoints[i].get();
        if (!dog || !at) continue;
        dog->SetPosition(at->position());
        dog->SetActive(true);
        dog->SetSiblingIndex(-1);
    }
}

void DynamicObstacleController::Describe(Describer<DynamicObstacleController>& d) {
    d.Field("dogTemplate", &DynamicObstacleController::dogTemplate);
    d.Field("spawnedDogsAmount", &DynamicObstacleController::spawnedDogsAmount);
    d.Field("enemySpawnAmount", &DynamicObstacleController::enemySpawnAmount);
    d.Method("DogsObjectPool", &DynamicObstacleController::DogsObjectPool);
}

}  // namespace ts
