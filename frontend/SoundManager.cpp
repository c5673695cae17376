/*
 * Plays the game's sounds and keeps the effects and music volumes in step between the preferences,
 * the sliders and the mixer. Saved levels reach the mixer at creation if they exist, and Start
 * writes first-run defaults before loading them. Volume changes go to the fields and the mixer at
 * once, but reach the preferences only through SaveAudioSettings. Effects and the engine share one
 * audio source, while the win and lose clips use the background music's source.
 */
#include "frontend/SoundManager.h"

#include <cmath>
#include <limits>

#include "data/SaveKeys.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Widgets.h"

namespace ts {

// Turns a slider's linear volume into the decibels handed to the mixer: 1 gives 0 dB, 0.5 about -6
// dB and 0.1 gives -20 dB.
float SoundManager::LinearToDecibels(float volume) {
    // Zero has no finite logarithm, so silence is minus infinity. The negated test also sends NaN
    // this way, which volume <= 0 would let through.
    if (!(volume > 0)) return -std::numeric_limits<float>::infinity();
    return 20.0f * std::log10(volume);
}

void SoundManager::OnCreate() {
    // Only settings already made: the first run's defaults are written on the first tick.
    PrefStore& prefs = Prefs::Get();
    // Without this check a first run would read the 0.0 fallbacks and set the mixer to silence
    // until Start.
    if (prefs.GetInt(keys::AudioConfigured, 0) == 0) return;
    if (AudioMixer* m = audioMixer.get()) {
        m->SetFloat("sfxVolume", LinearToDecibels(prefs.GetFloat(keys::SfxVolume, 0.0f)));
        m->SetFloat("musicVolume", LinearToDecibels(prefs.GetFloat(keys::MusicVolume, 0.0f)));
    }
}

// The order matters: defaults are stored first, so that the reads further down find 1.0 instead of
// falling back to 0.
void SoundManager::Start() {
    PrefStore& prefs = Prefs::Get();
    if (prefs.GetInt(keys::AudioConfigured, 0) == 0) {
        prefs.SetFloat(keys::SfxVolume, 1.0f);
        prefs.SetFloat(keys::MusicVolume, 1.0f);
        if (Slider* s = sfxVolumeSlider.get()) s->SetValue(1.0f);
        if (Slider* s = musicVolumeSlider.get()) s->SetValue(1.0f);
        // The flag marks the defaults as written, so later runs keep the player's own levels.
        prefs.SetInt(keys::AudioConfigured, 1);
    }
    LoadAudioSettings();
    // Set directly as well as through the sliders, because the sliders may be absent and the two
    // fields must hold the stored levels before anything saves them.
    SetSFXVolume(prefs.GetFloat(keys::SfxVolume, 0.0f));
    SetMusicVolume(prefs.GetFloat(keys::MusicVolume, 0.0f));
}

// Keeps the linear value in the field, since that is what gets saved; only the mixer sees
// decibels. The change is lost at exit unless SaveAudioSettings follows.
void SoundManager::SetSFXVolume(float volume) {
    sfxVolume = volume;
    if (AudioMixer* m = audioMixer.get()) m->SetFloat("sfxVolume", LinearToDecibels(volume));
}

void SoundManager::SetMusicVolume(float volume) {
    musicVolume = volume;
    if (AudioMixer* m = audioMixer.get()) m->SetFloat("musicVolume", LinearToDecibels(volume));
}

// Moves the sliders only; this method itself touches neither the fields nor the mixer.
void SoundManager::LoadAudioSettings() {
    PrefStore& prefs = Prefs::Get();
    if (Slider* s = sfxVolumeSlider.get()) s->SetValue(prefs.GetFloat(keys::SfxVolume, 0.0f));
    if (Slider* s = musicVolumeSlider.get()) s->SetValue(prefs.GetFloat(keys::MusicVolume, 0.0f));
}

// Saves the fields, not the slider positions, so a level must have gone through SetSFXVolume or
// SetMusicVolume to be stored.
void SoundManager::SaveAudioSettings() {
    PrefStore& prefs = Prefs::Get();
    prefs.SetFloat(keys::SfxVolume, sfxVolume);
    prefs.SetFloat(keys::MusicVolume, musicVolume);
}

// A missing source or clip makes the call a silent no-op, so scenes can leave out sounds they do
// not need.
void SoundManager::OneShot(AudioClip* clip, float scale) {
    if (AudioSource* src = audioSource.get(); src && clip) src->PlayOneShot(clip, scale);
}

// Played at 0.15 of the clip's level.
void SoundManager::PlayFlipCompletionSound() { OneShot(flipCompletedClip, 0.15f); }
void SoundManager::PlayButtonSFX() { OneShot(buttonSFXClip); }
void SoundManager::PlayJumpSound() { OneShot(jumpAudioClip); }
void SoundManager::PlayTouchGroundSFX() { OneShot(groundTouchDownClip); }
void SoundManager::PlayGasStationSFX() { OneShot(gasStationSFXClip); }
void SoundManager::PlayShowPanelSFX() { OneShot(showPanelClip); }

// The engine run is set as the source's own clip instead of a one-shot, which lets
// PlayCarEngineStopSound take it off again.
void SoundManager::PlayCarEngineSound() {
    AudioSource* src = audioSource.get();
    if (!src) return;
    src->SetClip(CarEngineRunClip);
    src->Play();
}

void SoundManager::PlayCarEngineStopSound() {
    AudioSource* src = audioSource.get();
    if (!src) return;
    // The run clip is removed before the stop sound, which then plays as a one-shot and does not
    // become the source's clip.
    src->SetClip(nullptr);
    if (CarEngineStopClip) src->PlayOneShot(CarEngineStopClip);
}

// Takes over the music's source: the win clip replaces the current one, and looping is turned off
// first so that it plays once. Both changes stay in place after the call.
void SoundManager::PlayWinSound() {
    AudioSource* src = BGM_audioSource.get();
    if (!src) return;
    src->SetLoop(false);
    src->SetClip(WinClip);
    src->Play();
}

// Works on the same source as PlayWinSound, so whichever is called last replaces the other's clip.
void SoundManager::PlayLoseSound() {
    AudioSource* src = BGM_audioSource.get();
    if (!src) return;
    src->SetLoop(false);
    src->SetClip(LoseClip);
    src->Play();
}

void SoundManager::Describe(Describer<SoundManager>& d) {
    d.Field("audioSource", &SoundManager::audioSource);
    d.Field("audioMixer", &SoundManager::audioMixer);
    d.Field("sfxVolumeSlider", &SoundManager::sfxVolumeSlider);
    d.Field("musicVolumeSlider", &SoundManager::musicVolumeSlider);
    d.Field("CarEngineRunClip", &SoundManager::CarEngineRunClip);
    d.Field("CarEngineStopClip", &SoundManager::CarEngineStopClip);
    d.Field("flipCompletedClip", &SoundManager::flipCompletedClip);
    d.Field("buttonSFXClip", &SoundManager::buttonSFXClip);
    d.Field("jumpAudioClip", &SoundManager::jumpAudioClip);
    d.Field("groundTouchDownClip", &SoundManager::groundTouchDownClip);
    d.Field("gasStationSFXClip", &SoundManager::gasStationSFXClip);
    d.Field("showPanelClip", &SoundManager::showPanelClip);
    d.Field("BGM_audioSource", &SoundManager::BGM_audioSource);
    d.Field("WinClip", &SoundManager::WinClip);
    d.Field("LoseClip", &SoundManager::LoseClip);

    d.Method("SetSFXVolume", &SoundManager::SetSFXVolume);
    d.Method("SetMusicVolume", &SoundManager::SetMusicVolume);
    d.Method("LoadAudioSettings", &SoundManager::LoadAudioSettings);
    d.Method("SaveAudioSettings", &SoundManager::SaveAudioSettings);
    d.Method("PlayFlipCompletionSound", &SoundManager::PlayFlipCompletionSound);
    d.Method("PlayButtonSFX", &SoundManager::PlayButtonSFX);
    d.Method("PlayJumpSound", &SoundManager::PlayJumpSound);
    d.Method("PlayTouchGroundSFX", &SoundManager::PlayTouchGroundSFX);
    d.Method("PlayGasStationSFX", &SoundManager::PlayGasStationSFX);
    d.Method("PlayShowPanelSFX", &SoundManager::PlayShowPanelSFX);
    d.Method("PlayCarEngineSound", &SoundManager::PlayCarEngineSound);
    d.Method("PlayCarEngineStopSound", &SoundManager::PlayCarEngineStopSound);
    d.Method("PlayWinSound", &SoundManager::PlayWinSound);
    d.Method("PlayLoseSound", &SoundManager::PlayLoseSound);
    d.Method("OpenSetting", &SoundManager::OpenSetting);
    d.Method("CloseSettings", &SoundManager::CloseSettings);
    d.Method("BackToLevelSelection", &SoundManager::BackToLevelSelection);
}

}  // namespace ts
