// Tween presets: restart with the delay, smooth and hard rewinds, kills, loops, end events at
// time scale 0 and 1, paths, UI moves, fades; code tweens; ease curves; content checks; and no
// allocation while effects run.

#include <cmath>

#include "platform/anim/Ease.h"
#include "platform/anim/TweenPreset.h"
#include "platform/anim/Tweens.h"
#include "tests/anim/AnimFixture.h"

namespace ts::test {
namespace {

// The tests drive tweens in two ways, through a TweenPreset built from JSON and called by tween
// id, and through the Tweens functions called from code. WithTweens makes a box that also has a
// Probe, a FakeSprite and a FakeRect, so that a test can read the end events, the colour and the
// UI position next to the transform. Most tweens move 10 units in 0.5 s with linear ease; at 300
// ticks to the second that is 150 ticks, and x tells directly how far the tween has run. The ease
// curves are checked on their own, without a world.
class TweenTest : public AnimTest {
protected:
    // An entity at x = 0 with a probe and one preset whose tweens are given.
    Entity* WithTweens(const std::string& tweens) {
        // The text must be a complete JSON array, brackets included; "[]" gives a preset without
        // tweens.
        return Build(R"({"name": "Box", "components": [ {"type": "Probe"}, {"type": "FakeSprite"},
                     {"type": "FakeRect"}, {"type": "TweenPreset", "tweens": )" + tweens + "} ]}");
    }
    static TweenPreset* P(Entity* e) { return e->GetComponent<TweenPreset>(); }
    static Probe* Calls(Entity* e) { return e->GetComponent<Probe>(); }
    static float X(Entity* e) { return e->localPosition().x; }
};

// The run takes 60 ticks of delay and 150 of movement, so it ends on tick 210 after a restart. Its
// two events tell an end, Hit, from a rewind, Say:back.
constexpr const char* kMoveWithDelay = R"([{"id": "1", "kind": "move", "to": [10, 0], "duration": 0.5,
    "delay": 0.2, "ease": "linear", "onComplete": [{"method": "Hit"}], "onRewind": [{"method": "Say", "arg": "back"}]}])";

TEST_F(TweenTest, RestartWaitsItsDelayThenRunsToItsEndAndFiresTheEndEventOnce) {
    Entity* e = WithTweens(kMoveWithDelay);
    Ticks(5);
    EXPECT_EQ(X(e), 0) << "not autoplayed";
    const uint64_t f0 = w().time().frameCount;
    P(e)->DORestart("1");
    EXPECT_TRUE(P(e)->IsPlaying("1"));
    Ticks(60);  // the 0.2 s delay
    EXPECT_EQ(X(e), 0);
    Ticks(75);  // half of 0.5 s
    EXPECT_NEAR(X(e), 5, 0.05f);
    // This makes 209 ticks since the restart, one short of the end.
    Ticks(74);
    EXPECT_EQ(Calls(e)->Count("Hit"), 0);
    EXPECT_TRUE(P(e)->IsPlaying("1"));
    Ticks(1);
    EXPECT_EQ(Calls(e)->Count("Hit"), 1);
    EXPECT_EQ(Calls(e)->LastFrame("Hit"), f0 + 210);
    EXPECT_FLOAT_EQ(X(e), 10);
    EXPECT_FALSE(P(e)->IsPlaying("1"));
    Ticks(100);
    EXPECT_EQ(Calls(e)->Count("Hit"), 1) << "the end event fires once";

    // A restart goes back to the start at once and waits the delay again.
    P(e)->DORestart("1");
    EXPECT_EQ(X(e), 0);
    Ticks(60);
    EXPECT_EQ(X(e), 0);
    Ticks(150);
    EXPECT_EQ(Calls(e)->Count("Hit"), 2);
    // Playing a finished tween again does nothing; restarting from inside its run starts over.
    P(e)->DOPlay("1");
    EXPECT_FALSE(P(e)->IsPlaying("1"));
    P(e)->DORestart("1");
    Ticks(100);
    // The second restart comes 100 ticks into the run. Without starting over, the tween would end
    // 110 ticks later and not after the full 210.
    P(e)->DORestart("1");
    Ticks(209);
    EXPECT_EQ(Calls(e)->Count("Hit"), 2);
    Ticks(1);
    EXPECT_EQ(Calls(e)->Count("Hit"), 3);
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensWhileRealTimeOnesRunAndEnd) {
    Entity* scaled = WithTweens(R"([{"id": "1", "kind": "move", "to": [10, 0], "duration": 0.5, "ease": "linear",
                                    "onComplete": [{"method": "Hit"}]}])");
    Entity* real = WithTweens(R"([{"id": "1", "kind": "move", "to": [10, 0], "duration": 0.5, "ease": "linear",
                                  "realTime": true, "onComplete": [{"method": "Hit"}]}])");
    w().SetTimeScale(0);
    P(scaled)->DORestart("1");
    P(real)->DORestart("1");
    // Half of the 150 ticks: the real-time tween is at 5 while the scaled one has not moved.
    Ticks(75);
    EXPECT_EQ(X(scaled), 0);
    EXPECT_TRUE(P(scaled)->IsPlaying("1")) << "held, not stopped";
    EXPECT_NEAR(X(real), 5, 0.05f);
    Ticks(75);
    EXPECT_EQ(Calls(real)->Count("Hit"), 1);
    EXPECT_EQ(Calls(scaled)->Count("Hit"), 0);
    // Half speed doubles the scaled tween's time; back at 1 it runs normally.
    w().SetTimeScale(0.5f);
    // 150 ticks at half speed count as 75, which is half of the way.
    Ticks(150);
    EXPECT_NEAR(X(scaled), 5, 0.05f);
    w().SetTimeScale(1);
    Ticks(75);
    EXPECT_EQ(Calls(scaled)->Count("Hit"), 1);
    EXPECT_FLOAT_EQ(X(scaled), 10);
}

