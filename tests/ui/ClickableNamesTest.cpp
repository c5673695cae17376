// The --input script's "click NAME" finds a button by its entity name: in every shipped scene, a
// button, on-screen control or slider has a name no other entity of the scene has (templates the
// scene copies in included).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MediaSystem.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Fixture.h"

namespace ts::test {
namespace {

void Walk(Entity* e, std::map<std::string, std::vector<std::string>>& paths, std::vector<Entity*>& clickable) {
    paths[e->name()].push_back(e->Path());
    if (e->GetComponent<Button>() || e->GetComponent<ActionButton>() || e->GetComponent<Slider>()) clickable.push_back(e);
    for (Entity* c : e->children()) Walk(c, paths, clickable);
}

TEST(ClickableNames, AreUniqueInEveryShippedScene) {
    std::vector<std::string> scenes;
    for (const auto& f : std::filesystem::directory_iterator(ContentDir() / "scenes"))
        if (f.path().extension() == ".json") scenes.push_back(f.path().stem().string());
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        MemoryPrefStore store;
        Prefs::Install(&store);
        {
            World world(ContentDir());
            InstallMediaSystem(world);
            world.LoadScene(scene);
            std::map<std::string, std::vector<std::string>> paths;
            std::vector<Entity*> clickable;
            for (Entity* root : world.roots()) Walk(root, paths, clickable);
            std::set<std::string> reported;
            for (Entity* e : clickable) {
                const auto& same = paths[e->name()];
                if (same.size() == 1 || !reported.insert(e->name()).second) continue;
                std::string list;
                for (const auto& p : same) list += "\n  " + p;
                ADD_FAILURE() << scene << ": \"" << e->name() << "\" is the name of " << same.size() << " entities:" << list;
            }
        }
        Prefs::Install(nullptr);
    }
}

}  // namespace
}  // namespace ts::test
