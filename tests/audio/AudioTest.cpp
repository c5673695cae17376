// Audio on the dummy driver: mixer groups in decibels reach every channel of their group,
// sources play, loop, stop and switch clips, one-shots scale, missing clips are load errors,
// and a device that cannot open falls back to the dummy driver.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/anim/AnimAudioRegistration.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentLoader.h"
#include "tests/support/Fixture.h"

namespace ts::test {
namespace {

// A mono 16-bit WAV of a sine tone.
std::string Wav(float seconds, int rate = 22050) {
    // The fraction is cut off: 0.5 s at 22050 samples per second gives 11025 samples.
    const int n = static_cast<int>(seconds * static_cast<float>(rate));
    std::string out;
    // WAV stores numbers with the low byte first, so the bytes are shifted out one by one and the
    // result does not depend on the host's byte order.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 2 per
    // sample, so 22086 for 11025 samples.
    u32(36 + static_cast<uint32_t>(n) * 2);
    out += "WAVEfmt ";
    // Uncompressed PCM, one channel, 16 bits: 2 bytes per sample and therefore rate * 2 bytes per
    // second, 44100 at the default rate.
    u32(16); u16(1); u16(1); u32(static_cast<uint32_t>(rate)); u32(static_cast<uint32_t>(rate) * 2); u16(2); u16(16);
    out += "data";
    u32(static_cast<uint32_t>(n) * 2);
    // Negative samples go through int16_t first, so that the unsigned cast keeps their two's
    // complement bits.
    for (int i = 0; i < n; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * kPi * 440 * static_cast<float>(i) / static_cast<float>(rate)))));
    return out;
}

// Gives each test a fresh content folder with two tones and a world with audio installed. The
// constructor's order matters: driver choice and component types come before the world, and the
// clips are on disk before an entity refers to them.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // Has to be set before the audio system opens a device, and the last argument replaces a
        // value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        RegisterAnimAudioComponents();
        // Group levels are reached through a static call and not through the world, so they are
        // cleared here to keep one test's volumes out of the next.
        MixerGroups::ResetAll();
        dir_.Write("audio/tone.wav", Wav(0.5f));
        dir_.Write("audio/long.wav", Wav(2.0f));
        world_ = std::make_unique<World>(dir_.path());
        InstallAudioSystem(*world_, true);
    }
    World& w() { return *world_; }
    // The name "fixture" takes the place of a file name in load errors, which the broken clip test
    // looks for.
    Entity* Build(const std::string& json) {
        return w().content().BuildFromJson(nlohmann::json::parse(json), "fixture", nullptr);
    }
    // One source per group, so a change to SFX can be checked against Music as the untouched
    // neighbour. Music leaves playOnAwake at its default and starts by itself, while Sfx waits for
    // Play().
    Entity* Rig() {
        return Build(R"({"name": "Audio", "components": [
            {"type": "AudioMixer", "groups": ["Master", "SFX", "Music"],
             "exposed": [{"name": "masterVolume", "group": "Master"}, {"name": "sfxVolume", "group": "SFX"},
                         {"name": "musicVolume", "group": "Music"}]}],
          "children": [
            {"name": "Sfx", "components": [{"type": "AudioSource", "clip": "audio/long.wav", "playOnAwake": false,
                                            "mixerGroup": "SFX"}]},
            {"name": "Music", "components": [{"type": "AudioSource", "clip": "audio/long.wav", "loop": true,
                                              "mixerGroup": "Music"}]}]})");
    }
    // Turns a gain into the mixer's 0 to 128 channel volume. Gains above 1 are capped: 0.5 gives
    // 64, 0.1 gives 12.8 and so 13, and 1.9953 gives 128.
    static int Expected(float gain) { return static_cast<int>(std::lround(std::min(gain, 1.0f) * 128)); }

    TempDir dir_;
    // Declared after dir_, so it is destroyed first and the world never outlives the folder it was
    // built on.
    std::unique_ptr<World> world_;
};

