// The "Level1" scene itself, through the game binary: a fresh data folder set up with the prefs
// commands of the README starts a drivable run; checkpoints, a resumed run and a level length
// of 0 behave on the real scene; a game over saves nothing; the same seed and input give the
// same report.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Fixture.h"
#include "tests/support/Process.h"

namespace ts::test {
namespace {

// The README's lines for a playable "Level1" from a fresh data folder (type, key, value).
const std::vector<std::vector<std::string>> kReadmeProfile = {
    {"int", "GameInstance", "1"},
    {"int", "ActiveProfile", "1"},
    {"int", "P1VehicleType", "2"},
    {"string", "P1Slot1", "HandSawSingle"},
    {"string", "P1Slot2", "EngineLevel1"},
    {"string", "P1Slot3", "NULL"},
    {"string", "P1Slot4", "MediumTank"},
    {"string", "P1Slot5", "NULL"},
    {"int", "P1FuelValue", "100"},
    {"int", "P1HPValue", "120"},
    {"int", "P1CoinCount", "100"},
    {"int", "P1UnlockedLevelsCount", "1"},
    {"int", "LevelDestination", "1000"},
    {"int", "Checkpoint", "0"},
};

class LevelSceneTest : public ::testing::Test {
protected:
    void Prefs(const std::string& type, const std::string& key, const std::string& value) {
        ProcessResult r = test::Run({Binary(), "--data-dir", data.string(), "prefs", "set", type, key, value});
        ASSERT_EQ(r.status, 0) << r.out;
    }
    void FreshProfile(const std::vector<std::vector<std::string>>& changes = {}) {
        for (const auto& l : kReadmeProfile) Prefs(l[0], l[1], l[2]);
        for (const auto& l : changes) Prefs(l[0], l[1], l[2]);
    }
    nlohmann::json Play(double seconds, std::vector<std::string> extra = {}) {
        const std::string report = (dir.path() / "report.json").string();
        std::vector<std::string> args = {Binary(), "--data-dir", data.string(), "--headless", "--scene", "Level1",
                                         "--seconds", std::to_string(seconds), "--report", report};
        args.insert(args.end(), extra.begin(), extra.end());
        ProcessResult r = test::Run(args);
        EXPECT_EQ(r.status, 0) << r.out;
        std::ifstream in(report);
        nlohmann::json j;
        if (in) in >> j;
        return j;
    }
    nlohmann::json Dump() {
        ProcessResult r = test::Run({Binary(), "--data-dir", data.string(), "prefs", "dump"}, "SDL_AUDIODRIVER=dummy");
        size_t at = r.out.find('{');
        return at == std::string::npos ? nlohmann::json() : nlohmann::json::parse(r.out.substr(at), nullptr, false);
    }

    TempDir dir;
    std::filesystem::path data = dir.path() / "data";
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
        std::filesystem::remove_all(data);
        FreshProfile({{"int", "LevelDestination", "400"}, {"int", "Checkpoint", std::to_string(c.checkpoint)}});
        nlohmann::json r = Play(12);
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["checkpoint"], c.expectFlag);
        const double d = r["currentDisplacement"].get<double>();
        EXPECT_GE(d, c.stoppedAt);
        EXPECT_LT(d, c.stoppedAt + 2) << "held from the tick after the crossing";
        EXPECT_EQ(r["isReachedBoss"], false);
    }
}

TEST_F(LevelSceneTest, LevelDestinationZeroNeverCountsProgress) {
    FreshProfile({{"int", "LevelDestination", "0"}});
    nlohmann::json r = Play(4);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["currentDisplacement"], 0.0);
    EXPECT_EQ(r["checkpoint"], 0);
    EXPECT_EQ(r["isReachedBoss"], false);
    EXPECT_EQ(r["outcome"], "playing");
}

// The autopilot plays the panels too: it buys fuel at each gas station and drives on, so an
// unattended run reaches the boss instead of standing for ever behind the first panel.
TEST_F(LevelSceneTest, TheAutopilotGoesThroughEveryGasStationToTheBoss) {
    FreshProfile({{"int", "LevelDestination", "400"}, {"int", "P1FuelValue", "60"}});
    nlohmann::json r = Play(80, {"--autopilot"});
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["checkpoint"], 3);
    EXPECT_EQ(r["isReachedBoss"], true);
    EXPECT_LT(r["coinCount"].get<int>(), 100) << "fuel was bought";
    const nlohmann::json prefs = Dump();
    EXPECT_EQ(prefs["Checkpoint"]["value"], 300) << "the last gas station was left from its checkpoint";
}

TEST_F(LevelSceneTest, AnEmptyTankEndsTheRunAndSavesNothing) {
    FreshProfile({{"int", "P1FuelValue", "2"}, {"int", "AudioConfigured", "1"}, {"float", "sfxVolume", "1"},
                  {"float", "musicVolume", "1"}});
    const nlohmann::json before = Dump();
    nlohmann::json r = Play(7);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["outcome"], "gameOver");
    const nlohmann::json after = Dump();
    for (const char* key : {"P1CoinCount", "P1FuelValue", "P1HPValue", "P1UnlockedLevelsCount",
                            "P1UnlockedCheckpointsCount", "Checkpoint", "LevelDestination"})
        EXPECT_EQ(after.value(key, nlohmann::json()), before.value(key, nlohmann::json())) << key;
    EXPECT_FALSE(after.contains("P1GameStarted"));
}

TEST_F(LevelSceneTest, SameSeedAndInputGiveTheSameReport) {
    std::vector<nlohmann::json> reports;
    for (int i = 0; i < 2; ++i) {
        std::filesystem::remove_all(data);
        FreshProfile();
        reports.push_back(Play(20, {"--seed", "7", "--autopilot"}));
    }
    ASSERT_TRUE(reports[0].is_object());
    EXPECT_EQ(reports[0].dump(), reports[1].dump());
    EXPECT_GT(reports[0]["currentDisplacement"].get<double>(), 100.0);
}

}  // namespace
}  // namespace ts::test
