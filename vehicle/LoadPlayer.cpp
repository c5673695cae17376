/*
 * Runs the vehicle build on creation, then publishes its results: the body type to the level
 * controller, the tank size to a static of the vehicle and, for a numbered profile, to its saved
 * values.
 */
#include "vehicle/LoadPlayer.h"

#include "data/SaveKeys.h"
#include "level/GameManager.h"
#include "platform/prefs/PrefStore.h"
#include "vehicle/VehicleController.h"

namespace ts {

void LoadPlayer::OnCreate() {
    BuildModuleDictionary();
    LoadVehicleData();
    LoadVehicle();
    if (GameManager* gm = GameManager::current) gm->vehicleBodyType = typeCheck;
    const int capacity = totalFuelTankCapacity + 100;
    VehicleController::fuelTank = static_cast<float>(capacity);
    if (IsProfileNumber(activeProfileCheck))
        Prefs::Get().SetInt(ProfileKey(activeProfileCheck, ProfileSuffix::FuelTankCapacity), capacity);
    isLoaded = true;
}

}  // namespace ts