TEST_F(TweenTest, SmoothRewindRunsBackToTheStartHardRewindJumpsAndKillStopsWhereItIs) {
    Entity* e = WithTweens(kMoveWithDelay);
    P(e)->DORestart("1");
    // Linear ease covers 20 units per second, so 0.3 s gives 6 and the 0.15 s back leaves 3.
    Ticks(60 + 90);  // delay, then 0.3 s: x = 6
    EXPECT_NEAR(X(e), 6, 0.05f);
    P(e)->DOSmoothRewind("1");
    Ticks(45);  // 0.15 s back, no delay
    EXPECT_NEAR(X(e), 3, 0.05f);
    EXPECT_TRUE(P(e)->IsPlaying("1"));
    Ticks(45);
    EXPECT_FLOAT_EQ(X(e), 0);
    EXPECT_FALSE(P(e)->IsPlaying("1"));
    EXPECT_EQ(Calls(e)->Count("Say:back"), 1);
    EXPECT_EQ(Calls(e)->Count("Hit"), 0) << "a rewind is not an end";

    // From the end, a smooth rewind covers the whole tween.
    P(e)->DOComplete("1");
    EXPECT_FLOAT_EQ(X(e), 10);
    EXPECT_EQ(Calls(e)->Count("Hit"), 1);
    P(e)->DOPlayBackwards("1");
    // The way back takes as long as the run, 150 ticks without the delay, so one tick before that
    // x is still above 0.
    Ticks(149);
    EXPECT_GT(X(e), 0);
    Ticks(1);
    EXPECT_FLOAT_EQ(X(e), 0);

    // A hard rewind jumps to the start and holds there.
    P(e)->DORestart("1");
    Ticks(60 + 75);
    P(e)->DORewind("1");
    EXPECT_FLOAT_EQ(X(e), 0);
    // Long enough for the rest of the run: had the rewind left the tween playing, x would have
    // moved and the end event would have come again.
    Ticks(200);
    EXPECT_FLOAT_EQ(X(e), 0);
    EXPECT_EQ(Calls(e)->Count("Hit"), 1);

    // A kill leaves the target where it is and ends the tween for good, until played again.
    P(e)->DORestart("1");
    Ticks(60 + 75);
    P(e)->DOKill("1");
    // The exact value is kept because the checks below compare without a tolerance: nothing may
    // move the target after the kill.
    const float at = X(e);
    EXPECT_NEAR(at, 5, 0.05f);
    EXPECT_FALSE(P(e)->IsPlaying("1"));
    Ticks(300);
    EXPECT_EQ(X(e), at);
    P(e)->DOSmoothRewind("1");
    P(e)->DORewind("1");
    Ticks(10);
    EXPECT_EQ(X(e), at) << "a killed tween does not rewind";
    EXPECT_EQ(Calls(e)->Count("Hit"), 1);
    // Made afresh, it starts from where the kill left the target.
    P(e)->DORestart("1");
    // The full 210 ticks again, although the way is now only from 5 to 10: delay and duration do
    // not shrink with the distance.
    Ticks(210);
    EXPECT_FLOAT_EQ(X(e), 10);
    EXPECT_EQ(Calls(e)->Count("Hit"), 2);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementalEndWhereTheyShould) {
    // One loop takes 150 ticks. For example, two yoyo loops after 270 ticks are 120 ticks into the
    // way back, so x is 10 - 8 = 2. Incremental adds each loop to the last and ends at 20. The
    // endless yoyo stops at 10 after 41 loops because an odd count ends on the way out.
    struct Case {
        const char* loops;
        int ticks;        // run this long
        float x;          // then x is here
        int completes;
    } cases[] = {
        {R"("loops": 3, "loopType": "restart")", 75, 5, 0},
        {R"("loops": 3, "loopType": "restart")", 150 * 3, 10, 1},
        {R"("loops": 2, "loopType": "yoyo")", 150 + 75, 5, 0},
        {R"("loops": 2, "loopType": "yoyo")", 150 + 120, 2, 0},
        {R"("loops": 2, "loopType": "yoyo")", 300, 0, 1},
        {R"("loops": 3, "loopType": "yoyo")", 450, 10, 1},
        {R"("loops": 2, "loopType": "incremental")", 300, 20, 1},
        {R"("loops": -1, "loopType": "yoyo")", 150 * 41, 10, 0},
        {R"("loops": -1, "loopType": "restart")", 150 * 40 + 30, 2, 0},
    };
    // Each case gets its own entity, so no position, call count or tween carries over to the next
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loops) + " for " + std::to_string(c.ticks) + " ticks");
        Entity* e = WithTweens(std::string(R"([{"id": "L", "kind": "move", "to": [10, 0], "duration": 0.5,
            "ease": "linear", "onComplete": [{"method": "Hit"}], )") + c.loops + "}]");
        P(e)->DORestart("L");
        Ticks(c.ticks);
        EXPECT_NEAR(X(e), c.x, 0.05f);
        EXPECT_EQ(Calls(e)->Count("Hit"), c.completes);
        // The end event and the end of playing go together: a case without a completion must still
        // be running.
        EXPECT_EQ(P(e)->IsPlaying("L"), c.completes == 0);
        w().DestroyImmediate(e);
    }
}

