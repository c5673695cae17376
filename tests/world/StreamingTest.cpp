// The spawner building the level ahead of the vehicle: where pieces go, which set they come
// from, the cooldown, stopping and resuming, and the gas station at each checkpoint.

#include <set>
#include <string>
#include <vector>

#include "tests/world/WorldFixture.h"
#include "world/SegmentDestroyer.h"
#include "world/SegmentHandler.h"

namespace ts::test {
namespace {

struct Placed {
    std::string name;
    Vec3 position;
    Entity* parent;
};

TEST_F(WorldTest, SegmentsJoinEndToEndAheadOfTheVehicle) {
    Level();
    std::vector<Placed> placed;
    std::vector<float> vehicleXAtPlacement;
    for (int i = 0; i < 7; ++i) {
        Entity* e = DriveUntilPlaced(25, 10);
        ASSERT_NE(e, nullptr) << "streaming stopped after " << i << " segments";
        placed.push_back({e->name(), e->position(), e->parent()});
        vehicleXAtPlacement.push_back(vehicle_->position().x);
    }
    // Each piece starts exactly where the previous one ends (the start ground ends at 40),
    // at the spawner's height, under LevelHolder; the vehicle is still short of that point.
    float end = 40;
    std::set<std::string> names;
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_FLOAT_EQ(placed[i].position.x, end) << "segment " << i;
        EXPECT_FLOAT_EQ(placed[i].position.y, 0) << "segment " << i;
        EXPECT_EQ(placed[i].parent, holder_);
        EXPECT_LT(vehicleXAtPlacement[i], end - 8) << "placed too late";
        names.insert(placed[i].name);
        end += placed[i].name == "Easy1" ? 150 : 135;
    }
    // The pick is uniform over the whole set: both easy templates come up.
    EXPECT_EQ(names, (std::set<std::string>{"Easy1", "Easy2"}));
    EXPECT_EQ(spawner_->segmentsPlaced, 7);
}

TEST_F(WorldTest, CheckpointFlagsChooseTheDifficultySet) {
    struct Case {
        bool cP1, cP2, cP3;
        const char* expected;
    };
    const Case cases[] = {
        {false, false, false, "Easy1"},
        {true, false, false, "Medium1"},
        {false, true, false, "Medium1"},
        {false, false, true, "Hard1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Level(R"(["Easy1"])");
        gm_->cP1 = c.cP1;
        gm_->cP2 = c.cP2;
        gm_->cP3 = c.cP3;
        Entity* e = DriveUntilPlaced(25, 3);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->name(), c.expected);
        EXPECT_EQ(spawner_->gasStationsPlaced, 0) << "no window was crossed";
    }
}

TEST_F(WorldTest, WithinTheCooldownOnlyLeavingTheNewestPieceByItsFarEndPlaces) {
    Level(R"(["Short"])");
    Entity* first = DriveUntilPlaced(25, 3);  // Short over 40..60, cooldown starts
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->position().x, 40);
    EXPECT_TRUE(spawner_->isCooldown);
    // Back out of Short by its near end, into the start ground, and out of that again: a zone
    // bouncing on a join places nothing within the cooldown.
    Drive(-25, 0.4f);
    Drive(25, 0.4f);
    EXPECT_EQ(HolderChildren(), 1);
    EXPECT_EQ(spawner_->segmentsPlaced, 1);
    // Out of Short's far end 1.6 s after it was placed (as after a portal's jump or a fast
    // flight): nothing lies ahead, so the next piece goes on at once.
    Entity* next = DriveUntilPlaced(25, 1.5f);
    ASSERT_NE(next, nullptr) << "the street would end under the vehicle";
    EXPECT_FLOAT_EQ(next->position().x, 60);
    EXPECT_EQ(HolderChildren(), 2);
    EXPECT_TRUE(spawner_->isCooldown);
}

