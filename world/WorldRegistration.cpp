// Registers the level world's components: segment streaming and pools, hazards, backgrounds,
// the camera that keeps the track in view.

#include "platform/core/Reflect.h"
#include "world/ActiveLevelSpawner.h"
#include "world/DeadZone.h"
#include "world/DisableLevelSpawner.h"
#include "world/GasStation.h"
#include "world/LevelSpawner.h"
#include "world/ObjectPoolManager.h"
#include "world/ParallaxLayer.h"
#include "world/RandomSpawner.h"
#include "world/SegmentDestroyer.h"
#include "world/SegmentHandler.h"
#include "world/TrackCamera.h"

namespace ts {
void RegisterWorldComponents() {
    auto& r = Registry::Get();
    r.Add<LevelSpawner>("LevelSpawner");
    r.Add<SegmentHandler>("SegmentHandler");
    r.Add<SegmentDestroyer>("SegmentDestroyer");
    r.Add<ActiveLevelSpawner>("ActiveLevelSpawner");
    r.Add<DisableLevelSpawner>("DisableLevelSpawner");
    r.Add<RandomSpawner>("RandomSpawner");
    r.Add<ObjectPoolManager>("ObjectPoolManager");
    r.Add<DeadZone>("DeadZone");
    r.Add<GasStation>("GasStation");
    r.Add<StationApproach>("StationApproach");
    r.Add<ParallaxLayer>("ParallaxLayer");
    r.Add<TrackCamera>("TrackCamera");
}
}  // namespace ts
