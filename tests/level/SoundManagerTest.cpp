// The volume settings: written on the first run, applied to the mixer in decibels, moved by the
// sliders and stored only when saved.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "frontend/DonDestroyOnLoading.h"
#include "frontend/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Fixture.h"

namespace ts::test {
namespace {

// Builds a small rig of mixer, sliders and sound manager from JSON over an in-memory preference
// store, and checks how a volume travels between store, slider and mixer. Stored values have to be
// in place before the rig is built, because the manager picks them up from there; later slider
// moves reach the mixer but not the store. The last test uses small scene files and a world of its
// own to follow one music keeper from scene to scene. The installed preferences, the mixer groups
// and the keeper's pointer are shared by the whole process, so tests restore what they change.
const char* kAudioRig = R"json({"name": "Audio", "children": [
  {"name": "Mixer", "components": [{"type": "AudioMixer", "groups": ["Master", "SFX", "Music"],
    "exposed": [{"name": "sfxVolume", "group": "SFX"}, {"name": "musicVolume", "group": "Music"}]}]},
  {"name": "SfxSlider", "components": [{"type": "Slider", "onValueChanged": [
    {"target": "../Sound", "component": "SoundManager", "method": "SetSFXVolume"}]}]},
  {"name": "MusicSlider", "components": [{"type": "Slider", "onValueChanged": [
    {"target": "../Sound", "component": "SoundManager", "method": "SetMusicVolume"}]}]},
  {"name": "Sound", "tag": "SoundManager", "components": [{"type": "SoundManager", "audioMixer": "../Mixer",
    "sfxVolumeSlider": "../SfxSlider", "musicVolumeSlider": "../MusicSlider"}]}]})json";

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() { Prefs::Install(&store); }
    ~SoundManagerTest() override {
        // Members are destroyed only after this body, so the world is dropped by hand while the
        // preferences its components may use are still installed.
        world.reset();
        Prefs::Install(nullptr);
    }
    // Call it after filling the store. The pointers it sets belong to entities in the world and
    // are valid only as long as those live.
    void Build() {
        Entity* root = world->content().BuildFromJson(nlohmann::json::parse(kAudioRig), "audio rig", nullptr);
        mixer = root->Find("Mixer")->GetComponent<AudioMixer>();
        sound = root->Find("Sound")->GetComponent<SoundManager>();
        sfx = root->Find("SfxSlider")->GetComponent<Slider>();
        music = root->Find("MusicSlider")->GetComponent<Slider>();
        world->RunFrames(1);
    }
    float Db(const char* param) const {
        // A value no test expects, so a failed lookup cannot pass for 0 dB. The check is an EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        float db = 12345;
        EXPECT_TRUE(mixer->GetFloat(param, db)) << param;
        return db;
    }

    MemoryPrefStore store;
    // Declared before the world, which takes its path on construction and is destroyed first.
    TempDir dir;
    std::unique_ptr<World> world = std::make_unique<World>(dir.path());
    AudioMixer* mixer = nullptr;
    SoundManager* sound = nullptr;
    Slider* sfx = nullptr;
    Slider* music = nullptr;
};