TEST_F(AudioTest, DecibelsOfAGroupSetTheVolumeOfEachOfItsChannels) {
    ASSERT_TRUE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::DriverName(), "dummy");
    Entity* rig = Rig();
    auto* mixer = rig->GetComponent<AudioMixer>();
    auto* sfx = rig->Find("Sfx")->GetComponent<AudioSource>();
    auto* music = rig->Find("Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->isPlaying()) << "plays on awake";
    EXPECT_FALSE(sfx->isPlaying());
    sfx->Play();
    ASSERT_GE(sfx->channel(), 0);
    ASSERT_GE(music->channel(), 0);
    EXPECT_NE(sfx->channel(), music->channel());

    const float inf = std::numeric_limits<float>::infinity();
    // Gain is 10^(dB / 20), so -20 dB is 0.1 and -6.0206 dB is 0.5. The scale is cut at -80 dB,
    // which is exactly 0 and not 0.0001, while -79 dB still follows the curve.
    struct Case {
        float dB;
        float gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-79, 1.122e-4f}, {-80, 0}, {-inf, 0}, {6, 1.9953f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dB);
        EXPECT_TRUE(mixer->SetFloat("sfxVolume", c.dB));
        if (c.gain == 0) EXPECT_EQ(AudioMixer::DbToGain(c.dB), 0.0f) << "silence";
        else EXPECT_NEAR(AudioMixer::DbToGain(c.dB), c.gain, c.gain * 1e-3f);
        // Applied at once to the playing channel, and only to that group's channels.
        EXPECT_EQ(AudioDevice::ChannelVolume(sfx->channel()), Expected(c.gain));
        EXPECT_EQ(AudioDevice::ChannelVolume(music->channel()), 128);
        // No case uses 1 dB, so a GetFloat that leaves the variable untouched fails the comparison
        // below.
        float back = 1;
        EXPECT_TRUE(mixer->GetFloat("sfxVolume", back));
        EXPECT_EQ(back, c.dB);
    }
    // Only names listed under "exposed" can be set.
    EXPECT_FALSE(mixer->SetFloat("nosuchVolume", -3));

    // A group's volume also reaches clips started after it was set, and one-shots scale it;
    // the master group applies to every group.
    mixer->SetFloat("sfxVolume", -6.0206f);
    // Music's own group is still at 0 dB, so the master's 0.1 is its whole gain.
    mixer->SetFloat("masterVolume", -20);
    EXPECT_EQ(AudioDevice::ChannelVolume(music->channel()), Expected(0.1f));
    sfx->Stop();
    sfx->Play();
    // SFX 0.5 times master 0.1 is 0.05, which rounds from 6.4 to 6 on the channel.
    EXPECT_EQ(AudioDevice::ChannelVolume(sfx->channel()), Expected(0.05f));
    mixer->SetFloat("masterVolume", 0);
    // The one-shot must take a channel of its own, next to the clip that sfx is still playing.
    const int before = AudioDevice::PlayingChannels();
    sfx->PlayOneShot(sfx->GetClip(), 0.4f);
    ASSERT_EQ(AudioDevice::PlayingChannels(), before + 1);
    int oneShotVolume = -1;
    // The one-shot's channel number is not handed out, so it is found by its volume: 0.4 times the
    // group's 0.5 is 0.2, or 26. If no other channel matches, the result stays -1 and the check
    // fails.
    for (int ch = 0; ch < AudioDevice::kChannels; ++ch)
        if (ch != sfx->channel() && ch != music->channel() && AudioDevice::ChannelVolume(ch) == Expected(0.2f))
            oneShotVolume = AudioDevice::ChannelVolume(ch);
    EXPECT_EQ(oneShotVolume, Expected(0.2f));
    // The source's own volume counts too, also when changed while playing.
    sfx->volume = 0.5f;
    // volume is a plain field, so unlike SetFloat a change only reaches the channel on the next
    // tick. 0.5 times the group's 0.5 is 0.25, or 32.
    w().Tick();
    EXPECT_EQ(AudioDevice::ChannelVolume(sfx->channel()), Expected(0.25f));
}

