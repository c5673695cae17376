// Registers the vehicle's component classes and installs the autopilot.

#include "level/PanelAutopilot.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"
#include "vehicle/LoadPlayer.h"
#include "vehicle/TutorialGameplay.h"
#include "vehicle/VehicleAutopilot.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace ts {

// Component classes only, each added under its own name as a string; the autopilots are world
// systems and are installed separately below.
void RegisterVehicleComponents() {
    auto& r = Registry::Get();
    r.Add<VehicleController>("VehicleController");
    r.Add<LoadPlayer>("LoadPlayer");
    r.Add<VehicleInput>("VehicleInput");
    r.Add<TutorialGameplay>("TutorialGameplay");
}

// Each system is added only when the world has none, so calling this again still leaves one of
// each.
void InstallAutopilot(World& world) {
    if (!world.GetSystem<VehicleAutopilot>()) world.AddSystem<VehicleAutopilot>();
    if (!world.GetSystem<PanelAutopilot>()) world.AddSystem<PanelAutopilot>();
}

}  // namespace ts
