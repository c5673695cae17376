// How a run ends and what it saves: the level pass, game over, restart at the last checkpoint,
// pause and settings (also from the keyboard and on focus loss), and leaving for a scene that
// does not exist.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "level/PanelNavigator.h"
#include "platform/input/Input.h"
#include "tests/level/LevelFixture.h"

namespace ts::test {
namespace {

class LevelOutcomeTest : public LevelFixture {
protected:
    // Runs the level pass to its end (4.5 s of real time).
    void PassLevel() {
        gm->OnLevelPassed();
        TickSeconds(4.6);
    }
};

struct PassCase {
    const char* scene;
    int storedLevels;
    int expectMemory;          // levelsUnlocked after the pass
    int expectStored;          // the profile's UnlockedLevelsCount after it
    int expectDestination;     // "LevelDestination" after it
};

TEST_F(LevelOutcomeTest, LevelPassRaisesProgressOnlyAndHandsOverTheNextLevelLength) {
    const PassCase cases[] = {
        {"Level2", 2, 3, 3, 1700},  // a new level: its stored length becomes the destination
        {"Level2", 5, 5, 5, 1000},  // already at 5: untouched
        {"Level1", 3, 2, 3, 1000},  // a replay lowers the value in memory, never the stored one
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " with " + std::to_string(c.storedLevels) + " levels unlocked");
        Profile(1, 1000, 0, /*coins*/ 500);
        store.SetInt("P1UnlockedLevelsCount", c.storedLevels);
        store.SetInt("P1UnlockedCheckpointsCount", 9);
        store.SetInt("Level3TargetDistance", 1700);
        Load(c.scene);
        Tick();
        PassLevel();
        EXPECT_EQ(gm->levelsUnlocked, c.expectMemory);
        EXPECT_EQ(store.GetInt("P1UnlockedLevelsCount"), c.expectStored);
        EXPECT_EQ(store.GetInt("LevelDestination"), c.expectDestination);
        EXPECT_EQ(store.GetInt("P1UnlockedCheckpointsCount"), 9) << "the run reached no checkpoint: 9 stays";
        EXPECT_TRUE(store.GetBool("P1GameStarted"));
    }
}

TEST_F(LevelOutcomeTest, LevelPassTimingRewardLabelsAndCoins) {
    Profile(1, 1000, 0, /*coins*/ 500);
    Load("Level2");
    Tick();
    gm->CoinCounter(3);
    gm->totalFlips = 4;
    gm->totalKillCount = 7;

    gm->OnLevelPassed();
    gm->OnLevelPassed();  // a second call does not pay the reward twice
    EXPECT_EQ(gm->coinCount, 563);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    EXPECT_TRUE(Find("Busted")->activeSelf());
    TickSeconds(0.9);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    TickSeconds(0.2);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(gm->levelCompleted);
    TickSeconds(3.5);
    EXPECT_TRUE(gm->levelCompleted);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(Find("Busted")->activeSelf());
    EXPECT_TRUE(Find("Complete")->activeSelf());
    EXPECT_FALSE(Find("HUD")->activeSelf());
    EXPECT_EQ(TextOf("Complete", "Coins"), "1");
    EXPECT_EQ(TextOf("Complete", "Flips"), "4");
    EXPECT_EQ(TextOf("Complete", "Kills"), "7");
    EXPECT_EQ(TextOf("Complete", "Reward"), "60");
    EXPECT_EQ(store.GetInt("P1CoinCount"), 563);

    nlohmann::json r;
    world->WriteReport(r);
    EXPECT_EQ(r["outcome"], "passed");
}

TEST_F(LevelOutcomeTest, LevelPassNeverLowersCoinsAndNeverSavesAnEmptyTankOrNoHealth) {
    struct FuelCase { float fuel; int saved; };
    for (FuelCase c : {FuelCase{0.4f, 1}, FuelCase{37.9f, 37}}) {
        SCOPED_TRACE(c.fuel);
        Profile(2, 1000, 0, /*coins*/ 500);
        Load("Level1");
        Tick();
        gm->coinCount = 5;  // spent below the stored total elsewhere
        VehicleController::currentFuelValue = c.fuel;
        VehicleController::setCurrentHealth(0);
        PassLevel();
        EXPECT_EQ(store.GetInt("P2CoinCount"), 500) << "5 + 40 is below the stored 500";
        EXPECT_EQ(store.GetInt("P2FuelValue"), c.saved);
        EXPECT_EQ(store.GetInt("P2HPValue"), 1);
    }
}

TEST_F(LevelOutcomeTest, NewWeaponPanelMustBeSeenAndContinueLeaves) {
    Profile(1, 1000, 0);
    Load("Level1");
    Tick();
    gm->_bossName = "Boss2";
    PassLevel();
    EXPECT_TRUE(gm->newWeaponUnlocked);
    EXPECT_TRUE(Path("Complete", "NewWeapon/Boss2")->activeSelf());
    EXPECT_FALSE(Path("Complete", "NewWeapon/Boss1")->activeSelf());

    for (int i = 0; i < 2; ++i) {
        gm->NextButtonBehaviour();
        Tick();
        EXPECT_TRUE(Path("Complete", "NewWeapon")->activeSelf());
        EXPECT_TRUE(Find("Complete")->activeSelf());
        EXPECT_EQ(world->activeScene(), "Level1");
    }

    // "Map" does not exist in this content: the request is reported, nothing crashes and the
    // panel stays so the player can still choose.
    const int errors = Log::Count(LogLevel::Error);
    gm->ContinueButtonBehaviour();
    Tick();
    EXPECT_GT(Log::Count(LogLevel::Error), errors);
    EXPECT_EQ(world->activeScene(), "Level1");
    EXPECT_TRUE(Find("Complete")->activeSelf());

    // With a map to go to, Continue leaves.
    dir.Write("content/scenes/Map.json", R"({"entities": []})");
    gm->ContinueButtonBehaviour();
    Tick();
    EXPECT_EQ(world->activeScene(), "Map");
}

TEST_F(LevelOutcomeTest, WithoutANewWeaponNextGoesStraightToTheMap) {
    Profile(1, 1000, 0);
    dir.Write("content/scenes/Map.json", R"({"entities": []})");
    Load("Level1");
    Tick();
    PassLevel();
    EXPECT_FALSE(gm->newWeaponUnlocked);
    gm->NextButtonBehaviour();
    Tick();
    EXPECT_EQ(world->activeScene(), "Map");
}

TEST_F(LevelOutcomeTest, GameOverOpensOnceAfterOnePointEightSecondsAndSavesNothing) {
    Profile(1, 1000, 0);
    store.SetInt("PlayTimeShop", 0);
    Load("Level1");
    Tick();
    EXPECT_FALSE(Find("GameOver")->activeSelf()) << "hidden on the first tick";
    DriveTo(372);
    Tick();
    gm->totalFlips = 2;
    gm->CoinCounter(1);
    const auto before = store.All();

    // The vehicle asks for game over on every tick of an empty tank.
    for (int i = 0; i < 300 * 17 / 10; ++i) {
        gm->GameOver();
        Tick();
    }
    EXPECT_FALSE(Find("GameOver")->activeSelf());
    EXPECT_FALSE(Find("ShopReminder")->activeSelf()) << "not while the run still plays";
    TickSeconds(0.15);
    EXPECT_TRUE(Find("GameOver")->activeSelf());
    EXPECT_FALSE(Find("ShopReminder")->activeSelf()) << "no garage in this game yet";
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_FALSE(Find("HUD")->activeSelf());
    EXPECT_EQ(TextOf("GameOver", "Percent"), "37%");
    EXPECT_EQ(TextOf("GameOver", "Flips"), "2");
    EXPECT_EQ(TextOf("GameOver", "Coins"), "1");
    gm->GameOver();
    Tick(10);

    const auto after = store.All();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key);
        EXPECT_EQ(after[i].intValue, before[i].intValue) << after[i].key;
    }
    nlohmann::json r;
    world->WriteReport(r);
    EXPECT_EQ(r["outcome"], "gameOver");
}

