// A new player's way through the game binary, headless, from an empty data folder: the story,
// the home scene, a profile with the medium body through the tutorial, and into Level 1 — with
// an --input script alone, the keyboard alone and the autopilot; and the whole round trip on
// from there: Level 1's first gas station, home, the map, the garage (buy and fit a weapon), the
// map again and Level 1 from its first checkpoint.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Fixture.h"
#include "tests/support/Process.h"

namespace ts::test {
namespace {

class NewPlayerRunTest : public ::testing::Test {
protected:
    nlohmann::json Play(double seconds, const std::vector<std::string>& extra, ProcessResult* out = nullptr) {
        const std::string report = (dir.path() / "report.json").string();
        std::vector<std::string> args = {Binary(), "--data-dir", data.string(), "--headless", "--seconds",
                                         std::to_string(seconds), "--report", report};
        args.insert(args.end(), extra.begin(), extra.end());
        ProcessResult r = test::Run(args);
        EXPECT_EQ(r.status, 0) << r.out;
        if (out) *out = r;
        std::ifstream in(report);
        nlohmann::json j;
        if (in) in >> j;
        return j;
    }
    std::string Get(const std::string& key) {
        ProcessResult r = test::Run({Binary(), "--data-dir", data.string(), "prefs", "get", key});
        while (!r.out.empty() && (r.out.back() == '\n' || r.out.back() == ' ')) r.out.pop_back();
        return r.out;
    }

