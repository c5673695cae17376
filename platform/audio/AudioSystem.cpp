/*
 * Plays decoded sounds on SDL_mixer's channels and keeps a record per channel of whose sound it is
 * and how loud it should be. The static device functions share one process-wide state. Opening
 * comes first; while the device is closed, calls to play, stop or query do nothing or report that
 * nothing plays. Playing returns a channel and a voice id, and later calls on that sound need
 * both, since channels are reused. After the late tick, records of finished sounds are cleared and
 * changed volumes reach the mixer.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>

#include "platform/anim/Tweens.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace ts {

namespace {

struct Voice {
    AudioSource* owner = nullptr;
    // 0 marks a free record; ids in use start at 1.
    uint32_t id = 0;
    float scale = 1;   // one-shot volume scale (1 for the source's clip)
    int group = -1;
    bool oneShot = false;
    int applied = -1;  // the Mix_Volume last set
};

struct DeviceState {
    bool open = false;
    bool dummy = false;
    std::string driver;
    int frequency = 0;
    uint32_t nextVoice = 1;
    std::array<Voice, AudioDevice::kChannels> voices{};
};

DeviceState& Dev() {
    static DeviceState d;
    return d;
}

int ToMixVolume(float gain) {
    // Written as a negated test so that NaN is silence too. A gain of 0.6 gives 76.8, rounded to
    // 77; anything above 1 stays at 128.
    if (!(gain > 0)) return 0;
    return static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
}

float VoiceGain(const Voice& v) {
    // The owner's volume is read afresh on each refresh, so a source has to be taken out with
    // StopOwner before it is destroyed.
    const float vol = v.owner ? v.owner->volume : 1.0f;
    return vol * v.scale * MixerGroups::Gain(v.group);
}

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // SDL reads the driver hint when audio starts, so a failed try is shut down again to let
        // the next one pick another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool AudioDevice::Open(bool headless) {
    DeviceState& d = Dev();
    if (d.open) {
        if (headless || !d.dummy) return true;
        Close();  // a real device is wanted now: the dummy one opened for loading gives way
    }
    bool ok = false;
    if (!headless) {
        // An earlier fallback leaves the dummy override set, and it would win again here.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        ok = TryOpen();
        if (!ok) Log::Warning(std::string("audio: no device (") + SDL_GetError() + "), playing silently");
    }
    if (!ok) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = TryOpen();
        if (!ok) {
            Log::Warning(std::string("audio: even the dummy driver failed: ") + SDL_GetError());
            return false;
        }
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&d.frequency, &format, &channels);
    const char* drv = SDL_GetCurrentAudioDriver();
    d.driver = drv ? drv : "";
    d.dummy = d.driver == "dummy";
    d.open = true;
    d.voices.fill(Voice{});
    return true;
}

void AudioDevice::Close() {
    DeviceState& d = Dev();
    if (!d.open) return;
    Mix_HaltChannel(-1);
    // Samples are in this device's format, so they go with it and are decoded again for the next
    // one.
    AudioClip::ReleaseAllSamples();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // nextVoice is left alone, so an id handed out before the close does not match a new voice.
    d.voices.fill(Voice{});
    d.open = false;
    d.dummy = false;
    d.driver.clear();
}

bool AudioDevice::IsOpen() { return Dev().open; }

namespace {
bool g_decoding = true;
}
void AudioDevice::SetDecoding(bool on) { g_decoding = on; }
bool AudioDevice::Decoding() { return g_decoding; }
const std::string& AudioDevice::DriverName() { return Dev().driver; }
int AudioDevice::Frequency() { return Dev().frequency; }

int AudioDevice::PlayChunk(AudioSource* owner, Mix_Chunk* chunk, bool loop, float scale, int group, bool oneShot,
                           uint32_t* voice) {
    DeviceState& d = Dev();
    if (voice) *voice = 0;
    if (!d.open || !chunk) return -1;
    int ch = -1;
    for (int i = 0; i < kChannels; ++i)
        if (!Mix_Playing(i)) { ch = i; break; }
    if (ch < 0) return -1;  // every channel is busy: the cue is dropped
    Voice& v = d.voices[static_cast<size_t>(ch)];
    v = Voice{owner, d.nextVoice++, scale, group, oneShot, -1};
    // 0 means no voice, so the count skips it when it wraps after 4294967295.
    if (d.nextVoice == 0) d.nextVoice = 1;
    // Set before playback starts, so the first samples are already at the right level.
    v.applied = ToMixVolume(VoiceGain(v));
    Mix_Volume(ch, v.applied);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        v = Voice{};
        return -1;
    }
    if (voice) *voice = v.id;
    return ch;
}

void AudioDevice::StopOwner(AudioSource* owner, bool oneShotsToo) {
    DeviceState& d = Dev();
    if (!d.open) return;
    for (int i = 0; i < kChannels; ++i) {
        Voice& v = d.voices[static_cast<size_t>(i)];
        if (v.owner == owner && (oneShotsToo || !v.oneShot)) {
            Mix_HaltChannel(i);
            v = Voice{};
        }
    }
}

void AudioDevice::StopVoice(int channel, uint32_t voice) {
    DeviceState& d = Dev();
    if (!d.open || channel < 0 || channel >= kChannels || voice == 0) return;
    Voice& v = d.voices[static_cast<size_t>(channel)];
    // If channel 3 played voice 7 and now plays voice 9, a late stop for 7 must not cut off 9.
    if (v.id != voice) return;
    Mix_HaltChannel(channel);
    v = Voice{};
}

bool AudioDevice::VoicePlaying(int channel, uint32_t voice) {
    DeviceState& d = Dev();
    if (!d.open || channel < 0 || channel >= kChannels || voice == 0) return false;
    // The id stays in the record after the sound ends, until a refresh clears it, so the mixer is
    // asked as well.
    return d.voices[static_cast<size_t>(channel)].id == voice && Mix_Playing(channel);
}

void AudioDevice::SetVoiceGain(int channel, uint32_t voice, float scale) {
    DeviceState& d = Dev();
    if (!d.open || channel < 0 || channel >= kChannels) return;
    Voice& v = d.voices[static_cast<size_t>(channel)];
    if (v.id != voice) return;
    v.scale = scale;
    int vol = ToMixVolume(VoiceGain(v));
    if (vol != v.applied) Mix_Volume(channel, v.applied = vol);
}

void AudioDevice::RefreshVolumes() {
    DeviceState& d = Dev();
    if (!d.open) return;
    for (int i = 0; i < kChannels; ++i) {
        Voice& v = d.voices[static_cast<size_t>(i)];
        if (!v.id) continue;
        if (!Mix_Playing(i)) {  // finished: forget it
            v = Voice{};
            continue;
        }
        int vol = ToMixVolume(VoiceGain(v));
        if (vol != v.applied) Mix_Volume(i, v.applied = vol);
    }
}

int AudioDevice::ChannelVolume(int channel) {
    if (!Dev().open || channel < 0 || channel >= kChannels) return -1;
    // -1 asks for the volume without changing it.
    return Mix_Volume(channel, -1);
}

int AudioDevice::PlayingChannels() {
    if (!Dev().open) return 0;
    return Mix_Playing(-1);
}

AudioSystem::AudioSystem(bool headless) { AudioDevice::Open(headless); }

AudioSystem::~AudioSystem() { AudioDevice::Close(); }

void AudioSystem::AfterLateTick(World&) { AudioDevice::RefreshVolumes(); }

bool AudioSystem::deviceOpen() const { return AudioDevice::IsOpen(); }

void InstallAudioSystem(World& world, bool headless) {
    if (!world.GetSystem<AudioSystem>()) world.AddSystem<AudioSystem>(headless);
    // Adds the tween runner if the world has none yet.
    TweenRunner::Of(world);
}

}  // namespace ts
