// The gas station's service, opened when the vehicle drives onto a checkpoint's forecourt (and
// again by the restart at the last checkpoint after a game over): the panel with the vehicle's
// health, repairs by the HP or in full, filling the tank, each purchase saved at once, and the
// leave button that saves the run and reloads the level at the checkpoint just reached.
//
// Prices are the scene's: costPerHP (one HP), FullRepairCost (whatever is missing) and
// fuelUpCost (whatever the tank lacks). Buying without the coins, repairing at full health and
// filling a full tank change nothing and show the matching pop-up instead.

#include <algorithm>

#include "data/SaveKeys.h"
#include "frontend/SoundManager.h"
#include "level/GameManager.h"
#include "level/LevelHelpers.h"
#include "level/RunTally.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Widgets.h"
#include "vehicle/VehicleController.h"

namespace ts {

using namespace levelhelpers;

// ---- gas station ------------------------------------------------------------------------

void GameManager::ReachGasStation() {
    // A run that is already ending (the tank ran dry, or the vehicle died, on the way in) ends:
    // arriving would save the empty tank with the checkpoint and every later run there would
    // end at once.
    if (gameOverPending_ || levelPassStarted_) return;
    if (!gasStationReached) ++RunTally::Get().gasStationVisits;
    gasStationReached = true;
    VehicleController* vc = vehicleController.get();
    if (vc) {
        vc->PlayerSlowDown();
        if (RigidBody* body = vc->rb.get()) body->SetConstraints(RigidbodyConstraints::FreezeAll);
    }
    if (SoundManager* sm = soundManager.get()) sm->PlayGasStationSFX();
    SetActive(GasStationText, false);
    ConfigureGasStationPanel();
    world().SetTimeScale(0);
    if (vc) vc->isDisableController = true;
    if (Entity* lf = LightFading.get(); lf && lf->activeInHierarchy()) lf->SetActive(false);
    CalculateCheckpointValue();
    StorePlayerData();
}

void GameManager::ConfigureGasStationPanel() {
    Entity* unused = nullptr;
    ShowVehiclePicture(&unused);
    DisplayPostRepairStats();
    SetActive(GasStationPanel, true);
    ShowShopReminder();
}

void GameManager::CalculateCheckpointValue() {
    const int L = currentLevel;
    const int u = checkpointsUnlocked;
    int a = 0;
    if (L == 1) {
        a = u <= 3 ? u : 0;
    } else if (L >= 2 && L <= 5) {
        const int k = u - 3 * (L - 1);
        a = (k >= 1 && k <= 3) ? k : (k == 0 ? 3 : 0);
    }
    PrefStore& prefs = Prefs::Get();
    targetDisplacement = static_cast<float>(prefs.GetInt(keys::LevelDestination, 0));
    offsetCurrentDisplacement = targetDisplacement * 0.25f * static_cast<float>(a);
    prefs.SetInt(NameOf(PlayerData::Checkpoint), static_cast<int>(offsetCurrentDisplacement));
}

void GameManager::DisplayPostRepairStats() {
    Entity* pics[3] = {smallVehicleObject.get(), mediumVehicleObject.get(), largeVehicleObject.get()};
    Entity* shown = (vehicleBodyType >= 1 && vehicleBodyType <= 3) ? pics[vehicleBodyType - 1] : nullptr;
    if (shown && shown->activeSelf())
        if (Entity* hpBar = shown->Find("HPBar")) ShowHealthBar(hpBar, Health());
    ShowHudHealth();
    ShowInt(coinCountText, coinCount);
}

void GameManager::PromptRepairUI() {
    const int startHealth = vehicleController ? vehicleController->startHealth : 0;
    if (Health() == startHealth) {
        SetActive(fullHPPopUP, true);
        if (ActiveSelf(insufficientCoinsForRepairPopUP)) SetActive(insufficientCoinsForRepairPopUP, false);
        return;
    }
    SetActive(fullHPPopUP, false);
    if (coinCount >= costPerHP) RepairPerHP();
    else SetActive(insufficientCoinsForRepairPopUP, true);
}

void GameManager::RepairPerHP() {
    const int startHealth = vehicleController ? vehicleController->startHealth : 0;
    if (coinCount < costPerHP || Health() == startHealth) return;
    coinCount -= costPerHP;
    SetHealth(Health() + 1);
    ++RunTally::Get().repairs;
    RunTally::Get().coinsSpentOnRepair += costPerHP;
    StoreRepairTransaction();
    DisplayPostRepairStats();
}

void GameManager::PromptFullRepairUI() {
    const int startHealth = vehicleController ? vehicleController->startHealth : 0;
    if (Health() == startHealth) {
        SetActive(fullHPPopUP, true);
        return;
    }
    SetActive(fullHPPopUP, false);
    if (coinCount < FullRepairCost) {
        SetActive(insufficientCoinsForFullRepairPopUP, true);
        if (ActiveSelf(confirmFullRepairPopUP)) SetActive(confirmFullRepairPopUP, false);
    } else {
        SetActive(confirmFullRepairPopUP, true);
        if (ActiveSelf(insufficientCoinsForFullRepairPopUP)) SetActive(insufficientCoinsForFullRepairPopUP, false);
    }
}

void GameManager::FullRepairCar() {
    if (coinCount < FullRepairCost) return;
    coinCount -= FullRepairCost;
    ++RunTally::Get().repairs;
    RunTally::Get().coinsSpentOnRepair += FullRepairCost;
    SetHealth(vehicleController ? vehicleController->startHealth : Health());
    DisplayPostRepairStats();
    SetActive(confirmFullRepairPopUP, false);
    StoreRepairTransaction();
}

void GameManager::promptFuelUPUI() {
    if (Fuel() != Tank()) {
        if (coinCount < fuelUpCost) {
            SetActive(insufficientCoinsForFuelUpPopUP, true);
            if (ActiveSelf(confirmFuelUpPopUP)) SetActive(confirmFuelUpPopUP, false);
        } else {
            SetActive(confirmFuelUpPopUP, true);
            if (ActiveSelf(insufficientCoinsForFuelUpPopUP)) SetActive(insufficientCoinsForFuelUpPopUP, false);
        }
        if (ActiveSelf(fullFuelTankPopUP)) SetActive(fullFuelTankPopUP, false);
    } else {
        SetActive(fullFuelTankPopUP, true);
        if (ActiveSelf(confirmFuelUpPopUP)) SetActive(confirmFuelUpPopUP, false);
        if (ActiveSelf(insufficientCoinsForFuelUpPopUP)) SetActive(insufficientCoinsForFuelUpPopUP, false);
    }
}

void GameManager::RefillFuelTank() {
    if (coinCount < fuelUpCost || Fuel() == Tank()) return;
    coinCount -= fuelUpCost;
    ++RunTally::Get().fuelUps;
    RunTally::Get().coinsSpentOnFuel += fuelUpCost;
    SetFuel(Tank());
    SetActive(confirmFuelUpPopUP, false);
    ShowInt(coinCountText, coinCount);
    ShowInt(currentFuelAmountText, FuelAsInt(Fuel()));
    StoreFuelUpTransaction();
}

void GameManager::StoreRepairTransaction() {
    if (!IsProfileNumber(activeProfileIndex)) return;
    PrefStore& prefs = Prefs::Get();
    prefs.SetInt(ProfileKey(activeProfileIndex, ProfileSuffix::CoinCount), coinCount);
    prefs.SetInt(ProfileKey(activeProfileIndex, ProfileSuffix::HPValue), Health());
}

void GameManager::StoreFuelUpTransaction() {
    if (!IsProfileNumber(activeProfileIndex)) return;
    PrefStore& prefs = Prefs::Get();
    prefs.SetInt(ProfileKey(activeProfileIndex, ProfileSuffix::CoinCount), coinCount);
    prefs.SetInt(ProfileKey(activeProfileIndex, ProfileSuffix::FuelValue), FuelAsInt(Fuel()));
}

void GameManager::ExitGasStation() {
    StorePlayerData();
    World& w = world();
    LoadSceneByName(w.activeScene());
    w.SetTimeScale(1);
}

}  // namespace ts
