#include "vehicle/TutorialGameplay.h"

#include "data/SaveKeys.h"
#include "level/GameManager.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Actions.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Graphic.h"
#include "vehicle/VehicleController.h"

namespace ts {

TutorialGameplay* TutorialGameplay::current = nullptr;

namespace {
constexpr Color kGreen{0, 1, 0, 1};
void Show(const Ref<Entity>& e, bool on) {
    if (Entity* p = e.get(); p && p->activeSelf() != on) p->SetActive(on);
}
bool TouchStarted() {
    return Input::GetMouseButtonDown(0) || Actions::Down("jump") || Actions::Down("flip");
}
bool TouchEnded() { return Input::GetMouseButtonUp(0) || Actions::Up("flip"); }
void AddPlayTime() {
    PrefStore& prefs = Prefs::Get();
    prefs.SetInt(keys::PlayTime, prefs.GetInt(keys::PlayTime, 0) + 1);
}
}  // namespace

void TutorialGameplay::Describe(Describer<TutorialGameplay>& d) {
    d.Field("tutorialOrder", &TutorialGameplay::tutorialOrder);
    d.Field("isFlip", &TutorialGameplay::isFlip);
    d.Field("ControlStatusText", &TutorialGameplay::ControlStatusText);
    d.Field("LockedText_color", &TutorialGameplay::LockedText_color);
    d.Field("JumpButton", &TutorialGameplay::JumpButton);
    d.Field("FlipButton", &TutorialGameplay::FlipButton);
    d.Field("WarnningBubble", &TutorialGameplay::WarnningBubble);
    d.Field("ArrowTutorial", &TutorialGameplay::ArrowTutorial);
    d.Field("FinishTutorialButton", &TutorialGameplay::FinishTutorialButton);
    d.Field("GuideCanvas", &TutorialGameplay::GuideCanvas);
    d.Field("CanavasNeedToDisable", &TutorialGameplay::CanavasNeedToDisable);
    d.Field("TutorialSegment", &TutorialGameplay::TutorialSegment);
    d.Field("StartSegment", &TutorialGameplay::StartSegment);
    d.Field("KeyHintText", &TutorialGameplay::KeyHintText);
    d.Field("pulseTween", &TutorialGameplay::pulseTween);
    d.Method("JumpTutorial", &TutorialGameplay::JumpTutorial);
    d.Method("FinishTutorial", &TutorialGameplay::FinishTutorial);
}

void TutorialGameplay::OnCreate() {
    PrefStore& prefs = Prefs::Get();
    // Played often enough, or a run resumed at a checkpoint (the gas station reloads the level
    // there): the normal start instead, and no tutorial.
    if (prefs.GetInt(keys::PlayTime, 0) > 2 || prefs.GetInt(NameOf(PlayerData::Checkpoint), 0) > 0) {
        Show(TutorialSegment, false);
        Show(StartSegment, true);
        return;
    }
    current = this;
}

void TutorialGameplay::OnDestroy() {
    if (current == this) current = nullptr;
}

void TutorialGameplay::Start() {
    world().SetTargetFrameRate(300);
    Show(GuideCanvas, true);
    Prompt("LOCKED CONTROL", LockedText_color, "");
    Show(JumpButton, false);
    Show(FlipButton, false);
}

VehicleController* TutorialGameplay::Vehicle() const {
    GameManager* gm = GameManager::current;
    return gm ? gm->vehicleController.get() : nullptr;
}

void TutorialGameplay::Prompt(const char* text, Color c, const char* key) {
    if (Text* t = ControlStatusText.get()) {
        t->SetText(text);
        t->SetColor(c);
    }
    if (Text* k = KeyHintText.get()) k->SetText(key);
}

void TutorialGameplay::Pulse(const Ref<Entity>& control, bool on) {
    Entity* e = control.get();
    TweenPreset* t = e ? e->GetComponent<TweenPreset>() : nullptr;
    if (!t) return;
    if (on) t->DORestart(pulseTween);
    else t->DORewind(pulseTween);
}

bool TutorialGameplay::WaitingForTouch() const {
    const float scale = world().time().timeScale;
    if (tutorialOrder == 0) return scale < 1;
    if (tutorialOrder == 1) return scale < 1 || isFlip;
    return false;
}

void TutorialGameplay::Update() {
    for (const Ref<Entity>& e : CanavasNeedToDisable) Show(e, tutorialOrder > 2);

    World& w = world();
    const float scale = w.time().timeScale;
    VehicleController* vc = Vehicle();
    RigidBody* body = vc ? vc->rb.get() : nullptr;
    const bool started = TouchStarted();
    if (tutorialOrder == 0 && started && scale < 1) {
        w.SetTimeScale(1);
        Prompt("JUMP TO AVOID OBSTACLE", LockedText_color, "");
        if (vc) vc->entity().SetRotation(0);
    } else if (started && tutorialOrder == 1 && scale < 1) {
        isFlip = true;
        if (vc) flipsWhenHeld_ = vc->flipsCompleted();
        w.SetTimeScale(1);
        if (body) {
            body->SetConstraints(RigidbodyConstraints::FreezePosition);
            body->SetAngularVelocity(0);
            body->SetAngularDrag(0);
        }
        Prompt("FLIP 360 DEGREES TO ACTIVE SHIELD", kGreen, "keep SHIFT held, or the FLIP button");
    } else if (TouchEnded() && tutorialOrder == 1 && isFlip) {
        Prompt("KEEP HOLDING", kGreen, "hold SHIFT, or keep a finger on FLIP");
        Show(WarnningBubble, true);
    }

    // While the tank hangs in the air the flip control turns it. A press that came while time
    // stood still never reached the vehicle's input (a stopped game takes no presses), so the
    // tutorial hands the held control on itself.
    if (tutorialOrder == 1 && isFlip && vc && GameManager::current) {
        const bool held = Actions::Held("flip") || Input::GetMouseButton(0);
        if (held && !vc->rotateVehicle) GameManager::current->VehicleFlip();
        else if (!held && vc->rotateVehicle) GameManager::current->VehicleStopFlip();
    }

    // The turn is done once the third quarter is reached; a turn that began past the first
    // quarter reaches the third as it completes, and the vehicle clears its quarters on the same
    // step, so a completed flip counts too.
    if (vc && tutorialOrder == 1 && (vc->Q3 || (isFlip && vc->flipsCompleted() > flipsWhenHeld_))) {
        w.SetTimeScale(1);
        if (body) {
            body->SetConstraints(RigidbodyConstraints::None);
            // It hung still: it starts falling from rest, not with the speed the frozen body
            // was given meanwhile.
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
        }
        vc->instantModeDuration = 5;
        tutorialOrder = 2;
        Pulse(FlipButton, false);
        Show(WarnningBubble, false);
    }

    if (!finishStarted_ && zoneTaken_ && vc && vc->entity().position().x > lastZoneX_ + kGiveUpDistance) {
        finishStarted_ = true;
        EndLesson();
    }

    // The jump control's own call, made after the touch above so that one tap does one step.
    if (Actions::Down("jump")) JumpTutorial();
}

void TutorialGameplay::JumpTutorial() {
    if (tutorialOrder != 0) return;
    tutorialOrder = 1;
    Pulse(JumpButton, false);
}

void TutorialGameplay::OnTriggerEnter(Collider& other) {
    static const TagId player = TagNames::Intern("Player");
    if (!other.entity().CompareTag(player)) return;
    // Each shape of the vehicle reports the zone, a few steps apart: a zone counts once, when
    // the vehicle has come on from the last one.
    World& w = world();
    VehicleController* vc = Vehicle();
    const float x = other.entity().position().x;
    if (zoneTaken_ && x < lastZoneX_ + kZoneSpacing) return;
    zoneTaken_ = true;
    lastZoneX_ = x;
    switch (tutorialOrder) {
        case -1:
            tutorialOrder = 0;
            if (vc) vc->isZoomOut = true;
            w.SetTimeScale(0.3f);
            Prompt("TAP TO JUMP", kGreen, "press SPACE, or tap the JUMP button");
            Show(JumpButton, true);
            Pulse(JumpButton, true);
            break;
        case 1:
            if (isFlip) break;
            w.SetTimeScale(0);
            Prompt("HOLD TO FLIP", kGreen, "hold SHIFT, or hold the FLIP button");
            Show(FlipButton, true);
            Pulse(FlipButton, true);
            break;
        case 2:
            if (vc && vc->Q3) break;
            StartSequence(ShieldStep());
            Prompt("SHEILD WILL PROTECT YOU", LockedText_color, "");
            break;
        case 3:
            if (finishStarted_) break;  // the end counts once
            finishStarted_ = true;
            w.SetTimeScale(0.3f);
            Show(ArrowTutorial, true);
            Show(FinishTutorialButton, true);
            StartSequence(FinishStep());
            break;
        default:
            break;
    }
}

Sequence TutorialGameplay::ShieldStep() {
    world().SetTimeScale(0.3f);
    co_await WaitReal(1.0f);
    world().SetTimeScale(1);
    tutorialOrder = 3;
}

Sequence TutorialGameplay::FinishStep() {
    co_await WaitReal(5.0f);
    world().SetTimeScale(1);
    Show(ArrowTutorial, false);
    Show(FinishTutorialButton, false);
    if (VehicleController* vc = Vehicle()) vc->isDisableController = false;
    AddPlayTime();
    // The lesson is over: its prompt does not stay over the rest of the level, and both
    // controls are there whichever steps the player met.
    Show(GuideCanvas, false);
    Show(JumpButton, true);
    Show(FlipButton, true);
}

void TutorialGameplay::EndLesson() {
    world().SetTimeScale(1);
    tutorialOrder = 4;
    Pulse(JumpButton, false);
    Pulse(FlipButton, false);
    Show(JumpButton, true);  // a step that never came leaves its control hidden otherwise
    Show(FlipButton, true);
    Show(WarnningBubble, false);
    Show(ArrowTutorial, false);
    Show(FinishTutorialButton, false);
    Show(GuideCanvas, false);
    if (VehicleController* vc = Vehicle()) {
        vc->isDisableController = false;
        if (RigidBody* body = vc->rb.get()) body->SetConstraints(RigidbodyConstraints::None);
    }
    AddPlayTime();
}

void TutorialGameplay::FinishTutorial() {
    world().SetTimeScale(1);
    Show(ArrowTutorial, false);
    Show(FinishTutorialButton, false);
    AddPlayTime();
    Show(GuideCanvas, false);
    Show(JumpButton, true);
    Show(FlipButton, true);
    if (VehicleController* vc = Vehicle()) {
        vc->instantModeDuration = 0;
        if (RigidBody* body = vc->rb.get()) {
            body->SetAngularVelocity(0);
            body->SetAngularDrag(0);
            body->SetVelocity({0, 0});
        }
    }
}

}  // namespace ts
