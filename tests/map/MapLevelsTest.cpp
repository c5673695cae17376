// The map's levels and checkpoints on the real "Map" scene: what opens for each progress, the
// bars and the marker, the hand-over values every level badge and checkpoint flag writes, the
// levels that are not in the game yet, and saved progress the game cannot have written.

#include "tests/map/MapFixture.h"

#include <cmath>

#include "map/MapPin.h"
#include "map/controlCarInMap.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"

namespace ts::test {
namespace {

using MapLevelsTest = MapFixture;

// Drives the loaded map scene with saved progress and checks what it shows and what it writes for
// a level to read. A test names the level scenes that exist, writes a profile and then loads the
// map, in that order, because locks, bars and marker are checked as they stand right after
// loading. Choices are then made by clicking named buttons or by calling the map directly, and
// read back from the store and from sceneNameString. The lengths here are indexed by level minus
// one, and the expected destinations and checkpoint distances are worked out from them.
constexpr int kLengths[5] = {6800, 7000, 5800, 5800, 6600};  // the scene's distancePerLevel

TEST_F(MapLevelsTest, EveryCheckpointFlagHandsItsOwnStartToTheLevel) {
    Levels({1, 2, 3, 4, 5});
    Profile(1, 2, 5, 15);
    Load();
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE("checkpoint " + std::to_string(k));
        // Three checkpoints belong to each level, and c counts from 1 within its level. Checkpoint
        // 5 gives level (5 - 1) / 3 + 1 = 2 and c = 5 - 3 = 2.
        const int level = (k - 1) / 3 + 1, c = k - 3 * (level - 1);
        const int d = kLengths[level - 1];
        // The three flags of a level share one destination, so without this reset a click that
        // wrote nothing would pass on the value left by the flag before it.
        store.SetInt("LevelDestination", -1);
        ASSERT_TRUE(Click("Checkpoint" + std::to_string(k)));
        EXPECT_EQ(Int("LevelDestination"), d);
        // A checkpoint lies at c quarters of its level, cut to a whole number: checkpoint 5 is 2 *
        // (7000 * 0.25) = 3500, and checkpoint 15 is 3 * 1650 = 4950.
        EXPECT_EQ(Int("Checkpoint"), static_cast<int>(std::trunc(static_cast<float>(c) * (static_cast<float>(d) * 0.25f))));
        EXPECT_EQ(Int("Level" + std::to_string(level) + "TargetDistance"), d);
        EXPECT_EQ(map->sceneNameString, "Level" + std::to_string(level));
        EXPECT_TRUE(Active("StartPanel")) << "the choice opens the start panel";
        // Closed again so that the next round's check sees a panel opened by its own click.
        map->CloseStartPanel();
    }
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // This leaves 3500 in Checkpoint, so the zero expected below has to come from the badge.
        ASSERT_TRUE(Click("Checkpoint5"));  // a checkpoint of another level first
        ASSERT_TRUE(Click("Level" + std::to_string(level)));
        EXPECT_EQ(Int("Checkpoint"), 0) << "a level badge starts the level from its beginning";
        EXPECT_EQ(Int("LevelDestination"), kLengths[level - 1]);
        EXPECT_EQ(map->sceneNameString, "Level" + std::to_string(level));
        map->CloseStartPanel();
    }
}

TEST_F(MapLevelsTest, ChoicesOutsideTheListsClearTheHandOverAndKeepTheScene) {
    Levels({1});
    Profile(1, 2, 1, 0);
    Load();
    map->AssignCheckpointValue(5);
    EXPECT_EQ(Int("Checkpoint"), kLengths[1] / 2);  // checkpoint 5: Level 2's second
    // Zero is a valid choice, the start of Level 1. It also sets the scene name that the rejected
    // values below must leave alone.
    map->AssignCheckpointValue(0);
    EXPECT_EQ(Int("Checkpoint"), 0);
    EXPECT_EQ(Int("LevelDestination"), kLengths[0]);
    EXPECT_EQ(map->sceneNameString, "Level1");
    // Valid values run from 0 to 15, so -1 and 16 are the nearest ones outside. Each must zero
    // both hand-over values while the scene name keeps the last valid choice.
    for (int bad : {-1, 16, 99}) {
        map->AssignCheckpointValue(bad);
        EXPECT_EQ(Int("LevelDestination"), 0) << bad;
        EXPECT_EQ(Int("Checkpoint"), 0) << bad;
        EXPECT_EQ(map->sceneNameString, "Level1") << bad;
    }
    // A value other than zero, so that the clearing by the unknown title can be seen.
    store.SetInt("Checkpoint", 77);
    map->SetLevelTitle("LEVEL 6");
    EXPECT_EQ(Int("LevelDestination"), 0);
    EXPECT_EQ(Int("Checkpoint"), 0);
    EXPECT_EQ(map->sceneNameString, "Level1");
}

