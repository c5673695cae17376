/*
 * Gives tests a playable level without the shipped scenes: Load turns the scene text into a file,
 * builds a World on the temporary folder and hands out pointers to its controller, vehicle and
 * spawner. Tests call Profile before Load, so the saved values are in the store when the
 * controller starts. A test then moves the vehicle, ticks the world and reads panels and labels
 * back by name. Preferences, fuel, health and the current GameManager are reached through globals,
 * so the old world has to be gone before the next one is built.
 */
#pragma once
// A small level scene for the level controller's tests: the controller, a vehicle stand-in
// tagged "Player" that the test moves by hand, the segment spawner, the HUD labels and bars the
// controller writes, the outcome panels and a sound manager. It is written into a temporary
// content folder under a level scene name ("Level1" .. "Level5"), because the controller takes
// its level number and its reward from the scene's name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "level/GameManager.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MediaSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Fixture.h"
#include "vehicle/VehicleController.h"
#include "world/LevelSpawner.h"

namespace ts::test {

// The scene; %EXTRA% is replaced by more root entities, %GM% by more GameManager fields.
inline const char* kLevelFixtureScene = R"json({
  "frameRate": 300,
  "entities": [
    {"name": "GameManager", "components": [{"type": "GameManager",
      "levelSpawner": "/Spawner",
      "gameplayCanvas": "/HUD",
      "pauseButton": "/HUD/PauseButton",
      "displacementSlider": "/HUD/DistanceBar",
      "currentDisplacementText": "/HUD/Distance",
      "targetDestinationText": "/HUD/Target",
      "currentFuelAmountText": "/HUD/Fuel",
      "maxFuelLimitText": "/HUD/Tank",
      "coinCountText": "/HUD/Coins",
      "GasStationText": "/HUD/GasAhead",
      "fuelOutEffect": "/HUD/LowFuel",
      "ComboTitle": "/HUD/Combo",
      "comboValueText": "/HUD/Combo/Value",
      "SpeedModeTile": "/HUD/SpeedMode",
      "timeSpeedMode": "/HUD/SpeedMode/Timer",
      "pauseUI": "/Pause",
      "pauseUIChildHolder": "/Pause/Content",
      "settingsPanel": "/Pause/Settings",
      "gameOverUI": "/GameOver",
      "progressSlider": "/GameOver/Progress",
      "progressPercentageText_Lose": "/GameOver/Percent",
      "flipText_Lose": "/GameOver/Flips",
      "coinText_Lose": "/GameOver/Coins",
      "killText_Lose": "/GameOver/Kills",
      "gameOverReasonText": "/GameOver/Reason",
      "ShopReminderUI": "/ShopReminder",
      "levelCompleteUI": "/Complete",
      "coinText_Win": "/Complete/Coins",
      "flipText_Win": "/Complete/Flips",
      "killText_Win": "/Complete/Kills",
      "coinRewardCount_Win": "/Complete/Reward",
      "newWeaponUnlockPanel": "/Complete/NewWeapon",
      "boss1UnlockPanel": "/Complete/NewWeapon/Boss1",
      "boss2UnlockPanel": "/Complete/NewWeapon/Boss2",
      "boss3UnlockPanel": "/Complete/NewWeapon/Boss3",
      "boss4UnlockPanel": "/Complete/NewWeapon/Boss4",
      "BustedPanel": "/Busted",
      "GasStationPanel": "/GasStation",
      "mediumVehicleObject": "/GasStation/Medium",
      "BossObject": "/Boss",
      "DarkFading": "/DarkFading",
      "levelConfigs": [{"level": "Level1", "rewardCount": 40}, {"level": "Level2", "rewardCount": 60},
                       {"level": "Level3", "rewardCount": 80}]%GM%}]},
    {"name": "Vehicle", "tag": "Player"},
    {"name": "Spawner", "components": [{"type": "LevelSpawner"}]},
    {"name": "HUD", "children": [
      {"name": "PauseButton"},
      {"name": "DistanceBar", "components": [{"type": "Slider"}]},
      {"name": "Distance", "components": [{"type": "Text"}]},
      {"name": "Target", "components": [{"type": "Text"}]},
      {"name": "Fuel", "components": [{"type": "Text"}]},
      {"name": "Tank", "components": [{"type": "Text"}]},
      {"name": "Coins", "components": [{"type": "Text"}]},
      {"name": "GasAhead", "active": false},
      {"name": "LowFuel", "active": false},
      {"name": "Combo", "active": false, "children": [{"name": "Value", "components": [{"type": "Text"}]}]},
      {"name": "SpeedMode", "children": [{"name": "Timer", "components": [{"type": "Text"}]}]}]},
    {"name": "Pause", "active": false, "children": [
      {"name": "Content", "components": [{"type": "PanelNavigator", "buttons": ["Resume", "OpenSettings"],
                                          "cancelButton": "Resume"}],
       "children": [
        {"name": "Resume", "components": [{"type": "Button", "onClick": [
          {"target": "/GameManager", "component": "GameManager", "method": "ResumeGame"}]}]},
        {"name": "OpenSettings", "components": [{"type": "Button", "onClick": [
          {"target": "/GameManager", "component": "GameManager", "method": "OpenSettings"}]}]}]},
      {"name": "Settings", "active": false,
       "components": [{"type": "PanelNavigator", "buttons": ["Back"], "cancelButton": "Back"}],
       "children": [
        {"name": "Back", "components": [{"type": "Button", "onClick": [
          {"target": "/GameManager", "component": "GameManager", "method": "CloseSettings"}]}]}]}]},
    {"name": "GameOver", "children": [
      {"name": "Progress", "components": [{"type": "Slider"}]},
      {"name": "Percent", "components": [{"type": "Text"}]},
      {"name": "Flips", "components": [{"type": "Text"}]},
      {"name": "Coins", "components": [{"type": "Text"}]},
      {"name": "Kills", "components": [{"type": "Text"}]},
      {"name": "Reason", "components": [{"type": "Text"}]}]},
    {"name": "ShopReminder", "active": false},
    {"name": "Complete", "active": false, "children": [
      {"name": "Coins", "components": [{"type": "Text"}]},
      {"name": "Flips", "components": [{"type": "Text"}]},
      {"name": "Kills", "components": [{"type": "Text"}]},
      {"name": "Reward", "components": [{"type": "Text"}]},
      {"name": "NewWeapon", "active": false, "children": [
        {"name": "Boss1", "active": false}, {"name": "Boss2", "active": false},
        {"name": "Boss3", "active": false}, {"name": "Boss4", "active": false}]}]},
    {"name": "Busted", "active": false},
    {"name": "GasStation", "active": false, "children": [
      {"name": "Medium", "active": false, "children": [{"name": "HPBar", "children": [
        {"name": "Bar", "components": [{"type": "Slider"}]},
        {"name": "CurrentHP", "components": [{"type": "Text"}]},
        {"name": "MaxHP", "components": [{"type": "Text"}]}]}]}]},
    {"name": "Boss", "active": false},
    {"name": "DarkFading", "active": false}%EXTRA%
  ]
})json";

