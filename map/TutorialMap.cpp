/*
 * Shows the map's tutorial overlay when the saved "PlayTime" asks for it, then swaps it for a
 * speech box once level 1 is pressed. Later dialogs can follow on a timed sequence.
 */
#include "map/TutorialMap.h"

#include "data/SaveKeys.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Sequence.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace ts {

namespace {
// The Ref is taken by value because the sequence outlives the call that started it. It is resolved
// only after the wait, and a null target is skipped.
Sequence ShowAfter(Ref<Entity> next) {
    co_await Wait(3.0f);
    if (Entity* e = next.get()) e->SetActive(true);
}
}  // namespace

void TutorialMap::Start() {
    world().SetTargetFrameRate(300);
    PrefStore& prefs = Prefs::Get();
    if (prefs.GetInt(keys::PlayTime, 0) != 1) return;
    isShowTutorial = true;
    if (Entity* c = TutorialCanvas.get()) c->SetActive(true);
    // Raised as the overlay opens, not when it is finished, so a tutorial left halfway is not
    // shown on the next visit.
    prefs.SetInt(keys::PlayTime, 2);
}

void TutorialMap::TutorialLevel1() {
    // Without this test, pressing level 1 on an ordinary visit would open the speech box too.
    if (!isShowTutorial) return;
    if (Entity* e = Level1Tutorial_SpeechBox.get()) e->SetActive(true);
    if (Entity* e = ArrowLevelbutton.get()) e->SetActive(false);
    if (Entity* e = TutorialCanvas.get()) e->SetActive(false);
}

void TutorialMap::AutoChangeDialog(Entity* nextDialog) { StartSequence(ShowAfter(Ref<Entity>(nextDialog))); }

void TutorialMap::Describe(Describer<TutorialMap>& d) {
    d.Field("TutorialCanvas", &TutorialMap::TutorialCanvas);
    d.Field("ArrowLevelbutton", &TutorialMap::ArrowLevelbutton);
    d.Field("Level1Tutorial_SpeechBox", &TutorialMap::Level1Tutorial_SpeechBox);
    d.Method("TutorialLevel1", &TutorialMap::TutorialLevel1);
    d.Method("AutoChangeDialog", &TutorialMap::AutoChangeDialog);
}

}  // namespace ts
