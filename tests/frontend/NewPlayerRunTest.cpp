// A new player's way through the game binary, headless, from an empty data folder: the story,
// the home scene, a profile with the medium body through the tutorial, and into Level 1 — once
// with an --input script alone and once with the autopilot. A further scenario (map, garage)
// extends the script below once those scenes are in.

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
