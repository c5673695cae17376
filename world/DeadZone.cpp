/*
 * Kills the level controller's current vehicle when a collider tagged Player enters the trigger;
 * without a controller or a vehicle, nothing happens.
 */
#include "world/DeadZone.h"

#include "level/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "vehicle/VehicleController.h"

namespace ts {

void DeadZone::OnTriggerEnter(Collider& other) {
    static const TagId player = TagNames::Intern("Player");
    if (!other.entity().CompareTag(player)) return;
    if (GameManager* gm = GameManager::current)
        if (VehicleController* v = gm->vehicleController.get()) v->PlayerDeath();
}

}  // namespace ts
