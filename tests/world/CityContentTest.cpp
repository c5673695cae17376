// The real city content: every segment keeps the contract the spawner and the vehicle rely on
// (length, joins, solid street, a kill zone under every hole), and a drive through the streamed
// city joins segments seamlessly, clears them behind the vehicle and allocates nothing per frame.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/world/WorldFixture.h"
#include "world/DeadZone.h"
#include "world/GasStation.h"
#include "world/SegmentDestroyer.h"
#include "world/SegmentHandler.h"
#include "platform/render/Camera.h"
#include "vehicle/VehicleController.h"

namespace ts::test {
namespace {

// Fastest the vehicle goes for a whole cooldown (speed mode: 40 + 15 units per second).
constexpr float kTopSpeed = 55;

std::vector<std::string> SegmentNames() {
    std::vector<std::string> out;
    for (const char* set : {"Easy", "Medium", "Hard"})
        for (int i = 1; i <= 4; ++i) out.push_back(std::string("Segment_") + set + "_" + std::to_string(i));
    return out;
}

class CityContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = std::make_unique<World>(ContentDir());
        InstallPhysicsSystem(*world_);
    }
    void TearDown() override { world_.reset(); }
    World& w() { return *world_; }

    // What is under x: the first solid collider hit straight down from high above.
    RaycastHit Down(float x, float y = 0) {
        return Physics::Raycast({x, y + 40}, {0, -1}, 80, LayerMask::GetMask({"Ground"}));
    }
    bool KillZoneAt(Vec2 p) {
        std::vector<Collider*> hits;
        Physics::OverlapCircleAll(p, 0.1f, LayerMask::kEverything, hits, QueryTriggers::Collide);
        for (Collider* c : hits)
            if (c->isTrigger && c->entity().GetComponent<DeadZone>()) return true;
        return false;
    }

    std::unique_ptr<World> world_;
};

TEST_F(CityContentTest, EverySegmentKeepsTheContract) {
    float y = 0;
    for (const std::string& name : SegmentNames()) {
        SCOPED_TRACE(name);
        Entity* seg = w().Instantiate(name, Vec3{0, y, 0});
        w().GetSystem<PhysicsSystem>()->Sync();
        ASSERT_TRUE(seg->CompareTag("Segment"));
        ASSERT_NE(seg->GetComponent<SegmentHandler>(), nullptr);
        ASSERT_NE(seg->GetComponent<SegmentDestroyer>(), nullptr);
        auto* box = seg->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isTrigger);
        float start = box->offset.x - box->size.x / 2, length = box->size.x;
        EXPECT_NEAR(start, 0, 1e-4) << "the origin is the start of the segment";
        EXPECT_GE(length, kTopSpeed * LevelSpawner::kCooldownSeconds)
            << "shorter than a cooldown at top speed: the spawner would miss its end";
        // The renderer that decides visibility covers the whole length.
        auto* r = seg->GetComponent<SpriteRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_LE(r->bounds().min.x, 0.01f);
        EXPECT_GE(r->bounds().max.x, length - 0.01f);
        // Spawn points under the first child, standing over street.
        ASSERT_FALSE(seg->children().empty());
        const Entity* spawns = seg->children().front();
        EXPECT_GE(spawns->children().size(), 3u);
        for (Entity* p : spawns->children()) {
            RaycastHit h = Down(p->position().x, y);
            EXPECT_TRUE(h && h.point.y > y - 0.01f) << p->name() << " stands over a hole";
        }
        // Both ends: street surface at the segment's own height, so neighbours join flush.
        for (float x : {0.2f, length - 0.2f}) {
            RaycastHit h = Down(x, y);
            ASSERT_TRUE(h) << "no street at x " << x;
            EXPECT_NEAR(h.point.y, y, 1e-3) << "x " << x;
            EXPECT_TRUE(h.entity()->CompareTag("Ground"));
        }
        // Along the length: whatever is hit is tagged Ground or Ramp; holes have a kill zone.
        int holes = 0;
        for (float x = 0.25f; x < length; x += 0.5f) {
            RaycastHit h = Down(x, y);
            if (h && h.point.y > y - 1) {
                EXPECT_TRUE(h.entity()->CompareTag("Ground") || h.entity()->CompareTag("Ramp"))
                    << h.entity()->name() << " at x " << x << " is tagged " << h.entity()->tag();
            } else {
                ++holes;
                EXPECT_TRUE(KillZoneAt({x, y - 9})) << "a hole without a kill zone at x " << x;
                // Up to just under the street: a tank that drops in nose first and wedges against
                // the far wall is caught too, instead of hanging there with its tracks spinning.
                EXPECT_TRUE(KillZoneAt({x, y - 1.1f})) << "the kill zone at x " << x << " starts too deep";
            }
        }
        if (name.find("Easy_1") == std::string::npos && name.find("Easy_3") == std::string::npos) {
            EXPECT_GT(holes, 0) << "every segment but the two warm-ups has a gap to jump";
        }
        w().Destroy(seg);
        w().Tick();
        y += 200;  // the next one well away from this one
    }
}