TEST_F(TweenTest, EveryKindDrivesItsTarget) {
    Entity* e = WithTweens(R"([
        {"id": "s", "kind": "scale", "from": 0, "to": 2, "duration": 0.5, "ease": "linear"},
        {"id": "r", "kind": "rotate", "to": 90, "duration": 0.5, "ease": "linear"},
        {"id": "f", "kind": "fade", "from": 1, "to": 0, "duration": 0.5, "ease": "linear"},
        {"id": "c", "kind": "color", "to": "#ff000080", "duration": 0.5, "ease": "linear"},
        {"id": "a", "kind": "anchorMove", "to": [-1340, 0], "relative": true, "duration": 0.5, "ease": "linear"},
        {"id": "p", "kind": "punchScale", "to": 0.5, "duration": 0.5, "vibrato": 4},
        {"id": "k", "kind": "shakePosition", "to": [1, 1], "duration": 0.5}])");
    // The tweens act on different targets: scale and rotation on the transform, fade and colour on
    // the sprite, the anchor move on the rect.
    auto* rect = e->GetComponent<FakeRect>();
    auto* sprite = e->GetComponent<FakeSprite>();
    rect->anchored = {100, 50};
    // The UI move captured its start when the preset was made: set it again from here.
    P(e)->DOKill("a");
    for (const char* id : {"s", "r", "a"}) P(e)->DORestart(id);
    Ticks(75);
    EXPECT_NEAR(e->localScale().x, 1, 0.01f);
    EXPECT_NEAR(e->localScale().y, 1, 0.01f);
    EXPECT_NEAR(e->localRotation(), 45, 0.1f);
    // The move is relative, so it goes from 100 to 100 - 1340, and half of the way is 100 - 670 =
    // -570. The y offset is 0, which leaves 50 as it was.
    EXPECT_NEAR(rect->anchored.x, 100 - 670, 1);
    EXPECT_FLOAT_EQ(rect->anchored.y, 50);
    EXPECT_FLOAT_EQ(e->localPosition().x, 0) << "a UI move leaves the transform alone";
    Ticks(75);
    EXPECT_FLOAT_EQ(rect->anchored.x, 100 - 1340);

    // Known values first, so that a channel the fade should not touch can be told from one it
    // changed.
    sprite->color = {1, 1, 1, 1};
    P(e)->DORestart("f");
    Ticks(150);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_FLOAT_EQ(sprite->color.r, 1) << "a fade keeps the colour";
    P(e)->DOKill("c");  // start from the current colour
    P(e)->DORestart("c");
    Ticks(150);
    EXPECT_NEAR(sprite->color.g, 0, 1e-5f);
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(sprite->color.a, 128 / 255.0f, 1e-5f);

    // Punch and shake move away and come back to where they started.
    e->SetLocalScale({1, 1});
    P(e)->DOKill("p");
    P(e)->DORestart("p");
    float maxScale = 1;
    // Start and end are the same, so only the largest value seen on the way shows that the punch
    // moved at all.
    for (int i = 0; i < 150; ++i) {
        Ticks(1);
        maxScale = std::max(maxScale, e->localScale().x);
    }
    EXPECT_GT(maxScale, 1.1f);
    EXPECT_FLOAT_EQ(e->localScale().x, 1);
    e->SetLocalPosition({3, 4, 0});
    P(e)->DOKill("k");
    P(e)->DORestart("k");
    float moved = 0;
    for (int i = 0; i < 150; ++i) {
        Ticks(1);
        moved = std::max(moved, Vec2::Distance(e->localPosition().xy(), {3, 4}));
    }
    EXPECT_GT(moved, 0.1f);
    // A shake of 1 on each axis reaches at most the diagonal, about 1.41.
    EXPECT_LE(moved, 1.5f);
    // Compared exactly: the shake has to put back the start position itself, not a value close to
    // it.
    EXPECT_EQ(e->localPosition(), Vec3(3, 4, 0));
}

