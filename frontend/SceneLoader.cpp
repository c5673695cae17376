#include "frontend/SceneLoader.h"

#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ts {

bool SceneLoader::Load(World& world, std::string_view sceneName) {
    if (sceneName.empty() || !world.SceneExists(sceneName)) {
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
    world.LoadScene(sceneName);
    return true;
}

bool SceneLoader::LoadScene(const std::string& sceneName) {
    if (!Load(world(), sceneName)) return false;
    if (Entity* screen = loadingScreen.get()) screen->SetActive(true);
    return true;
}

void SceneLoader::Describe(Describer<SceneLoader>& d) {
    d.Field("loadingScreen", &SceneLoader::loadingScreen);
    d.Method("LoadScene", &SceneLoader::LoadSceneByName);
}

}  // namespace ts
