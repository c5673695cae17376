// Named object pools, the timed spawner that draws from them, and the announcement of a
// segment's enemy spawn points when it comes into view.

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "tests/world/WorldFixture.h"
#include "world/ObjectPoolManager.h"
#include "world/SegmentHandler.h"

namespace ts::test {
namespace {

// Writes small JSON scenes to a temporary directory, loads them into a World and ticks it by hand,
// then judges the result from entity state, entity counts and the pools' own counters. Each test
// calls Scene first, because w() dereferences a pointer that is null until then. The pool tests
// reach the manager through its static instance, while the segment test moves a camera and listens
// on a static event.
class PoolTest : public ::testing::Test {
protected:
    // Takes the inside of the entities array, so callers pass comma-separated objects without the
    // outer brackets. The frame rate of 300 is what lets the tests below count 300 frames as one
    // second.
    void Scene(const std::string& entities) {
        dir_.Write("templates/Shell.json", R"({"name": "Shell", "children": [{"name": "Smoke"}]})");
        dir_.Write("scenes/S.json", R"({"frameRate": 300, "entities": [)" + entities + "]}");
        world_ = std::make_unique<World>(dir_.path());
        InstallPhysicsSystem(*world_);
        world_->LoadScene("S");
    }
    void TearDown() override { world_.reset(); }
    World& w() { return *world_; }

    TempDir dir_;
    std::unique_ptr<World> world_;
};

TEST_F(PoolTest, PoolsAreFilledOnceAndHandOutTheOldestCopy) {
    Scene(R"({"name": "Pools", "components": [{"type": "ObjectPoolManager", "pools": [
               {"poolName": "Shells", "template": "Shell", "size": 3},
               {"poolName": "Big", "template": "Shell", "size": 2}]}]})");
    ObjectPoolManager* pools = ObjectPoolManager::instance;
    ASSERT_NE(pools, nullptr);
    // Counted before the first tick because the pools are filled during that tick. The expected
    // growth is (3 + 2) copies of Shell with its Smoke child, 10 entities.
    size_t before = w().EntityCount();
    w().Tick();
    EXPECT_EQ(w().EntityCount(), before + 5 * 2) << "five copies of a two-entity template";

    std::vector<Entity*> got;
    for (int i = 0; i < 4; ++i) {
        Entity* e = pools->SpawnFromPool("Shells", Vec3{float(i) * 10, 1, 0}, 30);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->activeInHierarchy());
        got.push_back(e);
    }
    EXPECT_NE(got[0], got[1]);
    EXPECT_NE(got[1], got[2]);
    EXPECT_EQ(got[3], got[0]) << "a pool of three hands out its first copy fourth";
    // The fourth draw, with i = 3, moved the first copy from x 0 to 3 * 10 = 30, so the pointer
    // kept from the first draw shows the new place.
    EXPECT_FLOAT_EQ(got[0]->position().x, 30);
    EXPECT_FLOAT_EQ(got[0]->rotation(), 30);
    EXPECT_EQ(pools->SpawnFromPool("Nothing", Vec3{}, 0), nullptr);
    w().RunFrames(30);
    EXPECT_EQ(w().EntityCount(), before + 5 * 2) << "pools never grow";

    // Steady state: handing out copies allocates nothing.
    unsigned long long a0 = AllocationCount();
    // The loop above has already had all three copies out, so first-use costs are not counted
    // here. These 300 draws bring each copy round 100 times.
    for (int i = 0; i < 300; ++i) pools->SpawnFromPool("Shells", Vec3{float(i), 0, 0}, 0);
    EXPECT_EQ(AllocationCount() - a0, 0u);
}

TEST_F(PoolTest, ACopyHandedOutAgainIsAsItsTemplateMadeIt) {
    Scene(R"({"name": "Pools", "components": [{"type": "ObjectPoolManager", "pools": [
               {"poolName": "Shells", "template": "Shell", "size": 2}]}]})");
    ObjectPoolManager* pools = ObjectPoolManager::instance;
    w().Tick();
    Entity* shell = pools->SpawnFromPool("Shells", Vec3{5, 0, 0}, 0);
    ASSERT_NE(shell, nullptr);
    // Its outing: the smoke goes out, drifts off and is re-tagged; the shell shrinks.
    Entity* smoke = shell->Find("Smoke");
    smoke->SetActive(false);
    smoke->SetLocalPosition({3, 4, 0});
    smoke->SetTag("Enemy");
    shell->SetLocalScale({0.5f, 0.5f});
    // This check is itself a draw: it takes the second of the two copies, so the next draw comes
    // round to shell again.
    ASSERT_NE(pools->SpawnFromPool("Shells", Vec3{}, 0), shell);
    Entity* again = pools->SpawnFromPool("Shells", Vec3{7, 1, 0}, 0);
    ASSERT_EQ(again, shell);
    // The pointer dates from the first outing, so these checks show the same child restored in
    // place, not a rebuilt one.
    EXPECT_TRUE(smoke->activeInHierarchy());
    EXPECT_FLOAT_EQ(smoke->localPosition().x, 0);
    EXPECT_FALSE(smoke->CompareTag("Enemy"));
    EXPECT_FLOAT_EQ(shell->position().x, 7);
    EXPECT_FLOAT_EQ(shell->localScale().x, 1);

    // A copy that lost a part for good is replaced by a fresh one.
    w().Destroy(smoke);
    w().Tick();
    // Uses up the intact copy, so that the next draw reaches the one that lost its Smoke.
    pools->SpawnFromPool("Shells", Vec3{}, 0);
    Entity* fresh = pools->SpawnFromPool("Shells", Vec3{9, 0, 0}, 0);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh->Find("Smoke"), nullptr);
    EXPECT_TRUE(fresh->Find("Smoke")->activeInHierarchy());
}

