/*
 * Adds the audio and animation component classes to the shared registry, under the names content
 * refers to them by.
 */
#include "platform/anim/AnimAudioRegistration.h"

#include "platform/anim/Animator.h"
#include "platform/anim/CutscenePlayer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/anim/SkinSwitcher.h"
#include "platform/anim/TweenPreset.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace ts {

void RegisterAnimAudioComponents() {
    static bool done = false;
    if (done) return;
    // Set before the adds, so a repeated call returns early and adds no class twice.
    done = true;
    auto& r = Registry::Get();
    r.Add<AudioSource>("AudioSource");
    r.Add<AudioMixer>("AudioMixer");
    r.Add<TweenPreset>("TweenPreset");
    r.Add<Animator>("Animator");
    r.Add<SkinSwitcher>("SkinSwitcher");
    r.Add<ParticleEffect>("ParticleEffect");
    r.Add<CutscenePlayer>("CutscenePlayer");
}

}  // namespace ts