TEST_F(WorldTest, LeavingTheNewestPieceWithinTheCooldownPlacesADueGasStationOnce) {
    Level(R"(["Short"])");
    ASSERT_NE(DriveUntilPlaced(25, 3), nullptr);  // Short over 40..60, cooldown starts
    ASSERT_TRUE(spawner_->isCooldown);
    // The checkpoint is reached after its window: a gas station is due.
    gm_->cP1 = true;
    spawner_->isPreventSpawnGasStation = false;
    spawner_->isStopSpawnSegment = true;
    Drive(25, 1.5f);  // the spawner leaves Short about 0.8 s after it was placed
    ASSERT_TRUE(spawner_->isSpawnGastation_cP1);
    Entity* gas = spawner_->lastPlaced.get();
    ASSERT_NE(gas, nullptr);
    EXPECT_EQ(gas->name(), "Gas");
    EXPECT_FLOAT_EQ(gas->position().x, 60);
    EXPECT_EQ(gas->parent(), holder_);
    EXPECT_EQ(HolderChildren(), 2);

    // Back into Short and out again, after the cooldown: nothing more.
    Drive(0, 4);
    EXPECT_FALSE(spawner_->isCooldown) << "a stopped spawner starts no cooldown";
    Drive(-25, 1.0f);
    Drive(25, 0.6f);
    EXPECT_EQ(spawner_->gasStationsPlaced, 1);
    EXPECT_EQ(HolderChildren(), 2);
}

TEST_F(WorldTest, TheGasStationOfACheckpointIsPlacedOnce) {
    Level(R"(["Short"])");
    gm_->cP1 = true;
    spawner_->isPreventSpawnGasStation = false;
    spawner_->isStopSpawnSegment = true;
    const unsigned long long before = HeapAllocationCount();
    Entity* gas = DriveUntilPlaced(25, 3);
    ASSERT_NE(gas, nullptr);
    // Made with the pool, not read and built when it is due (64 allocations then); what is left
    // is the physics of its colliders' first outing.
    EXPECT_LT(HeapAllocationCount() - before, 10u);
    EXPECT_EQ(gas->name(), "Gas");
    EXPECT_FLOAT_EQ(gas->position().x, 40);
    EXPECT_EQ(HolderChildren(), 1) << "no track after the gas station";
    EXPECT_FALSE(spawner_->isCooldown);

    // Cleared and set again, then more exits: no second gas station.
    spawner_->isStopSpawnSegment = false;
    Drive(0, 0.1f);
    spawner_->isStopSpawnSegment = true;
    for (int i = 0; i < 3; ++i) {
        Drive(-25, 0.8f);  // back into the start ground
        Drive(25, 1.0f);   // and out of it
    }
    EXPECT_EQ(spawner_->gasStationsPlaced, 1);
    EXPECT_EQ(HolderChildren(), 1);
}

TEST_F(WorldTest, ACheckpointTheRunResumedAtGetsNoGasStation) {
    // A run resumed at checkpoint 1: the controller marks cP1 while gas stations are still held
    // back; the window of checkpoint 2 later releases them. Checkpoint 1's station must not
    // appear in the middle of the track; checkpoint 2's must.
    Level(R"(["Easy1"])");
    gm_->cP1 = true;
    Drive(25, 0.1f);
    spawner_->isPreventSpawnGasStation = false;
    Entity* e = DriveUntilPlaced(25, 3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name(), "Medium1");
    EXPECT_EQ(spawner_->gasStationsPlaced, 0);
    EXPECT_FALSE(spawner_->isSpawnGastation_cP1);

    gm_->cP1 = false;
    gm_->cP2 = true;
    spawner_->isStopSpawnSegment = true;
    Entity* gas = DriveUntilPlaced(25, 8);
    ASSERT_NE(gas, nullptr);
    EXPECT_EQ(gas->name(), "Gas");
    EXPECT_FLOAT_EQ(gas->position().x, 190);
    EXPECT_TRUE(spawner_->isSpawnGastation_cP2);
}

TEST_F(WorldTest, AStoppedSpawnerIgnoresExitsAndStartsNoCooldown) {
    Level();
    spawner_->isStopSpawnSegment = true;
    Drive(25, 2);  // out of the start ground
    EXPECT_GT(spawner_->entity().position().x, 41);
    EXPECT_EQ(HolderChildren(), 0);
    EXPECT_FALSE(spawner_->isCooldown);
}

