// Registers the level world's components: segment streaming and pools, hazards, backgrounds,
// the camera that keeps the track in view.

#include "platform/core/Reflect.h"
#include "world/ActiveLevelSpawner.h"
#include "world/Backgrounds.h"
#include "world/CameraHelpers.h"
#include "world/DeadZone.h"
#include "world/DisableLevelSpawner.h"
#include "world/GasStation.h"
#include "world/LevelSpawner.h"
#include "world/MotionHelpers.h"
#include "world/ObjectPoolManager.h"
#include "world/ParallaxLayer.h"
#include "world/Pickups.h"
#include "world/Portals.h"
#include "world/RandomSpawner.h"
#include "world/SegmentDestroyer.h"
#include "world/SegmentHandler.h"
#include "world/TrackCamera.h"
#include "world/TrackPieces.h"

namespace ts {
// Fills the one shared registry with the level world's component types, pairing each C++ class
// with the text name that content gives in its "type" entry. Each name here is the class name
// unchanged, so renaming a class while leaving its string alone keeps existing content matching.
// The calls only add entries and use nothing from one another. A further type needs its header
// included above as well as a line here.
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
    r.Add<CoinCollisionHandler>("CoinCollisionHandler");
    r.Add<PowerupHandler>("PowerupHandler");
    r.Add<FuelShaderController>("FuelShaderController");
    // Ring content uses this name twice: as the component's "type" and as the "component" of the
    // path tween's end event, which calls ExitRingTrack to let the vehicle go. Change the string
    // and both must follow.
    r.Add<RingTrackBehavior>("RingTrackBehavior");
    // Derives straight from Component, as do the ring and TrackBehavior, so each needs its own
    // entry.
    r.Add<OneWayTrackBehavior>("OneWayTrackBehavior");
    r.Add<TrackBehavior>("TrackBehavior");
    r.Add<PortalController>("PortalController");
    r.Add<TeleportPlayer>("TeleportPlayer");
    r.Add<ActivePortal>("ActivePortal");
    r.Add<ForceOnObject>("ForceOnObject");
    r.Add<ToppleColliderScript>("ToppleColliderScript");
    r.Add<FixRotate>("FixRotate");
    // The lower-case first letter matches the class.
    r.Add<testStabilizerScript>("testStabilizerScript");
    r.Add<FollowPlayer>("FollowPlayer");
    r.Add<FollowObject>("FollowObject");
    r.Add<CameraAdjust>("CameraAdjust");
    r.Add<CullingSprite>("CullingSprite");
    r.Add<SpriteLayerManager>("SpriteLayerManager");
    r.Add<BlurController>("BlurController");
    r.Add<BackgroundLoop>("BackgroundLoop");
    r.Add<BackgroundManager>("BackgroundManager");
}
}  // namespace ts