TEST_F(LevelOutcomeTest, TheGarageReminderComesWithItsPanelsOnceThereIsAGarage) {
    dir.Write("content/scenes/VehicleAssemblyScene.json", R"({"entities": []})");
    struct Case { int playTimeShop; bool shown; };
    for (Case c : {Case{0, true}, Case{3, false}}) {
        SCOPED_TRACE(c.playTimeShop);
        Profile(1, 1000, 0);
        store.SetInt("PlayTimeShop", c.playTimeShop);
        Load("Level1");
        Tick();
        gm->GameOver();
        TickSeconds(1.0);
        EXPECT_FALSE(Find("ShopReminder")->activeSelf()) << "mid-run";
        TickSeconds(1.0);
        EXPECT_EQ(Find("ShopReminder")->activeSelf(), c.shown) << "with the game-over panel";
    }
}

TEST_F(LevelOutcomeTest, APendingGameOverWinsOverTheGasStationAndTheLevelPass) {
    // The tank ran dry just before the gas station, or just before the boss died: the run ends
    // in the game over, and nothing of the dry tank is saved with the checkpoint.
    struct Case { const char* what; bool gasStation; };
    for (Case c : {Case{"gas station", true}, Case{"level pass", false}}) {
        SCOPED_TRACE(c.what);
        Profile(1, 1000, 250, /*coins*/ 10, /*fuel*/ 40);
        Load("Level1");
        Tick(2);
        VehicleController::currentFuelValue = 0.5f;
        gm->GameOver();
        Tick();
        const auto before = store.All();
        if (c.gasStation) gm->ReachGasStation();
        else gm->OnLevelPassed();
        TickSeconds(5);
        EXPECT_TRUE(Find("GameOver")->activeSelf());
        EXPECT_FALSE(Find("GasStation")->activeSelf());
        EXPECT_FALSE(Find("Busted")->activeSelf());
        EXPECT_FALSE(Find("Complete")->activeSelf());
        EXPECT_FALSE(gm->gasStationReached);
        EXPECT_EQ(store.All().size(), before.size());
        EXPECT_EQ(store.GetInt("P1FuelValue"), 40) << "the saved tank is untouched";
        EXPECT_EQ(store.GetInt("Checkpoint"), 250);
        nlohmann::json r;
        world->WriteReport(r);
        EXPECT_EQ(r["outcome"], "gameOver");
        EXPECT_EQ(r["gameOverReason"], "fuel");
        EXPECT_EQ(TextOf("GameOver", "Reason"), "OUT OF FUEL");
    }
    // The other way round: once the level is being passed a game over is ignored.
    Profile(1, 1000, 0);
    Load("Level1");
    Tick();
    gm->OnLevelPassed();
    gm->GameOver();
    TickSeconds(5);
    EXPECT_TRUE(Find("Complete")->activeSelf());
    EXPECT_FALSE(Find("GameOver")->activeSelf());
}

