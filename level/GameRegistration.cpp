// Registers the game's own component classes, folder by folder.

namespace ts {
class World;
void RegisterLevelComponents();     // level/
void RegisterVehicleComponents();   // vehicle/
void RegisterWorldComponents();     // world/
void RegisterWeaponsComponents();   // weapons/
void RegisterFrontendComponents();  // frontend/

void RegisterGameComponents() {
    RegisterLevelComponents();
    RegisterVehicleComponents();
    RegisterWorldComponents();
    RegisterWeaponsComponents();
    RegisterFrontendComponents();
}
}  // namespace ts
