// The boss arenas through the game binary: each one loads with its boss out at once, standing
// well ahead of the tank; a full loadout wins the first and the third fight, which ends in the
// results panel with the run passed and the boss reported dead, and the practice fight changes
// nothing in the profile; the starter saw brings the Hornet down.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/GameBinaryTest.h"

namespace ts::test {
namespace {

class BossArenaTest : public GameBinaryTest {
protected:
    void FullLoadout() {
        FreshProfile({{"int", "P1VehicleType", "3"},
                      {"string", "P1Slot1", "HandSawDual"},
                      {"string", "P1Slot2", "CounterSink"},
                      {"string", "P1Slot3", "RocketLauncher"},
                      {"string", "P1Slot4", "HailStormer"},
                      {"string", "P1Slot5", "LargeTank"}});
    }
};

TEST_F(BossArenaTest, EveryArenaBringsItsBossOutAtOnceAheadOfTheTank) {
    FreshProfile();
    for (int n = 1; n <= 5; ++n) {
        const std::string scene = "BossArena" + std::to_string(n);
        const nlohmann::json r = PlayScene(scene, 0.5);
        ASSERT_TRUE(r.is_object()) << scene;
        EXPECT_EQ(r["scene"], scene);
        EXPECT_EQ(r["outcome"], "playing") << scene;
        ASSERT_TRUE(r["boss"].is_object()) << scene;
        EXPECT_EQ(r["boss"]["name"], "Boss_Level" + std::to_string(n)) << scene;
        EXPECT_EQ(r["boss"]["active"], true) << scene;
        EXPECT_NE(r["boss"]["state"], "waiting") << scene;
        EXPECT_NE(r["boss"]["state"], "dead") << scene;
        EXPECT_GT(r["boss"]["x"].get<double>(), -1.0) << scene;
        EXPECT_GT(r["bossHealth"].get<double>(), 0.0) << scene;
        EXPECT_EQ(r["bossHealth"], r["bossMaxHealth"]) << scene << ": nothing hurts the boss in its first half second";
    }
}

// The flying boss keeps level with the tank down the street (it came out 34 ahead of the tank's
// start; the tank has driven well past that after 4 s) and stays low while the tank is on the
// street: on its low path, or diving at the tank.
TEST_F(BossArenaTest, TheFlyingBossKeepsLevelWithTheTankOnItsLowPath) {
    FreshProfile();
    const nlohmann::json r = PlayScene("BossArena2", 4);
    ASSERT_TRUE(r.is_object());
    EXPECT_TRUE(r["boss"]["state"] == "path1" || r["boss"]["state"] == "diving") << r["boss"].dump();
    EXPECT_GT(r["boss"]["x"].get<double>(), 50.0);
    EXPECT_EQ(r["outcome"], "playing");
}

// The Hornet comes down within a saw's reach in its dives: a medium tank with what a player has
// by the second level (the starter saw and the first boss's cannon) brings it down with the
// autopilot at the controls.
TEST_F(BossArenaTest, TheStarterSawAndTheCannonBringTheHornetDown) {
    FreshProfile({{"string", "P1Slot1", "HandSawSingle"}, {"string", "P1Slot2", "Cannon"}});
    const nlohmann::json r = PlayScene("BossArena2", 100, {"--autopilot", "--seed", "2"});
    ASSERT_TRUE(r.is_object());
    const nlohmann::json& changes = r["sceneChanges"];
    const bool passed = changes.empty() ? r["outcome"] == "passed" : changes[0]["to"] == "Map";
    EXPECT_TRUE(passed) << r.dump();
}

TEST_F(BossArenaTest, AFullLoadoutWinsTheFirstAndTheThirdFightAndThePracticeSavesNothing) {
    FullLoadout();
    const nlohmann::json before = Dump();
    ASSERT_TRUE(before.is_object());
    for (const char* scene : {"BossArena1", "BossArena3"}) {
        const nlohmann::json r = PlayScene(scene, 70, {"--seed", "3"});
        ASSERT_TRUE(r.is_object()) << scene;
        EXPECT_EQ(r["outcome"], "passed") << scene;
        EXPECT_EQ(r["bossHealth"], 0.0) << scene;
        EXPECT_EQ(r["resultsShown"], true) << scene;
        // Gone with its root, it is still reported: where it fell, and dead.
        ASSERT_TRUE(r["boss"].is_object()) << scene;
        EXPECT_EQ(r["boss"]["name"], std::string("Boss_Level") + scene[9]) << scene;
        EXPECT_EQ(r["boss"]["state"], "dead") << scene;
        EXPECT_EQ(r["boss"]["active"], false) << scene;
        EXPECT_GT(r["boss"]["x"].get<double>(), 34.0) << scene << ": ahead of the tank's start";
    }
    const nlohmann::json after = Dump();
    for (const char* key : {"P1CoinCount", "P1UnlockedLevelsCount", "P1HPValue", "P1FuelValue"})
        EXPECT_EQ(after[key], before[key]) << key;
    EXPECT_FALSE(after.contains("P1CannonUnlocked") && after["P1CannonUnlocked"]["value"] == true)
        << "a practice fight wins no weapon";
    EXPECT_FALSE(after.contains("P1LaserGunUnlocked") && after["P1LaserGunUnlocked"]["value"] == true);
}

}  // namespace
}  // namespace ts::test
