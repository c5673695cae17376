#pragma once
// The story scene: a short illustrated intro of a few pages that turns its pages by itself on
// real time, or on NEXT, and ends (or is skipped) by loading the home scene.
//
//   { "type": "StorySceneController", "storySceneLoader": "/SceneLoader",
//     "pages": ["Pages/Page1", "Pages/Page2"], "pageSeconds": 4 }

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class SceneLoader;
class Text;

class StorySceneController : public Component {
    TS_COMPONENT(StorySceneController)
public:
    Ref<SceneLoader> storySceneLoader;
    std::vector<Ref<Entity>> pages;   // shown one at a time, in order
    float pageSeconds = 4;            // real seconds a page stays up on its own (0: until NEXT)
    Ref<Text> pageCounter;            // "2 / 4"

    int page() const { return page_; }

    void Start() override;
    void Update() override;
    void NextPage();
    void LoadHomeScene();

    static void Describe(Describer<StorySceneController>& d);

private:
    void ShowPage(int i);
    int page_ = 0;
    double shownAt_ = 0;
    bool leaving_ = false;
};

}  // namespace ts