// Works on its own copy of the text, so the scene template stays as it is for the next Load. The
// searched text must not be empty: find would match at each position and the loop would not end.
inline std::string ReplaceAll(std::string s, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // searched text is not expanded again.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

class LevelFixture : public ::testing::Test {
protected:
    // The store is installed before a world exists, and the real project.json is copied so that
    // the temporary content folder can serve as a project of its own.
    LevelFixture() {
        Prefs::Install(&store);
        std::ifstream project(ContentDir() / "project.json");
        // The extra parentheses around the first iterator are needed: without them this line would
        // declare a function instead of a string.
        std::string text((std::istreambuf_iterator<char>(project)), std::istreambuf_iterator<char>());
        dir.Write("content/project.json", text);
    }
    ~LevelFixture() override {
        // Members are destroyed after this body, so without the reset the world would outlive the
        // installed store. The order keeps preferences available while the scene is torn down, and
        // the global pointer is cleared before the store itself goes.
        world.reset();
        Prefs::Install(nullptr);
    }

    // Writes the fixture under `scene` (with extra entities and GameManager fields) and loads it.
    void Load(const std::string& scene, const std::string& extraEntities = "", const std::string& gmFields = "") {
        // The placeholder directly follows the last entity, so the comma is added here and callers
        // pass their entities without a leading one. With nothing to add, the comma is left out
        // too, since JSON allows no trailing comma.
        std::string json = ReplaceAll(kLevelFixtureScene, "%EXTRA%", extraEntities.empty() ? "" : "," + extraEntities);
        // The same for the controller's fields: passing "fuelUpCost": 70 puts a comma and that
        // field behind the levelConfigs array, inside the GameManager component.
        json = ReplaceAll(json, "%GM%", gmFields.empty() ? "" : "," + gmFields);
        dir.Write("content/scenes/" + scene + ".json", json);
        // The assignment below would not be enough, because make_unique builds the new World
        // before the old one is released.
        world.reset();  // one world at a time
        world = std::make_unique<World>(dir.path() / "content");
        InstallMediaSystem(*world);
        world->LoadScene(scene);
        gm = GameManager::current;
        // A fatal assertion returns from the function it stands in, so Load has to stay void, and
        // the test body goes on after a failure here.
        ASSERT_NE(gm, nullptr);
        vehicle = world->FindByName("Vehicle");
        spawner = world->FindComponent<LevelSpawner>();
    }

    // Saved state of a playing profile: the level length, the start displacement, profile p.
    void Profile(int p, int levelDestination, int checkpoint, int coins = 100, int fuel = 100, int hp = 120) {
        // The first four keys have no profile prefix and are shared between profiles. Other keys
        // are left alone, so a test that loops over cases sets its own extras again after this
        // call, and before Load if the start of the level should see them.
        store.SetInt("ActiveProfile", p);
        store.SetInt("LevelDestination", levelDestination);
        store.SetInt("Checkpoint", checkpoint);
        store.SetInt("LoadedVehicleType", 2);  // medium body: health up to 120
        // With p = 2 the coins go to "P2CoinCount" and the fuel to "P2FuelValue".
        const std::string pre = "P" + std::to_string(p);
        store.SetInt(pre + "CoinCount", coins);
        store.SetInt(pre + "UnlockedLevelsCount", 1);
        store.SetInt(pre + "UnlockedCheckpointsCount", 0);
        store.SetInt(pre + "FuelValue", fuel);
        store.SetInt(pre + "HPValue", hp);
        store.SetBool(pre + "GameStarted", true);
        // A static that outlives the world, so it is set with the profile. It bounds the fuel that
        // is loaded: a stored 170 comes in as 100.
        VehicleController::fuelTank = 100;
    }

    // n must not be negative: the cast to an unsigned type would turn -1 into a huge frame count.
    void Tick(int n = 1) { world->RunFrames(static_cast<uint64_t>(n)); }
    // The 300 has to match the scene's "frameRate". Adding 0.5 rounds to the nearest frame, so 4.6
    // s gives 1380 even if the product comes out just below it. These are seconds of real time:
    // the count is the same when timeScale is 0.5 or 0.
    void TickSeconds(double s) { Tick(static_cast<int>(s * 300 + 0.5)); }
    // Puts the stand-in vehicle at x (the controller reads its position every tick).
    void DriveTo(float x) { vehicle->SetPosition(Vec2{x, 0}); }
    // Passes true so that panels that are switched off are found as well; tests read activeSelf()
    // on them.
    Entity* Find(const std::string& path) { return world->FindByName(path, true); }
    // Looks up the root first and then the child below it, because names such as "Coins" and
    // "Flips" occur under several panels. The child may be a longer path, such as
    // "NewWeapon/Boss2". A missing root gives null.
    Entity* Path(const std::string& rootName, const std::string& child) {
        Entity* root = world->FindByName(rootName, true);
        return root ? root->Find(child) : nullptr;
    }
    // A missing entity or Text component gives a marker instead of a null dereference, so a
    // comparison fails with a readable message, and a label that is merely empty can be told apart
    // from one that is not there.
    std::string TextOf(const std::string& root, const std::string& child) {
        Entity* e = Path(root, child);
        Text* t = e ? e->GetComponent<Text>() : nullptr;
        return t ? t->text() : "<no label>";
    }
    float timeScale() const { return world->time().timeScale; }

    // The store and the folder are declared before the world, so they are built before it and
    // destroyed after it.
    MemoryPrefStore store;
    TempDir dir;
    std::unique_ptr<World> world;
    // These three do not own what they point to; it belongs to the loaded scene. Load sets them
    // again, but a scene change made by the game does not, so after RestartLevel a test goes
    // through GameManager::current.
    GameManager* gm = nullptr;
    Entity* vehicle = nullptr;
    LevelSpawner* spawner = nullptr;
};

}  // namespace ts::test
