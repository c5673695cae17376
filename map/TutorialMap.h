#pragma once
// The first map visit's tutorial: an overlay whose arrow points at the level 1 button. It shows
// only on the visit at which "PlayTime" is 1 (the home tutorial's way into the map), which it
// raises to 2, so it runs once per installation. Pressing level 1 moves it on to the speech box
// beside the PLAY button.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class TutorialMap : public Component {
    TS_COMPONENT(TutorialMap)
public:
    bool isShowTutorial = false;
    Ref<Entity> TutorialCanvas;
    Ref<Entity> ArrowLevelbutton;
    Ref<Entity> Level1Tutorial_SpeechBox;

    void Start() override;
    void TutorialLevel1();
    // Waits 3 seconds of game time, then shows nextDialog.
    void AutoChangeDialog(Entity* nextDialog);
    static void Describe(Describer<TutorialMap>& d);
};

}  // namespace ts
