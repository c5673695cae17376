// The animator: triggers and transitions (any-state, on clip end, parameter conditions),
// sprite frames, transform curves, animation events; and skins switched by name.

#include "platform/anim/Animator.h"
#include "platform/anim/SkinSwitcher.h"
#include "tests/anim/AnimFixture.h"

namespace ts::test {
namespace {

// Each test builds an entity tree from JSON text, drives it with Ticks, 300 to the second, and
// reads back what the components did. SetUp makes a root with the Animator and a Probe, and a
// child Body whose FakeSprite shows what the clips write. A trigger or parameter only moves the
// animator on a later tick, so the tests set it, tick once and then check the state. The Probe
// keeps the calls made by clip events and the frame they came in. The skin test stands apart: it
// uses the base fixture with its own rig and needs no ticks.
class AnimatorTest : public AnimTest {
protected:
    void SetUp() override {
        // Jump lasts 0.4 s, or 120 ticks: Hit is due at tick 60, the second frame at tick 90 and
        // Add with 5 exactly at the end, so that event must still fire when the clip is left. Idle
        // gets its 0.3 s from three frames at 10 fps. The two speed conditions leave a gap from
        // 0.5 to 1 in which neither Idle nor Run is left.
        root_ = Build(R"({"name": "Tank", "components": [
          {"type": "Probe"},
          {"type": "Animator", "defaultClip": "Idle",
           "clips": [
             {"name": "Idle", "loop": true,
              "sprites": [{"path": "Body", "fps": 10, "frames": ["idle0", "idle1", "idle2"]}]},
             {"name": "Jump", "length": 0.4,
              "sprites": [{"path": "Body", "frames": ["jump0", "jump1"], "times": [0, 0.3]}],
              "curves": [{"path": "Body", "property": "y", "keys": [[0, 0], [0.2, 1], [0.4, 0]]},
                         {"path": "Body", "property": "alpha", "keys": [[0, 1], [0.4, 0.5]]}],
              "events": [{"time": 0.2, "method": "Hit"}, {"time": 0.4, "method": "Add", "arg": 5}]},
             {"name": "Hit", "length": 0.1, "events": [{"time": 0, "method": "Say", "arg": "ouch"}]},
             {"name": "Run", "loop": true}],
           "transitions": [
             {"from": "*", "to": "Jump", "trigger": "isJump"},
             {"from": "Jump", "to": "Idle", "onEnd": true},
             {"from": "Idle", "to": "Hit", "trigger": "isHit"},
             {"from": "Hit", "to": "Idle", "onEnd": true},
             {"from": "Idle", "to": "Run", "conditions": [{"param": "speed", "op": ">", "value": 1},
                                                           {"param": "grounded", "op": "true"}]},
             {"from": "Run", "to": "Idle", "conditions": [{"param": "speed", "op": "<", "value": 0.5}]}]}],
          "children": [{"name": "Body", "components": [{"type": "FakeSprite"}]}]})");
        anim_ = root_->GetComponent<Animator>();
        probe_ = root_->GetComponent<Probe>();
        body_ = root_->Find("Body");
        sprite_ = body_->GetComponent<FakeSprite>();
    }
    Entity* root_ = nullptr;
    Animator* anim_ = nullptr;
    Probe* probe_ = nullptr;
    Entity* body_ = nullptr;
    FakeSprite* sprite_ = nullptr;
};

TEST_F(AnimatorTest, DefaultClipShowsItsFramesAtItsRateAndLoops) {
    EXPECT_TRUE(anim_->IsInState("Idle"));
    EXPECT_EQ(sprite_->sprite, "idle0") << "the first frame shows when the clip is entered";
    Ticks(30);  // 0.1 s at 10 fps
    EXPECT_EQ(sprite_->sprite, "idle1");
    Ticks(29);
    EXPECT_EQ(sprite_->sprite, "idle1");
    Ticks(1);
    EXPECT_EQ(sprite_->sprite, "idle2");
    Ticks(30);
    EXPECT_EQ(sprite_->sprite, "idle0") << "loops";
    // One full loop, 90 ticks of a 0.3 s clip, reads as 1 although the sprite already shows the
    // first frame again.
    EXPECT_NEAR(anim_->normalizedTime(), 1.0f, 1e-3f);
    // The four are idle0, idle1, idle2 and idle0 again, over 90 ticks.
    EXPECT_EQ(sprite_->switches, 4) << "a sprite is set only when the frame changes";
}

