#pragma once
// Loads a scene by name behind a loading screen. A name with no scene in the content is not a
// crash: the loader writes an error naming the scene and the current scene stays, so the panel
// that asked can stay up.
//
//   { "type": "SceneLoader", "loadingScreen": "LoadingScreen" }

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class World;

class SceneLoader : public Component {
    TS_COMPONENT(SceneLoader)
public:
    Ref<Entity> loadingScreen;  // shown while the next scene is being built; may be empty

    // Requests the load (it happens at the end of the tick); false when there is no such scene.
    bool LoadScene(const std::string& sceneName);
    void LoadSceneByName(const std::string& sceneName) { LoadScene(sceneName); }

    // The same without a loader component in the scene.
    static bool Load(World& world, std::string_view sceneName);

    static void Describe(Describer<SceneLoader>& d);
};

}  // namespace ts