TEST_F(LevelOutcomeTest, SavedFuelLoadsWithinTheTank) {
    // Tank 100. A stored fuel above it, far above it or below 0 loads as what the tank can
    // hold, and the next save writes that, at the start of a run and at a checkpoint restart.
    struct Case { int stored; float loaded; };
    for (Case c : {Case{170, 100}, Case{2147483647, 100}, Case{-20, 0}, Case{64, 64}}) {
        SCOPED_TRACE(c.stored);
        Profile(1, 1000, 0, /*coins*/ 100, /*fuel*/ c.stored);
        Load("Level1");
        Tick();
        EXPECT_FLOAT_EQ(VehicleController::currentFuelValue, c.loaded);
        gm->vehicleBodyType = 2;
        gm->ReachGasStation();
        EXPECT_EQ(store.GetInt("P1FuelValue"), static_cast<int>(c.loaded));

        store.SetInt("P1FuelValue", c.stored);
        VehicleController::setCurrentHealth(50);
        gm->RestartAtLastCheckpoint();
        EXPECT_FLOAT_EQ(VehicleController::currentFuelValue, c.loaded);
        EXPECT_EQ(TextOf("HUD", "Fuel"), std::to_string(static_cast<int>(c.loaded)));
    }
}

// A save with an empty tank and too few coins to fill it here would end every run at once and
// never earn the coins: such a run starts with a quarter of the tank. One that can pay for the
// fill (the panel offers it), or that has fuel, starts with what was saved.
TEST_F(LevelOutcomeTest, AnEmptyTankThePlayerCannotFillStartsWithAReserve) {
    struct Case { const char* what; int fuel; int coins; float loaded; };
    const Case cases[] = {
        {"empty and broke", 1, 40, 25},
        {"dry and broke", 0, 0, 25},
        {"empty, can pay", 1, 70, 1},
        {"low, broke", 5, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile(1, 1000, 0, c.coins, c.fuel);
        Load("Level1", "", R"("fuelUpCost": 70)");
        Tick();
        EXPECT_FLOAT_EQ(VehicleController::currentFuelValue, c.loaded) << "at the start";
        // The same at the restart after a game over: what the failed run picked up counts.
        gm->coinCount = c.coins;
        gm->RestartAtLastCheckpoint();
        EXPECT_FLOAT_EQ(VehicleController::currentFuelValue, c.loaded) << "at a checkpoint restart";
        EXPECT_EQ(store.GetInt("P1FuelValue"), c.fuel) << "nothing is saved until the run earns it";
    }
}

TEST_F(LevelOutcomeTest, TheRestartFadeRunsOnRealTimeOverTheStoppedGame) {
    Profile(1, 1000, 300, /*coins*/ 100, /*fuel*/ 50, /*hp*/ 60);
    Load("Level1");
    Tick();
    gm->vehicleBodyType = 2;
    gm->GameOver();
    TickSeconds(2);
    ASSERT_FLOAT_EQ(timeScale(), 0);
    gm->RestartAtLastCheckpoint();
    EXPECT_TRUE(Find("DarkFading")->activeSelf());
    EXPECT_TRUE(Find("GasStation")->activeSelf());
    TickSeconds(1.6);
    EXPECT_FLOAT_EQ(timeScale(), 0) << "the gas-station panel holds the game";
    EXPECT_FALSE(Find("DarkFading")->activeSelf()) << "the fade is over although time stands still";
}

TEST_F(LevelOutcomeTest, ControlsLeadingToMissingScenesStayHidden) {
    dir.Write("content/scenes/Map.json", R"({"entities": []})");
    const std::string controls = R"(
        {"name": "ToHome", "components": [{"type": "SceneGate", "scene": "HomeScene"}]},
        {"name": "ToMap", "components": [{"type": "SceneGate", "scene": "Map"}]},
        {"name": "InsteadOfMap", "components": [{"type": "SceneGate", "scene": "Map", "showWhileMissing": true}]},
        {"name": "InsteadOfHome", "components": [{"type": "SceneGate", "scene": "HomeScene", "showWhileMissing": true}]})";
    Profile(1, 1000, 0);
    Load("Level1", controls);
    Tick();
    EXPECT_FALSE(Find("ToHome")->activeSelf());
    EXPECT_TRUE(Find("ToMap")->activeSelf());
    EXPECT_FALSE(Find("InsteadOfMap")->activeSelf());
    EXPECT_TRUE(Find("InsteadOfHome")->activeSelf());
}

