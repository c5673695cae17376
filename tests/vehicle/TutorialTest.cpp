// The gameplay tutorial: its gate on "PlayTime" (and on a run resumed at a checkpoint), and its
// steps from the first zone to the finish, with the prompts, the time scale and the controls.

#include <gtest/gtest.h>

#include "platform/core/Actions.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Graphic.h"
#include "tests/vehicle/VehicleFixture.h"
#include "vehicle/TutorialGameplay.h"

namespace ts::test {
namespace {

const char* kTutorial = R"({"name": "Scene", "children": [
  {"name": "TutorialSegment", "children": [{"name": "Zones", "components": [{"type": "TutorialGameplay",
     "ControlStatusText": "../../Guide/Status", "KeyHintText": "../../Guide/Key", "LockedText_color": "#ffd04d",
     "JumpButton": "../../Jump", "FlipButton": "../../Flip", "WarnningBubble": "../../Guide/Warning",
     "ArrowTutorial": "../../Guide/Arrow", "FinishTutorialButton": "../../Guide/Finish", "GuideCanvas": "../../Guide",
     "CanavasNeedToDisable": ["../../Distance"], "TutorialSegment": "..", "StartSegment": "../../StartSegment"}]}]},
  {"name": "StartSegment", "active": false},
  {"name": "Guide", "active": false, "children": [
    {"name": "Status", "components": [{"type": "Text"}]}, {"name": "Key", "components": [{"type": "Text"}]},
    {"name": "Warning", "active": false}, {"name": "Arrow", "active": false}, {"name": "Finish", "active": false}]},
  {"name": "Jump"}, {"name": "Flip"}, {"name": "Distance"}]})";

class TutorialTest : public VehicleTest {
protected:
    Entity* Scene() { return Build(kTutorial); }
    Entity* Find(const char* path) { return scene_->Find(path); }
    std::string Prompt() { return Find("Guide/Status")->GetComponent<Text>()->text(); }
    float Scale() { return world->time().timeScale; }
    void Press(const char* action) {
        Actions::SetFrame(world->time().frameCount + 1);
        Actions::Press(action);
        world->Tick();
    }
    void Release(const char* action) {
        Actions::SetFrame(world->time().frameCount + 1);
        Actions::Release(action);
        world->Tick();
    }
    // The vehicle reaches the next zone (zones stand well apart).
    void Zone() {
        zoneX_ += 20;
        vc->rb->SetPosition({zoneX_, 40});
        vc->entity().SetPosition(Vec2{zoneX_, 40});
        tutorial_->OnTriggerEnter(*vc->entity().GetComponent<Collider>());
    }
    Entity* scene_ = nullptr;
    TutorialGameplay* tutorial_ = nullptr;
    float zoneX_ = 0;
};

TEST_F(TutorialTest, PlayTimeAboveTwoOrAResumedRunGivesTheNormalStart) {
    struct Case { int playTime, checkpoint; bool runs; };
    for (Case c : {Case{3, 0, false}, Case{2, 0, true}, Case{0, 250, false}, Case{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.playTime) + " / " + std::to_string(c.checkpoint));
        store.SetInt("PlayTime", c.playTime);
        store.SetInt("Checkpoint", c.checkpoint);
        scene_ = Scene();
        world->Tick();
        EXPECT_EQ(Find("TutorialSegment")->activeSelf(), c.runs);
        EXPECT_EQ(Find("StartSegment")->activeSelf(), !c.runs);
        EXPECT_EQ(Find("Guide")->activeSelf(), c.runs);
        EXPECT_EQ(TutorialGameplay::current != nullptr, c.runs);
        world->Destroy(scene_);
        world->Tick();
    }
}

