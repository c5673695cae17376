#pragma once
// Registration of the audio and animation component classes: AudioSource, AudioMixer,
// TweenPreset, Animator, SkinSwitcher, ParticleEffect, CutscenePlayer.

namespace ts {
void RegisterAnimAudioComponents();
class World;
// Adds the audio system (platform/audio/AudioSystem.h) to a world.
void InstallAudioSystem(World& world, bool headless);
}  // namespace ts