TEST_F(CityContentTest, GasStationStopsTheVehicleOnItsForecourt) {
    Entity* gas = w().Instantiate("GasStation", Vec3{500, 0, 0});
    w().GetSystem<PhysicsSystem>()->Sync();
    Entity* entry = gas->Find("Entry");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->GetComponent<GasStation>(), nullptr);
    ASSERT_TRUE(entry->GetComponent<BoxCollider>()->isTrigger);
    float entryX = entry->position().x;
    // Street from the gas station's start to past the entry; the wall comes after the entry.
    for (float x = 500.2f; x < entryX + 10; x += 0.5f) {
        RaycastHit h = Down(x);
        ASSERT_TRUE(h) << "no forecourt at x " << x;
        EXPECT_NEAR(h.point.y, 0, 0.01) << "x " << x;
    }
    RaycastHit wall = Physics::Raycast({500.5f, 1}, {1, 0}, 200, LayerMask::GetMask({"Ground"}));
    ASSERT_TRUE(wall);
    EXPECT_GT(wall.point.x, entryX + 5);
}

// A tank thrown high over the forecourt (a pit's wall or a ramp can send it 45 up) comes down
// against the end wall and arrives on the ground, never in mid-air.
TEST_F(CityContentTest, TheGasStationIsReachedOnTheGround) {
    w().content().BuildFromJson(nlohmann::json::parse(
        R"({"name": "GM", "components": [{"type": "GameManager", "enabled": false}]})"), "test", nullptr);
    GameManager* gm = GameManager::current;
    Entity* gas = w().Instantiate("GasStation", Vec3{500, 0, 0});
    Entity* tank = w().content().BuildFromJson(nlohmann::json::parse(R"({"name": "Tank", "tag": "Player",
        "layer": "Player", "position": [505, 45],
        "components": [{"type": "RigidBody", "mass": 220, "constraints": ["FreezeRotation"]},
                       {"type": "BoxCollider", "size": [3.4, 1.2], "offset": [0, 0.6]}]})"), "test", nullptr);
    (void)gas;
    auto* body = tank->GetComponent<RigidBody>();
    float arrivedAt = 0;
    for (int i = 0; i < 8 * 300 && !gm->gasStationReached; ++i) {
        body->SetVelocity({40, body->velocity().y});  // the vehicle's imposed speed, every tick
        w().Tick();
        arrivedAt = tank->position().y;
    }
    ASSERT_TRUE(gm->gasStationReached) << "the tank never arrived; it stopped at " << tank->position().x << ", "
                                       << tank->position().y;
    EXPECT_LT(arrivedAt, 0.5f) << "arrived in mid-air";
    EXPECT_LT(tank->position().x, 566) << "over the end wall";
}

// A tank wedged upright against the end wall (its axles too high to count as down) has arrived
// once it has barely moved for a second, and one perched higher up that keeps bobbing there (the
// autopilot jumping) once it has been in the zone for three: runs once stood there for ever.
TEST_F(CityContentTest, ATankWedgedUprightInTheGasStationArrives) {
    struct Case {
        const char* what;
        float y;       // the origin's height over the street
        bool bobbing;  // up and down by about a unit twice a second, never at rest
        int soonest, latest;
    } cases[] = {{"at rest", 1.8f, false, 300, 400}, {"perched and bobbing", 3.5f, true, 900, 960}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w().content().BuildFromJson(nlohmann::json::parse(
            R"({"name": "GM", "components": [{"type": "GameManager", "enabled": false}]})"), "test", nullptr);
        GameManager* gm = GameManager::current;
        Entity* gas = w().Instantiate("GasStation", Vec3{500, 0, 0});
        w().GetSystem<PhysicsSystem>()->Sync();
        const float wallX = Physics::Raycast({500.5f, 1}, {1, 0}, 200, LayerMask::GetMask({"Ground"})).point.x;
        // Its origin 1.8 over the street, in the middle of a hull standing on its tail.
        Entity* tank = w().content().BuildFromJson(nlohmann::json::parse(R"({"name": "Tank", "tag": "Player",
            "layer": "Player", "position": [)" + std::to_string(wallX - 0.7f) + ", " + std::to_string(c.y) + R"(],
            "components": [{"type": "RigidBody", "mass": 220, "constraints": ["FreezeRotation"]},
                           {"type": "BoxCollider", "size": [1.2, 3.4]}]})"), "test", nullptr);
        auto* body = tank->GetComponent<RigidBody>();
        if (c.bobbing) body->SetGravityScale(0);
        int ticks = 0;
        float lowest = c.y;
        for (; ticks < 5 * 300 && !gm->gasStationReached; ++ticks) {
            // Pressed against the wall by the imposed speed.
            const float bob = 6 * std::cos(static_cast<float>(ticks) / 300 * 4 * 3.14159265f);
            body->SetVelocity({40, c.bobbing ? bob : body->velocity().y});
            w().Tick();
            lowest = std::min(lowest, tank->position().y);
        }
        ASSERT_TRUE(gm->gasStationReached) << "standing at " << tank->position().x << ", " << tank->position().y;
        EXPECT_GE(ticks, c.soonest);
        EXPECT_LE(ticks, c.latest);
        EXPECT_GT(lowest, 1.6f) << "it arrived up there, not after coming down";
        w().Destroy(tank);
        w().Destroy(gas);
        w().Destroy(gm->entity().parent() ? gm->entity().parent() : &gm->entity());
        w().RunFrames(2);
    }
}

