#pragma once
// The real "Map" scene in a world of its own, over a scratch content folder that holds the map,
// the project settings, the art and sounds (linked from the game's content), and a stand-in
// scene for each level a test says exists — so "coming soon" and "playable" can be set per test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "map/MapManager.h"
#include "map/horizontalDrag.h"
#include "platform/core/Entity.h"
#include "platform/core/InputScript.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"
#include "platform/Registration.h"
#include "platform/render/MediaSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Fixture.h"

namespace ts::test {

class MapFixture : public ::testing::Test {
protected:
    MapFixture() {
        Prefs::Install(&store);
        namespace fs = std::filesystem;
        const fs::path content = dir.path() / "content";
        fs::create_directories(content / "scenes");
        for (const char* d : {"art", "audio", "materials"})
            if (fs::exists(ContentDir() / d)) fs::create_directory_symlink(ContentDir() / d, content / d);
        fs::copy_file(ContentDir() / "project.json", content / "project.json");
        fs::copy_file(ContentDir() / "scenes" / "Map.json", content / "scenes" / "Map.json");
        Input::Reset();
    }
    ~MapFixture() override {
        world.reset();
        Input::Reset();
        Prefs::Install(nullptr);
    }

    // Stand-in level scenes: the map only asks whether they exist.
    void Levels(std::initializer_list<int> levels) {
        for (int n : levels) dir.Write("content/scenes/Level" + std::to_string(n) + ".json", R"({"entities": []})");
    }

    // A profile as the game leaves it: body, progress, coins, fuel and health, and its tank module.
    void Profile(int p, int body, int levels, int checkpoints, int coins = 100, int fuel = 100, int hp = -1,
                 const std::string& tank = "NULL") {
        const std::string pre = "P" + std::to_string(p);
        store.SetInt("ActiveProfile", p);
        store.SetInt(pre + "VehicleType", body);
        store.SetBool(pre + "ProfileActivation", true);
        store.SetBool(pre + "GameStarted", true);
        store.SetInt(pre + "UnlockedLevelsCount", levels);
        store.SetInt(pre + "UnlockedCheckpointsCount", checkpoints);
        store.SetInt(pre + "CoinCount", coins);
        store.SetInt(pre + "FuelValue", fuel);
        store.SetInt(pre + "HPValue", hp >= 0 ? hp : (body == 1 ? 90 : body == 3 ? 150 : 120));
        const int tankSlot = body >= 1 && body <= 3 ? body + 2 : 0;
        for (int s = 1; s <= 5; ++s)
            store.SetString(pre + "Slot" + std::to_string(s), s == tankSlot ? tank : std::string("NULL"));
    }

    void Load() {
        world.reset();
        Input::Reset();  // a new world counts its ticks from 0 again
        world = std::make_unique<World>(dir.path() / "content");
        InstallPhysicsSystem(*world);
        InstallMediaSystem(*world);
        world->LoadScene("Map");
        map = world->FindComponent<MapManager>();
        view = world->FindComponent<horizontalDrag>();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(view, nullptr);
        Tick();  // the first tick sets everything up
    }

    void Tick(int n = 1) { world->RunFrames(static_cast<uint64_t>(n)); }
    Entity* Find(const std::string& name) { return world->FindByName(name, true); }
    Button* ButtonOf(const std::string& name) {
        Entity* e = Find(name);
        return e ? e->GetComponent<Button>() : nullptr;
    }
    bool Active(const std::string& name) {
        Entity* e = Find(name);
        return e && e->activeInHierarchy();
    }
    bool Interactable(const std::string& name) {
        Button* b = ButtonOf(name);
        return b && b->IsInteractable();
    }
    // Presses a button as a click does (refused when it cannot be pressed).
    bool Click(const std::string& name) {
        Button* b = ButtonOf(name);
        if (!b || !b->IsInteractable() || !b->entity().activeInHierarchy()) return false;
        b->Invoke();
        return true;
    }
    // Opens the service panel as its button does.
    void OpenService() { ASSERT_TRUE(Click("MapService")); }
    // Clicks as the --input script does, within a tick: for buttons that load another scene (a
    // load asked for outside a tick happens at once, under the button's feet).
    void ClickInTick(const std::string& name) {
        InputEvent ev;
        ev.time = world->time().unscaledTime;
        ev.kind = InputEvent::Kind::Click;
        ev.arg = name;
        world->AddSystem<InputScriptSystem>(std::vector<InputEvent>{ev});
        Tick(2);
    }
    float ViewX() { return view->entity().position().x; }
    int Int(const std::string& key) { return store.GetInt(key, -999); }
    // Every saved entry, as text: what a visit must leave alone.
    std::string Saved() {
        std::ostringstream s;
        for (const PrefEntry& e : store.All())
            if (e.key != "AudioConfigured" && e.key != "sfxVolume" && e.key != "musicVolume")  // the sound manager's
            s << e.key << ":" << static_cast<int>(e.type) << ":" << e.intValue << ":" << e.floatValue << ":"
              << e.stringValue << "\n";
        return s.str();
    }

    MemoryPrefStore store;
    TempDir dir;
    std::unique_ptr<World> world;
    MapManager* map = nullptr;
    horizontalDrag* view = nullptr;
};

}  // namespace ts::test
