#pragma once
// The shipped home scene in a world of its own, over a save store in memory: tests press its
// buttons by name, as a player (or an --input script) does, and read the store and what shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/SceneTransition.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MediaSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Fixture.h"

namespace ts::test {

class HomeFixture : public ::testing::Test {
protected:
    HomeFixture() { Prefs::Install(&store); }
    ~HomeFixture() override {
        world.reset();
        Prefs::Install(nullptr);
    }

    void Open(const std::string& scene = "HomeScene", const std::filesystem::path& content = ContentDir()) {
        world.reset();  // one world at a time
        SceneTransition::Reset();
        world = std::make_unique<World>(content);
        InstallMediaSystem(*world);
        InstallSceneTransitions(*world);
        world->LoadScene(scene);
        Tick();
    }
    // A player who has been here before: the installation is set up, the tutorial is done and
    // the garage has been seen (so its hint stays away).
    void Returning(int playTime = 1) {
        store.SetInt("GameInstance", 1);
        store.SetInt("PlayTime", playTime);
        store.SetInt("PlayTimeShop", 1);
    }
    void Tick(int n = 1) { world->RunFrames(static_cast<uint64_t>(n)); }

    // The shipped content with only some of its scenes, and scenes of the test's own: the home
    // as it is while the garage or the map is not in the game yet, or once one is.
    std::filesystem::path ContentWith(const std::vector<std::string>& shippedScenes,
                                      const std::vector<std::pair<std::string, std::string>>& ownScenes = {}) {
        namespace fs = std::filesystem;
        const fs::path root = variant.path() / "content";
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        for (const auto& entry : fs::directory_iterator(ContentDir()))
            if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), root / entry.path().filename());
        for (const std::string& s : shippedScenes)
            fs::create_symlink(ContentDir() / "scenes" / (s + ".json"), root / "scenes" / (s + ".json"));
        for (const auto& [name, json] : ownScenes) variant.Write("content/scenes/" + name + ".json", json);
        return root;
    }

    Entity* Find(const std::string& name) { return world->FindByName(name, true); }
    bool Shown(const std::string& name) {
        Entity* e = Find(name);
        EXPECT_NE(e, nullptr) << name;
        return e && e->activeInHierarchy();
    }
    // Shown by its own flag, whether or not its panel is open.
    bool On(const std::string& name) {
        Entity* e = Find(name);
        EXPECT_NE(e, nullptr) << name;
        return e && e->activeSelf();
    }
    // Presses a button the player can see and press, without a tick.
    void Press(const std::string& name) {
        Entity* e = Find(name);
        ASSERT_NE(e, nullptr) << name;
        Button* b = e->GetComponent<Button>();
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->IsInteractable()) << name << " cannot be pressed";
        b->Invoke();
    }
    // Presses a button the player can see and press, then lets a tick pass.
    void Click(const std::string& name) {
        Entity* e = Find(name);
        ASSERT_NE(e, nullptr) << name;
        Button* b = e->GetComponent<Button>();
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->IsInteractable()) << name << " cannot be pressed";
        b->Invoke();
        Tick();
    }
    std::string TextOf(const std::string& name) {
        Entity* e = Find(name);
        Text* t = e ? e->GetComponent<Text>() : nullptr;
        return t ? t->text() : "<no label>";
    }
    std::string P(int n, const char* suffix) { return "P" + std::to_string(n) + suffix; }

    MemoryPrefStore store;
    TempDir variant;
    std::unique_ptr<World> world;
};

}  // namespace ts::test
