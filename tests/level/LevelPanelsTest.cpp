// The "Level1" scene's overlays while a panel stops the game: the damage flash and the dark
// restart fade run out on real time and leave nothing over the panel.

#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "level/GameManager.h"
#include "platform/core/Entity.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/Headless.h"
#include "tests/support/TestProfile.h"

namespace ts::test {
namespace {

class LevelPanelsTest : public LevelFixture {
protected:
    // "Level1" in the runtime, a second into a run resumed at checkpoint 1 with 90 of 120 HP.
    World& Play() {
        ApplyLevel1Profile(store);
        store.SetInt("P1HPValue", 90);
        store.SetBool("P1GameStarted", true);
        store.SetInt("Checkpoint", 250);
        RuntimeConfig rc = HeadlessConfig(dir.path());
        rt = std::make_unique<Runtime>(rc);
        rt->world().LoadScene("Level1");
        rt->world().RunFrames(300);
        return rt->world();
    }
    std::unique_ptr<Runtime> rt;
};

TEST_F(LevelPanelsTest, FlashesAndFadesEndBehindAStoppedGame) {
    World& w = Play();
    GameManager* level = GameManager::current;
    ASSERT_NE(level, nullptr);
    Entity* flash = level->DamageFading.get();
    Entity* dark = level->DarkFading.get();
    ASSERT_TRUE(flash && dark);

    level->PlayerDamagedFading();  // a hit, then at once a panel
    level->PauseGame();
    ASSERT_FLOAT_EQ(w.time().timeScale, 0);
    w.RunFrames(300);
    EXPECT_FALSE(flash->activeSelf()) << "the red flash is gone from over the pause panel";
    level->ResumeGame();

    level->GameOver();
    w.RunFrames(600);
    ASSERT_FLOAT_EQ(w.time().timeScale, 0);
    level->RestartAtLastCheckpoint();  // the gas-station panel under the dark fade
    EXPECT_TRUE(dark->activeSelf());
    w.RunFrames(480);
    EXPECT_FALSE(dark->activeSelf());
    EXPECT_TRUE(level->GasStationPanel->activeSelf());
    EXPECT_FLOAT_EQ(w.time().timeScale, 0);
}

TEST_F(LevelPanelsTest, AWreckReadsEmptyOnTheHud) {
    // Killed with health left (a dead zone): the health bar is hidden with the wreck, and what
    // is left of the chip must not read 90/120 over an empty-looking bar.
    World& w = Play();
    GameManager* level = GameManager::current;
    ASSERT_NE(level, nullptr);
    VehicleController* vc = level->vehicleController.get();
    ASSERT_NE(vc, nullptr);
    vc->PlayerDeath();
    w.RunFrames(60);
    EXPECT_STREQ(level->gameOverReason(), "fell");
    ASSERT_TRUE(vc->healthText && vc->vehicleHUDDamageFX);
    EXPECT_EQ(vc->healthText->text(), "0/120");
    EXPECT_FLOAT_EQ(vc->vehicleHUDDamageFX->GetValue(), 0);
}

}  // namespace
}  // namespace ts::test