// One row of saved progress with the map expected for it. A level count of 6 stands for all five
// levels finished, which puts the marker past the last checkpoint.
struct Progress {
    int checkpoints, levels;
    // Levels below the saved count are full, and the current one gains a quarter for each of its
    // own checkpoints. With 5 checkpoints and 2 levels, bar 0 is 1 and bar 1 is (5 - 3) / 4 = 0.5.
    float bars[5];
    const char* markerAt;  // the map point the marker is put on
    // Null when none of the four titles checked below may be playing, as in the rows that have
    // reached Level 5.
    const char* titleAnimated;
};

TEST_F(MapLevelsTest, ProgressOpensLevelsAndCheckpointsFillsBarsAndPlacesTheMarker) {
    // Three checkpoints appear twice on purpose. With one level open the marker waits at the third
    // flag and the bar shows 0.75; with two open it moves to Level 2's start and the first bar is
    // full.
    const Progress cases[] = {
        {0, 1, {0, 0, 0, 0, 0}, "LevelStart1", "Level1Title"},
        {1, 1, {0.25f, 0, 0, 0, 0}, "CheckpointSpot1", "Level1Title"},
        {3, 1, {0.75f, 0, 0, 0, 0}, "CheckpointSpot3", "Level1Title"},
        {3, 2, {1, 0, 0, 0, 0}, "LevelStart2", "Level2Title"},
        {5, 2, {1, 0.5f, 0, 0, 0}, "CheckpointSpot5", "Level2Title"},
        {9, 4, {1, 1, 1, 0, 0}, "LevelStart4", "Level4Title"},
        {15, 5, {1, 1, 1, 1, 0.75f}, "CheckpointSpot15", nullptr},
        {15, 6, {1, 1, 1, 1, 1}, "LevelStart6", nullptr},
    };
    Levels({1, 2, 3, 4, 5});
    for (const Progress& c : cases) {
        SCOPED_TRACE(std::to_string(c.checkpoints) + " checkpoints, " + std::to_string(c.levels) + " levels");
        Profile(1, 2, c.levels, c.checkpoints);
        Load();
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(map->barFill(i), c.bars[i]) << "bar " << i;
        // The finished game saves 6, but there are only five badges to compare with.
        const int open = std::min(c.levels, 5);
        for (int lv = 1; lv <= 5; ++lv) {
            const std::string n = "Level" + std::to_string(lv);
            EXPECT_EQ(Interactable(n), lv <= open) << n;
            EXPECT_EQ(Active(n + "Open"), lv <= open) << n;
            EXPECT_EQ(Active(n + "Locked"), lv > open) << n;
            // Holds for locked levels too, because all five level scenes were made available
            // above.
            EXPECT_FALSE(Active(n + "ComingSoon")) << n;
        }
        for (int k = 1; k <= 15; ++k)
            EXPECT_EQ(Interactable("Checkpoint" + std::to_string(k)), k <= c.checkpoints) << k;
        ASSERT_NE(map->spawnPoint.get(), nullptr);
        EXPECT_EQ(map->spawnPoint->name(), c.markerAt);
        ASSERT_NE(map->spawnObj.get(), nullptr);
        EXPECT_EQ(map->spawnObj->name(), "MediumMarker");
        EXPECT_TRUE(Active("MediumMarker"));
        // The tag has to be pinned to the marker of the body in use, here body 2 with the medium
        // one.
        EXPECT_EQ(Find("YouTag")->GetComponent<MapPin>()->anchor.get(), Find("MediumMarker"));
        EXPECT_FALSE(Active("SmallMarker"));
        EXPECT_FALSE(Active("LargeMarker"));
        for (const char* t : {"Level1Title", "Level2Title", "Level3Title", "Level4Title"}) {
            TweenPreset* p = Find(t)->GetComponent<TweenPreset>();
            // The null test comes first because building a std::string from a null pointer is
            // undefined.
            EXPECT_EQ(p->IsPlaying("1"), c.titleAnimated && std::string(t) == c.titleAnimated) << t;
        }
    }
}

