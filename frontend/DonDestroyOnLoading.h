#pragma once
// The menu music: an entity that survives scene changes between menus and removes itself as
// soon as a level scene is active. A menu scene entered again does not start a second copy.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class AudioSource;
class AudioClip;

class DonDestroyOnLoading : public Component {
    TS_COMPONENT(DonDestroyOnLoading)
public:
    static Ref<DonDestroyOnLoading> dontDestroy;  // the registered instance
    Ref<AudioSource> audioSource;                 // found on the first tick
    AudioClip* BGM = nullptr;                     // the menu music

    void OnCreate() override;
    void Start() override;
    void Update() override;
    // The registration goes with its instance (a new world, a level): a reference kept across
    // worlds would point at freed memory.
    void OnDestroy() override;
    static void Describe(Describer<DonDestroyOnLoading>& d);

private:
    static DonDestroyOnLoading* registered_;  // the same, for the checks (cleared when destroyed)
};

}  // namespace ts
