// The "Level1" scene itself, through the game binary: a fresh data folder set up with the Level 1
// test profile, one prefs command a setting as the README does it, starts a drivable run; checkpoints, a resumed run and a level length
// of 0 behave on the real scene; a game over saves nothing; the same seed and input give the
// same report.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Fixture.h"
#include "tests/support/GameBinaryTest.h"
#include "tests/support/Process.h"
#include "tests/support/TestProfile.h"

namespace ts::test {
namespace {

class LevelSceneTest : public GameBinaryTest {
protected:
    nlohmann::json Play(double seconds, std::vector<std::string> extra = {}) {
        return PlayScene("Level1", seconds, std::move(extra));
    }
};

TEST_F(LevelSceneTest, AFreshProfileDrivesLevelOneAndGetsItsAudioSettings) {
    FreshProfile();
    nlohmann::json r = Play(6);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["scene"], "Level1");
    EXPECT_EQ(r["outcome"], "playing");
    EXPECT_GT(r["currentDisplacement"].get<double>(), 40.0) << "the vehicle drives";
    EXPECT_EQ(r["currentHealth"], 120);
    EXPECT_EQ(r["fuelTank"], 150.0) << "100 plus the medium tank module";
    EXPECT_LT(r["currentFuelValue"].get<double>(), 100.0);
    EXPECT_EQ(r["coinCount"].get<int>() >= 100, true);
    EXPECT_TRUE(r["bossHealth"].is_null()) << "no boss yet";
    EXPECT_TRUE(r["bossMaxHealth"].is_null());

    nlohmann::json prefs = Dump();
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["AudioConfigured"]["value"], 1);
    EXPECT_EQ(prefs["sfxVolume"]["value"], 1.0);
    EXPECT_EQ(prefs["musicVolume"]["value"], 1.0);
}

TEST_F(LevelSceneTest, CheckpointsOnTheRealLevel) {
    struct Case {
        const char* what;
        int checkpoint;     // saved start displacement
        int expectFlag;     // the checkpoint the report shows
        double stoppedAt;   // where the displacement stands once the world stopped for a gas station
    };
    // "LevelDestination" 400: checkpoints at 100, 200, 300; the boss would come at 315.
    const Case cases[] = {
        {"from the start: checkpoint 1 after its window, the world stops there", 0, 1, 100},
        {"resumed at checkpoint 2: recognised, then checkpoint 3 stops the world", 200, 3, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second case would start from whatever the first run left in its prefs.
        std::filesystem::remove_all(data);
        FreshProfile({{"int", "LevelDestination", "400"}, {"int", "Checkpoint", std::to_string(c.checkpoint)}});
        nlohmann::json r = Play(12);
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["checkpoint"], c.expectFlag);
        const double d = r["currentDisplacement"].get<double>();
        EXPECT_GE(d, c.stoppedAt);
        // The tick that crosses the checkpoint may overshoot it a little, so the first case
        // accepts 100 up to 102. The second accepts 300 up to 302, still short of the boss at 315.
        EXPECT_LT(d, c.stoppedAt + 2) << "held from the tick after the crossing";
        EXPECT_EQ(r["isReachedBoss"], false);
    }
}

TEST_F(LevelSceneTest, LevelDestinationZeroNeverCountsProgress) {
    FreshProfile({{"int", "LevelDestination", "0"}});
    nlohmann::json r = Play(4);
    ASSERT_TRUE(r.is_object());
    // Compared exactly, because progress must not advance at all; with the normal length, six
    // seconds are enough to pass 40.
    EXPECT_EQ(r["currentDisplacement"], 0.0);
    EXPECT_EQ(r["checkpoint"], 0);
    EXPECT_EQ(r["isReachedBoss"], false);
    EXPECT_EQ(r["outcome"], "playing");
}

