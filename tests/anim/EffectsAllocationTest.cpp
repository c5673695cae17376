// Running effects allocate nothing per frame: looping tweens (preset, path and code), a particle
// effect at full pool, an animator switching clips on triggers, and a looping cutscene that
// restarts tweens and toggles entities.

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/anim/Animator.h"
#include "platform/anim/CutscenePlayer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/anim/TweenPreset.h"
#include "platform/anim/Tweens.h"
#include "tests/anim/AnimFixture.h"
#include "tests/support/AllocCounter.h"


namespace ts::test {
namespace {

// Both tests build a small stage from JSON, tick it, and read the allocation counter before and
// after a measured stretch; the difference must be 0. What differs is the moment measured. The
// first lets its looping effects run in before it starts counting, while the second counts through
// the very first showing of a hidden part, so work put off until first use would fail it. Checks
// after the stretch show that the effects really ran, since idle effects would allocate nothing
// too.
TEST_F(AnimTest, RunningEffectsAllocateNothingPerFrame) {
    // The parts drive one another. Show loops every 0.4 s, hides Blink from 0.1 to 0.3 s and
    // restarts Pulse's tween "1" at 0.2 s, which has no autoplay of its own. Tank's Jump clip
    // restarts the tween "1" of Tank's own preset, not Pulse's.
    Entity* root = Build(R"({"name": "Stage", "children": [
        {"name": "Pulse", "components": [{"type": "FakeSprite"}, {"type": "TweenPreset", "tweens": [
            {"id": "1", "kind": "scale", "to": 1.2, "duration": 0.3, "loops": -1, "loopType": "yoyo"},
            {"id": "2", "kind": "fade", "to": 0.2, "duration": 0.25, "loops": -1, "loopType": "yoyo", "autoplay": true},
            {"id": "3", "kind": "path", "points": [[3, 1], [6, 0]], "pathType": "catmullRom", "duration": 0.7,
             "loops": -1, "autoplay": true},
            {"id": "4", "kind": "shakeRotation", "to": 5, "duration": 0.2, "loops": -1, "autoplay": true}]}]},
        {"name": "Sparks", "components": [{"type": "ParticleEffect", "maxParticles": 128, "rateOverTime": 400,
            "bursts": [{"time": 0.1, "count": 50}], "duration": 0.5, "startLifetime": [0.2, 0.6],
            "startSpeed": [1, 4], "gravity": 0.5, "colorOverLifetime": ["#ffffff", "#ff000000"]}]},
        {"name": "Tank", "components": [{"type": "Animator", "clips": [
            {"name": "Idle", "loop": true, "sprites": [{"path": "Body", "fps": 20, "frames": ["a", "b", "c"]}],
             "curves": [{"path": "Body", "property": "rotation", "keys": [[0, 0], [0.1, 3], [0.15, 0]]}]},
            {"name": "Jump", "length": 0.1, "events": [{"time": 0.05, "component": "TweenPreset", "method": "DORestartById", "arg": "1"}]}],
            "transitions": [{"from": "*", "to": "Jump", "trigger": "isJump"}, {"from": "Jump", "to": "Idle", "onEnd": true}]},
            {"type": "TweenPreset", "tweens": [{"id": "1", "kind": "punchPosition", "to": [0, 0.3], "duration": 0.1}]}],
         "children": [{"name": "Body", "components": [{"type": "FakeSprite"}]}]},
        {"name": "Show", "components": [{"type": "CutscenePlayer", "duration": 0.4, "loop": true,
            "activations": [{"time": 0.1, "target": "../Blink", "active": false}, {"time": 0.3, "target": "../Blink", "active": true}],
            "tweens": [{"time": 0.2, "target": "../Pulse", "id": "1", "action": "restart"}]}]},
        {"name": "Blink"}]})");
    Entity* tank = root->Find("Tank");
    auto* anim = tank->GetComponent<Animator>();
    TweenOptions yoyo;
    yoyo.ease = Ease::InOutQuad;
    yoyo.loops = -1;
    yoyo.loopType = LoopType::Yoyo;
    // Moves Blink, the entity the cutscene keeps hiding and showing, so the tween has to live
    // through that toggling.
    Tweens::MoveX(root->Find("Blink"), 5, 0.3f, yoyo);
    Ticks(60);  // warm up: every effect has started and every pool is in use
    // Proves the pool is under pressure: 400 particles a second living 0.4 s on average would need
    // about 160 places, and there are 128.
    ASSERT_GT(root->Find("Sparks")->GetComponent<ParticleEffect>()->particleCount(), 100);

