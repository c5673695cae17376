// The map between the levels, on the game's own content: Level 1's NEXT, CONTINUE and MAP buttons
// land on the map showing what the level saved, and — through the game binary, with --input
// alone — the map starts Level 1 at a checkpoint the profile has reached.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "level/GameManager.h"
#include "map/MapManager.h"
#include "platform/core/Entity.h"
#include "platform/core/InputScript.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Fixture.h"
#include "tests/support/GameBinaryTest.h"
#include "tests/support/Headless.h"
#include "tests/support/Process.h"
#include "tests/support/TestProfile.h"

namespace ts::test {
namespace {

class MapFlowTest : public ::testing::Test {
protected:
    MapFlowTest() { Prefs::Install(&store); }
    ~MapFlowTest() override {
        rt.reset();
        Prefs::Install(nullptr);
    }
    // Level 1 with the boss next; `clicks` are pressed as the player's clicks are, within a tick,
    // at their times (seconds of the run's clock).
    void StartLevel1(std::vector<std::pair<double, std::string>> clicks) {
        ApplyLevel1Profile(store);
        store.SetInt("P1UnlockedCheckpointsCount", 3);  // the boss is next
        store.SetInt("PlayTime", 3);  // past the gameplay tutorial, which slows the start down
        RuntimeConfig rc = HeadlessConfig(dir.path());
        for (auto& [t, name] : clicks) {
            InputEvent ev;
            ev.time = t;
            ev.kind = InputEvent::Kind::Click;
            ev.arg = name;
            rc.events.push_back(ev);
        }
        rt = std::make_unique<Runtime>(rc);
        rt->world().LoadScene("Level1");
        rt->world().RunFrames(30);
        ASSERT_NE(GameManager::current, nullptr);
    }
    Entity* Find(const char* name) { return rt->world().FindByName(name); }
    void RunTo(double seconds) {
        World& w = rt->world();
        while (w.time().unscaledTime < seconds) w.RunFrames(1);
    }
    void ExpectTheMapAfterAPass() {
        EXPECT_EQ(rt->world().activeScene(), "Map");
        MapManager* map = rt->world().FindComponent<MapManager>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->levelsUnlocked, 2);
        EXPECT_EQ(map->unlockedCheckpointsCount, 3);
        EXPECT_FLOAT_EQ(map->barFill(0), 1.0f) << "the city is done";
        ASSERT_NE(map->spawnPoint.get(), nullptr);
        EXPECT_EQ(map->spawnPoint->name(), "LevelStart2");
        EXPECT_EQ(rt->world().time().timeScale, 1.0f) << "the map runs although the level stopped time";
    }

    MemoryPrefStore store;
    TempDir dir;
    std::unique_ptr<Runtime> rt;
};

TEST_F(MapFlowTest, NextAfterALevelPassLandsOnTheMapWithTheSavedProgress) {
    StartLevel1({{7.0, "Next"}});
    GameManager::current->OnLevelPassed();
    RunTo(6.5);
    ASSERT_NE(Find("Next"), nullptr) << "with a map in the game, NEXT shows";
    EXPECT_EQ(Find("PlayAgain"), nullptr) << "and its stand-in does not";
    RunTo(7.1);
    ExpectTheMapAfterAPass();
}

TEST_F(MapFlowTest, ContinueFromTheNewWeaponPanelLandsOnTheMap) {
    StartLevel1({{6.5, "Next"}, {7.5, "Continue"}});
    GameManager::current->_bossName = "Boss1";
    GameManager::current->OnLevelPassed();
    RunTo(7.0);  // NEXT first shows the new weapon
    ASSERT_NE(Find("Continue"), nullptr);
    EXPECT_EQ(Find("UnlockPlayAgain"), nullptr);
    RunTo(7.6);
    ExpectTheMapAfterAPass();
}

TEST_F(MapFlowTest, TheGameOverPanelsMapButtonLandsOnTheMapWithNothingSaved) {
    StartLevel1({{3.0, "GameOverMap"}});
    GameManager::current->GameOver();
    RunTo(2.9);
    ASSERT_NE(Find("GameOverMap"), nullptr);
    RunTo(3.1);
    EXPECT_EQ(rt->world().activeScene(), "Map");
    MapManager* map = rt->world().FindComponent<MapManager>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->levelsUnlocked, 1);
    EXPECT_EQ(map->spawnPoint->name(), "CheckpointSpot3");
    EXPECT_EQ(rt->world().time().timeScale, 1.0f);
}

// Through the game binary, on a data folder of its own.
class MapBlackBoxTest : public GameBinaryTest {};

TEST_F(MapBlackBoxTest, TheMapStartsLevelOneAtAReachedCheckpointWithInputAlone) {
    FreshProfile({{"int", "P1UnlockedCheckpointsCount", "2"}});
    const std::string input = dir.Write("input.txt",
                                        "0.4 click TravelFair\n"     // look around first
                                        "0.8 click TravelCity\n"
                                        "1.2 click Checkpoint2\n"
                                        "1.6 click StartPlay\n").string();
    const nlohmann::json j = PlayScene("Map", 3, {"--input", input});
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["scene"], "Level1");
    EXPECT_EQ(j["checkpoint"], 2) << "the run began at the second checkpoint";
    // The map hands over Level 1's length from its table (6800), whatever the profile held.
    EXPECT_GE(j["currentDisplacement"].get<double>(), 3400.0);
    EXPECT_LT(j["currentDisplacement"].get<double>(), 5100.0);
    EXPECT_EQ(j["outcome"], "playing");
}

TEST_F(MapBlackBoxTest, TheAutopilotPlaysTheMapIntoTheNextLevel) {
    FreshProfile({{"int", "P1UnlockedCheckpointsCount", "1"}});
    const nlohmann::json j = PlayScene("Map", 5, {"--autopilot"});
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["scene"], "Level1") << "PLAY, then the start panel's PLAY";
    EXPECT_GE(j["currentDisplacement"].get<double>(), 250.0) << "from the furthest checkpoint reached";
}

}  // namespace
}  // namespace ts::test
