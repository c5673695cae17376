#pragma once
// The game's sound cues and the two volume settings. One per level scene, on the entity tagged
// "SoundManager". The effect and music volumes are linear (0..1, the settings sliders), kept in
// the save store and applied to the mixer's "sfxVolume" and "musicVolume" in decibels.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class AudioSource;
class AudioMixer;
class AudioClip;
class Slider;

class SoundManager : public Component {
    TS_COMPONENT(SoundManager)
public:
    Ref<AudioSource> audioSource;      // effects and the engine loop
    Ref<AudioMixer> audioMixer;
    Ref<Slider> sfxVolumeSlider;
    Ref<Slider> musicVolumeSlider;
    float sfxVolume = 0;
    float musicVolume = 0;
    AudioClip* CarEngineRunClip = nullptr;
    AudioClip* CarEngineStopClip = nullptr;
    AudioClip* flipCompletedClip = nullptr;
    AudioClip* buttonSFXClip = nullptr;
    AudioClip* jumpAudioClip = nullptr;
    AudioClip* groundTouchDownClip = nullptr;
    AudioClip* gasStationSFXClip = nullptr;
    AudioClip* showPanelClip = nullptr;
    Ref<AudioSource> BGM_audioSource;  // level music, and the outcome jingles
    AudioClip* WinClip = nullptr;
    AudioClip* LoseClip = nullptr;

    // The stored volumes reach the mixer as soon as the scene is built, before its first tick:
    // music that starts with the scene is never heard at full volume while the scene loads.
    void OnCreate() override;
    void Start() override;

    void SetSFXVolume(float volume);
    void SetMusicVolume(float volume);
    void LoadAudioSettings();
    void SaveAudioSettings();

    void PlayFlipCompletionSound();
    void PlayButtonSFX();
    void PlayJumpSound();
    void PlayTouchGroundSFX();
    void PlayGasStationSFX();
    void PlayShowPanelSFX();
    void PlayCarEngineSound();
    void PlayCarEngineStopSound();
    void PlayWinSound();
    void PlayLoseSound();

    // Bound to menu buttons; they have nothing to do.
    void OpenSetting() {}
    void CloseSettings() {}
    void BackToLevelSelection() {}

    // 20 log10(v): 1 -> 0 dB, 0.5 -> about -6.02 dB; 0 and below -> minus infinity (silence).
    static float LinearToDecibels(float volume);

    static void Describe(Describer<SoundManager>& d);

private:
    void OneShot(AudioClip* clip, float scale = 1);
};

}  // namespace ts
