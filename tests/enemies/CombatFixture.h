#pragma once
// A headless world with a bare level controller and a stand-in vehicle (a VehicleController on a
// body tagged "Player", 150 HP), for the targets and the damage zones. Fixture entities are built
// from JSON in the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "level/GameManager.h"
#include "platform/Registration.h"
#include "platform/core/Actions.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "tests/support/Fixture.h"
#include "vehicle/VehicleController.h"

namespace ts::test {

class CombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.DeleteAll();
        Prefs::Install(&store);
        Actions::ReleaseAll();
        store.SetInt("LoadedVehicleType", 3);
        store.SetInt("ActiveProfile", 1);
        store.SetInt("P1HPValue", 150);  // what the level loads on its first tick
        store.SetBool("P1GameStarted", true);
        store.SetInt("P1FuelValue", 100);
        VehicleController::fuelTank = 100;
        VehicleController::currentFuelValue = 100;
        world = std::make_unique<World>(ContentDir());
        InstallPhysicsSystem(*world);
        Build(R"({"name": "Level", "components": [{"type": "GameManager"}]})");
        gm = GameManager::current;
    }
    void TearDown() override {
        world.reset();
        Actions::ReleaseAll();
        Prefs::Install(nullptr);
    }

    Entity* Build(const std::string& json) {
        return world->content().BuildFromJson(nlohmann::json::parse(json), "fixture", nullptr);
    }

    // The stand-in vehicle: a 10 kg body (weightless unless `gravity`) tagged "Player" at (x, y), full health.
    VehicleController* Vehicle(float x = 100, float y = 0, float gravity = 0) {
        Entity* e = Build(R"({"name": "Vehicle", "tag": "Player", "position": [)" + std::to_string(x) + ", " +
                          std::to_string(y) +
                          R"(], "components": [{"type": "RigidBody", "mass": 10, "gravityScale": )" + std::to_string(gravity) + R"(},
                              {"type": "BoxCollider", "size": [1, 1]}, {"type": "VehicleController"}]})");
        VehicleController::setCurrentHealth(150);
        return e->GetComponent<VehicleController>();
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world->Tick();
    }
    // At 300 ticks a second a physics step falls every sixth tick: 6·k ticks hold k steps.
    void Steps(int k) { Ticks(6 * k); }
    // Up to k physics steps until cond() holds; false when it never did.
    template <class F>
    bool RunSteps(int k, F cond) {
        for (int i = 0; i < 6 * k; ++i) {
            world->Tick();
            if (cond()) return true;
        }
        return false;
    }

    MemoryPrefStore store;
    std::unique_ptr<World> world;
    GameManager* gm = nullptr;
};

}  // namespace ts::test
