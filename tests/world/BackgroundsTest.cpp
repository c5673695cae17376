// Level dressing: the terrain strip laid out edge to edge, buildings dropped on their timers and
// moved up again instead of piling up, and the followers and the camera nudge.

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/Registration.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "tests/support/Fixture.h"
#include "world/Backgrounds.h"
#include "world/CameraHelpers.h"

namespace ts::test {
namespace {

// Runs the components in a World built on a temporary content directory that holds only a few
// small templates. Each test builds its entities from inline JSON, ticks the world and reads
// positions, names and parents back. References to separately built entities are assigned on the
// components before the first tick, since the terrain strip must already stand when that tick
// returns.
class BackgroundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("project.json", R"({"layers": ["Default", "Ground", "Player", "Trigger"]})");
        dir.Write("templates/Piece.json", R"({"name": "Piece", "position": [0, -3, 5], "tag": "Segment",
            "components": [{"type": "BoxCollider", "isTrigger": true, "size": [40, 4]}]})");
        for (const char* h : {"Far", "Mid", "Near"})
            dir.Write(std::string("templates/") + h + ".json", std::string(R"({"name": ")") + h + R"("})");
        world = std::make_unique<World>(dir.path());
        InstallPhysicsSystem(*world);
    }
    Entity* Build(const std::string& json) {
        return world->content().BuildFromJson(nlohmann::json::parse(json), "fixture", nullptr);
    }
    // Takes 300 ticks as one second. Adding 0.5 before the cast rounds to the nearest tick, so a
    // product that lands just under a whole number doesn't lose one: 0.1 s is 30 ticks, 30.05 s is
    // 9015.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 300 + 0.5f); i < n; ++i) world->Tick();
    }
    // Declared before the world and so destroyed after it: the world never outlives the directory
    // it was built on.
    TempDir dir;
    std::unique_ptr<World> world;
};

TEST_F(BackgroundsTest, TerrainPiecesJoinEdgeToEdgeAfterTheFirst) {
    Build(R"({"name": "Strip"})");
    Build(R"({"name": "First", "position": [10, -3, 5], "components": [{"type": "BoxCollider", "size": [40, 4]}]})");
    Entity* cam = Build(R"({"name": "Cam", "components": [{"type": "BackgroundLoop", "terrainSegments": ["Piece"],
        "SegmentCount": 3}]})");
    // The references above point into other trees: set them by hand.
    auto* loop = cam->GetComponent<BackgroundLoop>();
    loop->dynamicTerrain = world->FindByName("Strip");
    loop->firstSegment = world->FindByName("First");
    world->Tick();
    ASSERT_EQ(loop->dynamicTerrainList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Entity* e = loop->dynamicTerrainList[static_cast<size_t>(i)].get();
        // First is centred at 10 and 40 wide, so it ends at 30; the pieces, just as wide, are
        // centred at 50, 90 and 130.
        EXPECT_FLOAT_EQ(e->position().x, 10 + 40.0f * static_cast<float>(i + 1));
        EXPECT_EQ(e->name(), "Piece" + std::to_string(i));
        EXPECT_EQ(e->parent(), loop->dynamicTerrain.get());
    }
}

TEST_F(BackgroundsTest, BuildingsDropOnTheirTimersAndAreMovedUpRatherThanPilingUp) {
    Entity* car = Build(R"({"name": "Car", "tag": "Player"})");
    Entity* m = Build(R"({"name": "Houses", "position": [30, 0, 0], "components": [{"type": "BackgroundManager",
        "MidHouse1": ["Far"], "MidHouse2": ["Mid"], "MidHouse3": ["Near"], "recycleDistance": 200}]})");
    auto* bm = m->GetComponent<BackgroundManager>();
    world->Tick();
    // The 0.05 s beyond 30 puts the drops due at 30 s inside the run.
    Run(30.05f);  // 1 far (18 s), 2 middle (15, 30), 3 near (10, 20, 30)
    EXPECT_EQ(bm->copiesMade(), 6);
    Entity* far = world->FindByName("Far");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->position().y, -171);
    EXPECT_EQ(far->position().z, 198);
    // Driving on: once the first ones are far behind, the layers reuse them.
    for (int i = 0; i < 300 * 120; ++i) {
        car->SetPosition(Vec2{car->position().x + 0.1f, 0});
        world->Tick();
    }
    // The drive covers 3600 units in 120 s. Dropping at the same intervals without reuse would
    // have made 8 far, 10 middle and 15 near copies by 150 s, 33 in all against the 12 allowed
    // here.
    EXPECT_LE(bm->copiesMade(), 6 + 3 * 2) << "no more copies than a stretch of 200 holds";
    EXPECT_NEAR(m->position().x, car->position().x + 30, 0.2f);
}

TEST_F(BackgroundsTest, FollowersAndTheCameraNudge) {
    Entity* car = Build(R"({"name": "Car", "tag": "Player", "position": [0, 1]})");
    Entity* all = Build(R"({"name": "All", "position": [5, 7, 2], "components": [{"type": "FollowPlayer",
        "isFollowHorizontal": true, "isFoolowVertical": true, "isFollowBoth": true}]})");
    Entity* up = Build(R"({"name": "Up", "position": [5, 7, 2], "components": [{"type": "FollowPlayer",
        "isFollowHorizontal": false, "isFoolowVertical": true}]})");
    Entity* large = Build(R"({"name": "Large", "active": false})");
    Entity* cam = Build(R"({"name": "Cam", "position": [0, 0, -10], "components": [{"type": "CameraAdjust",
        "Offset": [3, 4, -10]}]})");
    cam->GetComponent<CameraAdjust>()->LargeCar = large;
    // Has to run while the car is still at (0, 1): the moves expected below are measured from
    // there, so All goes from x 5 to 15 and Up from y 7 to 10.
    world->Tick();
    car->SetPosition(Vec2{10, 4});
    Run(0.1f);
    EXPECT_EQ(all->position().x, 15) << "with every flag set it follows horizontally only";
    EXPECT_EQ(all->position().y, 7);
    EXPECT_EQ(up->position().x, 5);
    EXPECT_EQ(up->position().y, 10);
    EXPECT_EQ(cam->position().x, 0) << "a smaller body leaves the camera alone";
    large->SetActive(true);
    Run(1.0f);
    // Offset is the place itself, not a distance from the car at (10, 4), which would give 13 and
    // 8.
    EXPECT_NEAR(cam->position().x, 3, 0.01f);
    EXPECT_NEAR(cam->position().y, 4, 0.01f);
}

}  // namespace
}  // namespace ts::test
