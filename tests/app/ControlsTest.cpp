// Controls the player's way, through the game itself: FLIP as a toggle keeps turning after a
// short tap until the next one, where the usual hold stops as soon as it is let go.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "data/Settings.h"
#include "tests/support/Fixture.h"
#include "tests/support/Process.h"
#include "tests/support/TestProfile.h"

namespace ts {
namespace {

int FlipsWith(bool toggle) {
    test::TempDir data;
    auto game = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {test::Binary(), "--data-dir", data.path().string()});
        return test::Run(args);
    };
    for (const test::ProfileSetting& s : test::ReadProfile(test::Level1ProfilePath()))
        EXPECT_EQ(game({"prefs", "set", s.type, s.key, s.value}).status, 0);
    EXPECT_EQ(game({"prefs", "set", "bool", keys::FlipToggle, toggle ? "true" : "false"}).status, 0);
    // A jump, then two short taps of FLIP a second apart.
    const std::string script =
        data.Write("in.txt", "1.0 jump\n1.1 flip-down\n1.15 flip-up\n2.1 flip-down\n2.15 flip-up\n").string();
    const std::string report = (data.path() / "r.json").string();
    test::ProcessResult r = game({"--scene", "Level1", "--headless", "--seconds", "4", "--input", script, "--report", report});
    EXPECT_EQ(r.status, 0) << r.out;
    std::ifstream in(report);
    nlohmann::json j = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    EXPECT_EQ(j["vehicle"]["jumps"], 1);
    return j["vehicle"]["flips"].get<int>();
}

TEST(Controls, FlipAsAToggleTurnsFromOneTapToTheNext) {
    EXPECT_EQ(FlipsWith(false), 0) << "held for 0.05 s: no time to turn over";
    EXPECT_EQ(FlipsWith(true), 1) << "tapped on, tapped off a second later: a whole flip";
}

}  // namespace
}  // namespace ts
