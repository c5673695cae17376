#pragma once
// Each runtime facility registers the component classes it offers to content files.

namespace ts {
void RegisterCoreComponents();     // platform/core
void RegisterPhysicsComponents();  // platform/physics
void RegisterMediaComponents();    // rendering, UI, audio, animation

class World;
// Adds the physics system to a world (platform/physics).
void InstallPhysicsSystem(World& world);
}  // namespace ts