TEST_F(WorldTest, TriggerZonesStopAndClearTheSpawnerThenResumeIt) {
    // A stop zone inside the first placed segment, a resume zone further on.
    Level(R"(["Easy1"])", R"(,
          {"name": "StopZone", "layer": "Trigger", "position": [60, 0],
           "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 10]},
                          {"type": "DisableLevelSpawner", "LevelSpawners": ["/Spawner"]}]},
          {"name": "GoZone", "layer": "Trigger", "position": [80, 0],
           "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 10]},
                          {"type": "ActiveLevelSpawner", "Active_LevelSpawner": "/Spawner"}]})");
    ASSERT_NE(DriveUntilPlaced(25, 3), nullptr);
    EXPECT_EQ(HolderChildren(), 1);
    Drive(25, 1.3f);  // the vehicle passes x 60
    EXPECT_TRUE(spawner_->isStopSpawnSegment);
    EXPECT_EQ(HolderChildren(), 0) << "every placed piece is cleared";
    Drive(25, 1);  // and x 80
    EXPECT_FALSE(spawner_->isStopSpawnSegment);
}

TEST_F(WorldTest, TheSpawnerFollowsTheBodyTheBuildLoaderSwitchesTo) {
    Level(R"(["Easy1"])", R"(,
          {"name": "OtherBody", "tag": "Player", "layer": "Player", "active": false, "position": [100, 0]})");
    EXPECT_FLOAT_EQ(spawner_->entity().position().x, 10);
    vehicle_->SetActive(false);
    w().FindByName("OtherBody", true)->SetActive(true);
    Drive(0, 0.2f);
    EXPECT_FLOAT_EQ(spawner_->entity().position().x, 110) << "the same 10 ahead of the body now shown";
}

// ---- segments removing themselves ------------------------------------------------------------

class SegmentLifetimeTest : public WorldTest {
protected:
    // A 10-wide segment over 20..30 that the vehicle drives through at 10 units per second.
    void SetUpSegment(const std::string& vehicleColliders = R"({"type": "BoxCollider", "size": [2, 1]})") {
        dir_.Write("scenes/Lifetime.json", R"({"frameRate": 300, "entities": [
          {"name": "Vehicle", "tag": "Player", "layer": "Player",
           "components": [{"type": "RigidBody", "gravityScale": 0}, )" + vehicleColliders + R"(]},
          {"template": "Block", "name": "Block", "position": [20, 0]},
          {"template": "Block", "name": "Aside", "position": [20, 100]}]})");
        Template("Block", SegmentJson("Block", 10, 5));
        world_.reset();
        world_ = std::make_unique<World>(dir_.path());
        InstallPhysicsSystem(*world_);
        world_->LoadScene("Lifetime");
        vehicle_ = world_->FindByName("Vehicle");
        block_ = world_->FindByName("Block");
        aside_ = world_->FindByName("Aside");
        destroyer_ = block_->GetComponent<SegmentDestroyer>();
    }
    // Drives until the countdown starts; the ticks it took.
    int DriveUntilCounting(float speed, float maxSeconds) {
        for (int i = 0; i < maxSeconds * 300; ++i) {
            Drive(speed, 1.0f / 300.0f);
            if (destroyer_->isCounting) return i;
        }
        return -1;
    }
    bool Alive(Entity* e) const { return world_->FindByName(e == aside_ ? "Aside" : "Block") != nullptr; }

    Entity* block_ = nullptr;
    Entity* aside_ = nullptr;
    SegmentDestroyer* destroyer_ = nullptr;
};

TEST_F(SegmentLifetimeTest, GoesTimeToDestroySecondsAfterTheVehicleLeaves) {
    SetUpSegment();
    ASSERT_GE(DriveUntilCounting(10, 5), 0);
    EXPECT_TRUE(destroyer_->isPlayerInSegment);
    EXPECT_GT(vehicle_->position().x, 31);
    Drive(10, 4.95f);
    EXPECT_TRUE(Alive(block_));
    Drive(10, 0.1f);
    EXPECT_FALSE(Alive(block_));
    // A segment the vehicle never entered stays.
    Drive(10, 20);
    EXPECT_TRUE(Alive(aside_));
}

