#pragma once

namespace ts {
// Registers every component class the content may name: the runtime's and the game's.
void RegisterAllComponents();
class World;
// The built-in driver of --autopilot (the game's).
void InstallAutopilot(World& world);
}  // namespace ts
