// Follow camera (damping, depth zoom, lens size), impulse shake, and screen / world points.

#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "tests/render/MediaFixture.h"

namespace ts::test {
namespace {

// Ticks a headless world and checks where the camera ends up, how much it shows and how a shake
// offsets its view. The rig builds a target at (10, 3) with a following camera beside it, and
// splices the settings under test into the FollowCamera's JSON. A test ticks once so the camera
// takes its starting place, then changes the target or the settings and ticks again before it
// reads the result. Impulses live in a list shared by the whole process, which MediaWorld clears
// when it is built.
struct FollowRig {
    MediaWorld mw;
    Entity* target = nullptr;
    Camera* cam = nullptr;
    FollowCamera* follow = nullptr;
    // followFields lands right after the "follow" value, so it must be empty or begin with a
    // comma; otherwise the JSON does not parse.
    explicit FollowRig(const std::string& followFields) {
        Entity* root = mw.Build(R"({"name": "Root", "children": [
            {"name": "Target", "position": [10, 3]},
            {"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 5},
                                           {"type": "FollowCamera", "follow": "../Target")" +
                                followFields + "}]}]}");
        target = root->Find("Target");
        cam = root->Find("Cam")->GetComponent<Camera>();
        follow = root->Find("Cam")->GetComponent<FollowCamera>();
    }
    Vec2 camPos() const { return cam->entity().position().xy(); }
};

TEST(FollowCamera, StartsOnTheTargetThenCatchesUpWithDamping) {
    FollowRig rig(R"(, "followOffset": [2, 1, -10], "damping": [0.5, 0.5, 0.5])");
    // The first tick has to land on 10 + 2 and 3 + 1 at once, although damping is on.
    rig.mw.Tick();
    EXPECT_NEAR(rig.camPos().x, 12, 1e-4);
    EXPECT_NEAR(rig.camPos().y, 4, 1e-4);
    rig.target->SetPosition(Vec2{20, 3});
    rig.mw.Tick();
    float x1 = rig.camPos().x;
    EXPECT_GT(x1, 12);
    EXPECT_LT(x1, 21) << "damped: not there after one tick";
    rig.mw.Tick(150);  // half a second at 300 ticks per second
    // The goal is now 20 + 2 = 22, ten units from the start; at most 0.6 of that may be left here,
    // and a further second has to close it to 0.001.
    EXPECT_NEAR(rig.camPos().x, 22, 0.6);
    EXPECT_LT(std::fabs(rig.camPos().x - 22), std::fabs(x1 - 22));
    rig.mw.Tick(300);
    EXPECT_NEAR(rig.camPos().x, 22, 1e-3);
    EXPECT_NEAR(rig.camPos().y, 4, 1e-3);
}

TEST(FollowCamera, NoDampingFollowsExactly) {
    FollowRig rig(R"(, "followOffset": [0, 0, -10], "damping": [0, 0, 0])");
    rig.mw.Tick();
    rig.target->SetPosition(Vec2{-4, 7});
    rig.mw.Tick();
    EXPECT_NEAR(rig.camPos().x, -4, 1e-5);
    EXPECT_NEAR(rig.camPos().y, 7, 1e-5);
}

TEST(FollowCamera, DepthOffsetZoomsAndTheLensSizeScalesIt) {
    struct Case {
        float lens, z, size;
    } cases[] = {{5, -10, 5}, {5, -15, 7.5f}, {6, -5, 3}, {7.9f, -10, 7.9f}, {7.9f, 15, 11.85f}};
    for (const auto& c : cases) {
        FollowRig rig(R"(, "damping": [0, 0, 0], "lensOrthographicSize": )" + std::to_string(c.lens));
        rig.mw.Tick();
        rig.follow->SetFollowOffset({0, 0, c.z});
        rig.mw.Tick();
        EXPECT_NEAR(rig.cam->orthographicSize, c.size, 1e-4) << "lens " << c.lens << " z " << c.z;
    }
    FollowRig rig(R"(, "damping": [0, 0, 1], "followOffset": [0, 0, -10])");
    rig.mw.Tick();
    // Damping is on for z alone. A new lens size still applies within one tick, while the depth
    // change below eases towards 7.9 x 1.5 = 11.85.
    rig.follow->SetOrthographicSize(7.9f);  // the level's zoom-out event
    rig.mw.Tick();
    EXPECT_NEAR(rig.cam->orthographicSize, 7.9f, 1e-4);
    rig.follow->SetFollowOffset({0, 0, -15});
    rig.mw.Tick();
    EXPECT_GT(rig.cam->orthographicSize, 7.9f);
    EXPECT_LT(rig.cam->orthographicSize, 7.9f * 1.5f) << "the zoom is damped too";
    // The view is twice orthographicSize high, so 15.8 is the height at size 7.9.
    EXPECT_GT(rig.cam->ViewRect().height(), 15.8f) << "a larger |z| shows more world";
}

TEST(CameraShake, AnImpulseShakesTheViewThenDiesOutWithoutMovingTheCamera) {
    MediaWorld mw;
    Entity* root = mw.Build(R"({"name": "Root", "children": [
        {"name": "Cam", "position": [3, 1, -10], "components": [{"type": "Camera"},
            {"type": "CameraImpulseSource", "amplitude": 0.5, "frequency": 12, "duration": 0.4}]}]})");
    auto* cam = root->Find("Cam")->GetComponent<Camera>();
    auto* src = root->Find("Cam")->GetComponent<CameraImpulseSource>();
    mw.Tick();
    EXPECT_EQ(cam->shakeOffset, (Vec2{0, 0}));
    src->GenerateImpulse();
    float peak = 0;
    for (int i = 0; i < 60; ++i) {  // 0.2 s
        mw.Tick();
        // The offset swings, so a single tick could catch it near zero; the largest value over the
        // loop is what gets compared with the amplitude.
        peak = std::max(peak, cam->shakeOffset.Length());
        EXPECT_LE(cam->shakeOffset.Length(), 0.5f * 1.1f);
    }
    EXPECT_GT(peak, 0.25f);
    EXPECT_NE(cam->viewCenter(), (Vec2{3, 1})) << "the view moves with the shake";
    // 60 + 75 ticks make 0.45 s, just past the duration, and the offset must then be exactly zero
    // rather than merely small.
    mw.Tick(75);  // past 0.4 s
    EXPECT_EQ(cam->shakeOffset, (Vec2{0, 0}));
    EXPECT_EQ(cam->entity().position(), (Vec3{3, 1, -10})) << "the shake never moves the camera's entity";
    EXPECT_EQ(CameraImpulses::ActiveCount(), 0);
}

TEST(CameraShake, AFollowedCameraStillLandsOnItsTarget) {
    FollowRig rig(R"(, "damping": [0.2, 0.2, 0])");
    rig.mw.Tick();
    CameraImpulses::Add({0.4f, -0.4f}, 15, 0.3f);
    // 200 ticks are about 0.67 s, longer than the 0.3 s impulse. The shake is kept apart from the
    // entity's position, so the damping has nothing of it to chase.
    rig.mw.Tick(200);
    EXPECT_NEAR(rig.camPos().x, 10, 1e-3);
    EXPECT_NEAR(rig.camPos().y, 3, 1e-3);
}

TEST(Camera, ScreenAndWorldPointsRoundTripAndTheMainCameraIsTagged) {
    MediaWorld mw;
    Entity* root = mw.Build(R"({"name": "Root", "children": [
        {"name": "Other", "components": [{"type": "Camera", "depth": -5}]},
        {"name": "Main", "tag": "MainCamera", "position": [4, -2, -10], "components": [{"type": "Camera",
            "orthographicSize": 6}]}]})");
    Camera* cam = Camera::main();
    // The tag decides: "Other" is listed first and is a camera too, yet main() must return the
    // tagged one.
    ASSERT_EQ(cam, root->Find("Main")->GetComponent<Camera>());
    Vec3 s = cam->WorldToScreenPoint({4, -2, 0});
    EXPECT_NEAR(s.x, 960, 1e-3);
    EXPECT_NEAR(s.y, 540, 1e-3);
    // Screen y counts up from the bottom here, so (1920, 1080) is the top right corner, at 4 +
    // 10.667 and -2 + 6.
    Vec3 corner = cam->ScreenToWorldPoint({1920, 1080, 0});
    EXPECT_NEAR(corner.x, 4 + 6 * 16.0f / 9, 1e-3);
    EXPECT_NEAR(corner.y, -2 + 6, 1e-3);
    Vec3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint({123, 456, 0}));
    EXPECT_NEAR(back.x, 123, 1e-2);
    EXPECT_NEAR(back.y, 456, 1e-2);
    EXPECT_NEAR(cam->ScreenToViewportPoint({1920, 540, 0}).x, 1, 1e-6);
}

}  // namespace
}  // namespace ts::test