TEST_F(PoolTest, RandomSpawnerDrawsOncePerSecondOfScaledTime) {
    Scene(R"({"name": "Pools", "components": [{"type": "ObjectPoolManager", "pools": [
               {"poolName": "Shells", "template": "Shell", "size": 100}]}]},
             {"name": "Cannon", "position": [5, 2, 0],
              "components": [{"type": "RandomSpawner", "poolName": "Shells",
                              "Yaxis_MinRange": -1, "Yaxis_MaxRange": 3}]})");
    // With 100 copies and only about 13 draws no copy goes out twice, so front serves both as the
    // number of draws and as the bound for indexing items.
    auto spawned = [&] { return static_cast<int>(ObjectPoolManager::instance->poolDictionary["Shells"].front); };
    w().RunFrames(10 * 300);
    EXPECT_NEAR(spawned(), 10, 1);
    // Every copy drawn so far stands at the spawner's x, within its height range.
    for (int i = 0; i < spawned(); ++i) {
        Entity* e = ObjectPoolManager::instance->poolDictionary["Shells"].items[size_t(i)].get();
        EXPECT_FLOAT_EQ(e->position().x, 5);
        // The range is relative to the spawner's own height of 2: 2 - 1 = 1 up to 2 + 3 = 5.
        EXPECT_GE(e->position().y, 1);
        EXPECT_LE(e->position().y, 5);
    }
    int atPause = spawned();
    w().SetTimeScale(0);
    w().RunFrames(5 * 300);
    EXPECT_EQ(spawned(), atPause);
    w().SetTimeScale(1);
    w().RunFrames(3 * 300);
    EXPECT_NEAR(spawned(), atPause + 3, 1);
}

TEST_F(PoolTest, SegmentAnnouncesItsSpawnPointsEachTimeItComesIntoView) {
    Scene(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 5}]},
             {"name": "Segment", "position": [100, 0],
              "components": [{"type": "SpriteRenderer", "size": [10, 10]}, {"type": "SegmentHandler"}],
              "children": [
                {"name": "Spawns", "children": [
                  {"name": "P1"}, {"name": "P2", "active": false, "children": [{"name": "P2a"}]},
                  {"name": "P3", "children": [{"name": "P3a"}]}]},
                {"name": "Decor", "children": [{"name": "NotASpawn"}]}]})");
    std::vector<std::vector<std::string>> heard;
    int key = 0;
    // The event is static and the callback captures heard by reference, so a subscription left in
    // place would outlive the vector. The address of key identifies the subscription when it is
    // removed.
    SegmentHandler::DogReposition.Subscribe(&key, [&](const SpawnPointList& pts) {
        std::vector<std::string> names;
        for (auto& p : pts) names.push_back(p ? p->name() : "?");
        heard.push_back(names);
    });
    Entity* cam = w().FindByName("Camera");
    w().RunFrames(30);
    EXPECT_TRUE(heard.empty()) << "out of view";
    cam->SetPosition(Vec3{95, 0, -10});
    w().RunFrames(60);
    ASSERT_EQ(heard.size(), 1u) << "once per visibility period";
    // Inactive P2 is left out together with its child P2a, nested P3a follows its parent, and the
    // child of Decor is not listed.
    EXPECT_EQ(heard[0], (std::vector<std::string>{"P1", "P3", "P3a"}));
    cam->SetPosition(Vec3{0, 0, -10});
    w().RunFrames(10);
    cam->SetPosition(Vec3{100, 3, -10});
    w().RunFrames(10);
    EXPECT_EQ(heard.size(), 2u) << "back in view: announced again";
    SegmentHandler::DogReposition.Unsubscribe(&key);
    cam->SetPosition(Vec3{0, 0, -10});
    w().RunFrames(10);
    cam->SetPosition(Vec3{100, 0, -10});
    w().RunFrames(10);
    // The camera left and came back once more, which would have made a third entry had the
    // callback still been subscribed.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(SegmentHandler::DogReposition.empty());
}

}  // namespace
}  // namespace ts::test