TEST_F(TweenTest, PathTweenMovesAtConstantSpeedThroughItsPointsAndFiresItsEndEvent) {
    Entity* e = WithTweens(R"([{"id": "ring", "kind": "path", "points": [[10, 0], [10, 10]], "duration": 2,
        "ease": "linear", "orientToPath": true, "onComplete": [{"method": "Hit"}]}])");
    // The z of 5 is not part of the path, which has only x and y, and is checked later to see that
    // the tween leaves it alone.
    e->SetLocalPosition({0, 0, 5});
    P(e)->DOKill("ring");  // made afresh from (0, 0)
    P(e)->DOPlay("ring");
    // The path from (0, 0) is 20 units long and takes 2 s, or 600 ticks, so 150 ticks cover 5
    // units and 450 cover 15: 10 along x and 5 up.
    Ticks(150);  // a quarter of the length
    EXPECT_NEAR(e->localPosition().x, 5, 0.05f);
    EXPECT_NEAR(e->localPosition().y, 0, 1e-4f);
    EXPECT_NEAR(e->localRotation(), 0, 0.01f);
    Ticks(300);  // three quarters: half way up the second leg
    EXPECT_NEAR(e->localPosition().x, 10, 1e-4f);
    EXPECT_NEAR(e->localPosition().y, 5, 0.05f);
    // The second leg points straight up, so orientToPath turns the entity to 90 degrees.
    EXPECT_NEAR(e->localRotation(), 90, 0.01f);
    EXPECT_EQ(e->localPosition().z, 5) << "depth kept";
    Ticks(150);
    EXPECT_EQ(Calls(e)->Count("Hit"), 1);
    EXPECT_NEAR(e->localPosition().y, 10, 1e-4f);

    // A curved path passes through its points and ends on the last one.
    Entity* c = WithTweens(R"([{"id": "c", "kind": "path", "pathType": "catmullRom", "relative": true,
        "points": [[4, 4], [8, 0]], "duration": 1, "ease": "linear"}])");
    P(c)->DOPlay("c");
    float best = 1e9f;
    for (int i = 0; i < 300; ++i) {
        Ticks(1);
        // The closest approach is taken over all ticks, as the time at which the curve meets its
        // middle point is not given. The two straight legs add up to about 11.3 units, so a tick
        // moves about 0.04 and some sample comes well within the 0.05 allowed.
        best = std::min(best, Vec2::Distance(c->localPosition().xy(), {4, 4}));
    }
    EXPECT_LT(best, 0.05f);
    EXPECT_NEAR(c->localPosition().x, 8, 1e-4f);
    EXPECT_NEAR(c->localPosition().y, 0, 1e-4f);
}

