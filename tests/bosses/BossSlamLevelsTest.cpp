// Every boss's slam through the game binary, in its level from the third checkpoint with the
// loadout the campaign has there (the medium tank, and the large one where it mattered): a tank
// nobody steers drives into the fight
// and is wrecked by the waves it never jumps, and the autopilot, which jumps them, wins the same
// fight on the same seed without a game over.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/GameBinaryTest.h"

namespace ts::test {
namespace {

struct LevelCase {
    int level;
    int length;
    std::vector<std::string> slots;  // the medium tank's four slots
};

// The campaign's loadout at each level (content/campaign/upgrades.txt, as scripts/level_balance.py
// reads it).
const LevelCase kLevels[] = {
    {1, 1000, {"CounterSink", "HandSawSingle", "EngineLevel1", "SmallTank"}},
    {2, 1200, {"HandSawDual", "Cannon", "EngineLevel1", "MediumTank"}},
    {3, 1400, {"HandSawDual", "Cannon", "EngineLevel2", "LargeTank"}},
    {4, 1600, {"HandSawDual", "LaserGun", "EngineLevel2", "LargeTank"}},
    {5, 1800, {"HandSawDual", "RocketLauncher", "EngineLevel3", "LargeTank"}},
};

// One fight per boss, and the fights a tank nobody steered used to win: the fair's ramps and rings
// threw the medium tank over the Hornet's mines, and the large tank outlasted the Silo, whose slams
// fell into the moment of grace after its rockets.
struct FightCase {
    int level;
    int body;  // 2 medium, 3 large
    int seed;
};
const FightCase kFights[] = {
    {1, 2, 3}, {2, 2, 3}, {3, 2, 3}, {4, 2, 3}, {5, 2, 3},
    {2, 2, 1}, {2, 3, 1}, {4, 3, 1},
};

class BossSlamLevelsTest : public GameBinaryTest {
protected:
    // A data folder of its own for each run, the profile at the level's third checkpoint.
    void AtThirdCheckpoint(const LevelCase& c, int body, const std::string& run) {
        data = dir.path() / ("data-" + std::to_string(c.level) + "-" + std::to_string(body) + "-" + run);
        // The large body keeps the engine and the fuel tank in slots 4 and 5.
        std::vector<std::string> slots = c.slots;
        if (body == 3) slots.insert(slots.begin() + 2, "NULL");
        std::vector<std::vector<std::string>> changes = {
            {"int", "P1VehicleType", std::to_string(body)},
            {"int", "P1HPValue", body == 3 ? "150" : "120"},
            {"int", "P1UnlockedLevelsCount", std::to_string(c.level)},
            {"int", "P1UnlockedCheckpointsCount", std::to_string(3 * c.level)},
            {"int", "LevelDestination", std::to_string(c.length)},
            {"int", "Checkpoint", std::to_string(c.length * 3 / 4)},
            {"int", "P1FuelValue", "170"},
            {"int", "P1CoinCount", "400"},
        };
        for (size_t i = 0; i < 5; ++i)
            changes.push_back({"string", "P1Slot" + std::to_string(i + 1), i < slots.size() ? slots[i] : "NULL"});
        for (const std::string& m : c.slots) changes.push_back({"bool", "P1" + m + "Unlocked", "true"});
        FreshProfile(changes);
    }
};

TEST_F(BossSlamLevelsTest, NobodySteeringLosesEveryBossFightAndTheAutopilotWinsIt) {
    for (const FightCase& f : kFights) {
        const LevelCase& c = kLevels[f.level - 1];
        const std::string scene = "Level" + std::to_string(c.level);
        const std::string what = scene + " body " + std::to_string(f.body) + " seed " + std::to_string(f.seed);
        AtThirdCheckpoint(c, f.body, "idle-" + std::to_string(f.seed));
        // Wrecked within a minute or so of the fight; the game-over panel then waits, so the run
        // is cut at 150 s of its clock rather than played on.
        const nlohmann::json idle = PlayScene(scene, 150, {"--seed", std::to_string(f.seed)});
        ASSERT_TRUE(idle.is_object()) << what;
        EXPECT_EQ(idle["outcome"], "gameOver") << what << ": a tank nobody steers must not beat the boss";
        EXPECT_EQ(idle["gameOverReason"], "wrecked") << what;
        ASSERT_TRUE(idle["boss"].is_object()) << what << ": it reached the fight";
        EXPECT_GT(idle["bossHealth"].get<double>(), 0.0) << what;

        AtThirdCheckpoint(c, f.body, "autopilot-" + std::to_string(f.seed));
        const std::string plan = (dir.path() / ("plan-" + scene + ".txt")).string();
        std::ofstream(plan) << "finish " << scene << "\n";
        const nlohmann::json won =
            PlayScene(scene, 400, {"--seed", std::to_string(f.seed), "--autopilot", "--campaign", plan});
        ASSERT_TRUE(won.is_object()) << what;
        EXPECT_EQ(won["outcome"], "passed") << what << ": " << won["gameOverReason"];
        EXPECT_TRUE(won["sceneChanges"].empty()) << what << ": won on the first run, with no game over before it";
    }
}

}  // namespace
}  // namespace ts::test
