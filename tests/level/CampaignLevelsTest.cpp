// Every level of the campaign, "Level1" .. "Level5": the scene loads with its own world, boss,
// music and ambience and every template it and its spawner name builds; driving each level allocates nothing
// once under way; the autopilot plays shortened levels from their third checkpoint (through the
// binary): Level 3 to its results panel, the map and Level 4; Level 2 to its boss, which it fights.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "level/GameManager.h"
#include "level/RunTally.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"
#include "tests/support/AllocCounter.h"
#include "tests/support/Fixture.h"
#include "tests/support/GameBinaryTest.h"
#include "tests/support/Headless.h"
#include "tests/support/Process.h"
#include "tests/support/TestProfile.h"
#include "vehicle/VehicleController.h"
#include "world/LevelSpawner.h"

namespace ts::test {
namespace {

struct LevelCase {
    const char* scene;
    const char* world;
    const char* segmentPrefix;
    const char* music;
    const char* ambience;
    int length;   // the map's level table
};

void PrintTo(const LevelCase& lv, std::ostream* os) { *os << lv.scene; }

const LevelCase kLevels[] = {
    {"Level1", "CityWorld", "Segment_", "audio/music_loop.wav", "audio/ambient_city.wav", 6800},
    {"Level2", "FairWorld", "Segment_Fair_", "audio/music_fair.wav", "audio/ambient_fair.wav", 7000},
    {"Level3", "StatueWorld", "Segment_Statue_", "audio/music_statue.wav", "audio/ambient_statue.wav", 5800},
    {"Level4", "TowerWorld", "Segment_Tower_", "audio/music_tower.wav", "audio/ambient_tower.wav", 5600},
    {"Level5", "ClocksWorld", "Segment_Clocks_", "audio/music_clocks.wav", "audio/ambient_clocks.wav", 5800},
};

class CampaignLevelsTest : public ::testing::TestWithParam<LevelCase> {
protected:
    void SetUp() override {
        Prefs::Install(&store);
        ApplyLevel1Profile(store);
        store.SetInt("LevelDestination", GetParam().length);
        store.SetInt("P1UnlockedLevelsCount", 5);
        store.SetInt("PlayTime", 3);  // past the gameplay tutorial
        rc = HeadlessConfig(dir.path());
    }
    void TearDown() override { Prefs::Install(nullptr); }
    TempDir dir;
    MemoryPrefStore store;
    RuntimeConfig rc;
};

Entity* FindNamed(Entity* root, const std::string& name) {
    if (root->name() == name) return root;
    for (Entity* c : root->children())
        if (Entity* f = FindNamed(c, name)) return f;
    return nullptr;
}

TEST_P(CampaignLevelsTest, LoadsItsOwnWorldAndEveryTemplateItNamesBuilds) {
    const LevelCase& lv = GetParam();
    Runtime rt(rc);
    World& w = rt.world();
    ASSERT_TRUE(w.SceneExists(lv.scene));
    w.LoadScene(lv.scene);
    w.RunFrames(30);
    ASSERT_NE(GameManager::current, nullptr);
    EXPECT_EQ(w.activeScene(), lv.scene);

    Entity* world = nullptr;
    Entity* music = nullptr;
    Entity* ambience = nullptr;
    for (Entity* e : w.roots()) {
        if (e->name() == "World") world = e;
        if (e->name() == "SoundManager") {
            music = FindNamed(e, "Music");
            ambience = FindNamed(e, "Ambience");
        }
    }
    ASSERT_NE(world, nullptr);
    for (auto [e, clip] : {std::pair{music, lv.music}, std::pair{ambience, lv.ambience}}) {
        ASSERT_NE(e, nullptr) << clip;
        AudioSource* source = e->GetComponent<AudioSource>();
        ASSERT_TRUE(source && source->clip) << clip;
        EXPECT_EQ(source->clip->name(), clip);
        EXPECT_TRUE(source->loop) << clip;
    }

    LevelSpawner* spawner = FindNamed(world, "LevelSpawner")->GetComponent<LevelSpawner>();
    ASSERT_NE(spawner, nullptr);
    std::set<std::string> names;
    for (const auto* list : {&spawner->EasySegments, &spawner->MediumSegments, &spawner->HardSegment}) {
        EXPECT_GE(list->size(), 4u) << lv.scene;
        for (const TemplateRef& s : *list) {
            EXPECT_EQ(s.name.rfind(lv.segmentPrefix, 0), 0u) << s.name << " in " << lv.scene;
            names.insert(s.name);
        }
    }
    EXPECT_EQ(names.size(), 12u) << "twelve segments of its own";
    names.insert(spawner->GasStation.name);
    for (const std::string& t : names) {
        Entity* e = w.Instantiate(t, Vec3{0, -500, 0});
        EXPECT_NE(e, nullptr) << t << " (named by " << lv.scene << ")";
        if (e) w.Destroy(e);
    }
    w.RunFrames(2);
}

// Level 1's own window (tests/level/LevelAllocationTest): once the first segments are in, a
// second of driving allocates nothing, on every level.
TEST_P(CampaignLevelsTest, ASecondOfDrivingOnceUnderWayAllocatesNothing) {
    const LevelCase& lv = GetParam();
    store.SetInt("LevelDestination", 100000);
    Runtime rt(rc);
    rt.world().LoadScene(lv.scene);
    rt.world().RunFrames(600);
    const unsigned long long before = HeapAllocationCount();
    rt.world().RunFrames(300);
    const unsigned long long made = HeapAllocationCount() - before;
    ASSERT_NE(GameManager::current, nullptr);
    EXPECT_GT(GameManager::current->currentDisplacement, 20);
    EXPECT_EQ(made, 0u) << "allocations in 300 ticks of " << lv.scene;
}

// 30 s of each level under the autopilot, 28 of them measured (on the easy stretch: the level is
// long): coins, hits, landings, flips and the first targets broken fall in the window. A run
// that ends in a pit is not counted from the tank's death (its wreck is built then, from its
// template) to the level's new start and the new run's first 2 s, as the first 2 s are not; at
// least 20 s are. To see where an allocation comes from, run it with TS_ALLOC_BACKTRACE=1
// (tests/support/AllocCounter.h).
TEST_P(CampaignLevelsTest, ThirtySecondsHeadlessAllocateNothingAfterWarmUp) {
    const LevelCase& lv = GetParam();
    store.SetInt("LevelDestination", 100000);  // no checkpoint in 30 s
    rc.autopilot = true;                        // driven, as a player would: no input runs into a pit
    rc.seed = 7;
    Runtime rt(rc);
    rt.world().LoadScene(lv.scene);
    rt.world().RunFrames(600);  // 2 s: first layouts, first segments
    const int coinsBefore = RunTally::Get().coinPickups();
    uint64_t loads = rt.world().sceneLoads();
    unsigned long long made = 0;
    int measured = 0, settling = 0;
    for (int i = 0; i < 28 * 300; ++i) {
        TraceAllocations(settling == 0);
        const unsigned long long before = HeapAllocationCount();
        rt.world().Tick();
        const unsigned long long used = HeapAllocationCount() - before;
        const VehicleController* vc = GameManager::current ? GameManager::current->vehicleController.get() : nullptr;
        if (rt.world().sceneLoads() != loads) {  // the level was loaded again
            loads = rt.world().sceneLoads();
            settling = 600;
        } else if (vc && vc->playerDead) {
            settling = 600;
        } else if (settling > 0) {
            --settling;
        } else {
            made += used;
            ++measured;
        }
    }
    TraceAllocations(false);
    ASSERT_NE(GameManager::current, nullptr);
    EXPECT_GE(measured, 20 * 300) << lv.scene << ": too few ticks of play measured";
    EXPECT_GT(GameManager::current->currentDisplacement, 100) << lv.scene << " drove on";
    EXPECT_GT(RunTally::Get().coinPickups(), coinsBefore) << "coins picked up in the window";
    EXPECT_EQ(made, 0u) << "allocations in " << measured << " ticks of " << lv.scene;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CampaignLevelsTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.scene); });

