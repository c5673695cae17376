/*
 * Runs the garage's guided first visit from one saved counter and one step number held in memory.
 * OnCreate turns the counter from 0 to 1 and raises isShowTutorial before Start reads both, so
 * Start can tell the first visit from a later one. The step methods go through Advance, which lets
 * the step only grow, and then ShowOnly, which leaves one speech box visible. Update keeps the
 * listed buttons hidden until FinishTutorial drops the flag and gives them back.
 */
#include "garage/TutorialAssembly.h"

#include "data/SaveKeys.h"
#include "frontend/SceneGate.h"
#include "level/PanelNavigator.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Sequence.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Graphic.h"

namespace ts {

namespace {
// Acts only when the state differs, so Update can call it every frame without switching an entity
// that is already hidden. A null entity is ignored.
void Show(Entity* e, bool on) {
    if (e && e->activeSelf() != on) e->SetActive(on);
}

// Gives a control back, unless its scene gate keeps it out of sight (a MAP button without a map).
void GiveBack(Entity* e) {
    if (!e) return;
    // The control stays hidden when both values are equal: a missing scene with showWhileMissing
    // false compares false with false and returns, while an existing scene gives true against
    // false and goes on to Show.
    if (auto* gate = e->GetComponent<SceneGate>())
        if (!gate->scene.empty() && e->world().SceneExists(gate->scene) == gate->showWhileMissing) return;
    Show(e, true);
}

// The dialog is taken by value so that the coroutine keeps its own Ref across the wait; a
// reference parameter could dangle by the time it resumes.
Sequence ShowAfter(Ref<Entity> dialog, float seconds) {
    co_await Wait(seconds);
    Show(dialog.get(), true);
}
}  // namespace

void TutorialAssembly::OnCreate() {
    PrefStore& prefs = Prefs::Get();
    if (prefs.GetInt(keys::PlayTimeShop, 0) == 0) {
        prefs.SetInt(keys::PlayTimeShop, 1);
        isShowTutorial = true;
        Log::Info("Setup play time");
    }
}

void TutorialAssembly::Start() {
    World& w = world();
    w.SetTimeScale(1);
    w.SetTargetFrameRate(300);
    PrefStore& prefs = Prefs::Get();
    int visits = prefs.GetInt(keys::PlayTimeShop, 0);
    // OnCreate has already counted the first visit, so only later ones are counted here: a stored
    // 1 without the flag becomes 2 and takes the else branch below.
    if (visits >= 1 && !isShowTutorial) {
        ++visits;
        prefs.SetInt(keys::PlayTimeShop, visits);
    }
    if (visits == 1) {
        isShowTutorial = true;
        Show(PlayButton.get(), false);
        Show(TutorialCanvas.get(), true);
        if (Entity* b = ButtonS1.get())
            if (auto* img = b->GetComponent<Image>()) img->SetEnabled(false);
        ShowOnly(Scene4.get());
    } else {
        GiveBack(PlayButton.get());
        Show(TutorialCanvas.get(), false);
        if (PanelNavigator* n = screenNavigator.get()) n->autopilotButtons.clear();
    }
    Log::Info("Play time shop " + std::to_string(visits));
}

void TutorialAssembly::Update() {
    if (!isShowTutorial) return;
    for (const Ref<Button>& b : DisableButtons)
        if (b) Show(&b->entity(), false);
}

// Steps may be skipped but not repeated: after step 1 a call with 3 succeeds, and a later 2 is
// refused because 2 <= 3. A refused call changes nothing.
bool TutorialAssembly::Advance(int step) {
    if (!isShowTutorial || step <= step_) return false;
    step_ = step;
    return true;
}

void TutorialAssembly::ShowOnly(Entity* box) {
    Entity* boxes[] = {Scene4.get(), Scene5.get(), TypeSpeechBox.get(), BuySpeechBox.get(), SelectSpeechBox.get(),
                       bravoSpeechBox.get()};
    for (Entity* b : boxes) Show(b, b == box);
    Show(slotPointer.get(), box != nullptr && box == Scene4.get());
}

void TutorialAssembly::Slot_Tutorial() {
    if (Advance(1)) ShowOnly(TypeSpeechBox.get());
}

void TutorialAssembly::Type_Tutorial() {
    if (!Advance(2)) return;
    ShowOnly(Scene5.get());
}

void TutorialAssembly::CounterSink_Tutorial() {
    if (Advance(3)) ShowOnly(BuySpeechBox.get());
}

void TutorialAssembly::AddCoin() {
    if (TweenPreset* fx = coinCount_Effect.get()) fx->DORestart();
    if (VehicleAssembler* va = vehicleAssembler.get()) va->AddCoinCount(bonusCoins);
}

void TutorialAssembly::Buy_Tutorial() {
    if (Advance(4)) ShowOnly(SelectSpeechBox.get());
}

void TutorialAssembly::Select_Tutorial() {
    if (Advance(5)) ShowOnly(bravoSpeechBox.get());
}

void TutorialAssembly::AutoChangeDialog(Entity* nextDialog) { StartSequence(ShowAfter(nextDialog, 3.0f)); }

void TutorialAssembly::StopDialogSequences() { StopAllSequences(); }

void TutorialAssembly::FinishTutorial() {
    if (!isShowTutorial) return;
    // Has to be cleared, or the next Update would hide the buttons that are given back below.
    isShowTutorial = false;
    step_ = 6;
    // Cancels a dialog still waiting in ShowAfter, which would otherwise appear after the overlay
    // is gone.
    StopAllSequences();
    ShowOnly(nullptr);
    Show(TutorialCanvas.get(), false);
    GiveBack(PlayButton.get());
    for (const Ref<Button>& b : DisableButtons)
        if (b) GiveBack(&b->entity());
    if (Entity* b = ButtonS1.get())
        if (auto* img = b->GetComponent<Image>()) img->SetEnabled(true);
}

void TutorialAssembly::DebugShopTutorial() {
    PrefStore& prefs = Prefs::Get();
    // Empties the whole preference store, so profiles, coins and fitted modules go too, not just
    // the visit counter. The reloaded scene then starts as a first visit.
    prefs.DeleteAll();
    prefs.SetInt(keys::PlayTimeShop, 0);
    if (SceneLoader* l = sceneLoader.get()) l->LoadScene("VehicleAssemblyScene");
    else SceneLoader::Load(world(), "VehicleAssemblyScene");
}

void TutorialAssembly::Describe(Describer<TutorialAssembly>& d) {
    d.Field("coinCount_Effect", &TutorialAssembly::coinCount_Effect);
    d.Field("PlayButton", &TutorialAssembly::PlayButton);
    d.Field("TutorialCanvas", &TutorialAssembly::TutorialCanvas);
    d.Field("Scene4", &TutorialAssembly::Scene4);
    d.Field("Scene5", &TutorialAssembly::Scene5);
    d.Field("ButtonS1", &TutorialAssembly::ButtonS1);
    d.Field("slotPointer", &TutorialAssembly::slotPointer);
    d.Field("TypeSpeechBox", &TutorialAssembly::TypeSpeechBox);
    d.Field("BuySpeechBox", &TutorialAssembly::BuySpeechBox);
    d.Field("SelectSpeechBox", &TutorialAssembly::SelectSpeechBox);
    d.Field("bravoSpeechBox", &TutorialAssembly::bravoSpeechBox);
    d.Field("DisableButtons", &TutorialAssembly::DisableButtons);
    d.Field("vehicleAssembler", &TutorialAssembly::vehicleAssembler);
    d.Field("sceneLoader", &TutorialAssembly::sceneLoader);
    d.Field("screenNavigator", &TutorialAssembly::screenNavigator);
    d.Field("bonusCoins", &TutorialAssembly::bonusCoins);
    d.Method("Slot_Tutorial", &TutorialAssembly::Slot_Tutorial);
    d.Method("Type_Tutorial", &TutorialAssembly::Type_Tutorial);
    d.Method("CounterSink_Tutorial", &TutorialAssembly::CounterSink_Tutorial);
    d.Method("AddCoin", &TutorialAssembly::AddCoin);
    d.Method("Buy_Tutorial", &TutorialAssembly::Buy_Tutorial);
    d.Method("Select_Tutorial", &TutorialAssembly::Select_Tutorial);
    d.Method("AutoChangeDialog", &TutorialAssembly::AutoChangeDialog);
    d.Method("StopDialogSequences", &TutorialAssembly::StopDialogSequences);
    d.Method("DebugShopTutorial", &TutorialAssembly::DebugShopTutorial);
    d.Method("FinishTutorial", &TutorialAssembly::FinishTutorial);
}

}  // namespace ts