TEST_F(TweenTest, AutoplayStartsOnTheFirstTickAndCallsFromContentReachTheTweenById) {
    Entity* e = Build(R"({"name": "Root", "children": [
        {"name": "Title", "components": [{"type": "TweenPreset", "tweens": [
            {"id": "1", "kind": "scale", "from": 0, "to": 1, "duration": 0.1, "autoplay": true,
             "onComplete": [{"target": "/Other", "component": "TweenPreset", "method": "DORestartById", "arg": "2"}]}]}]},
        {"name": "Other", "components": [{"type": "TweenPreset", "tweens": [
            {"id": "1", "kind": "rotate", "to": 45, "duration": 0.1},
            {"id": "2", "kind": "rotate", "to": 90, "duration": 0.1, "ease": "linear"}]}]}]})");
    Entity* title = e->Find("Title");
    Entity* other = e->Find("Other");
    Ticks(1);
    EXPECT_EQ(title->localScale().x, 0) << "autoplay starts on the first tick, from 0";
    Ticks(30);  // 0.1 s
    EXPECT_FLOAT_EQ(title->localScale().x, 1);
    // The end event named tween "2" by its argument. Other also has a tween "1", the same id as
    // the one that ended, and that one must stay still.
    EXPECT_TRUE(other->GetComponent<TweenPreset>()->IsPlaying("2"));
    EXPECT_FALSE(other->GetComponent<TweenPreset>()->IsPlaying("1"));
    Ticks(30);
    // 90 and not 45, so it was the second tween that turned the entity.
    EXPECT_FLOAT_EQ(other->localRotation(), 90);
}

TEST_F(TweenTest, CodeTweensMoveUiElementsLandAtOnceWithNoDurationAndReplaceEachOther) {
    Entity* e = WithTweens("[]");
    auto* rect = e->GetComponent<FakeRect>();
    rect->anchored = {0, 7};
    int done = 0;
    TweenOptions o;
    // The callback holds a reference to done, and the same options are reused for the tweens
    // below, so done counts the completions of them all.
    o.onComplete = [&] { ++done; };
    // With a duration of 0 the tween lands and calls onComplete before the call returns; no tick
    // has run when the checks follow.
    Tweens::AnchorMoveX(e, 1340, 0, o);
    EXPECT_FLOAT_EQ(rect->anchored.x, 1340);
    EXPECT_FLOAT_EQ(rect->anchored.y, 7);
    EXPECT_EQ(done, 1);

    o.ease = Ease::Linear;
    TweenHandle a = Tweens::AnchorMoveX(e, 0, 1, o);
    Ticks(150);
    // Half way from 1340 to 0 after 150 of 300 ticks.
    EXPECT_NEAR(rect->anchored.x, 670, 1);
    EXPECT_TRUE(Tweens::IsPlaying(a));
    // The new tween drives the same value, so it ends the old one, and it starts from the 670
    // reached so far, not from 1340.
    TweenHandle b = Tweens::AnchorMoveX(e, 2000, 0.5f, o);  // takes over from here
    EXPECT_FALSE(Tweens::IsPlaying(a));
    Ticks(150);
    EXPECT_FLOAT_EQ(rect->anchored.x, 2000);
    EXPECT_FALSE(Tweens::IsPlaying(b));
    EXPECT_EQ(done, 2) << "the replaced tween never completes";

    // Different axes run side by side; killing by entity stops both.
    Tweens::MoveX(e, 10, 1, o);
    Tweens::MoveY(e, -10, 1, o);
    Ticks(150);
    EXPECT_NEAR(e->localPosition().x, 5, 0.05f);
    EXPECT_NEAR(e->localPosition().y, -5, 0.05f);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    // Both tweens are cut off half way, and done has to stay at 2 because a kill is not a
    // completion.
    Tweens::Kill(e);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // A destroyed target ends its tweens quietly.
    Tweens::Scale(e, {3, 3}, 1, o);
    w().Destroy(e);
    // Longer than the 300 ticks the scale tween would have needed, so a late completion would show
    // in done.
    Ticks(400);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(done, 2);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop relies on the enum counting up from 0 with InOutElastic last; a curve added after
    // that one would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutElastic); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(e));
        EXPECT_FLOAT_EQ(EaseValue(e, 0), 0);
        EXPECT_FLOAT_EQ(EaseValue(e, 1), 1);
        // Just inside both ends the curve must still be close to 0 and 1, so a curve may not jump
        // to its end values only at exactly 0 and 1.
        EXPECT_NEAR(EaseValue(e, 1e-4f), 0, 0.01f);
        EXPECT_NEAR(EaseValue(e, 1 - 1e-4f), 1, 0.01f);
        Ease back;
        // Names must survive the round trip, since content gives the ease as text. The assert
        // stops the test on a failure, because back would then hold no value to compare.
        ASSERT_TRUE(ParseEase(EaseName(e), back));
        EXPECT_EQ(back, e);
    }
    struct Mid {
        Ease e;
        // The expected values can be worked out by hand: InQuad is 0.5 squared = 0.25, InOutQuad
        // at 0.25 is 2 * 0.0625 = 0.125, and OutBounce first touches 1 at 1 / 2.75.
        float t, v;
    } mids[] = {
        {Ease::Linear, 0.3f, 0.3f},   {Ease::InQuad, 0.5f, 0.25f},  {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutBounce, 1 / 2.75f, 1},
    };
    for (const Mid& m : mids) EXPECT_NEAR(EaseValue(m.e, m.t), m.v, 1e-5f) << EaseName(m.e) << " at " << m.t;
    // Overshoots: back and elastic pass 1 on the way; bounce never does.
    float back = 0, elastic = 0, bounce = 0;
    // The ends are left out, since each curve is 1 there anyway; only the points between can show
    // an overshoot.
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        back = std::max(back, EaseValue(Ease::OutBack, t));
        elastic = std::max(elastic, EaseValue(Ease::OutElastic, t));
        bounce = std::max(bounce, EaseValue(Ease::OutBounce, t));
    }
    EXPECT_GT(back, 1.05f);
    EXPECT_GT(elastic, 1.05f);
    // The small margin allows for rounding where the bounce touches 1.
    EXPECT_LE(bounce, 1.0f + 1e-6f);
}