// Through the binary, as a player's run: a shortened level (400 long) from its third checkpoint,
// the autopilot driving and fighting with what a campaign has fitted by then.
class CampaignAutopilotTest : public GameBinaryTest {
protected:
    nlohmann::json Play(int level, double seconds) {
        FreshProfile({{"int", "P1UnlockedLevelsCount", std::to_string(level)},
                      {"int", "LevelDestination", "400"},
                      {"int", "Checkpoint", "300"},
                      {"int", "PlayTime", "3"},
                      {"int", "P1VehicleType", "3"},
                      {"string", "P1Slot1", "HandSawDual"},
                      {"string", "P1Slot2", "CounterSink"},
                      {"string", "P1Slot3", "RocketLauncher"},
                      {"string", "P1Slot4", "HailStormer"},
                      {"string", "P1Slot5", "LargeTank"}});
        return PlayScene("Level" + std::to_string(level), seconds, {"--autopilot", "--seed", "5"});
    }
};

// Level 3's Howitzer falls to the full loadout: the level is passed, its results panel's NEXT
// (pressed by the autopilot) goes to the map with Level 4 unlocked, and the map's PLAY starts it.
TEST_F(CampaignAutopilotTest, AShortenedLevelPassesThroughItsResultsPanelToTheMapAndTheNextLevel) {
    nlohmann::json j = Play(3, 240);  // the fight takes one to two minutes
    ASSERT_TRUE(j.is_object());
    ASSERT_GE(j["sceneChanges"].size(), 2u) << j.dump();
    EXPECT_EQ(j["sceneChanges"][0]["from"], "Level3");
    EXPECT_EQ(j["sceneChanges"][0]["to"], "Map");
    EXPECT_EQ(j["sceneChanges"][1]["to"], "Level4");
    ProcessResult levels = test::Run({Binary(), "--data-dir", data.string(), "prefs", "get", "P1UnlockedLevelsCount"});
    // Level 4 unlocked at least: in the time left the autopilot may pass Level 4 as well.
    EXPECT_GE(std::atoi(levels.out.c_str()), 4) << levels.out;
}

// Level 2's Hornet comes out at the end of the shortened fair and falls to the full loadout in its
// dives: the level is passed and the results panel's NEXT goes on to the map.
TEST_F(CampaignAutopilotTest, AShortenedLevelTwoBringsOutTheHornetAndTheAutopilotBringsItDown) {
    nlohmann::json j = Play(2, 120);
    ASSERT_TRUE(j.is_object());
    ASSERT_GE(j["sceneChanges"].size(), 1u) << j.dump();
    EXPECT_EQ(j["sceneChanges"][0]["from"], "Level2");
    EXPECT_EQ(j["sceneChanges"][0]["to"], "Map") << j.dump();
}

}  // namespace
}  // namespace ts::test