TEST_F(MapLevelsTest, LevelsNotInTheGameYetAreComingSoonAndCannotBeStarted) {
    Levels({1});
    Profile(1, 1, 2, 5);  // level 2 open and two of its checkpoints reached, but no scene for it
    Load();
    EXPECT_TRUE(Interactable("Level1"));
    EXPECT_FALSE(Active("Level1ComingSoon"));
    for (int lv = 2; lv <= 5; ++lv) {
        EXPECT_FALSE(Interactable("Level" + std::to_string(lv))) << lv;
        EXPECT_TRUE(Active("Level" + std::to_string(lv) + "ComingSoon")) << lv;
    }
    EXPECT_TRUE(Interactable("Checkpoint3"));
    // Checkpoints 4 and 5 are reached in the profile but belong to Level 2, so the missing scene
    // closes them as well as the badge.
    EXPECT_FALSE(Interactable("Checkpoint4"));
    EXPECT_FALSE(Interactable("Checkpoint5"));
    EXPECT_TRUE(Active("Level2Open")) << "it is open, only not playable yet";

    // PLAY picks the furthest point of a level that is in the game: level 1's third checkpoint.
    ASSERT_TRUE(Click("MapPlay"));
    EXPECT_EQ(map->sceneNameString, "Level1");
    // Level 1's third checkpoint is 6800 * 3 / 4 = 5100, although the profile's furthest one is
    // Level 2's second.
    EXPECT_EQ(Int("Checkpoint"), kLengths[0] * 3 / 4);
    EXPECT_TRUE(Active("StartPlay"));

    // Asked for directly, a missing level keeps the map up, saying so.
    map->AssignCheckpointValue(4);
    map->OpenStartPanel();
    EXPECT_FALSE(Active("StartPlay"));
    EXPECT_TRUE(Active("ComingSoonNote"));
    // Called directly because the start button is hidden. The tick after it gives a scene change
    // the chance to happen before the map is checked to be still up.
    map->LoadLevelOnClick();
    Tick();
    EXPECT_EQ(world->activeScene(), "Map");
}

TEST_F(MapLevelsTest, PlayStartsTheMarkersPointAndLoadsTheLevel) {
    Levels({1, 2});
    Profile(1, 3, 2, 4);
    Load();
    ASSERT_TRUE(Click("MapPlay"));
    EXPECT_EQ(map->sceneNameString, "Level2");
    // The fourth checkpoint is the first of Level 2, so the distance is 7000 / 4 = 1750.
    EXPECT_EQ(Int("Checkpoint"), kLengths[1] / 4);
    EXPECT_EQ(Int("LevelDestination"), kLengths[1]);
    ASSERT_TRUE(Active("StartPlay"));
    ClickInTick("StartPlay");
    EXPECT_EQ(world->activeScene(), "Level2");
}

TEST_F(MapLevelsTest, NoProfileOrABadBodyShowsNoMarkerAndOpensNothingItShouldNot) {
    Levels({1});
    Load();  // no active profile at all
    EXPECT_FALSE(Interactable("Level1"));
    // Either outcome is accepted: the button is disabled, or it is enabled with no level chosen.
    EXPECT_FALSE(Interactable("MapPlay") && map->chosenLevel() != 0);
    EXPECT_FALSE(Active("SmallMarker") || Active("MediumMarker") || Active("LargeMarker"));
    EXPECT_FALSE(Active("YouTag"));
    ASSERT_TRUE(Click("MapPlay"));
    EXPECT_FALSE(Active("StartPanel")) << "nothing to start";

    // Body 7 has no marker of its own. Progress still opens Level 1, while health and tank
    // capacity fall to 0 and the problem is listed in mended().
    Profile(2, 7, 1, 0);
    Load();
    EXPECT_TRUE(Interactable("Level1"));
    EXPECT_FALSE(Active("SmallMarker") || Active("MediumMarker") || Active("LargeMarker"));
    EXPECT_EQ(map->maxHP, 0);
    EXPECT_EQ(map->fuelTank, 0);
    ASSERT_FALSE(map->mended().empty());
}

