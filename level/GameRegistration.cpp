namespace ts {
class World;
void RegisterGameComponents() {}
void InstallAutopilot(World&) {}
}  // namespace ts
