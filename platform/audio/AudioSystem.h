#pragma once
// Audio output on SDL_mixer. The system opens the device when installed and closes it when the
// world goes: headless (and in tests) it uses SDL's "dummy" driver and never fails; when no real
// device opens it falls back to the dummy driver in-process. Each tick it applies the mixer
// groups' volumes and the sources' volumes to their channels.

#include <cstdint>
#include <string>

#include "platform/core/World.h"

struct Mix_Chunk;

namespace ts {

class AudioSource;

// The process-wide device and its channels.
class AudioDevice {
public:
    static constexpr int kChannels = 32;
    // Opens the device (idempotent); headless forces the dummy driver. Returns false only when
    // even the dummy driver fails (then nothing plays, and nothing else fails).
    static bool Open(bool headless);
    static void Close();
    static bool IsOpen();
    // Whether clips' samples are decoded at all: a headless game has no one to hear them, so it
    // turns this off and sounds only keep time (isPlaying follows their length).
    static void SetDecoding(bool on);
    static bool Decoding();
    static const std::string& DriverName();
    static int Frequency();

    // Plays a chunk on a free channel for `owner`; -1 when none. `voice` receives its id.
    static int PlayChunk(AudioSource* owner, Mix_Chunk* chunk, bool loop, float baseGain, int group,
                         bool oneShot, uint32_t* voice);
    static void StopOwner(AudioSource* owner, bool oneShotsToo);
    static void StopVoice(int channel, uint32_t voice);
    static bool VoicePlaying(int channel, uint32_t voice);
    static void SetVoiceGain(int channel, uint32_t voice, float baseGain);
    // Re-applies every playing channel's volume (the groups changed).
    static void RefreshVolumes();
    // Mix_Volume of a channel, 0..128 (-1 when no device).
    static int ChannelVolume(int channel);
    static int PlayingChannels();
};

class AudioSystem : public System {
public:
    explicit AudioSystem(bool headless);
    ~AudioSystem() override;
    void AfterLateTick(World& w) override;
    bool deviceOpen() const;
};

// Installs the audio system into a world (the app calls this once per world).
void InstallAudioSystem(World& world, bool headless);

}  // namespace ts
