#pragma once
// Drives the vehicle from the named controls: "jump" (a tap) and "flip" (held). Keys, game
// controllers, on-screen ActionButtons, the --input script and the autopilot all press these
// actions; this turns them into the level controller's VehicleJump / VehicleFlip /
// VehicleStopFlip, or straight into the vehicle when there is no level controller (tests,
// tools). Sits on the root of the "PlayerVehicle" template.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class VehicleController;

class VehicleInput : public Component {
    TS_COMPONENT(VehicleInput)
public:
    void Update() override;
    void OnDisable() override;

    static void Describe(Describer<VehicleInput>&) {}

private:
    VehicleController* Vehicle();
    void Jump();
    void FlipDown();
    void FlipUp();

    Ref<VehicleController> vehicle_;
    bool flipHeld_ = false;  // a flip this component started and has not yet ended
    bool toggle_ = false;    // the player's setting: FLIP as a toggle instead of a hold
    unsigned revision_ = ~0u;
};

}  // namespace ts