TEST_F(LevelOutcomeTest, RestartAtLastCheckpointReloadsOnlyAnUntouchedLevelOneStart) {
    struct Case { int health; bool reloads; };
    for (Case c : {Case{100, true}, Case{99, false}}) {
        SCOPED_TRACE(c.health);
        Profile(1, 1000, 0, /*coins*/ 100, /*fuel*/ 64, /*hp*/ 77);
        Load("Level1");
        Tick();
        int loads = 0;
        world->OnSceneLoad([&loads] { ++loads; });
        gm->vehicleBodyType = 2;
        gm->coinCount = 130;  // picked up in the failed run
        VehicleController::currentFuelValue = 100;
        VehicleController::setCurrentHealth(c.health);
        gm->RestartAtLastCheckpoint();
        EXPECT_EQ(store.GetInt("P1CoinCount"), 130) << "the coins of the failed run stay with the profile";
        if (c.reloads) {
            EXPECT_EQ(loads, 1);
            continue;
        }
        EXPECT_EQ(loads, 0);
        EXPECT_TRUE(Find("GasStation")->activeSelf());
        EXPECT_TRUE(Path("GasStation", "Medium")->activeSelf());
        EXPECT_EQ(TextOf("GasStation", "Medium/HPBar/CurrentHP"), "77");
        EXPECT_EQ(VehicleController::currentHealth(), 77);
        EXPECT_FLOAT_EQ(VehicleController::currentFuelValue, 64);
        EXPECT_EQ(TextOf("HUD", "Fuel"), "64");
        EXPECT_FLOAT_EQ(timeScale(), 0);
    }
}

