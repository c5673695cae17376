// The animation sandbox scene loads from the real content and its timeline drives the tank,
// the driver's faces, the sparks and the coin.

#include <cstdlib>

#include "platform/anim/Animator.h"
#include "platform/anim/CutscenePlayer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/anim/SkinSwitcher.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "tests/anim/AnimFixture.h"

namespace ts::test {
namespace {

TEST(AnimSandboxTest, TimelineDrivesTheTankFacesSparksAndAudio) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RegisterAnimTestComponents();
    World w(ContentDir());
    InstallAudioSystem(w, true);
    w.LoadScene("AnimSandbox");
    auto* director = w.FindByName("Director")->GetComponent<CutscenePlayer>();
    auto* tank = w.FindByName("Tank")->GetComponent<Animator>();
    auto* driver = w.FindByName("Driver")->GetComponent<SkinSwitcher>();
    auto* sparks = w.FindByName("Sparks")->GetComponent<ParticleEffect>();
    auto* music = w.FindByName("Music")->GetComponent<AudioSource>();
    ASSERT_TRUE(director && tank && driver && sparks && music);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_TRUE(music->isPlaying());

    w.RunFrames(180);  // 0.6 s: the hop has started, with the funny face
    EXPECT_TRUE(tank->IsInState("Jump"));
    EXPECT_EQ(driver->currentSkin(), "head 3");
    EXPECT_GT(w.FindByName("Hull")->localPosition().y, 0.1f);
    w.RunFrames(450);  // 2.1 s: landed, sparks flying, hit face
    EXPECT_TRUE(tank->IsInState("Idle"));
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_GT(sparks->particleCount(), 20);
    EXPECT_EQ(driver->currentSkin(), "head 2");
    EXPECT_FALSE(w.FindByName("Shield", true)->activeSelf());
    w.RunFrames(420);  // 3.5 s: the shield is back
    EXPECT_TRUE(w.FindByName("Shield", true)->activeSelf());
    w.RunFrames(600);  // 5.5 s: the second pass hides it again
    EXPECT_TRUE(director->isPlaying());
    EXPECT_FALSE(w.FindByName("Shield", true)->activeSelf());
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace ts::test
