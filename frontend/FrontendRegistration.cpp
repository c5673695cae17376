/*
 * Enters the frontend component types in the shared registry, each under a string name, through
 * one function that has to run before those names are looked up.
 */
#include "frontend/DonDestroyOnLoading.h"
#include "frontend/HightLightButton.h"
#include "frontend/HomeMenu.h"
#include "frontend/SaveProfileHandler.h"
#include "frontend/SceneGate.h"
#include "frontend/SceneLoader.h"
#include "frontend/BuildCard.h"
#include "frontend/ScreenshotHandler.h"
#include "frontend/ScrollbarIncrementer.h"
#include "frontend/SoundManager.h"
#include "frontend/SpriteTrail.h"
#include "frontend/StorySceneController.h"
#include "frontend/TestScreenshotScript.h"
#include "frontend/TransitionHandler.h"
#include "frontend/TutorialHomeScene.h"
#include "platform/core/Reflect.h"

namespace ts {
// The names are plain literals, not derived from the types, so renaming a class leaves its
// registered name as it was. A new frontend component needs both its include above and its own Add
// line here.
void RegisterFrontendComponents() {
    Registry::Get().Add<SoundManager>("SoundManager");
    // Each name repeats its class name letter for letter, unusual spellings included; correcting
    // one here alone would make the two differ.
    Registry::Get().Add<DonDestroyOnLoading>("DonDestroyOnLoading");
    Registry::Get().Add<SceneLoader>("SceneLoader");
    Registry::Get().Add<SceneGate>("SceneGate");
    Registry::Get().Add<SpriteTrailRenderer>("SpriteTrailRenderer");
    Registry::Get().Add<SpriteTrailObject>("SpriteTrailObject");
    Registry::Get().Add<SaveProfileHandler>("SaveProfileHandler");
    Registry::Get().Add<TutorialHomeScene>("TutorialHomeScene");
    Registry::Get().Add<HomeMenu>("HomeMenu");
    Registry::Get().Add<HightLightButton>("HightLightButton");
    Registry::Get().Add<TransitionHandler>("TransitionHandler");
    Registry::Get().Add<ScrollbarIncrementer>("ScrollbarIncrementer");
    Registry::Get().Add<StorySceneController>("StorySceneController");
    Registry::Get().Add<ScreenshotHandler>("ScreenshotHandler");
    Registry::Get().Add<BuildCard>("BuildCard");
    Registry::Get().Add<TestScreenshotScript>("TestScreenshotScript");
}
}  // namespace ts
