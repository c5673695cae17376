#include "level/GasStationAutopilot.h"

#include "level/GameManager.h"
#include "level/PanelNavigator.h"
#include "platform/core/Entity.h"
#include "platform/ui/Widgets.h"
#include "vehicle/VehicleController.h"

namespace ts {

void GasStationAutopilot::Describe(Describer<GasStationAutopilot>& d) {
    d.Field("navigator", &GasStationAutopilot::navigator);
    d.Field("fuelUpButton", &GasStationAutopilot::fuelUpButton);
    d.Field("fullRepairButton", &GasStationAutopilot::fullRepairButton);
    d.Method("Plan", &GasStationAutopilot::Plan);
}

void GasStationAutopilot::OnCreate() {
    if (!navigator) navigator = GetComponent<PanelNavigator>();
    if (PanelNavigator* n = navigator.get()) n->autopilotButtons.reserve(2);
}

void GasStationAutopilot::OnEnable() { Plan(); }

void GasStationAutopilot::Plan() {
    buysFuel_ = buysRepair_ = false;
    PanelNavigator* n = navigator.get();
    GameManager* gm = GameManager::current;
    if (!n || !gm) return;
    n->autopilotButtons.clear();
    int coins = gm->coinCount;
    const float tank = VehicleController::fuelTank;
    // A stretch between gas stations takes about half a tank of the size the campaign has by
    // then, so a tank under three quarters is filled (at half, one in a few runs came dry to the
    // next station); before the boss (the last gas station) the fight is long: any tank not
    // nearly full is filled.
    const float want = gm->cP3 ? kBeforeBossTank : kLowTank;
    if (VehicleController::currentFuelValue < tank * want && coins >= gm->fuelUpCost && fuelUpButton) {
        n->autopilotButtons.push_back(fuelUpButton);
        coins -= gm->fuelUpCost;
        buysFuel_ = true;
    }
    const VehicleController* vc = gm->vehicleController.get();
    const int full = vc ? vc->startHealth : 0;
    if (VehicleController::currentHealth() * 2 < full && coins >= gm->FullRepairCost && fullRepairButton) {
        n->autopilotButtons.push_back(fullRepairButton);
        buysRepair_ = true;
    }
}

}  // namespace ts