TEST_F(SoundManagerTest, FirstRunStoresFullVolumesAndTheMixerGetsZeroDecibels) {
    Build();
    EXPECT_EQ(store.GetInt("AudioConfigured"), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("sfxVolume"), 1.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("musicVolume"), 1.0f);
    EXPECT_FLOAT_EQ(sfx->GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(music->GetValue(), 1.0f);
    // Full volume is 20 * log10(1) = 0 dB.
    EXPECT_NEAR(Db("sfxVolume"), 0.0f, 1e-5);
    EXPECT_NEAR(Db("musicVolume"), 0.0f, 1e-5);
}

TEST_F(SoundManagerTest, StoredVolumesAreAppliedInDecibelsAndSlidersOnlyChangeTheMixer) {
    // Marks the store as already set up; without it the first-run defaults of 1.0 would be
    // expected instead of the values below.
    store.SetInt("AudioConfigured", 1);
    store.SetFloat("sfxVolume", 0.5f);
    store.SetFloat("musicVolume", 0.1f);
    Build();
    EXPECT_FLOAT_EQ(sfx->GetValue(), 0.5f);
    // 20 * log10(0.5) is about -6.0206, and 20 * log10(0.1) is exactly -20.
    EXPECT_NEAR(Db("sfxVolume"), -6.0206f, 1e-3);
    EXPECT_NEAR(Db("musicVolume"), -20.0f, 1e-3);

    music->SetValue(0.0f);  // silence: minus infinity, which the mixer plays as nothing
    EXPECT_TRUE(std::isinf(Db("musicVolume")) && Db("musicVolume") < 0);
    EXPECT_FLOAT_EQ(AudioMixer::DbToGain(Db("musicVolume")), 0.0f);
    sfx->SetValue(1.0f);
    EXPECT_NEAR(Db("sfxVolume"), 0.0f, 1e-5);
    EXPECT_FLOAT_EQ(store.GetFloat("sfxVolume"), 0.5f) << "stored only by SaveAudioSettings";

    sound->SaveAudioSettings();
    EXPECT_FLOAT_EQ(store.GetFloat("sfxVolume"), 1.0f);
    // What is saved is the slider's linear value: music is stored as 0 although the mixer holds
    // minus infinity.
    EXPECT_FLOAT_EQ(store.GetFloat("musicVolume"), 0.0f);
}

// Saved volumes hold from the moment the scene is built: music that plays on awake is silent
// with both volumes at 0, before the first tick (in a window the scene's art loads first).
TEST_F(SoundManagerTest, SavedSilenceHoldsBeforeTheFirstTick) {
    // SDL reads this when the audio device opens, so it must be set before the audio system is
    // installed; the dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Group volumes outlive a world, so they are reset here and again at the end to keep tests
    // apart.
    MixerGroups::ResetAll();
    InstallAudioSystem(*world, true);
    ASSERT_TRUE(AudioDevice::IsOpen());
    // A second of 16-bit mono silence is enough to keep a channel playing.
    std::string wav = "RIFF";
    // WAV numbers are little-endian, so the lowest byte goes first: 22050 (0x5622) becomes 22 56
    // 00 00.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
    const uint32_t n = 22050;
    // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header and 44100 of samples, 44136 in total.
    u32(36 + n * 2);
    wav += "WAVEfmt ";
    // A 16-byte format body: PCM, one channel, 22050 samples a second, 44100 bytes a second, 2
    // bytes a frame, 16 bits a sample.
    u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
    wav += "data";
    u32(n * 2);
    wav.append(n * 2, '\0');
    dir.Write("audio/bgm.wav", wav);

    store.SetInt("AudioConfigured", 1);
    store.SetFloat("sfxVolume", 0.0f);
    store.SetFloat("musicVolume", 0.0f);
    // No sliders are wired here, so the silence must come from the stored volumes and not from a
    // slider's callback.
    Entity* root = world->content().BuildFromJson(nlohmann::json::parse(R"json({"name": "Audio", "children": [
      {"name": "Mixer", "components": [{"type": "AudioMixer", "groups": ["Master", "SFX", "Music"],
        "exposed": [{"name": "sfxVolume", "group": "SFX"}, {"name": "musicVolume", "group": "Music"}]}]},
      {"name": "Sound", "tag": "SoundManager", "components": [{"type": "SoundManager", "audioMixer": "../Mixer"}]},
      {"name": "Music", "components": [{"type": "AudioSource", "clip": "audio/bgm.wav", "loop": true,
                                         "mixerGroup": "Music"}]}]})json"), "audio rig", nullptr);
    auto* bgm = root->Find("Music")->GetComponent<AudioSource>();
    // The channel has to be in use, or a volume of 0 would prove nothing.
    ASSERT_TRUE(bgm->isPlaying());
    EXPECT_EQ(AudioDevice::ChannelVolume(bgm->channel()), 0) << "heard before the first tick";
    world->RunFrames(1);
    EXPECT_EQ(AudioDevice::ChannelVolume(bgm->channel()), 0);
    MixerGroups::ResetAll();
}

}  // namespace
}  // namespace ts::test

namespace ts::test {
namespace {

// The menu music keeper across scene loads: one copy through menu scenes, none in a level.
TEST(MenuMusicTest, SurvivesMenusOnceAndLeavesWhenALevelStarts) {
    MemoryPrefStore store;
    Prefs::Install(&store);
    TempDir dir;
    // Both menu scenes hold the same keeper, so each further menu load brings a second copy that
    // has to give way.
    const char* menu = R"({"entities": [{"name": "MenuMusic", "components": [
        {"type": "AudioSource", "playOnAwake": false, "loop": true}, {"type": "DonDestroyOnLoading"}]}]})";
    dir.Write("content/scenes/HomeScene.json", menu);
    dir.Write("content/scenes/Map.json", menu);
    dir.Write("content/scenes/Level1.json", R"({"entities": []})");
    {
        // The inner scope ends the world before the preferences are uninstalled.
        World world(dir.path() / "content");
        auto copies = [&] {
            std::vector<DonDestroyOnLoading*> found;
            world.FindComponents(found);
            return found;
        };
        world.LoadScene("HomeScene");
        world.RunFrames(2);
        ASSERT_EQ(copies().size(), 1u);
        // Kept only to compare addresses: an equal count alone would not show that the first copy
        // was the one that stayed.
        DonDestroyOnLoading* first = copies()[0];
        EXPECT_EQ(DonDestroyOnLoading::dontDestroy.get(), first);

        for (const char* scene : {"Map", "HomeScene"}) {
            world.LoadScene(scene);
            world.RunFrames(2);
            ASSERT_EQ(copies().size(), 1u) << scene << ": the copy in the new scene removes itself";
            EXPECT_EQ(copies()[0], first) << scene << ": the music goes on from the first one";
        }

        world.LoadScene("Level1");
        world.RunFrames(2);
        EXPECT_TRUE(copies().empty());
        EXPECT_EQ(DonDestroyOnLoading::dontDestroy.get(), nullptr);

        world.LoadScene("Map");  // back in a menu: the music starts again
        world.RunFrames(2);
        EXPECT_EQ(copies().size(), 1u);
    }
    Prefs::Install(nullptr);
}

}  // namespace
}  // namespace ts::test
