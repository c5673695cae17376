#pragma once
// The level's build loader, on the root of the "PlayerVehicle" template. When created (before
// the first tick of the level) it builds the saved vehicle: the module catalogue becomes the
// dictionary, the build is read and shown, the level controller learns the body type, and the
// vehicle's fuel tank gets 100 plus the fitted tank's capacity.

#include "vehicle/VehicleData.h"

namespace ts {

class LoadPlayer : public VehicleData {
    TS_COMPONENT(LoadPlayer)
public:
    // Set once the vehicle is built; the level controller finds the vehicle by its tag after it.
    bool isLoaded = false;

    void OnCreate() override;

    static void Describe(Describer<LoadPlayer>& d) { d.Inherit<VehicleData>(); }
};

}  // namespace ts
