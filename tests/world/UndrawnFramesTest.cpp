// In a world whose frames are not drawn (a headless run), what only shows on screen stands still
// and is brought up to date when a frame is drawn after all; whatever play can read goes on as
// in a drawn world.

#include <gtest/gtest.h>

#include <string>

#include "platform/anim/ParticleEffect.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/Registration.h"
#include "tests/support/Fixture.h"
#include "world/Tree.h"

namespace ts::test {
namespace {

// A camera the test moves; a background layer; a tree; a wheel's art spinning (it only draws); a
// body bobbing a holder that carries a wheel, and a blade with a collider turning (both play);
// sparks emitted for half a second.
const char* kScene = R"({"frameRate": 300, "entities": [
  {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Far", "position": [2, 1, 50], "components": [{"type": "ParallaxLayer", "factor": [0.5, 0.25], "loopWidth": 60}],
   "children": [{"name": "A", "position": [0, 0]}, {"name": "B", "position": [30, 2]}]},
  {"name": "Tree", "components": [{"type": "SpriteRenderer", "size": [1, 1]}, {"type": "Tree"}]},
  {"name": "WheelArt", "components": [{"type": "SpriteRenderer", "size": [1, 1]},
    {"type": "Animator", "clips": [{"name": "Spin", "loop": true,
      "curves": [{"path": ".", "property": "rotation", "keys": [[0, 0], [0.7, -360]]}]}]}]},
  {"name": "Body", "components": [{"type": "Animator", "clips": [{"name": "Bob", "loop": true,
      "curves": [{"path": "Holder", "property": "y", "keys": [[0, 0], [0.3, 1], [0.6, 0]]}]}]}],
   "children": [{"name": "Holder", "children": [{"name": "Wheel"}]}]},
  {"name": "Blade", "components": [{"type": "SpriteRenderer", "size": [1, 1]}, {"type": "BoxCollider", "isTrigger": true},
    {"type": "Animator", "clips": [{"name": "Turn", "loop": true,
      "curves": [{"path": ".", "property": "rotation", "keys": [[0, 0], [0.9, 360]]}]}]}]},
  {"name": "Sparks", "components": [{"type": "ParticleEffect", "duration": 0.5, "looping": false,
    "rateOverTime": 100, "startLifetime": [1, 1], "maxParticles": 200}]}]})";

struct Seen {
    Vec3 far, a, b;
    float sway = 0, wheelArt = 0, holderY = 0, blade = 0;
    int sparks = 0;
    bool sparksPlaying = false;
};

Seen Look(World& w) {
    Seen s;
    Entity* far = w.FindByName("Far");
    s.far = far->position();
    s.a = far->Find("A")->position();
    s.b = far->Find("B")->position();
    s.sway = w.FindByName("Tree")->GetComponent<Tree>()->changedValue;
    s.wheelArt = w.FindByName("WheelArt")->rotation();
    s.holderY = w.FindByName("Body")->Find("Holder")->localPosition().y;
    s.blade = w.FindByName("Blade")->rotation();
    const ParticleEffect* fx = w.FindByName("Sparks")->GetComponent<ParticleEffect>();
    s.sparks = fx->particleCount();
    s.sparksPlaying = fx->isPlaying();
    return s;
}

// `ticks` ticks with the camera moving on each; what is seen before and after a catch-up.
struct Played {
    Seen before, after;
};
Played Play(bool drawn, int ticks) {
    TempDir dir;
    dir.Write("project.json", R"({"layers": ["Default"]})");
    dir.Write("scenes/S.json", kScene);
    World w(dir.path());
    InstallPhysicsSystem(w);
    w.SetFramesDrawn(drawn);
    w.LoadScene("S");
    Entity* cam = w.FindByName("Cam");
    for (int i = 1; i <= ticks; ++i) {
        cam->SetPosition(Vec3{0.37f * static_cast<float>(i), 0.05f * static_cast<float>(i), -10});
        w.Tick();
    }
    Played r;
    r.before = Look(w);
    w.CatchUpForDrawing();
    r.after = Look(w);
    return r;
}

void ExpectNear(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_FLOAT_EQ(got.z, want.z) << what;
}

TEST(UndrawnFramesTest, OnScreenStateStandsStillUntilAFrameIsDrawnAndPlayGoesOn) {
    // While the sparks are emitted, and after.
    for (int ticks : {120, 240}) {
        SCOPED_TRACE(std::to_string(ticks) + " ticks");
        const Played drawn = Play(true, ticks);
        const Played undrawn = Play(false, ticks);
        const Seen& d = drawn.after;
        ASSERT_NE(d.far.x, 2.0f) << "the layer followed the camera in the drawn world";
        ASSERT_NE(d.wheelArt, 0.0f);
        ASSERT_NE(d.sway, 0.0f);
        // Drawn: a catch-up changes nothing.
        ExpectNear(drawn.before.far, d.far, "drawn layer");
        EXPECT_EQ(drawn.before.wheelArt, d.wheelArt);
        // Undrawn: what only shows on screen stands as authored...
        const Seen& u0 = undrawn.before;
        ExpectNear(u0.far, {2, 1, 50}, "undrawn layer");
        EXPECT_EQ(u0.wheelArt, 0.0f);
        EXPECT_EQ(u0.sway, 0.0f);
        EXPECT_EQ(u0.sparks, 0);
        // ...while what play can read moves as in the drawn world: a holder that carries a wheel,
        // a blade with a collider, whether the sparks are still emitted.
        EXPECT_FLOAT_EQ(u0.holderY, d.holderY);
        EXPECT_FLOAT_EQ(u0.blade, d.blade);
        EXPECT_EQ(u0.sparksPlaying, d.sparksPlaying);
        EXPECT_EQ(u0.sparksPlaying, ticks < 150);
        // A frame drawn now shows the background, the tree and the wheel where a drawn world has
        // them; sparks that were never emitted stay unseen.
        const Seen& u = undrawn.after;
        ExpectNear(u.far, d.far, "caught-up layer");
        ExpectNear(u.a, d.a, "caught-up layer's piece A");
        ExpectNear(u.b, d.b, "caught-up layer's piece B");
        EXPECT_FLOAT_EQ(u.sway, d.sway);
        EXPECT_FLOAT_EQ(u.wheelArt, d.wheelArt);
        EXPECT_EQ(u.sparks, 0);
        EXPECT_GT(d.sparks, 0);
    }
}

}  // namespace
}  // namespace ts::test