TEST_F(AudioTest, SourcePlaysItsClipForItsLengthLoopsStopsAndSwitchesClips) {
    Entity* e = Build(R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "audio/tone.wav",
                         "playOnAwake": false}]})");
    auto* src = e->GetComponent<AudioSource>();
    AudioClip* tone = src->GetClip();
    ASSERT_NE(tone, nullptr);
    EXPECT_NEAR(tone->length(), 0.5f, 0.001f);
    std::string err;
    EXPECT_EQ(AudioClip::Get(dir_.path(), "audio/tone.wav", &err), tone) << "loaded once";

    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // 0.5 s is 150 ticks at 300 per second, so tick 149 is the last one on which the clip still
    // plays.
    w().RunFrames(149);
    EXPECT_TRUE(src->isPlaying());
    w().RunFrames(1);
    EXPECT_FALSE(src->isPlaying()) << "a clip that does not loop ends after its length, on the game clock";

    src->SetLoop(true);
    src->Play();
    // 600 ticks are 2 s, four times the clip's length.
    w().RunFrames(600);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_GE(src->channel(), 0);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->channel(), -1);

    // Another clip stops the current one; none plays nothing.
    src->Play();
    const int ch = src->channel();
    // Makes sure a channel was really held, or the -1 after the switch would prove nothing.
    ASSERT_GE(ch, 0);
    src->SetClip(AudioClip::Get(dir_.path(), "audio/long.wav", &err));
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->channel(), -1);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->SetClip(nullptr);
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    // One-shots do not make the source "playing" but Stop silences them.
    src->PlayOneShot(tone, 1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_GE(AudioDevice::PlayingChannels(), 1);
    src->Stop();
    EXPECT_EQ(AudioDevice::PlayingChannels(), 0);
    // Deactivating the entity stops the source.
    src->SetClip(tone);
    src->Play();
    // Takes effect within the call, since no tick runs before the checks.
    e->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioDevice::PlayingChannels(), 0);
}

TEST_F(AudioTest, MissingOrBrokenClipIsALoadErrorNamingTheFileEntityAndField) {
    // This file exists but cannot be decoded, so it fails at a later step than the missing one and
    // must still give the same kind of message.
    dir_.Write("audio/broken.wav", "not a sound at all");
    struct Case {
        const char* clip;
        const char* says;
    } cases[] = {{"audio/missing.wav", "missing.wav"}, {"audio/broken.wav", "broken.wav"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        try {
            Build(std::string(R"({"name": "Radio", "children": [{"name": "Speaker", "components": [
                {"type": "AudioSource", "clip": ")") + c.clip + R"("}]}]})");
            // Only reached when Build does not throw, that is when the clip was wrongly accepted.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            std::string m = e.what();
            for (const char* part : {"fixture", "/Radio/Speaker", "AudioSource.clip", c.says})
                EXPECT_NE(m.find(part), std::string::npos) << m;
        }
    }
    EXPECT_EQ(w().FindByName("Radio", true), nullptr) << "nothing half-built is left";
}

TEST(AudioDeviceTest, ADeviceThatCannotOpenFallsBackToTheDummyDriver) {
    // This test has no fixture, and a device opened earlier would hide the new driver name, which
    // is read on opening.
    AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    // Falling back still counts as success, so the caller has to ask DriverName() to learn which
    // driver it got.
    EXPECT_TRUE(AudioDevice::Open(false));
    EXPECT_TRUE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::DriverName(), "dummy");
    AudioDevice::Close();
    // The environment belongs to the whole process, so the working driver name is put back for
    // whatever runs next.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(AudioDevice::Open(true));
    EXPECT_EQ(AudioDevice::DriverName(), "dummy");
    AudioDevice::Close();
}

}  // namespace
}  // namespace ts::test
