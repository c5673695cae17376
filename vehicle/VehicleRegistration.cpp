namespace ts {
class World;
void RegisterVehicleComponents() {}
void InstallAutopilot(World&) {}
}  // namespace ts
