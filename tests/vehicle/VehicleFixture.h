#pragma once
// A headless world over the game's content with an in-memory save store: a flat ground strip,
// the real "PlayerVehicle" template built from a saved profile, and optionally a bare level
// controller (GameManager with no HUD) so the vehicle's calls into the level are observable.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/SaveKeys.h"
#include "level/GameManager.h"
#include "platform/Registration.h"
#include "platform/core/Actions.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "tests/support/Fixture.h"
#include "vehicle/LoadPlayer.h"
#include "vehicle/VehicleController.h"

namespace ts::test {

class VehicleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Install(&store);
        Actions::ReleaseAll();
        VehicleController::Level1EngineOn = VehicleController::Level2EngineOn = false;
        VehicleController::Level3EngineOn = VehicleController::Level4EngineOn = false;
        VehicleController::fuelTank = 0;
        VehicleController::currentFuelValue = 0;
        world = std::make_unique<World>(ContentDir());
        InstallPhysicsSystem(*world);
    }
    void TearDown() override {
        world.reset();
        Actions::ReleaseAll();
        Prefs::Install(nullptr);
    }

    // The saved build of profile p: body type and the five slot keys ("NULL" when not given),
    // with a full tank for the level to load.
    void Profile(int p, int body, std::array<const char*, 5> slots = {"NULL", "NULL", "NULL", "NULL", "NULL"},
                 bool select = true) {
        if (select) store.SetInt("ActiveProfile", p);
        store.SetInt(ProfileKey(p, ProfileSuffix::FuelValue), 100);
        store.SetInt(ProfileKey(p, ProfileSuffix::VehicleType), body);
        for (int i = 0; i < 5; ++i)
            store.SetString(ProfileKey(p, static_cast<ProfileSuffix>(static_cast<int>(ProfileSuffix::Slot1) + i)),
                            slots[static_cast<size_t>(i)]);
    }

    Entity* Build(const std::string& json) {
        return world->content().BuildFromJson(nlohmann::json::parse(json), "fixture", nullptr);
    }

    // Flat ground whose top is at y = 0 from x0 to x1.
    Entity* Ground(float x0 = -50, float x1 = 2000, float top = 0) {
        float w = x1 - x0;
        return Build(R"({"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [)" +
                     std::to_string(x0 + w / 2) + ", " + std::to_string(top - 1) +
                     R"(], "components": [{"type": "BoxCollider", "size": [)" + std::to_string(w) +
                     R"(, 2], "friction": 0.4}]})");
    }

    // A level controller without HUD, created first as in a level scene.
    GameManager* Level() {
        Build(R"({"name": "Level", "components": [{"type": "GameManager"}]})");
        return GameManager::current;
    }

    // The PlayerVehicle template at `pos`; `vc` is the body the loader showed (null if none).
    Entity* Spawn(Vec3 pos = {0, 1, 0}) {
        root = world->Instantiate("PlayerVehicle", pos);
        loader = root->GetComponent<LoadPlayer>();
        vc = root->GetComponentInChildren<VehicleController>();
        return root;
    }

    void Run(float seconds) {
        int n = static_cast<int>(seconds * 300.0f + 0.5f);
        for (int i = 0; i < n; ++i) world->Tick();
    }
    // Ticks until cond() holds (true) or the time runs out (false).
    template <class F>
    bool RunUntil(F cond, float maxSeconds) {
        int n = static_cast<int>(maxSeconds * 300.0f);
        for (int i = 0; i < n; ++i) {
            world->Tick();
            if (cond()) return true;
        }
        return false;
    }

    MemoryPrefStore store;
    std::unique_ptr<World> world;
    Entity* root = nullptr;
    LoadPlayer* loader = nullptr;
    VehicleController* vc = nullptr;
};

}  // namespace ts::test
