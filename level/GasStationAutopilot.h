#pragma once
// What the --autopilot buys at the gas station, decided when the panel opens: it fills the tank
// when the tank is below half (at the last station, before the boss, below nine tenths) and the
// coins pay for it, then, with the coins left, repairs in
// full when the vehicle is below half health; then it leaves (the panel's default button). It
// sets the choices of the panel's navigator; a player never sees it act.
//
//   { "type": "GasStationAutopilot", "navigator": ".", "fuelUpButton": "Box/FuelUp",
//     "fullRepairButton": "Box/FullRepair" }

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Button;
class PanelNavigator;

class GasStationAutopilot : public Component {
    TS_COMPONENT(GasStationAutopilot)
public:
    // A tank under this share is filled (before the boss, under kBeforeBossTank): a stretch
    // between gas stations takes about half a tank of the size the campaign has by then.
    static constexpr float kLowTank = 0.75f;
    static constexpr float kBeforeBossTank = 0.9f;

    Ref<PanelNavigator> navigator;
    Ref<Button> fuelUpButton;
    Ref<Button> fullRepairButton;

    void OnCreate() override;
    void OnEnable() override;
    // The choices for the state the panel opens in: true when it buys fuel (and repair).
    void Plan();
    bool buysFuel() const { return buysFuel_; }
    bool buysRepair() const { return buysRepair_; }

    static void Describe(Describer<GasStationAutopilot>& d);

private:
    bool buysFuel_ = false;
    bool buysRepair_ = false;
};

}  // namespace ts