TEST_F(TweenTest, ContentMistakesAreRefusedNamingTheEntityAndField) {
    // Each case is one broken tween and a piece of the message it must give. The calls are checked
    // while the entity is built: a wrong method, argument type or target is refused although no
    // tween has run.
    struct Case {
        const char* tween;
        const char* says;
    } cases[] = {
        {R"({"id": "1", "kind": "move", "to": [1, 2], "ease": "outWobble"})", "unknown ease \"outWobble\""},
        {R"({"id": "1", "kind": "spin", "to": 1})", "unknown tween kind \"spin\""},
        {R"({"id": "1", "kind": "move"})", "needs \"to\""},
        {R"({"id": "1", "kind": "rotate", "to": [1, 2]})", "rotation or fade is a number"},
        {R"({"id": "1", "kind": "path", "to": [1, 2]})", "path"},
        {R"({"id": "1", "kind": "move", "to": [1, 2], "loops": 0})", "loops"},
        {R"({"id": "1", "kind": "move", "to": [1, 2], "onComplete": [{"method": "Explode"}]})",
         "no component of \"/Box\" has a method \"Explode\""},
        {R"({"id": "1", "kind": "move", "to": [1, 2], "onComplete": [{"component": "Probe", "method": "Add", "arg": "x"}]})",
         "takes an int"},
        {R"({"id": "1", "kind": "move", "to": [1, 2], "onComplete": [{"target": "/Nowhere", "method": "Hit"}]})",
         "no entity at \"/Nowhere\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tween);
        try {
            WithTweens(std::string("[") + c.tween + "]");
            // Reached only when the build did not throw. It records the failure and lets the loop
            // go on, so the remaining cases are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            std::string m = e.what();
            // The message has to lead an author to the mistake: the source text, the entity, the
            // field and then what is wrong with it.
            EXPECT_NE(m.find("fixture"), std::string::npos) << m;
            EXPECT_NE(m.find("/Box"), std::string::npos) << m;
            EXPECT_NE(m.find("TweenPreset.tweens"), std::string::npos) << m;
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
        }
    }
}

}  // namespace
}  // namespace ts::test