TEST_F(LevelOutcomeTest, PauseAndSettingsPanels) {
    Profile(1, 1000, 0);
    Load("Level1");
    Tick();
    gm->PauseGame();
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_TRUE(Find("Pause")->activeSelf());
    EXPECT_FALSE(Path("HUD", "PauseButton")->activeSelf());
    gm->OpenSettings();
    EXPECT_TRUE(Path("Pause", "Settings")->activeSelf());
    EXPECT_FALSE(Path("Pause", "Content")->activeSelf());
    gm->CloseSettings();
    EXPECT_FALSE(Path("Pause", "Settings")->activeSelf());
    EXPECT_TRUE(Path("Pause", "Content")->activeSelf());
    gm->ResumeGame();
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_FALSE(Find("Pause")->activeSelf());
    EXPECT_TRUE(Path("HUD", "PauseButton")->activeSelf());
}

TEST_F(LevelOutcomeTest, KeyboardDrivesThePanelsOneStepPerPress) {
    Profile(1, 1000, 0);
    Load("Level1");
    Tick();
    auto press = [&](const char* key) {
        Input::InjectKeyTap(key);
        Tick(2);
    };
    press("Escape");
    EXPECT_TRUE(Find("Pause")->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0);
    press("Escape");  // back to the game, not paused again on the same press
    EXPECT_FALSE(Find("Pause")->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 1);

    press("Escape");
    press("Right");   // focus Settings
    {
        auto* nav = Path("Pause", "Content")->GetComponent<PanelNavigator>();
        ASSERT_NE(nav, nullptr);
        EXPECT_EQ(nav->focused(), 1);
    }
    press("Return");
    EXPECT_TRUE(Path("Pause", "Settings")->activeSelf());
    press("Escape");  // settings closed, still paused
    EXPECT_FALSE(Path("Pause", "Settings")->activeSelf());
    EXPECT_TRUE(Path("Pause", "Content")->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0);
    press("Return");  // the pause panel's main button: resume
    EXPECT_FALSE(Find("Pause")->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(LevelOutcomeTest, LosingFocusPausesARunningLevelOnly) {
    Profile(1, 1000, 0);
    Load("Level1");
    Tick();
    AppEvents::RaiseFocusChanged(false);
    EXPECT_TRUE(Find("Pause")->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0);
    AppEvents::RaiseFocusChanged(true);
    gm->ResumeGame();

    // The level-pass sequence owns the time scale: focus loss does not pause it.
    gm->OnLevelPassed();
    AppEvents::RaiseFocusChanged(false);
    EXPECT_FALSE(Find("Pause")->activeSelf());
    AppEvents::RaiseFocusChanged(true);
}

TEST_F(LevelOutcomeTest, RestartLevelReloadsTheSceneAtNormalSpeed) {
    Profile(1, 1000, 0);
    Load("Level1");
    Tick();
    gm->PauseGame();
    int loads = 0;
    world->OnSceneLoad([&loads] { ++loads; });
    gm->RestartLevel();
    Tick();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(world->activeScene(), "Level1");
    EXPECT_FLOAT_EQ(timeScale(), 1);
    ASSERT_NE(GameManager::current, nullptr);
    EXPECT_FALSE(Find("Pause")->activeSelf());
}

}  // namespace
}  // namespace ts::test
