/*
 * Steps through the page entities and loads "HomeScene" after the last. Start shows the first
 * page, and Update calls NextPage when the page's time is up, the same method a button can call.
 * leaving_ stops further page turns and repeated load requests once the scene is on its way out.
 */
#include "frontend/StorySceneController.h"

#include <string>

#include "frontend/SceneLoader.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"

namespace ts {

void StorySceneController::Start() {
    world().SetTargetFrameRate(300);
    world().SetTimeScale(1);
    ShowPage(0);
}

void StorySceneController::ShowPage(int i) {
    page_ = i;
    // Restarted on each turn, so a page reached by hand also gets its full time.
    shownAt_ = world().time().unscaledTime;
    for (int k = 0; k < static_cast<int>(pages.size()); ++k)
        if (Entity* e = pages[static_cast<size_t>(k)].get(); e && e->activeSelf() != (k == i)) e->SetActive(k == i);
    if (Text* t = pageCounter.get())
        t->SetText(std::to_string(i + 1) + " / " + std::to_string(pages.size()));
}

void StorySceneController::Update() {
    if (leaving_ || pageSeconds <= 0) return;
    if (world().time().unscaledTime - shownAt_ >= pageSeconds) NextPage();
}

void StorySceneController::NextPage() {
    if (leaving_) return;
    // With 4 pages, index 3 gives 4 < 4, which is false, so the scene ends. An empty list ends on
    // the first call.
    if (page_ + 1 < static_cast<int>(pages.size())) ShowPage(page_ + 1);
    else LoadHomeScene();
}

void StorySceneController::LoadHomeScene() {
    if (leaving_) return;
    leaving_ = true;
    if (SceneLoader* l = storySceneLoader.get()) {
        // A refused load reopens the gate, so a button or the next timed Update can try again.
        if (!l->LoadScene("HomeScene")) leaving_ = false;
    } else if (!SceneLoader::Load(world(), "HomeScene")) {
        leaving_ = false;
    }
}

void StorySceneController::Describe(Describer<StorySceneController>& d) {
    d.Field("storySceneLoader", &StorySceneController::storySceneLoader);
    d.Field("pages", &StorySceneController::pages);
    d.Field("pageSeconds", &StorySceneController::pageSeconds);
    d.Field("pageCounter", &StorySceneController::pageCounter);
    d.Method("NextPage", &StorySceneController::NextPage);
    d.Method("LoadHomeScene", &StorySceneController::LoadHomeScene);
}

}  // namespace ts
