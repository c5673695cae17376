#pragma once
// The gameplay tutorial on the first stretch of a level: tap to jump, hold to flip, and speed
// mode shields the tank. It sits on the tutorial segment's trigger zones (one entity, one
// trigger collider per step) and, as the vehicle reaches each zone, slows or stops time, shows a
// prompt and reveals the matching on-screen control; the player's touch starts time again.
// "PlayTime" gates it: once it exceeds 2 the tutorial segment gives way to the normal start
// segment; each finished tutorial adds 1. A run that resumes at a checkpoint starts normally too.
//
// A touch is a press on the screen, the jump or flip control, or their keys (Space / Shift on a
// keyboard, A / B on a controller): whatever starts the player's "jump" or "flip". The jump step
// ends with the jump itself (JumpTutorial, also called when the "jump" control goes down).
// KeyHintText, when set, names the desktop key under each prompt.
//
// Steps (tutorialOrder): -1 waiting for the first zone; 0 jump (time at 0.3 until a touch);
// 1 flip (at the second zone time stops until a touch, then the tank hangs in the air while it
// turns); 2 five seconds of speed mode, waiting for the third zone; 3 the last step.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace ts {

class Text;
class TweenPreset;
class VehicleController;

class TutorialGameplay : public Component {
    TS_COMPONENT(TutorialGameplay)
public:
    // The scene's running tutorial (null when none runs).
    static TutorialGameplay* current;

    int tutorialOrder = -1;
    bool isFlip = false;
    Ref<Text> ControlStatusText;
    Color LockedText_color{1, 1, 1, 1};
    Ref<Entity> JumpButton;
    Ref<Entity> FlipButton;
    Ref<Entity> WarnningBubble;
    Ref<Entity> ArrowTutorial;
    Ref<Entity> FinishTutorialButton;
    Ref<Entity> GuideCanvas;
    std::vector<Ref<Entity>> CanavasNeedToDisable;
    Ref<Entity> TutorialSegment;
    Ref<Entity> StartSegment;
    Ref<Text> KeyHintText;     // the desktop key for the current prompt (optional)
    std::string pulseTween = "pulse";  // the controls' pulsing hint, by tween id

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

    void JumpTutorial();
    void FinishTutorial();

    // Waiting for the player's touch with the game slowed or stopped, or holding a flip.
    bool WaitingForTouch() const;
    static void Describe(Describer<TutorialGameplay>& d);

private:
    Sequence ShieldStep();
    Sequence FinishStep();
    void Prompt(const char* text, Color c, const char* key);
    void Pulse(const Ref<Entity>& control, bool on);
    VehicleController* Vehicle() const;
    static constexpr float kZoneSpacing = 8;  // zones stand farther apart than this
    // A lesson the vehicle has driven this far past its last zone without finishing (a step
    // missed at speed, a touch never given) is over: its prompt and slow time do not follow the
    // player through the level.
    static constexpr float kGiveUpDistance = 60;
    void EndLesson();
    bool zoneTaken_ = false;
    bool finishStarted_ = false;
    int flipsWhenHeld_ = 0;  // the vehicle's completed flips when the flip step began
    float lastZoneX_ = 0;
};

}  // namespace ts