TEST_F(TutorialTest, StepsFromTapToJumpToTheFinish) {
    Profile(1, 2);
    Level();
    Ground();
    Spawn({0, 40, 0});
    scene_ = Scene();
    tutorial_ = Find("TutorialSegment/Zones")->GetComponent<TutorialGameplay>();
    world->Tick();
    RigidBody* body = vc->rb.get();
    EXPECT_EQ(Prompt(), "LOCKED CONTROL");
    EXPECT_FALSE(Find("Jump")->activeSelf());
    EXPECT_FALSE(Find("Flip")->activeSelf());
    EXPECT_FALSE(Find("Distance")->activeSelf()) << "other UI hidden during the tutorial";

    // Jump: slowed down until the tap.
    Zone();
    EXPECT_EQ(tutorial_->tutorialOrder, 0);
    EXPECT_FLOAT_EQ(Scale(), 0.3f);
    EXPECT_EQ(Prompt(), "TAP TO JUMP");
    EXPECT_NE(Find("Guide/Key")->GetComponent<Text>()->text().find("SPACE"), std::string::npos)
        << "the key is named as well as the button";
    EXPECT_TRUE(Find("Jump")->activeSelf());
    EXPECT_TRUE(vc->isZoomOut);
    Press("jump");
    Release("jump");
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(Prompt(), "JUMP TO AVOID OBSTACLE");
    EXPECT_EQ(tutorial_->tutorialOrder, 1);
    Press("flip");  // a touch with time at normal speed changes nothing
    Release("flip");
    EXPECT_EQ(Prompt(), "JUMP TO AVOID OBSTACLE");
    EXPECT_FALSE(tutorial_->isFlip);

    // Flip: the game stops; the touch starts it again with the tank hanging in the air.
    Zone();
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_EQ(Prompt(), "HOLD TO FLIP");
    EXPECT_TRUE(Find("Flip")->activeSelf());
    Press("flip");
    EXPECT_TRUE(tutorial_->isFlip);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezePosition);
    EXPECT_EQ(Prompt(), "FLIP 360 DEGREES TO ACTIVE SHIELD");
    Release("flip");
    EXPECT_EQ(Prompt(), "KEEP HOLDING");
    EXPECT_TRUE(Find("Guide/Warning")->activeSelf());
    const Vec3 hanging = vc->entity().position();
    Press("flip");
    ASSERT_TRUE(RunUntil([&] { return tutorial_->tutorialOrder == 2; }, 5)) << "the held flip turns it past 180";
    EXPECT_NEAR(vc->entity().position().x, hanging.x, 0.05f);
    EXPECT_NEAR(vc->entity().position().y, hanging.y, 0.05f);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::None);
    EXPECT_GT(vc->instantModeDuration, 4.5f) << "five seconds of speed mode";
    Release("flip");

    // Shield: a zone met with the flip still past 180 degrees leaves it at step 2.
    vc->Q3 = true;
    Zone();
    EXPECT_EQ(tutorial_->tutorialOrder, 2);
    vc->Q3 = false;
    Zone();
    EXPECT_EQ(Prompt(), "SHEILD WILL PROTECT YOU");
    EXPECT_FLOAT_EQ(Scale(), 0.3f);
    RunUntil([&] { return false; }, 1.05f);  // one second of real time, at 0.3
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(tutorial_->tutorialOrder, 3);
    EXPECT_TRUE(Find("Distance")->activeSelf());

    // The end: the finish button for five real seconds, then "PlayTime" goes up by one.
    store.SetInt("PlayTime", 1);
    Zone();
    EXPECT_TRUE(Find("Guide/Arrow")->activeSelf());
    EXPECT_TRUE(Find("Guide/Finish")->activeSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.3f);
    Zone();  // another zone while it runs starts nothing more
    RunUntil([&] { return false; }, 4.9f);
    EXPECT_TRUE(Find("Guide/Finish")->activeSelf());
    RunUntil([&] { return false; }, 0.2f);
    EXPECT_FALSE(Find("Guide/Finish")->activeSelf());
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(store.GetInt("PlayTime"), 2);
    tutorial_->FinishTutorial();  // the button, pressed late, counts again
    EXPECT_EQ(store.GetInt("PlayTime"), 3);
    EXPECT_FALSE(Find("Guide")->activeSelf());
    EXPECT_TRUE(Find("Jump")->activeSelf());
    EXPECT_TRUE(Find("Flip")->activeSelf());
}

// A lesson the tank drives far past its last zone without finishing (here: the shield's zone never
// met after the flip) is over: no prompt or slowed time follows the player through the level.
TEST_F(TutorialTest, ALessonLeftBehindEnds) {
    Profile(1, 2);
    Level();
    Ground();
    Spawn({0, 40, 0});
    scene_ = Scene();
    tutorial_ = Find("TutorialSegment/Zones")->GetComponent<TutorialGameplay>();
    world->Tick();
    store.SetInt("PlayTime", 0);
    Zone();
    Press("jump");
    Release("jump");
    Zone();
    Press("flip");
    ASSERT_TRUE(RunUntil([&] { return tutorial_->tutorialOrder == 2; }, 5));
    Release("flip");
    EXPECT_TRUE(Find("Guide")->activeSelf());

    vc->rb->SetPosition({zoneX_ + 61, 1});
    vc->entity().SetPosition(Vec2{zoneX_ + 61, 1});
    world->Tick();
    world->Tick();
    EXPECT_FALSE(Find("Guide")->activeSelf());
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_TRUE(Find("Distance")->activeSelf()) << "the HUD the lesson hid is back";
    EXPECT_TRUE(Find("Jump")->activeSelf());
    EXPECT_TRUE(Find("Flip")->activeSelf());
    EXPECT_EQ(store.GetInt("PlayTime"), 1);
}

}  // namespace
}  // namespace ts::test