    TempDir dir;
    std::filesystem::path data = dir.path() / "data";
};

// The new player's steps, one button a line; a later step goes on from "Level1".
const char* kNewPlayerScript =
    "0.5 click StoryNext\n"
    "1.0 click StoryNext\n"
    "1.5 click StoryNext\n"
    "2.0 click StoryNext\n"  // the last page: home
    "3.0 click TutorialCreate\n"
    "4.0 click TutorialMedium\n"
    "5.0 click TutorialPlay\n";

TEST_F(NewPlayerRunTest, StoryHomeMediumTankAndLevelOneWithInputAlone) {
    const auto script = dir.Write("new_player.txt", kNewPlayerScript);
    nlohmann::json r = Play(8, {"--input", script.string()});
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["scene"], "Level1");
    EXPECT_EQ(r["outcome"], "playing");
    EXPECT_EQ(r["vehicle"]["body"], "MediumVehicle");
    EXPECT_EQ(r["currentHealth"], 120);
    ASSERT_EQ(r["sceneChanges"].size(), 2u);
    EXPECT_EQ(r["sceneChanges"][0]["from"], "StoryScene");
    EXPECT_EQ(r["sceneChanges"][0]["to"], "HomeScene");
    EXPECT_EQ(r["sceneChanges"][1]["to"], "Level1");
    EXPECT_EQ(Get("ActiveProfile"), "1");
    EXPECT_EQ(Get("P1VehicleType"), "2");
    EXPECT_EQ(Get("P1HPValue"), "120");
    EXPECT_EQ(Get("PlayTime"), "1");
}

// On from kNewPlayerScript: the times follow Level 1 as the new tank drives it on its own (its
// first gas station, 1700 along the 6800 of the map's table, opens at about 58 s once the
// tutorial is played; seed 1).
const char* kRoundTripScript =
    // The gameplay tutorial on Level 1's first stretch: it waits for a jump, then for a flip
    // held in the air until the turn is done.
    "5.5 jump\n6.0 jump\n6.5 jump\n7.0 jump\n7.5 jump\n8.0 jump\n8.5 jump\n9.0 jump\n"
    "13.0 flip-down\n"
    "17.0 flip-up\n"
    "61.0 click Leave\n"        // the gas station: on from checkpoint 1
    "63.0 key Escape\n"         // pause
    "64.0 click PauseHome\n"
    "66.0 click PlayButton\n"   // home: PLAY goes to the map
    "68.0 click MapGarage\n"
    "71.0 click SlotButton1\n"  // the garage's first visit: its tutorial's way
    "71.5 click CounterSink\n"
    "72.0 click TakeCoins\n"
    "72.5 click BuyButton\n"
    "73.0 click BuyYes\n"
    "73.5 click SelectButton\n"
    "74.5 click TutorialDone\n"
    "75.0 click MapButton\n"
    "77.5 click Checkpoint1\n"  // the map: Level 1 from its first checkpoint
    "78.0 click StartPlay\n";

TEST_F(NewPlayerRunTest, TheRoundTripThroughMapAndGarageBackIntoLevelOneWithInputAlone) {
    const auto script = dir.Write("round_trip.txt", std::string(kNewPlayerScript) + kRoundTripScript);
    nlohmann::json r = Play(82, {"--input", script.string()});
    ASSERT_TRUE(r.is_object());
    std::vector<std::string> scenes;
    for (const auto& c : r["sceneChanges"]) scenes.push_back(c["to"]);
    EXPECT_EQ(scenes, (std::vector<std::string>{"HomeScene", "Level1", "Level1", "HomeScene", "Map",
                                                "VehicleAssemblyScene", "Map", "Level1"}));
    EXPECT_EQ(r["scene"], "Level1");
    EXPECT_EQ(r["outcome"], "playing");
    EXPECT_EQ(r["checkpoint"], 1);
    EXPECT_GT(r["currentDisplacement"].get<double>(), 1700.0);
    EXPECT_EQ(Get("P1Slot1"), "CounterSink");
    EXPECT_EQ(Get("P1CounterSinkUnlocked"), "true");
    // 100 to start, the coins picked up on the road to the first gas station (a few dozen to
    // a hundred on its 1700), the garage tutorial's 100, less the counter-sink's 150 taken once
    // (taken twice, fewer than 50 would be left).
    const int coins = std::stoi(Get("P1CoinCount"));
    EXPECT_GE(coins, 50);
    EXPECT_LT(coins, 200);
    EXPECT_EQ(Get("P1UnlockedCheckpointsCount"), "1");
}

TEST_F(NewPlayerRunTest, TheKeyboardAloneSkipsTheStoryAndBuildsALargeTank) {
    // Esc skips the story; in the tutorial Enter presses the highlighted button, Right moves
    // the highlight from the medium body to the large one.
    const auto script = dir.Write("keys.txt",
                                  "0.5 key Escape\n"
                                  "2.0 key Return\n"
                                  "3.0 key Right\n"
                                  "3.2 key Return\n"
                                  "4.5 key Return\n");
    nlohmann::json r = Play(7, {"--input", script.string()});
    EXPECT_EQ(r["scene"], "Level1");
    EXPECT_EQ(r["vehicle"]["body"], "LargeVehicle");
    EXPECT_EQ(Get("P1VehicleType"), "3");
    EXPECT_EQ(Get("P1HPValue"), "150");
}

TEST_F(NewPlayerRunTest, TheAutopilotFindsTheSameWayAndTheHomeReportsTheProfile) {
    nlohmann::json r = Play(12, {"--autopilot"});
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["scene"], "Level1");
    EXPECT_EQ(Get("P1VehicleType"), "2") << "the body choice's default is the medium tank";

    // Back home: the report of a scene that is not a level names the profile and its slots.
    r = Play(1, {"--scene", "HomeScene"});
    EXPECT_EQ(r["scene"], "HomeScene");
    EXPECT_EQ(r["activeProfile"], 1);
    EXPECT_EQ(r["coinCount"], 100);
    EXPECT_EQ(r["slots"], nlohmann::json::array({"NULL", "NULL", "NULL", "NULL"}));
    EXPECT_EQ(r["openPanel"], "HomeButtons");
    EXPECT_EQ(Get("PlayTime"), "2");
}

}  // namespace
}  // namespace ts::test
