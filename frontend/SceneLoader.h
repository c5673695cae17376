#pragma once
// Loads a scene by name behind a loading screen. The loading screen shows at once; the load
// itself waits until a frame with it has been presented (one tick without a window), so the tap
// is answered within one frame even when the next scene takes a while to build. A second
// request while one is on its way is ignored. A name with no scene in the content is not a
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

    // Requests the load; false when there is no such scene.
    bool LoadScene(const std::string& sceneName);
    void LoadSceneByName(const std::string& sceneName) { LoadScene(sceneName); }
    // The scene on its way, or "".
    const std::string& pendingScene() const { return pending_; }

    // The same without a loader component in the scene: the load happens at the end of the tick.
    static bool Load(World& world, std::string_view sceneName);

    void Update() override;
    static void Describe(Describer<SceneLoader>& d);

private:
    std::string pending_;
};

}  // namespace ts
