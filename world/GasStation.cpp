#include "world/GasStation.h"

#include <cmath>

#include "level/GameManager.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "vehicle/VehicleController.h"
#include "world/LevelSpawner.h"

namespace ts {

namespace {
// The vehicle's origin is on its wheel axles: 0.3 above the street on its wheels, under 1.5 on
// its roof.
constexpr float kArrivalHeight = 1.6f;
constexpr float kArrivalFallSpeed = 3.0f;
// At rest in the zone: moved less than this in kSettledTime seconds.
constexpr float kSettledDistance = 0.5f;
constexpr double kSettledTime = 1.0;
// In the zone this long, the tank has arrived however it moves: one wedged on the end wall that
// keeps jumping is never at rest.
constexpr double kLongestWait = 3.0;
}  // namespace

void GasStation::OnTriggerEnter(Collider& other) { Arrive(other); }

void GasStation::OnTriggerStay(Collider& other) { Arrive(other); }

void GasStation::Arrive(Collider& other) {
    static const TagId player = TagNames::Intern("Player");
    if (!other.entity().CompareTag(player)) return;
    GameManager* gm = GameManager::current;
    if (!gm || gm->gasStationReached) return;
    // On the forecourt and settled: a tank still coming down (off the end wall, say) waits in
    // the zone until it is down, so the panel never opens with it hanging in the air.
    const double now = world().time().time;
    if (inZoneSince_ < 0 || now - lastInZone_ > 0.1) inZoneSince_ = now;
    lastInZone_ = now;
    if (const RigidBody* body = other.attachedRigidbody(); body && now - inZoneSince_ < kLongestWait) {
        const Vec3 at = body->entity().position();
        const float height = at.y - entity().position().y;
        if (height > kArrivalHeight || std::fabs(body->velocity().y) > kArrivalFallSpeed) {
            const Vec2 here{at.x, at.y};
            if (stillSince_ < 0 || Vec2::Distance(here, stillAt_) > kSettledDistance) {
                stillSince_ = now;
                stillAt_ = here;
                return;
            }
            if (now - stillSince_ < kSettledTime) return;
        }
    }
    stillSince_ = inZoneSince_ = -1;
    gm->ReachGasStation();
}

// ---- StationApproach ------------------------------------------------------------------------

void StationApproach::Describe(Describer<StationApproach>& d) {
    d.Field("bridge", &StationApproach::bridge);
    d.Field("killZone", &StationApproach::killZone);
    d.Field("length", &StationApproach::length);
    d.Field("aheadDistance", &StationApproach::aheadDistance);
    d.Method("Bridge", &StationApproach::Bridge);
}

void StationApproach::OnEnable() {
    // Open again, whatever the pit was on its last trip.
    bridged_ = false;
    if (Entity* b = bridge.get(); b && b->activeSelf()) b->SetActive(false);
    if (Entity* k = killZone.get(); k && !k->activeSelf()) k->SetActive(true);
}

void StationApproach::Bridge() {
    if (bridged_) return;
    bridged_ = true;
    if (Entity* b = bridge.get()) b->SetActive(true);
    if (Entity* k = killZone.get()) k->SetActive(false);
}

void StationApproach::Update() {
    if (bridged_) return;
    GameManager* gm = GameManager::current;
    if (!gm) return;
    LevelSpawner* spawner = gm->levelSpawner.get();
    // Bridged on the road to a gas station, and on the street the boss races the tank down: the
    // fight is fought, not lost to a gap the tank was dragged into at the blade.
    if (!spawner || (spawner->isPreventSpawnGasStation && !gm->isReachedBoss)) return;
    VehicleController* vc = gm->vehicleController.get();
    Entity* b = bridge.get();
    if (!vc || !b) return;
    const float start = b->position().x;
    const float vehicleX = vc->entity().position().x;
    if (start <= vehicleX) return;  // under the vehicle or behind it: too late
    bool inSight = false;
    if (Camera* cam = Camera::main()) {
        const Rect view = cam->ViewRect();
        inSight = start < view.max.x && start + length > view.min.x;
    }
    if (!inSight || start > vehicleX + aheadDistance) Bridge();
}

}  // namespace ts