// The autopilot plays the panels too: it buys fuel at each gas station and drives on, so an
// unattended run reaches the boss instead of standing for ever behind the first panel. Unarmed,
// so that it stops at the boss's blade rather than winning the level and pressing on past the
// results (the fights are the tests below). The blade crushes a tank that cannot hurt the boss
// a few seconds after it arrives, and the autopilot then plays the game-over panel: the run is
// looked at while the tank is held there (it arrives at about 45 s and is wrecked after 55 s).
TEST_F(LevelSceneTest, TheAutopilotGoesThroughEveryGasStationToTheBoss) {
    FreshProfile({{"int", "LevelDestination", "400"}, {"int", "P1FuelValue", "60"}, {"string", "P1Slot1", "NULL"}});
    nlohmann::json r = Play(52, {"--autopilot"});
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["checkpoint"], 3);
    EXPECT_EQ(r["isReachedBoss"], true);
    EXPECT_EQ(r["outcome"], "playing") << "held at the boss";
    // The boss drags the tank down streets with coins on them: what was spent shows against
    // what was picked up.
    EXPECT_LT(r["coinCount"].get<int>(), 100 + r["totalCoinsCollected"].get<int>()) << "fuel was bought";
    const nlohmann::json prefs = Dump();
    EXPECT_EQ(prefs["Checkpoint"]["value"], 300) << "the last gas station was left from its checkpoint";
}

TEST_F(LevelSceneTest, AnEmptyTankEndsTheRunAndSavesNothing) {
    FreshProfile({{"int", "P1FuelValue", "2"}, {"int", "AudioConfigured", "1"}, {"float", "sfxVolume", "1"},
                  {"float", "musicVolume", "1"}});
    const nlohmann::json before = Dump();
    // The run's clock goes on behind the game-over panel, which stops the game: the run still
    // ends, and a screenshot on that clock is taken there, while the scaled game time stood still.
    const std::filesystem::path shot = dir.path() / "behind-panel.png";
    nlohmann::json r = Play(7, {"--screenshot", "6.9:" + shot.string()});
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["outcome"], "gameOver");
    EXPECT_EQ(r["gameOverReason"], "fuel");
    EXPECT_EQ(r["frames"], 7 * 300);
    EXPECT_LT(r["gameTime"].get<double>(), 6.5);
    EXPECT_TRUE(std::filesystem::exists(shot));
    const nlohmann::json after = Dump();
    for (const char* key : {"P1CoinCount", "P1FuelValue", "P1HPValue", "P1UnlockedLevelsCount",
                            "P1UnlockedCheckpointsCount", "Checkpoint", "LevelDestination"})
        EXPECT_EQ(after.value(key, nlohmann::json()), before.value(key, nlohmann::json())) << key;
    EXPECT_FALSE(after.contains("P1GameStarted"));
}

TEST_F(LevelSceneTest, SkippingTheBossEntranceOnAnyTickEndsAsTheWholeEntranceDoes) {
    // Resumed at checkpoint 3 of a 100-unit level: the boss comes at 90, its entrance runs
    // 3.5 s. Skips on six ticks in a row cover every phase of the physics step (one per 0.02 s).
    auto runWith = [&](const std::string& input, double seconds) {
        std::filesystem::remove_all(data);
        FreshProfile({{"int", "LevelDestination", "100"}, {"int", "Checkpoint", "75"}});
        const std::string script = (dir.path() / "input.txt").string();
        std::ofstream(script) << input;
        return Play(seconds, {"--input", script});
    };
    const nlohmann::json whole = runWith("", 5.2);
    ASSERT_TRUE(whole.is_object());
    ASSERT_TRUE(whole["boss"].is_object());
    const double bossX = whole["boss"]["x"].get<double>();
    for (int tick = 0; tick < 6; ++tick) {
        const double at = 2.5 + tick / 300.0;
        SCOPED_TRACE("skip at " + std::to_string(at));
        const nlohmann::json r = runWith(std::to_string(at) + " click Skip\n", 3.0);
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["boss"]["active"], true);
        // Where the whole entrance leaves it, give or take the first steps it takes as the tank comes on.
        EXPECT_NEAR(r["boss"]["x"].get<double>(), bossX, 1.5) << "the boss stands where the whole entrance leaves it";
        const double x = r["vehicle"]["x"].get<double>(), y = r["vehicle"]["y"].get<double>();
        EXPECT_LT(y, 5.0) << "on the road, not left at the parking place";
        EXPECT_GT(x, 14.0) << "it drove on from the place the entrance ends at";
        EXPECT_LT(x, 60.0);
        EXPECT_EQ(r["outcome"], "playing");
    }
    EXPECT_LT(std::abs(whole["boss"]["y"].get<double>()), 3.0) << "the boss stands on the road";
}