TEST_F(AnimatorTest, TriggerPlaysTheClipWithItsCurvesAndEventsThenItsEndLeadsBack) {
    Ticks(10);
    anim_->SetTrigger("isJump");
    Ticks(1);
    EXPECT_TRUE(anim_->IsInState("Jump"));
    EXPECT_FALSE(anim_->GetTrigger("isJump")) << "consumed";
    EXPECT_EQ(sprite_->sprite, "jump0");
    // The tick that takes the trigger enters Jump at clip time 0, so the times below count from
    // this frame.
    const uint64_t entered = w().time().frameCount;
    Ticks(30);  // 0.1 s
    EXPECT_NEAR(body_->localPosition().y, 0.5f, 0.01f);
    Ticks(30);
    EXPECT_NEAR(body_->localPosition().y, 1.0f, 0.01f);
    EXPECT_EQ(probe_->Count("Hit"), 1);
    EXPECT_EQ(probe_->LastFrame("Hit"), entered + 60);
    Ticks(30);
    EXPECT_EQ(sprite_->sprite, "jump1");
    // At 0.3 s the fade from 1 to 0.5 is three quarters done, which gives 0.625.
    EXPECT_NEAR(sprite_->color.a, 1 - 0.5f * 0.75f, 0.01f);
    EXPECT_EQ(probe_->total, 0);
    Ticks(30);  // the end: the last event, then back to Idle
    EXPECT_EQ(probe_->total, 5);
    EXPECT_TRUE(anim_->IsInState("Idle"));
    EXPECT_EQ(sprite_->sprite, "idle0");
    Ticks(300);
    EXPECT_EQ(probe_->Count("Hit"), 1);
    EXPECT_EQ(probe_->total, 5) << "events fire once per play of the clip";

    // Any state: a trigger in the middle of the jump starts it again.
    anim_->SetTrigger("isJump");
    // One tick enters Jump and 60 more reach 0.2 s, so Hit has fired a second time before the
    // restart; the restarted clip then adds the third.
    Ticks(61);
    anim_->SetTrigger("isJump");
    Ticks(1);
    EXPECT_NEAR(anim_->clipTime(), 0, 1e-6f);
    Ticks(60);
    EXPECT_EQ(probe_->Count("Hit"), 3);
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionTakesItAndResetClearsIt) {
    anim_->SetTrigger("isJump");
    Ticks(2);
    anim_->SetTrigger("isHit");  // Jump has no transition on it: it stays set
    Ticks(60);
    EXPECT_TRUE(anim_->IsInState("Jump"));
    EXPECT_TRUE(anim_->GetTrigger("isHit"));
    Ticks(60);  // the jump ends; Idle takes the pending trigger at once
    Ticks(1);
    EXPECT_TRUE(anim_->IsInState("Hit"));
    EXPECT_EQ(probe_->Count("Say:ouch"), 1) << "an event at time 0 fires on entering";
    // Hit lasts 0.1 s, or 30 ticks, so its end transition has been taken by now.
    Ticks(31);
    EXPECT_TRUE(anim_->IsInState("Idle"));

    anim_->SetTrigger("isHit");
    // No tick runs between setting and resetting, so no transition gets the chance to take the
    // trigger.
    anim_->ResetTrigger("isHit");
    Ticks(5);
    EXPECT_TRUE(anim_->IsInState("Idle"));
    anim_->SetTrigger("unknown");  // no such parameter: ignored
    Ticks(1);
    EXPECT_TRUE(anim_->IsInState("Idle"));
}

TEST_F(AnimatorTest, ConditionsOnBoolsAndFloatsAllHaveToHold) {
    // The speed condition holds, 2 > 1, but grounded has not been set and counts as false.
    anim_->SetFloat("speed", 2);
    Ticks(3);
    EXPECT_TRUE(anim_->IsInState("Idle")) << "not grounded";
    anim_->SetBool("grounded", true);
    Ticks(1);
    EXPECT_TRUE(anim_->IsInState("Run"));
    // 0.7 lies in the gap: too slow to enter Run, yet not below the 0.5 that leaves it.
    anim_->SetFloat("speed", 0.7f);
    Ticks(3);
    EXPECT_TRUE(anim_->IsInState("Run"));
    anim_->SetFloat("speed", 0.2f);
    Ticks(1);
    EXPECT_TRUE(anim_->IsInState("Idle"));
}

TEST_F(AnimatorTest, ReEnablingRestartsTheDefaultClipWithClearedParameters) {
    anim_->SetTrigger("isJump");
    Ticks(20);
    // Jump does not take isHit, so it is still pending here. Had it survived the re-enabling, Idle
    // would take it within the five ticks below and the last check would fail.
    anim_->SetTrigger("isHit");
    root_->SetActive(false);
    root_->SetActive(true);
    // No tick has run since the entity came back: the default clip is entered within SetActive
    // itself.
    EXPECT_TRUE(anim_->IsInState("Idle"));
    EXPECT_FALSE(anim_->GetTrigger("isHit"));
    Ticks(5);
    EXPECT_TRUE(anim_->IsInState("Idle"));
}

TEST_F(AnimTest, SkinSwitcherSetsEachPartsSpriteAndKeepsUnlistedParts) {
    Entity* rig = Build(R"({"name": "Driver", "components": [{"type": "SkinSwitcher", "defaultSkin": "head",
        "skins": [{"name": "head", "parts": [{"path": "Face", "sprite": "face"}, {"path": "Hat", "sprite": "cap"}]},
                  {"name": "head 2", "parts": [{"path": "Face", "sprite": "face_hit"}]}]}],
      "children": [{"name": "Face", "components": [{"type": "FakeSprite"}]},
                   {"name": "Hat", "components": [{"type": "FakeSprite"}]}]})");
    auto* skins = rig->GetComponent<SkinSwitcher>();
    auto* face = rig->Find("Face")->GetComponent<FakeSprite>();
    auto* hat = rig->Find("Hat")->GetComponent<FakeSprite>();
    EXPECT_EQ(skins->currentSkin(), "head");
    EXPECT_EQ(face->sprite, "face");
    EXPECT_EQ(hat->sprite, "cap");
    // "head 2" lists only Face, so Hat has to keep the cap it got from "head".
    EXPECT_TRUE(skins->SetSkin("head 2"));
    EXPECT_EQ(face->sprite, "face_hit");
    EXPECT_EQ(hat->sprite, "cap");
    // An unknown name returns false and must leave both the current skin and the sprites as they
    // were.
    EXPECT_FALSE(skins->SetSkin("head 9"));
    EXPECT_EQ(skins->currentSkin(), "head 2");
    EXPECT_EQ(face->sprite, "face_hit");
    // By name, as a sequence or a bound event calls it.
    MethodArg a;
    // The argument carries its type in kind, so it is set together with the string it describes.
    a.kind = MethodArg::Kind::String;
    a.s = "head";
    EXPECT_TRUE(skins->CallMethod("SetSkin", a));
    EXPECT_EQ(face->sprite, "face");
}

}  // namespace
}  // namespace ts::test