TEST_F(MapLevelsTest, DamagedProgressShowsASaneMapLogsTheMendAndKeepsTheSave) {
    // The saved counts come first, then the counts the map must show in their place.
    struct Bad {
        int levels, checkpoints;
        int shownLevels, shownCheckpoints;
        const char* markerAt;
    };
    // Counts are first brought into range, then enough levels are opened for the checkpoints. With
    // 1 level and 7 checkpoints, checkpoint 7 belongs to level (7 - 1) / 3 + 1 = 3, so three
    // levels are shown. With 40 checkpoints the count becomes 15, which needs all five.
    const Bad cases[] = {
        {9, 3, 5, 3, "CheckpointSpot3"},     // a level count beyond five
        {1, 40, 5, 15, "CheckpointSpot15"},  // a checkpoint count beyond fifteen
        {0, -4, 1, 0, "LevelStart1"},        // below anything the game writes
        {1, 7, 3, 7, "CheckpointSpot7"},     // checkpoints of levels the count does not open
    };
    Levels({1});
    for (const Bad& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels, " + std::to_string(c.checkpoints) + " checkpoints");
        Profile(1, 2, c.levels, c.checkpoints);
        // Taken after the profile is written and before the map loads, so any difference later is
        // the map's doing.
        const std::string before = Saved();
        const int warnings = Log::Count(LogLevel::Warning);
        Load();
        EXPECT_EQ(map->levelsUnlocked, c.shownLevels);
        EXPECT_EQ(map->unlockedCheckpointsCount, c.shownCheckpoints);
        EXPECT_EQ(map->spawnPoint->name(), c.markerAt);
        EXPECT_TRUE(Interactable("Level1")) << "level 1 is always open";
        EXPECT_TRUE(Active("MediumMarker"));
        EXPECT_FALSE(map->mended().empty());
        EXPECT_GT(Log::Count(LogLevel::Warning), warnings) << "what was mended is logged";
        // Compared before PLAY is clicked, since a choice writes hand-over values of its own.
        EXPECT_EQ(Saved(), before) << "a visit loses nothing";
        ASSERT_TRUE(Click("MapPlay"));
        EXPECT_EQ(world->activeScene(), "Map");
        // Only Level 1 has a scene here, so PLAY settles on it even when the mended progress
        // reaches Level 5.
        EXPECT_EQ(map->sceneNameString, "Level1");
    }
}

TEST_F(MapLevelsTest, TheMarkerFallsOntoTheRoadAndStaysThere) {
    Levels({1});
    Profile(1, 1, 1, 2);
    Load();
    Entity* marker = Find("SmallMarker");
    ASSERT_TRUE(marker->activeInHierarchy());
    const float startY = marker->position().y;
    Tick(300);
    auto* car = marker->GetComponent<controlCarInMap>();
    ASSERT_TRUE(car->settled());
    // Once settled the body is kinematic, so gravity and contacts no longer move it. The second
    // run of 300 ticks checks that it holds its place.
    EXPECT_TRUE(car->rb->isKinematic());
    EXPECT_LT(marker->position().y, startY);
    const Vec3 landed = marker->position();
    Tick(300);
    EXPECT_NEAR(marker->position().x, landed.x, 1e-4);
    EXPECT_NEAR(marker->position().y, landed.y, 1e-4);
    // The fall is straight down: the marker lands at the x of the checkpoint it was put on.
    EXPECT_NEAR(landed.x, Find("CheckpointSpot2")->position().x, 1e-3);
}

}  // namespace
}  // namespace ts::test
