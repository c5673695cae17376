// Registers the game's own component classes, folder by folder.

namespace ts {
class World;
void RegisterLevelComponents();     // level/
void RegisterVehicleComponents();   // vehicle/
void RegisterWorldComponents();     // world/
void RegisterWeaponsComponents();   // weapons/
void RegisterFrontendComponents();  // frontend/
void RegisterEnemiesComponents();   // enemies/, bosses/, damage zones, hazards
void RegisterGarageComponents();    // garage/
void RegisterMapComponents();       // map/

void RegisterGameComponents() {
    RegisterLevelComponents();
    RegisterVehicleComponents();
    RegisterWorldComponents();
    RegisterWeaponsComponents();
    RegisterFrontendComponents();
    RegisterEnemiesComponents();
    RegisterGarageComponents();
    RegisterMapComponents();
}
}  // namespace ts