TEST_F(LevelSceneTest, SameSeedAndInputGiveTheSameReport) {
    std::vector<nlohmann::json> reports;
    for (int i = 0; i < 2; ++i) {
        std::filesystem::remove_all(data);
        FreshProfile();
        reports.push_back(Play(20, {"--seed", "7", "--autopilot"}));
    }
    ASSERT_TRUE(reports[0].is_object());
    // The JSON library keeps object keys sorted, so equal reports give equal text. Two null
    // reports would match as well, which the is_object() check before this rules out.
    EXPECT_EQ(reports[0].dump(), reports[1].dump());
    // Guards against two runs that agree only because the vehicle never got going.
    EXPECT_GT(reports[0]["currentDisplacement"].get<double>(), 100.0);
}

// The whole fight through the binary: the large body with five weapons, resumed at the third
// checkpoint, reaches the boss, is held at its blade and kills it; the level passes, the results
// show the run and the boss's weapon is unlocked in the store. No autopilot: it would press the
// results panel away.
TEST_F(LevelSceneTest, AFullLoadoutFromTheLastCheckpointKillsTheBossAndUnlocksItsWeapon) {
    FreshProfile({{"int", "P1VehicleType", "3"},
                  {"string", "P1Slot1", "HandSawDual"},
                  {"string", "P1Slot2", "CounterSink"},
                  {"string", "P1Slot3", "RocketLauncher"},
                  {"string", "P1Slot4", "HailStormer"},
                  {"string", "P1Slot5", "LargeTank"},
                  {"int", "LevelDestination", "400"},
                  {"int", "Checkpoint", "300"}});
    EXPECT_FALSE(Dump().contains("P1CannonUnlocked"));
    nlohmann::json r = Play(40);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["isReachedBoss"], true);
    EXPECT_EQ(r["outcome"], "passed");
    EXPECT_EQ(r["bossHealth"], 0.0);
    EXPECT_GT(r["bossMaxHealth"].get<double>(), 0.0);
    for (const char* gun : {"HandSawDual", "CounterSink", "HailStormer", "RocketLauncher"}) {
        EXPECT_GT(r["weapons"][gun]["shots"].get<int>(), 0) << gun;
        EXPECT_GT(r["weapons"][gun]["hits"].get<int>(), 0) << gun;
    }
    const nlohmann::json prefs = Dump();
    EXPECT_EQ(prefs["P1CannonUnlocked"]["value"], true);
    EXPECT_EQ(prefs["P1UnlockedLevelsCount"]["value"], 2);
}

// The starter loadout, a single saw, wins the same fight too, in a while, in the hands of a player
// who jumps the boss's slams (the autopilot, told to stop at the results panel); a tank nobody
// steers does not (tests/bosses/BossSlamLevelsTest).
TEST_F(LevelSceneTest, TheStarterSawAloneKillsTheBossInAWhile) {
    FreshProfile({{"int", "LevelDestination", "400"}, {"int", "Checkpoint", "300"}});
    const std::string plan = (dir.path() / "plan.txt").string();
    std::ofstream(plan) << "finish Level1\n";
    const std::vector<std::string> player = {"--autopilot", "--campaign", plan};
    nlohmann::json r = Play(20, player);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["outcome"], "playing") << "the fight lasts";
    EXPECT_GT(r["bossHealth"].get<double>(), 0.0);
    EXPECT_LT(r["bossHealth"].get<double>(), r["bossMaxHealth"].get<double>());
    r = Play(180, player);  // one to three minutes, by how the fight goes
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["outcome"], "passed");
    EXPECT_TRUE(r["sceneChanges"].empty()) << "on its first run";
    EXPECT_GT(r["weapons"]["HandSawSingle"]["hits"].get<int>(), 1000) << "the saw ground it down, a step at a time";
}

}  // namespace
}  // namespace ts::test
