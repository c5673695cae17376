#pragma once
// What the --autopilot does on the map before it plays: when the tank is low (under three
// quarters, as at a gas station) and the map's fill-up is cheaper than one at the gas stations of
// the level it is about to play, it opens SERVICE and fills the tank there (the confirmation's
// default is YES), then closes the panel and plays. It is decided once, when the map opens, by
// setting the choices of the map's and the service panel's navigators; a player never sees it act.
//
//   { "type": "MapServiceAutopilot", "map": "/MapManager", "mapNavigator": "/MapCanvas",
//     "serviceButton": "/MapCanvas/HUD/MapService", "serviceNavigator": "/PanelCanvas/ServicePanel",
//     "fuelUpButton": "/PanelCanvas/ServicePanel/Box/MapFuelUp", "stationFuelUpCosts": [60, 70] }

#include <vector>

#include "level/GasStationAutopilot.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Button;
class MapManager;
class PanelNavigator;

class MapServiceAutopilot : public Component {
    TS_COMPONENT(MapServiceAutopilot)
public:
    static constexpr float kLowTank = GasStationAutopilot::kLowTank;  // the gas stations' own rule

    Ref<MapManager> map;
    Ref<PanelNavigator> mapNavigator;
    Ref<Button> serviceButton;
    Ref<PanelNavigator> serviceNavigator;
    Ref<Button> fuelUpButton;
    // What a fill-up costs at each level's gas stations (Level 1 first).
    std::vector<int> stationFuelUpCosts;

    // After the map's own Start (it reads the profile there).
    void Start() override;
    // The choices for the map as it is now: true when the autopilot fills up here.
    bool Plan();
    bool buysFuel() const { return buysFuel_; }

    static void Describe(Describer<MapServiceAutopilot>& d);

private:
    bool buysFuel_ = false;
};

}  // namespace ts
