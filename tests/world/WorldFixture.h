#pragma once
// A small level world for the streaming tests: a content folder with short fixture segments, a
// stand-in vehicle that the test drives by hand, a spawner running ahead of it and a level
// controller whose checkpoint flags the test sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level/GameManager.h"
#include "platform/Registration.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "tests/support/AllocCounter.h"
#include "tests/support/Fixture.h"
#include "world/LevelSpawner.h"

namespace ts::test {

// A segment template: its "Segment" trigger spans local x 0..length; its first child holds two
// spawn points.
inline std::string SegmentJson(const std::string& name, float length, int timeToDestroy = 5) {
    std::string l = std::to_string(length);
    std::string h = std::to_string(length / 2);
    return R"({"name": ")" + name + R"(", "tag": "Segment", "layer": "Trigger",
      "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [)" + l + R"(, 20], "offset": [)" + h + R"(, 0]},
        {"type": "SegmentHandler"},
        {"type": "SegmentDestroyer", "TimeToDestroy": )" + std::to_string(timeToDestroy) + R"(}],
      "children": [{"name": "Spawns", "children": [{"name": "P1"}, {"name": "P2"}]}]})";
}

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("project.json", R"({"layers": ["Default", "Ground", "Player", "Trigger"]})");
        Template("Start", SegmentJson("Start", 40));
        Template("Easy1", SegmentJson("Easy1", 150));
        Template("Easy2", SegmentJson("Easy2", 135));
        Template("Medium1", SegmentJson("Medium1", 150));
        Template("Hard1", SegmentJson("Hard1", 150));
        Template("Short", SegmentJson("Short", 20));
        Template("Gas", R"({"name": "Gas", "children": [{"name": "Pump"}]})");
    }
    void TearDown() override { world_.reset(); }

    void Template(const std::string& name, const std::string& json) { dir_.Write("templates/" + name + ".json", json); }

    // The level: controller, vehicle at x 0, spawner 10 ahead with a 1-wide zone, the start
    // segment over 0..40. `easy` names the easy set (JSON list).
    void Level(const std::string& easy = R"(["Easy1", "Easy2"])", const std::string& extra = "") {
        dir_.Write("scenes/Level.json", R"({"frameRate": 300, "entities": [
          {"name": "GM", "components": [{"type": "GameManager", "enabled": false}]},
          {"name": "Vehicle", "tag": "Player", "layer": "Player",
           "components": [{"type": "RigidBody", "gravityScale": 0, "constraints": ["FreezeRotation"]},
                          {"type": "BoxCollider", "size": [2, 1]}]},
          {"name": "LevelHolder"},
          {"name": "Spawner", "layer": "Trigger", "position": [10, 0],
           "components": [{"type": "RigidBody", "gravityScale": 0},
                          {"type": "BoxCollider", "isTrigger": true, "size": [1, 4]},
                          {"type": "LevelSpawner", "LevelHolder": "/LevelHolder", "EasySegments": )" +
                                   easy + R"(,
                           "MediumSegments": ["Medium1"], "HardSegment": ["Hard1"], "GasStation": "Gas"}]},
          {"template": "Start", "name": "StartGround"})" +
                                            extra + R"(
        ]})");
        world_.reset();
        world_ = std::make_unique<World>(dir_.path());
        InstallPhysicsSystem(*world_);
        world_->LoadScene("Level");
        vehicle_ = world_->FindByName("Vehicle");
        holder_ = world_->FindByName("LevelHolder");
        spawner_ = world_->FindComponent<LevelSpawner>();
        gm_ = GameManager::current;
        ASSERT_TRUE(vehicle_ && holder_ && spawner_ && gm_);
        w().Tick();  // first tick: the spawner takes its offset
    }

    World& w() { return *world_; }

    // Moves the vehicle along x at `speed` for `seconds`, one frame tick at a time.
    void Drive(float speed, float seconds) {
        int n = static_cast<int>(seconds * 300.0f + 0.5f);
        for (int i = 0; i < n; ++i) {
            Vec3 p = vehicle_->position();
            vehicle_->SetPosition(Vec3{p.x + speed / 300.0f, p.y, p.z});
            w().Tick();
        }
    }
    // Drives until the spawner places something new (or the time runs out); the piece placed.
    Entity* DriveUntilPlaced(float speed, float maxSeconds) {
        Entity* before = spawner_->lastPlaced.get();
        int n = static_cast<int>(maxSeconds * 300.0f);
        for (int i = 0; i < n; ++i) {
            Drive(speed, 1.0f / 300.0f);
            Entity* now = spawner_->lastPlaced.get();
            if (now && now != before) return now;
        }
        return nullptr;
    }
    int HolderChildren() const { return static_cast<int>(holder_->children().size()); }

    TempDir dir_;
    std::unique_ptr<World> world_;
    Entity* vehicle_ = nullptr;
    Entity* holder_ = nullptr;
    LevelSpawner* spawner_ = nullptr;
    GameManager* gm_ = nullptr;
};

}  // namespace ts::test
