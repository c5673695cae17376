/*
 * Checks that a scene exists and then loads it, by one of two routes. The static route asks the
 * world at once; the component route stores the name, shows the loading screen, tells
 * SceneTransition, and lets Update pass the name on once SceneTransition says the tick is right.
 */
#include "frontend/SceneLoader.h"

#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "frontend/SceneTransition.h"

namespace ts {

namespace {
bool Exists(World& world, std::string_view sceneName) {
    if (!sceneName.empty() && world.SceneExists(sceneName)) return true;
    std::string msg = "scene loader: there is no scene \"";
    msg += sceneName;
    msg += "\" (content/scenes/";
    msg += sceneName;
    msg += ".json); staying in \"";
    msg += world.activeScene();
    msg += "\"";
    Log::Error(msg);
    return false;
}
}  // namespace

bool SceneLoader::Load(World& world, std::string_view sceneName) {
    if (!Exists(world, sceneName)) return false;
    world.LoadScene(sceneName);
    return true;
}

bool SceneLoader::LoadScene(const std::string& sceneName) {
    World& w = world();
    if (!Exists(w, sceneName)) return false;
    // Returning before Requested keeps the transition clock on the first request and adds no
    // second change to its list.
    if (!pending_.empty()) return true;  // a double tap: the first request stands
    pending_ = sceneName;
    if (Entity* screen = loadingScreen.get()) screen->SetActive(true);
    SceneTransition::Requested(w.activeScene(), sceneName, w.time().frameCount);
    return true;
}

void SceneLoader::Update() {
    // Requested at frame 100, the load is held back during frame 100 and goes through from 101.
    if (pending_.empty() || !SceneTransition::ReadyToLoad(world().time().frameCount)) return;
    SceneTransition::Loading();
    // At the end of this tick; this component goes with the old scene.
    world().LoadScene(pending_);
}

void SceneLoader::Describe(Describer<SceneLoader>& d) {
    d.Field("loadingScreen", &SceneLoader::loadingScreen);
    // Bound to the wrapper that drops the bool result.
    d.Method("LoadScene", &SceneLoader::LoadSceneByName);
}

}  // namespace ts
