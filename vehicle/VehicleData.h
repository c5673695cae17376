#pragma once
// Turns the saved build of the active profile (body type and up to five slot names) into a
// vehicle: shows the matching body variant, copies one module template into each slot anchor,
// sets the four engine flags of VehicleController and works out the extra fuel capacity of a
// fitted tank. The level's LoadPlayer, the profile screen and the garage all derive from it.
//
//   LoadVehicleData()  reads the build into the fields below; engine flags, tank capacity
//   LoadVehicle()      shows the body of typeCheck and fills its slots with module copies
//
// Slot i (1-based) of a body is anchored at child i-1 of that body's slot-anchor parent
// (`smallVehicleModule` .. or, when empty, the body's child "ModuleSlotsParent").

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "vehicle/VehicleModule.h"

namespace ts {

class VehicleData : public Component {
public:
    static constexpr const char* kClassName = "VehicleData";

    // ---- authored ----
    Ref<Entity> smallVehicle;   // body type 1
    Ref<Entity> mediumVehicle;  // body type 2
    Ref<Entity> largeVehicle;   // body type 3
    // Parents of the slot anchors; may be empty (then the body's child "ModuleSlotsParent").
    Ref<Entity> smallVehicleModule;
    Ref<Entity> mediumVehicleModule;
    Ref<Entity> largeVehicleModule;

    // ---- the build (read by LoadVehicleData; an empty string is a slot name read as null) ----
    std::string modName_Slot1;
    std::string modName_Slot2;
    std::string modName_Slot3;
    std::string modName_Slot4;
    std::string modName_Slot5;
    int typeCheck = 0;           // 1 small, 2 medium, 3 large; 0 no vehicle
    int activeProfileCheck = 0;  // 1..3
    int slotSize = 0;            // 3, 4 or 5

    // Built by LoadVehicle.
    std::vector<Ref<Entity>> slotTransforms;
    std::vector<std::string> slotNames;

    // Extra fuel capacity of the three tank modules (20, 50, 70 as the map assumes).
    int smallTankCapacity = 0;
    int mediumTankCapacity = 0;
    int largeTankCapacity = 0;

    // Module name -> template, filled by the screen that uses the loader.
    std::map<std::string, TemplateRef, std::less<>> ModuleDictionary;
    std::vector<VehicleModule> vehicleModulesList;  // the catalogue, in Module order
    bool noVehicleData = false;

    // Extra fuel capacity of the tank module of the last build loaded (0 without one).
    static int totalFuelTankCapacity;

    void LoadVehicleData();
    void LoadVehicle();

    // Fills ModuleDictionary from vehicleModulesList, in list order.
    void BuildModuleDictionary();
    // The body entity of a body type (1..3), or nullptr.
    Entity* BodyOf(int bodyType) const;

    // Derived loaders call d.Inherit<VehicleData>() in their own Describe.
    static void Describe(Describer<VehicleData>& d);

protected:
    VehicleData() = default;

private:
    void HideAllBodies();
    Ref<Entity>& AnchorParentField(int bodyType);
};

}  // namespace ts