// While a gas station is due, the pits ahead of the vehicle are bridged, except one already in
// sight close ahead; a segment handed out again comes back with its pits open.
TEST_F(CityContentTest, TheRoadToAGasStationHasNoPit) {
    w().content().BuildFromJson(nlohmann::json::parse(
        R"({"name": "GM", "components": [{"type": "GameManager", "enabled": false}]})"), "test", nullptr);
    Entity* spawnerEntity = w().content().BuildFromJson(nlohmann::json::parse(
        R"({"name": "Spawner", "components": [{"type": "LevelSpawner", "enabled": false}]})"), "test", nullptr);
    Entity* vehicle = w().content().BuildFromJson(nlohmann::json::parse(
        R"({"name": "Vehicle", "tag": "Player", "position": [95, 1], "components": [{"type": "VehicleController"}]})"),
        "test", nullptr);
    w().content().BuildFromJson(nlohmann::json::parse(
        R"({"name": "Cam", "tag": "MainCamera", "position": [101, 3, -10],
            "components": [{"type": "Camera", "orthographicSize": 7}]})"), "test", nullptr);
    GameManager* gm = GameManager::current;
    auto* spawner = spawnerEntity->GetComponent<LevelSpawner>();
    gm->levelSpawner = spawner;
    gm->vehicleController = vehicle->GetComponent<VehicleController>();
    // Segment_Medium_1: gaps at x 110..124 (in sight, 15 ahead) and 220..232 (out of sight).
    Entity* seg = w().Instantiate("Segment_Medium_1", Vec3{0, 0, 0});
    auto streetAt = [&](float x) {
        w().GetSystem<PhysicsSystem>()->Sync();
        RaycastHit h = Down(x);
        return h && h.point.y > -0.5f;
    };
    spawner->isPreventSpawnGasStation = true;
    w().Tick();
    EXPECT_FALSE(streetAt(226)) << "no gas station due: the pit stays";
    EXPECT_TRUE(KillZoneAt({226, -9}));

    spawner->isPreventSpawnGasStation = false;
    w().Tick();
    EXPECT_TRUE(streetAt(222) && streetAt(226) && streetAt(231)) << "the pit out of sight is bridged";
    EXPECT_FALSE(KillZoneAt({226, -9}));
    EXPECT_FALSE(streetAt(117)) << "a pit in sight just ahead does not close before the player's eyes";

    seg->SetActive(false);
    seg->SetActive(true);
    spawner->isPreventSpawnGasStation = true;
    w().Tick();
    EXPECT_FALSE(streetAt(226)) << "a segment handed out again has its pits open";
    EXPECT_TRUE(KillZoneAt({226, -9}));
}

TEST_F(CityContentTest, CityWorldStartsStreamingFromTheStartGround) {
    Entity* city = w().Instantiate("CityWorld", Vec3{});
    w().GetSystem<PhysicsSystem>()->Sync();
    Entity* spawnerEntity = city->Find("LevelSpawner");
    ASSERT_NE(spawnerEntity, nullptr);
    auto* spawner = spawnerEntity->GetComponent<LevelSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->LevelHolder.get(), city->Find("LevelHolder"));
    EXPECT_EQ(spawner->EasySegments.size(), 4u);
    EXPECT_EQ(spawner->HardSegment.size(), 4u);
    // The medium stretch: the four medium streets among three draws of the easy ones.
    int medium = 0, easy = 0;
    for (const TemplateRef& t : spawner->MediumSegments) {
        medium += t.name.rfind("Segment_Medium_", 0) == 0;
        easy += t.name.rfind("Segment_Easy_", 0) == 0;
    }
    EXPECT_EQ(medium, 4);
    EXPECT_EQ(easy, 12);
    EXPECT_EQ(spawner->MediumSegments.size(), 16u) << "nothing but the city's own streets";
    EXPECT_EQ(spawner->GasStation.name, "GasStation");
    EXPECT_FLOAT_EQ(spawnerEntity->position().y, 0) << "segments are placed at the spawner's height";
    // The spawner starts inside the start ground's "Segment" zone, so leaving it places the first
    // segment; the start street lies under the vehicle's start and where the boss fight puts it.
    Entity* start = city->Find("StartGround");
    ASSERT_TRUE(start && start->CompareTag("Segment"));
    EXPECT_TRUE(start->GetComponent<BoxCollider>()->bounds().Contains(spawnerEntity->position().xy()));
    for (float x : {-20.f, 0.f, 14.f, 60.f}) {
        RaycastHit h = Down(x);
        ASSERT_TRUE(h) << x;
        EXPECT_NEAR(h.point.y, 0, 1e-3);
    }
}

