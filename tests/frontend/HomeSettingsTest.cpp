// The home scene's gear: the player's settings panel, its buttons saving at once, BACK closing it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "tests/support/Fixture.h"
#include "tests/support/Process.h"
#include "tests/support/TestProfile.h"

namespace ts::test {
namespace {

// Plays the home scene in the game binary and checks that each settings button saves its value at
// once and that BACK closes the panel. Every call to the binary is a process of its own, so the
// data folder is all they share: a preference written by one is read by the next. The order
// matters, since the second script starts from what the first one saved.
TEST(HomeSettings, TheGearOpensTheSettingsTheyApplyAndBackCloses) {
    TempDir data;
    auto game = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {Binary(), "--data-dir", data.path().string()});
        return ts::test::Run(args);
    };
    for (const ProfileSetting& s : ReadProfile(Level1ProfilePath())) ASSERT_EQ(game({"prefs", "set", s.type, s.key, s.value}).status, 0);
    ASSERT_EQ(game({"prefs", "set", "int", "PlayTime", "3"}).status, 0);
    auto play = [&](const std::string& script) {
        const auto input = data.Write("in.txt", script);
        const auto report = data.path() / "r.json";
        ProcessResult r = game({"--scene", "HomeScene", "--headless", "--seconds", "3", "--input", input.string(),
                                "--report", report.string()});
        EXPECT_EQ(r.status, 0) << r.out;
        std::ifstream in(report);
        return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    };
    nlohmann::json open = play("1.0 click SettingsButton\n1.5 click HomeSettingsHanded\n1.8 click HomeSettingsVSync\n"
                               "2.0 click HomeSettingsShapeCues\n2.2 click HomeSettingsLargeText\n");
    EXPECT_EQ(open["openPanel"], "HomeSettings");
    // The first run ends with the panel still open, so the clicks themselves stored these values,
    // not BACK.
    for (const char* key : {"LeftHanded", "VSyncOff", "ShapeCues", "LargeText"})
        EXPECT_EQ(game({"prefs", "get", key}).out, "true\n") << key;
    // LeftHanded is true after the first run, so one press turns it back to false.
    nlohmann::json closed = play("1.0 click SettingsButton\n1.5 click HomeSettingsHanded\n2.0 click HomeSettingsBack\n");
    EXPECT_EQ(closed["openPanel"], "HomeButtons");
    EXPECT_EQ(game({"prefs", "get", "LeftHanded"}).out, "false\n");
}

}  // namespace
}  // namespace ts::test
