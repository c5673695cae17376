#pragma once
// The home scene's first-run tutorial: on the very first visit it hides the profile table and
// walks the player through three overlays (create a tank, choose its body, drive it to Level 1);
// from the third home visit on, until the garage has been opened, it points at the garage
// button instead. "PlayTime" counts the home visits (and gates the other tutorials).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class SceneLoader;

class TutorialHomeScene : public Component {
    TS_COMPONENT(TutorialHomeScene)
public:
    Ref<SceneLoader> sceneLoader;
    bool isShowTutorial = false;
    Ref<Entity> Scene1, Scene2, Scene3;
    Ref<Entity> CustomTutotrial;
    Ref<Entity> CustomButtonSpeechBox;
    Ref<Entity> Modify_Arrow, ModifySpeechBox;
    Ref<Entity> ProfileTable;
    std::vector<Ref<Entity>> DisableSlot;
    Ref<Entity> PlayButton;
    Ref<Entity> P1_SelectButton, P2_SelectButton, P3_SelectButton;
    bool isTutorialCustom = false;
    // The first level's length, handed to the level when the tutorial drives there before any
    // level has been chosen on the map (a level of length 0 would end as it starts).
    int firstLevelLength = 1000;
    std::string garageScene = "VehicleAssemblyScene";  // the garage hint's destination

    void OnCreate() override;
    void Start() override;
    void Update() override;

    void CreateNewCar();
    void ChooseCar();
    void ModifyCar();
    void PlayButtonTutorial();
    void TutorailCustom();
    void SelectProfile() {}
    void AutoChangeDialog(Entity* nextDialog);
    void DebugTutorial();

    static void Describe(Describer<TutorialHomeScene>& d);

private:
    void HideDisabled();
};

}  // namespace ts