    const unsigned long long before = AllocationCount();
    for (int i = 0; i < 600; ++i) {
        // Twelve triggers in 600 ticks. Each one sends the animator to Jump, whose end after 0.1 s
        // leads back to Idle, so both transitions are measured.
        if (i % 50 == 0) anim->SetTrigger("isJump");
        Ticks(1);
    }
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_TRUE(root->Find("Show")->GetComponent<CutscenePlayer>()->isPlaying());
    // Only the MoveX made in code is counted here. Pulse's endless preset tweens are not part of
    // this number, or it would be higher.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

}  // namespace
}  // namespace ts::test

namespace ts::test {
namespace {

// A part hidden until mid-run (the charge glow of a first flip, a combo banner, a boss's entrance)
// was built with its scene: showing it the first time, restarting its tweens (a path among them),
// playing its clip and its burst of sparks allocates nothing.
TEST_F(AnimTest, AnEffectFirstShownMidRunAllocatesNothing) {
    // Each effect starts by another route: the path by autoplay, the fade by a direct call, the
    // scale by the clip's event at 0.05 s, and the sparks by a burst at time 0.
    Entity* root = Build(R"({"name": "Hud", "children": [
        {"name": "Glow", "active": false, "components": [{"type": "FakeSprite"},
            {"type": "TweenPreset", "tweens": [{"id": "1", "kind": "fade", "to": 0.2, "duration": 0.2},
                                               {"id": "2", "kind": "scale", "to": 1.3, "duration": 0.2},
                                               {"id": "3", "kind": "path", "points": [[1, 1], [2, 0], [3, 1]],
                                                "pathType": "catmullRom", "duration": 0.2, "autoplay": true}]},
            {"type": "Animator", "clips": [{"name": "Pulse", "length": 0.3,
                "sprites": [{"path": "Spark", "fps": 20, "frames": ["a", "b"]}],
                "events": [{"time": 0.05, "component": "TweenPreset", "method": "DORestartById", "arg": "2"}]}]}],
         "children": [{"name": "Spark", "components": [{"type": "FakeSprite"}]},
                      {"name": "Sparks", "components": [{"type": "ParticleEffect", "maxParticles": 64, "duration": 1,
                          "bursts": [{"time": 0, "count": 40}], "startLifetime": [0.5, 0.8], "startSpeed": [1, 3]}]}]}]})");
    Entity* glow = root->Find("Glow");
    // Lets the scene settle with Glow still hidden, so that what is counted later belongs to its
    // first showing.
    Ticks(30);

    const unsigned long long before = AllocationCount();
    glow->SetActive(true);
    glow->GetComponent<TweenPreset>()->DORestart("1");
    // The wait has to fit a window. The scale tween ends at about 0.25 s (event at 0.05 plus 0.2),
    // and the sparks are all gone by 0.8 s, so the checks below must fall between the two.
    Ticks(90);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_NEAR(glow->GetComponent<FakeSprite>()->color.a, 0.2f, 1e-3f) << "the fade ran";
    EXPECT_NEAR(glow->localScale().x, 1.3f, 1e-3f) << "the clip's event played the scale tween";
    EXPECT_GE(glow->Find("Spark")->GetComponent<FakeSprite>()->switches, 2) << "the clip played";
    // 3 is the x of the path's last point, [3, 1].
    EXPECT_NEAR(glow->localPosition().x, 3.0f, 1e-3f) << "the path ran to its end";
    EXPECT_GT(glow->Find("Sparks")->GetComponent<ParticleEffect>()->particleCount(), 20) << "the sparks flew";
}

}  // namespace
}  // namespace ts::test
