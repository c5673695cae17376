#pragma once
// A sound source on an entity: plays its current clip (once or looping) and one-shot cues on
// top of it, through a mixer group.
//
//   { "type": "AudioSource", "clip": "audio/engine_loop.wav", "loop": true, "volume": 0.6,
//     "playOnAwake": false, "mixerGroup": "SFX" }
//
// Play() (re)starts the current clip from its beginning; PlayOneShot(clip, scale) adds a cue at
// volume × scale that the current clip does not interrupt. Setting another clip stops the
// current one. Stop() stops the clip and the source's one-shots. isPlaying is the current
// clip's state, measured on the game clock (real time), so it is the same with or without a
// device: a clip that does not loop stops being played after its length. Disabling the source
// stops it; enabling it plays the clip when playOnAwake.

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace ts {

class AudioSource : public Component {
    TS_COMPONENT(AudioSource)
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    std::string mixerGroup;  // "" = straight to the master

    void Play();
    void Stop();
    void PlayOneShot(AudioClip* c, float volumeScale = 1);
    bool isPlaying() const;
    void SetClip(AudioClip* c);
    AudioClip* GetClip() const { return clip; }
    void SetVolume(float v);
    void SetLoop(bool on) { loop = on; }

    // The channel of the current clip, -1 when it is not playing on a device.
    int channel() const;
    // volume × the group's gain: what the current clip plays at.
    float EffectiveGain() const;
    int groupIndex() const { return group_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Describe(Describer<AudioSource>& d);

private:
    friend class AudioSystem;
    int group_ = -1;
    int channel_ = -1;
    uint32_t voice_ = 0;       // the device's voice id of the current clip
    bool playing_ = false;
    double endTime_ = 0;       // unscaled game time at which a clip that does not loop ends
};

}  // namespace ts
