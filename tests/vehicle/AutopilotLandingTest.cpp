// The autopilot's look-ahead through the game binary: a jump at the lip of a ramp or a bump adds
// to the launch, and the flight must come down on street. Level 5's first easy street opens with
// a bump, then two pits; jumping the bump flew the medium tank for five seconds, flipping, into
// the second pit (354 from the start) on these seeds.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/GameBinaryTest.h"

namespace ts::test {
namespace {

class AutopilotLandingTest : public GameBinaryTest {};

TEST_F(AutopilotLandingTest, ALaunchOffABumpDoesNotCarryTheTankIntoAPitBeyondIt) {
    for (const char* seed : {"1", "4", "5"}) {
        data = dir.path() / ("data-" + std::string(seed));
        // Level 5 from its start with the campaign's medium tank there (its level 3 engine).
        FreshProfile({{"int", "P1UnlockedLevelsCount", "5"},
                      {"int", "P1UnlockedCheckpointsCount", "12"},
                      {"int", "LevelDestination", "5800"},
                      {"int", "PlayTime", "3"},
                      {"string", "P1Slot1", "HandSawDual"},
                      {"string", "P1Slot2", "RocketLauncher"},
                      {"string", "P1Slot3", "EngineLevel3"},
                      {"string", "P1Slot4", "LargeTank"},
                      {"bool", "P1HandSawDualUnlocked", "true"},
                      {"bool", "P1RocketLauncherUnlocked", "true"},
                      {"bool", "P1EngineLevel3Unlocked", "true"},
                      {"bool", "P1LargeTankUnlocked", "true"},
                      {"int", "P1FuelValue", "170"}});
        const nlohmann::json j = PlayScene("Level5", 14, {"--autopilot", "--seed", seed});
        ASSERT_TRUE(j.is_object()) << "seed " << seed;
        EXPECT_EQ(j["outcome"], "playing") << "seed " << seed << ": " << j["gameOverReason"] << " at "
                                           << j["currentDisplacement"];
        EXPECT_GT(j["currentDisplacement"].get<double>(), 400.0) << "seed " << seed << ": past both pits";
    }
}

}  // namespace
}  // namespace ts::test
