/*
 * Keeps a single music entity alive from one menu scene to the next and ends it when a level is
 * active. The first instance registers itself in OnCreate, and later copies switch off and destroy
 * themselves. Start plays the clip for the registered instance only, and OnDestroy clears the
 * registration so that a later menu can start the music afresh.
 */
#include "frontend/DonDestroyOnLoading.h"

#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace ts {

Ref<DonDestroyOnLoading> DonDestroyOnLoading::dontDestroy;
DonDestroyOnLoading* DonDestroyOnLoading::registered_ = nullptr;

// Matches exactly "Level1" to "Level5"; "Level10" fails on its length.
static bool IsLevelScene(std::string_view name) {
    return name.size() == 6 && name.substr(0, 5) == "Level" && name[5] >= '1' && name[5] <= '5';
}

void DonDestroyOnLoading::OnCreate() {
    DonDestroyOnLoading* registered = registered_;
    // An instance already marked destroyed does not block a new one from registering.
    if (!registered || registered->destroyed()) {
        world().DontDestroyOnLoad(&entity());
        dontDestroy = this;
        registered_ = this;
    } else if (registered != this) {
        // The music is already playing from an earlier menu scene: this copy goes (swept once
        // its scene has been built).
        entity().SetActive(false);
        world().Destroy(&entity());
    }
}

void DonDestroyOnLoading::OnDestroy() {
    // A rejected copy being destroyed must not clear the registration of the instance that is
    // playing.
    if (registered_ != this) return;
    registered_ = nullptr;
    dontDestroy = nullptr;
}

void DonDestroyOnLoading::Start() {
    if (registered_ != this) return;  // a second copy waiting for its sweep
    audioSource = GetComponent<AudioSource>();
    if (AudioSource* src = audioSource.get()) {
        src->SetClip(BGM);
        src->Play();
    }
    world().DontDestroyOnLoad(&entity());
}

void DonDestroyOnLoading::Update() {
    if (IsLevelScene(world().activeScene()) && !entity().destroyed()) world().Destroy(&entity());
}

void DonDestroyOnLoading::Describe(Describer<DonDestroyOnLoading>& d) {
    d.Field("BGM", &DonDestroyOnLoading::BGM);
}

}  // namespace ts
