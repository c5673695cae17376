/*
 * Plays one main clip and any number of overlapping one-shots for an entity through AudioDevice.
 * The main sound is tracked by a channel and a voice number together, because a channel alone
 * could have passed to another sound. Whether it is playing is judged by the clock, not by the
 * device. Disabling or destroying the source stops it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace ts {

void AudioSource::OnCreate() { group_ = MixerGroups::Find(mixerGroup); }

void AudioSource::OnEnable() {
    // Runs on each enable, so a source that is switched off and on again starts its clip over.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Play() {
    if (channel_ >= 0) AudioDevice::StopVoice(channel_, voice_);
    channel_ = -1;
    voice_ = 0;
    if (!clip) {
        playing_ = false;
        return;
    }
    // Looked up again because the mixer may have registered the group after this source was
    // created.
    group_ = MixerGroups::Find(mixerGroup);
    playing_ = true;
    // Unscaled time keeps the end in step with the real length when the game is slowed: started at
    // 10.0, a 1.5 second clip ends at 11.5.
    endTime_ = world().time().unscaledTime + static_cast<double>(clip->length());
    channel_ = AudioDevice::PlayChunk(this, clip->chunk(), loop, 1.0f, group_, false, &voice_);
}

void AudioSource::Stop() {
    AudioDevice::StopOwner(this, true);
    channel_ = -1;
    voice_ = 0;
    playing_ = false;
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
    if (!c) return;
    group_ = MixerGroups::Find(mixerGroup);
    // No voice number is requested, so a one-shot leaves the main sound's channel and isPlaying
    // alone.
    AudioDevice::PlayChunk(this, c->chunk(), false, volumeScale, group_, true, nullptr);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    // A looping sound has no end time and counts as playing until it is stopped or its clip is
    // changed.
    if (loop) return true;
    return world().time().unscaledTime < endTime_;
}

void AudioSource::SetClip(AudioClip* c) {
    // Setting the same clip again does not interrupt it. A different one stops the main sound and
    // waits for Play.
    if (c == clip) return;
    if (channel_ >= 0) AudioDevice::StopVoice(channel_, voice_);
    channel_ = -1;
    voice_ = 0;
    playing_ = false;
    clip = c;
}

void AudioSource::SetVolume(float v) {
    volume = v;
    // Lets a sound already playing pick up the new volume; writing the field directly would skip
    // this.
    AudioDevice::RefreshVolumes();
}

int AudioSource::channel() const { return AudioDevice::VoicePlaying(channel_, voice_) ? channel_ : -1; }

// Finds the group by name on each call, so it follows later mixer changes: volume 0.5 in a group
// at -20 dB, with no Master, gives 0.05.
float AudioSource::EffectiveGain() const { return volume * MixerGroups::Gain(MixerGroups::Find(mixerGroup)); }

void AudioSource::Describe(Describer<AudioSource>& d) {
    d.Field("clip", &AudioSource::clip);
    d.Field("volume", &AudioSource::volume);
    d.Field("loop", &AudioSource::loop);
    d.Field("playOnAwake", &AudioSource::playOnAwake);
    d.Field("mixerGroup", &AudioSource::mixerGroup);
    d.Method("Play", &AudioSource::Play);
    d.Method("Stop", &AudioSource::Stop);
}

}  // namespace ts
