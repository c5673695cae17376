/*
 * Adds up scaled time to SpawnTime, then draws a height and asks the current ObjectPoolManager for
 * a copy.
 */
#include "world/RandomSpawner.h"

#include "platform/core/ContentLoader.h"

#include "platform/core/World.h"
#include "world/ObjectPoolManager.h"

namespace ts {

void RandomSpawner::Describe(Describer<RandomSpawner>& d) {
    d.Field("Yaxis_MinRange", &RandomSpawner::Yaxis_MinRange);
    d.Field("Yaxis_MaxRange", &RandomSpawner::Yaxis_MaxRange);
    d.Field("SpawnTime", &RandomSpawner::SpawnTime);
    d.Field("timer", &RandomSpawner::timer);
    d.Field("poolName", &RandomSpawner::poolName);
}

void RandomSpawner::Start() { PlaceToSpawn = entity().position(); }

void RandomSpawner::Update() {
    timer += world().time().deltaTime;
    if (timer < SpawnTime) return;
    // The overshoot is dropped: with SpawnTime 1, a timer of 1.25 loses 0.25. The reset comes
    // before the draw, so a failed draw also waits a full SpawnTime.
    timer = 0;
    Vec3 p = entity().position();
    PlaceToSpawn = {p.x, p.y + world().random().Range(Yaxis_MinRange, Yaxis_MaxRange), p.z};
    if (ObjectPoolManager* pools = ObjectPoolManager::instance)
        pools->SpawnFromPool(poolName, PlaceToSpawn, entity().rotation());
}

}  // namespace ts
