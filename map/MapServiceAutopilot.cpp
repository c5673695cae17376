/*
 * Decides once, from the map's figures, whether the autopilot should buy fuel here. The decision
 * is carried out through the button lists of two navigators: the service button on the map's, then
 * the fill-up button on the panel's.
 */
#include "map/MapServiceAutopilot.h"

#include "level/PanelNavigator.h"
#include "map/MapManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"

namespace ts {

void MapServiceAutopilot::Describe(Describer<MapServiceAutopilot>& d) {
    d.Field("map", &MapServiceAutopilot::map);
    d.Field("mapNavigator", &MapServiceAutopilot::mapNavigator);
    d.Field("serviceButton", &MapServiceAutopilot::serviceButton);
    d.Field("serviceNavigator", &MapServiceAutopilot::serviceNavigator);
    d.Field("fuelUpButton", &MapServiceAutopilot::fuelUpButton);
    d.Field("stationFuelUpCosts", &MapServiceAutopilot::stationFuelUpCosts);
}

void MapServiceAutopilot::Start() { Plan(); }

bool MapServiceAutopilot::Plan() {
    buysFuel_ = false;
    PanelNavigator* hud = mapNavigator.get();
    PanelNavigator* service = serviceNavigator.get();
    const MapManager* m = map.get();
    if (!hud || !service || !m || !serviceButton || !fuelUpButton) return false;
    // Emptied before the decision, so a Plan that ends in false leaves no choice from an earlier
    // one.
    hud->autopilotButtons.clear();
    service->autopilotButtons.clear();
    int level = 0, checkpoint = 0;
    if (!m->NextPoint(&level, &checkpoint)) return false;
    // With costs {60, 70}, level 2 gives 70. A level beyond the list gives 0, which no fill-up
    // cost of 0 or more can undercut, so nothing is bought.
    const int station = level <= static_cast<int>(stationFuelUpCosts.size()) ? stationFuelUpCosts[static_cast<size_t>(level - 1)] : 0;
    const bool low = m->currentFuel < m->fuelTank * kLowTank;
    // An equal price does not count as cheaper, but coins that exactly match the cost are enough.
    if (!low || m->fuelUpCost >= station || m->coinCount < m->fuelUpCost) return false;
    hud->autopilotButtons.push_back(serviceButton);
    service->autopilotButtons.push_back(fuelUpButton);
    buysFuel_ = true;
    Log::Info("map: fuel " + std::to_string(m->currentFuel) + " of " + std::to_string(m->fuelTank) +
              ": the autopilot fills the tank here before it plays, for " + std::to_string(m->fuelUpCost) + " coins (" +
              std::to_string(station) + " at Level " + std::to_string(level) + "'s gas stations)");
    return true;
}

}  // namespace ts
