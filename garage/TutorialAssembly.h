#pragma once
// The garage's first-visit tutorial: guides the player through one purchase and fitting
// (choose a slot, the weapons, the counter sink, take a coin bonus, buy it, fit it). The saved
// counter "PlayTimeShop" decides: 0 means the garage was never opened, so this visit shows the
// overlay (and writes 1); every later visit only counts on. While the tutorial runs the play
// button and the listed controls stay hidden.
//
// The garage controls call the steps through their own bindings; a step shows its speech box
// only while the tutorial runs, only moves forward (tapping a slot again after buying does not
// go back a step), and hides the box before it. The overlay always has a way out: SKIP, and
// the last box's button, both call FinishTutorial, which gives the hidden controls back.

#include <vector>

#include "frontend/SceneLoader.h"
#include "garage/VehicleAssembler.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class PanelNavigator;
class TweenPreset;

class TutorialAssembly : public Component {
    TS_COMPONENT(TutorialAssembly)
public:
    bool isShowTutorial = false;
    Ref<TweenPreset> coinCount_Effect;
    Ref<Entity> PlayButton;
    Ref<Entity> TutorialCanvas;
    Ref<Entity> Scene4, Scene5;
    Ref<Entity> slotPointer;  // points at the first slot while the welcome box shows
    Ref<Entity> ButtonS1;   // its image is switched off while the tutorial runs
    Ref<Entity> TypeSpeechBox, BuySpeechBox, SelectSpeechBox, bravoSpeechBox;
    std::vector<Ref<Button>> DisableButtons;
    Ref<VehicleAssembler> vehicleAssembler;
    Ref<SceneLoader> sceneLoader;
    // The garage screen's navigator. Its autopilot choices walk this tutorial (slot 1, the counter
    // sink, buy, fit, done); on a visit without the tutorial they are cleared, or the autopilot
    // would fit the counter sink into slot 1 again on every visit, over what was there.
    Ref<PanelNavigator> screenNavigator;
    int bonusCoins = 100;

    void Slot_Tutorial();
    void Type_Tutorial();
    void CounterSink_Tutorial();
    void AddCoin();
    void Buy_Tutorial();
    void Select_Tutorial();
    void AutoChangeDialog(Entity* nextDialog);
    void StopDialogSequences();
    void DebugShopTutorial();
    // Ends the tutorial for this visit: the overlay goes, the hidden controls come back.
    void FinishTutorial();

    int step() const { return step_; }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    static void Describe(Describer<TutorialAssembly>& d);

private:
    bool Advance(int step);
    void ShowOnly(Entity* box);
    int step_ = 0;
};

}  // namespace ts