TEST_F(SegmentLifetimeTest, DrivingBackInRestartsTheCountdown) {
    SetUpSegment();
    ASSERT_GE(DriveUntilCounting(10, 5), 0);
    Drive(0, 3);
    Drive(-10, 0.5f);  // back inside
    EXPECT_FALSE(destroyer_->isCounting);
    EXPECT_EQ(destroyer_->timer, 0);
    ASSERT_GE(DriveUntilCounting(10, 2), 0);
    Drive(0, 4.9f);  // 8.4 s after the first exit, 4.9 s after the second
    EXPECT_TRUE(Alive(block_));
    Drive(0, 0.2f);
    EXPECT_FALSE(Alive(block_));
}

TEST_F(SegmentLifetimeTest, TheVehicleHasLeftWhenItsLastColliderIsOut) {
    // A long vehicle: a second box 6 units behind the first.
    SetUpSegment(R"({"type": "BoxCollider", "size": [2, 1]}, {"type": "BoxCollider", "size": [2, 1], "offset": [-6, 0]})");
    int firstOut = -1;
    for (int i = 0; i < 5 * 300 && firstOut < 0; ++i) {
        Drive(10, 1.0f / 300.0f);
        if (vehicle_->position().x - 1 > 30.2f) firstOut = i;
    }
    ASSERT_GE(firstOut, 0);
    Drive(10, 0.3f);
    EXPECT_FALSE(destroyer_->isCounting) << "the rear box is still inside";
    ASSERT_GE(DriveUntilCounting(10, 1), 0);
    Drive(10, 4.9f);
    EXPECT_TRUE(Alive(block_));
    Drive(10, 0.2f);
    EXPECT_FALSE(Alive(block_));
}

}  // namespace
}  // namespace ts::test

namespace ts::test {
namespace {

TEST_F(WorldTest, SegmentsLeftBehindAreReusedNotCopiedAgain) {
    Level(R"(["Easy1"])");
    // Three copies of every template wait switched off from the start.
    const size_t idleAtStart = spawner_->idleSegments();
    EXPECT_EQ(idleAtStart, 3u * 3u);  // Easy1, Medium1, Hard1
    std::set<Entity*> seen;
    Entity* first = DriveUntilPlaced(25, 10);
    ASSERT_NE(first, nullptr);
    seen.insert(first);
    // Drive on long past it: it counts down, goes back to the pool, and a later placement of the
    // same template brings that very entity back, fresh, at its new place.
    bool reused = false;
    for (int i = 0; i < 8 && !reused; ++i) {
        Entity* e = DriveUntilPlaced(25, 10);
        ASSERT_NE(e, nullptr) << "streaming stopped after " << i << " segments";
        reused = seen.count(e) > 0;
        if (reused) {
            EXPECT_TRUE(e->activeInHierarchy());
            EXPECT_EQ(e->parent(), holder_);
            auto* d = e->GetComponent<SegmentDestroyer>();
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->isPlayerInSegment);
            EXPECT_FALSE(d->isCounting);
            EXPECT_FLOAT_EQ(d->timer, 0);
        }
        seen.insert(e);
    }
    EXPECT_TRUE(reused);
    EXPECT_LE(seen.size(), 3u) << "only the pooled copies of Easy1 were ever placed";
    EXPECT_LE(HolderChildren(), 3);
}

TEST_F(WorldTest, RecyclingSegmentsAllocatesNothingOnceEachCopyHasBeenOut) {
    // A concave ground piece (cut into triangles when its collider attaches) and the spawn points.
    std::string piece = SegmentJson("Ground", 150);
    piece.insert(piece.rfind("]}"), R"(, {"name": "Bumps", "components": [{"type": "PolygonCollider",
        "points": [[0, 0], [150, 0], [150, 2], [100, 1], [75, 3], [50, 1], [25, 3], [0, 2]]}]})");
    Template("Ground", piece);
    Level(R"(["Ground"])");
    for (int i = 0; i < 6; ++i) ASSERT_NE(DriveUntilPlaced(25, 10), nullptr);  // every copy out and back
    const unsigned long long before = HeapAllocationCount();
    for (int i = 0; i < 6; ++i) ASSERT_NE(DriveUntilPlaced(25, 10), nullptr);
    EXPECT_EQ(HeapAllocationCount() - before, 0u) << "allocations while six recycled segments came and went";
}

