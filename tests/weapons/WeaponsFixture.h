#pragma once
// A bare combat world: a content folder whose templates the test writes, a level controller with
// no HUD, and a stand-in vehicle (tagged "Player", no gravity) whose speed the test sets. Weapons
// and targets are built from JSON in the test.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "level/GameManager.h"
#include "platform/Registration.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "tests/support/AllocCounter.h"
#include "tests/support/Fixture.h"
#include "vehicle/VehicleController.h"

namespace ts::test {

class WeaponsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("project.json",
                   R"({"layers": ["Default", "Ground", "Player", "Enemy", "Projectile", "Trigger"],
                       "collisionMatrix": {"ignore": [["Projectile", "Player"], ["Projectile", "Projectile"]]}})");
        dir_.Write("scenes/Empty.json", R"({"frameRate": 300, "entities": []})");
    }
    void TearDown() override { world_.reset(); }

    void Template(const std::string& name, const std::string& json) { dir_.Write("templates/" + name + ".json", json); }

    // Starts the world: level controller, then the vehicle at x `vehicleX`.
    void Start(float vehicleX = -30, int frameRate = 300) {
        world_.reset();
        world_ = std::make_unique<World>(dir_.path());
        InstallPhysicsSystem(*world_);
        world_->LoadScene("Empty");
        world_->SetTargetFrameRate(frameRate);
        Build(R"({"name": "GM", "components": [{"type": "GameManager", "enabled": false}]})");
        gm_ = GameManager::current;
        vehicle_ = Build(R"({"name": "Vehicle", "tag": "Player", "layer": "Player", "position": [)" +
                         std::to_string(vehicleX) + R"(, 0],
            "components": [{"type": "RigidBody", "gravityScale": 0, "constraints": ["FreezeRotation"]},
                           {"type": "BoxCollider", "size": [2, 1]},
                           {"type": "VehicleController", "enabled": false}]})");
        vc_ = vehicle_->GetComponent<VehicleController>();
        vc_->rb = vehicle_->GetComponent<RigidBody>();
        gm_->vehicleController = vc_;
        gm_->Player = vehicle_;
    }

    Entity* Build(const std::string& json) {
        return world_->content().BuildFromJson(nlohmann::json::parse(json), "fixture", nullptr);
    }
    World& w() { return *world_; }
    // A solid contact reporting `other`, for calling contact hooks directly.
    static Collision Touching(Entity* other) {
        Collision c;
        c.other = other;
        return c;
    }
    float FrameTime() const { return world_->time().TickSeconds(); }

    // The vehicle drives at this speed (it slides freely: nothing slows it).
    void VehicleSpeed(float vx) { vc_->rb->SetVelocity({vx, 0}); }

    void Run(float seconds) {
        int n = static_cast<int>(std::lround(seconds / FrameTime()));
        for (int i = 0; i < n; ++i) w().Tick();
    }
    template <class F>
    float RunUntil(F cond, float maxSeconds) {
        int n = static_cast<int>(std::lround(maxSeconds / FrameTime()));
        for (int i = 0; i < n; ++i) {
            w().Tick();
            if (cond()) return static_cast<float>(w().time().time);
        }
        return -1;
    }

    TempDir dir_;
    std::unique_ptr<World> world_;
    GameManager* gm_ = nullptr;
    Entity* vehicle_ = nullptr;
    VehicleController* vc_ = nullptr;
};

}  // namespace ts::test
