#pragma once
// Each runtime facility registers the component classes it offers to content files.

namespace ts {
void RegisterCoreComponents();     // platform/core
void RegisterPhysicsComponents();  // platform/physics
void RegisterMediaComponents();    // rendering, UI, input (platform/media); calls the next one
void RegisterAnimAudioComponents();  // audio, tweens, animator, particles, cutscenes (platform/audio, platform/anim)

class World;
// Adds the physics system to a world (platform/physics).
void InstallPhysicsSystem(World& world);
// Adds the media system (input, UI events, camera follow, visibility, captures) to a world.
void InstallMediaSystems(World& world);
}  // namespace ts