// Stand-ins for the pickups and obstacles a segment carries: a coin that the vehicle takes (its
// sprite hides; then it is either switched off or destroyed a second later) and a crate with
// authored health that dies at 0 (switched off, as pooled obstacles are, or destroyed).
class FixtureCoin : public Component {
    TS_COMPONENT(FixtureCoin)
public:
    int AmountOfCoin = 1;
    bool taken = false;
    void Collect(bool destroy) {
        taken = true;
        AmountOfCoin = 0;
        entity().Find("Sprite")->SetActive(false);
        if (destroy) world().Destroy(&entity(), 1.0f);
        else entity().SetActive(false);
    }
    static void Describe(Describer<FixtureCoin>& d) { d.Field("AmountOfCoin", &FixtureCoin::AmountOfCoin); }
};

class FixtureCrate : public Component {
    TS_COMPONENT(FixtureCrate)
public:
    int Health = 1;
    bool useInPooling = true;
    void TakeDamage(int n) {
        Health -= n;
        if (Health > 0) return;
        if (useInPooling) entity().SetActive(false);
        else world().Destroy(&entity());
    }
    static void Describe(Describer<FixtureCrate>& d) {
        d.Field("Health", &FixtureCrate::Health);
        d.Field("useInPooling", &FixtureCrate::useInPooling);
    }
};

const bool kLootRegistered = (Registry::Get().Add<FixtureCoin>("FixtureCoin"),
                              Registry::Get().Add<FixtureCrate>("FixtureCrate"), true);

TEST_F(WorldTest, ARecycledSegmentComesBackAsItsTemplateMadeIt) {
    ASSERT_TRUE(kLootRegistered);
    std::string loot = SegmentJson("Loot", 150);
    loot.insert(loot.rfind("]}"), R"(, {"name": "Coin", "position": [40, 2],
        "components": [{"type": "FixtureCoin", "AmountOfCoin": 5}], "children": [{"name": "Sprite"}]},
      {"name": "Crate", "position": [90, 1], "components": [{"type": "FixtureCrate", "Health": 3}]})");
    Template("Loot", loot);
    Level(R"(["Loot"])");

    // Every other trip ends with the coin and the crate switched off (the copy is reset in place),
    // the others with both destroyed (the pool replaces the copy with a new one).
    struct Trip {
        bool destroy;
    } trips[] = {{false}, {true}};
    std::set<Entity*> seen;
    bool reusedInPlace = false, replaced = false;
    for (int i = 0; i < 10; ++i) {
        const Trip& trip = trips[i % 2];
        SCOPED_TRACE("placement " + std::to_string(i));
        Entity* seg = DriveUntilPlaced(25, 10);
        ASSERT_NE(seg, nullptr);
        Drive(25, 1.0f / 300.0f);  // its first tick out
        if (seen.count(seg)) reusedInPlace = true;
        else if (i >= 3) replaced = true;
        seen.insert(seg);

        Entity* coinEntity = seg->Find("Coin");
        Entity* crateEntity = seg->Find("Crate");
        ASSERT_TRUE(coinEntity && crateEntity) << "both are back";
        EXPECT_TRUE(coinEntity->activeInHierarchy());
        EXPECT_TRUE(coinEntity->Find("Sprite")->activeSelf());
        EXPECT_TRUE(crateEntity->activeInHierarchy());
        auto* coin = coinEntity->GetComponent<FixtureCoin>();
        auto* crate = crateEntity->GetComponent<FixtureCrate>();
        EXPECT_EQ(coin->AmountOfCoin, 5);
        EXPECT_EQ(crate->Health, 3);
        EXPECT_EQ(seg->GetComponent<SegmentHandler>()->dogSpawnPoints.size(), 2u) << "spawn points counted once";

        coin->Collect(trip.destroy);
        crate->useInPooling = !trip.destroy;
        crate->TakeDamage(2);
        crate->TakeDamage(2);
    }
    EXPECT_TRUE(reusedInPlace);
    EXPECT_TRUE(replaced);
}

}  // namespace
}  // namespace ts::test
