/*
 * Runs two guides on the home screen, picked by the stored PlayTime counter: a first-visit
 * tutorial and a later hint about the garage. OnCreate detects the first visit, Start advances the
 * counter on later ones and opens the matching panel, and Update keeps the other controls hidden.
 * The bound button methods then lead through Scene1, Scene2 and Scene3 to "Level1". Each of these
 * steps checks its guide's flag first, so the same buttons do nothing here when no guide is
 * running.
 */
#include "frontend/TutorialHomeScene.h"

#include "data/SaveKeys.h"
#include "frontend/HomeMenu.h"
#include "frontend/SceneLoader.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Sequence.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace ts {

namespace {
// Ignores an empty reference and skips entities already in the wanted state, which suits the calls
// made on every tick.
void Show(Entity* e, bool on) {
    if (e && e->activeSelf() != on) e->SetActive(on);
}
}  // namespace

void TutorialHomeScene::OnCreate() {
    PrefStore& prefs = Prefs::Get();
    // A missing counter reads as 0, the same as a first visit. Storing 1 at once means the next
    // visit no longer counts as the first.
    if (prefs.GetInt(keys::PlayTime, 0) == 0) {
        prefs.SetInt(keys::PlayTime, 1);
        isShowTutorial = true;
        Log::Info("Setup play time");
    }
}

void TutorialHomeScene::Start() {
    World& w = world();
    w.SetTimeScale(1);
    w.SetTargetFrameRate(300);
    PrefStore& prefs = Prefs::Get();
    const int playTime = prefs.GetInt(keys::PlayTime, 0);
    // The first visit keeps the 1 from OnCreate; the second makes it 2 and the third 3, which is
    // the earliest the garage hint below can appear. A non-zero PlayTimeShop rules the hint out.
    if (playTime >= 1 && !isShowTutorial) prefs.SetInt(keys::PlayTime, playTime + 1);
    if (isShowTutorial) {
        Show(ProfileTable.get(), false);
        Show(Scene1.get(), true);
    } else {
        Show(Scene1.get(), false);
    }
    // The garage hint points at the garage: without one in the game it would only hide the
    // other controls for good.
    if (prefs.GetInt(keys::PlayTime, 0) >= 3 && prefs.GetInt(keys::PlayTimeShop, 0) == 0 &&
        w.SceneExists(garageScene)) {
        Show(CustomTutotrial.get(), true);
        isTutorialCustom = true;
    }
    // Hidden here as well as in Update, so the controls are already off when Start ends.
    if (isShowTutorial || isTutorialCustom) HideDisabled();
}

void TutorialHomeScene::HideDisabled() {
    for (const Ref<Entity>& e : DisableSlot) Show(e.get(), false);
}

void TutorialHomeScene::Update() {
    if (isShowTutorial) {
        // Repeated on each tick, so a control switched on elsewhere goes off again at the next
        // Update.
        HideDisabled();
        // The play button is hidden for the first-visit tutorial; the garage hint leaves it alone
        // unless DisableSlot lists it.
        Show(PlayButton.get(), false);
    } else if (isTutorialCustom) {
        HideDisabled();
    }
}

void TutorialHomeScene::CreateNewCar() {
    if (!isShowTutorial) return;
    Show(Scene1.get(), false);
    Show(Scene2.get(), true);
}

void TutorialHomeScene::ChooseCar() {
    if (!isShowTutorial) return;
    Show(Scene2.get(), false);
    Show(Scene3.get(), true);
}

void TutorialHomeScene::ModifyCar() {
    if (!isShowTutorial) return;
    // Adds the speech box and arrow on top of whatever is showing; no earlier panel is closed
    // here.
    Show(ModifySpeechBox.get(), true);
    Show(Modify_Arrow.get(), true);
}

void TutorialHomeScene::PlayButtonTutorial() {
    if (!isShowTutorial) return;
    // The level length is handed over before the load is requested. The authored loader is used
    // when there is one, otherwise the static Load.
    HomeMenu::HandOverLevel1(firstLevelLength);
    if (SceneLoader* l = sceneLoader.get()) l->LoadScene("Level1");
    else SceneLoader::Load(world(), "Level1");
}

void TutorialHomeScene::TutorailCustom() {
    if (!isTutorialCustom) return;
    Show(CustomButtonSpeechBox.get(), true);
}

namespace {
// Takes a Ref because the dialog may be destroyed during the three-second wait; in that case
// nothing happens.
Sequence ShowAfter(Ref<Entity> next) {
    co_await Wait(3.0f);
    if (Entity* e = next.get()) e->SetActive(true);
}
}  // namespace

void TutorialHomeScene::AutoChangeDialog(Entity* nextDialog) { StartSequence(ShowAfter(Ref<Entity>(nextDialog))); }

void TutorialHomeScene::DebugTutorial() {
    PrefStore& prefs = Prefs::Get();
    // Wipes the whole preference store, not just the tutorial's keys. With PlayTime back at 0, the
    // reloaded home scene takes the first-visit branch in OnCreate.
    prefs.DeleteAll();
    prefs.SetInt(keys::PlayTime, 0);
    if (SceneLoader* l = sceneLoader.get()) l->LoadScene("HomeScene");
    else SceneLoader::Load(world(), "HomeScene");
}

void TutorialHomeScene::Describe(Describer<TutorialHomeScene>& d) {
    d.Field("sceneLoader", &TutorialHomeScene::sceneLoader);
    d.Field("Scene1", &TutorialHomeScene::Scene1);
    d.Field("Scene2", &TutorialHomeScene::Scene2);
    d.Field("Scene3", &TutorialHomeScene::Scene3);
    d.Field("CustomTutotrial", &TutorialHomeScene::CustomTutotrial);
    d.Field("CustomButtonSpeechBox", &TutorialHomeScene::CustomButtonSpeechBox);
    d.Field("Modify_Arrow", &TutorialHomeScene::Modify_Arrow);
    d.Field("ModifySpeechBox", &TutorialHomeScene::ModifySpeechBox);
    d.Field("ProfileTable", &TutorialHomeScene::ProfileTable);
    d.Field("DisableSlot", &TutorialHomeScene::DisableSlot);
    d.Field("PlayButton", &TutorialHomeScene::PlayButton);
    d.Field("P1_SelectButton", &TutorialHomeScene::P1_SelectButton);
    d.Field("P2_SelectButton", &TutorialHomeScene::P2_SelectButton);
    d.Field("P3_SelectButton", &TutorialHomeScene::P3_SelectButton);
    d.Field("firstLevelLength", &TutorialHomeScene::firstLevelLength);
    d.Field("garageScene", &TutorialHomeScene::garageScene);
    d.Method("CreateNewCar", &TutorialHomeScene::CreateNewCar);
    d.Method("ChooseCar", &TutorialHomeScene::ChooseCar);
    d.Method("ModifyCar", &TutorialHomeScene::ModifyCar);
    d.Method("PlayButtonTutorial", &TutorialHomeScene::PlayButtonTutorial);
    d.Method("TutorailCustom", &TutorialHomeScene::TutorailCustom);
    d.Method("SelectProfile", &TutorialHomeScene::SelectProfile);
    d.Method("AutoChangeDialog", &TutorialHomeScene::AutoChangeDialog);
    d.Method("DebugTutorial", &TutorialHomeScene::DebugTutorial);
}

}  // namespace ts