// ---- a drive through the streamed city -------------------------------------------------------

TEST_F(CityContentTest, ADriveThroughTheCityStreamsSeamlesslyClearsBehindAndAllocatesNothing) {
    // A stand-in level controller (its checkpoint flags set by the test) and a stand-in vehicle
    // moved along the street at top speed.
    w().content().BuildFromJson(nlohmann::json::parse(
        R"({"name": "GM", "components": [{"type": "GameManager", "enabled": false}]})"), "test", nullptr);
    Entity* vehicle = w().content().BuildFromJson(nlohmann::json::parse(R"({"name": "Vehicle", "tag": "Player",
        "layer": "Player", "position": [0, 1],
        "components": [{"type": "RigidBody", "gravityScale": 0, "constraints": ["FreezeRotation"]},
                       {"type": "BoxCollider", "isTrigger": true, "size": [3.4, 1.2]}]})"), "test", nullptr);
    GameManager* gm = GameManager::current;
    ASSERT_NE(gm, nullptr);
    Entity* city = w().Instantiate("CityWorld", Vec3{});
    Entity* holder = city->Find("LevelHolder");
    auto* spawner = city->Find("LevelSpawner")->GetComponent<LevelSpawner>();

    struct Placed { std::string name; float x, end; };
    std::vector<Placed> placed;
    Entity* last = nullptr;
    size_t maxLive = 0;
    unsigned long long quietAllocs = 0;
    int quietTicks = 0, sinceChange = 0;
    size_t liveBefore = 0;
    const float seconds = 90;
    const int ticks = static_cast<int>(seconds * 300);
    for (int i = 0; i < ticks; ++i) {
        float t = i / 300.0f;
        gm->cP1 = t >= 25 && t < 45;
        gm->cP2 = t >= 45 && t < 65;
        gm->cP3 = t >= 65;
        Vec3 p = vehicle->position();
        vehicle->SetPosition(Vec3{p.x + kTopSpeed / 300.0f, p.y, p.z});
        unsigned long long a0 = AllocationCount();
        w().Tick();
        unsigned long long used = AllocationCount() - a0;
        Entity* now = spawner->lastPlaced.get();
        size_t live = holder->children().size();
        bool changed = now != last || live != liveBefore;
        if (now != last) {
            auto* box = now->GetComponent<BoxCollider>();
            placed.push_back({now->name(), now->position().x, now->position().x + box->offset.x + box->size.x / 2});
            last = now;
        }
        liveBefore = live;
        maxLive = std::max(maxLive, live);
        sinceChange = changed ? 0 : sinceChange + 1;
        if (sinceChange > 30 && i > 600) {
            quietAllocs += used;
            ++quietTicks;
        }
    }

    // About one segment per 6 s at top speed, each on the end of the last, the sets following
    // the checkpoint flags.
    ASSERT_GE(placed.size(), 12u);
    float end = 100;  // the start ground ends at x 100
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i].x, end, 1e-3) << "segment " << i << " (" << placed[i].name << ")";
        end = placed[i].end;
    }
    auto setOf = [](const std::string& n) { return n.substr(8, n.find('_', 8) - 8); };
    EXPECT_EQ(setOf(placed.front().name), "Easy");
    EXPECT_EQ(setOf(placed.back().name), "Hard");
    bool sawMedium = false;
    for (auto& pl : placed) sawMedium |= setOf(pl.name) == "Medium";
    EXPECT_TRUE(sawMedium);
    EXPECT_EQ(spawner->gasStationsPlaced, 0) << "no window was crossed";
    // Behind the vehicle the segments go: only the one it is on, the next, and one counting down.
    EXPECT_LE(maxLive, 3u);
    // Between placements, streaming allocates nothing.
    EXPECT_GT(quietTicks, ticks / 2);
    EXPECT_EQ(quietAllocs, 0u) << "over " << quietTicks << " quiet ticks";
}

}  // namespace
}  // namespace ts::test
