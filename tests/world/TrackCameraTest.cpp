// The camera that keeps the street in view: a launch as high as the level's ramps throw the
// tank, over a pit, keeps the street above the bottom of the view and the vehicle below the
// top; back on the street the framing settles to what the follow camera was given, and a
// framing someone else sets meanwhile is kept.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Registration.h"
#include "platform/render/Camera.h"
#include "tests/render/MediaFixture.h"
#include "world/TrackCamera.h"

namespace ts::test {
namespace {

TEST(TrackCamera, ABigLaunchKeepsTheStreetInViewAndSettlesAfterwards) {
    MediaWorld mw;
    InstallPhysicsSystem(mw.world());
    // Street with its top at y 0, a pit from x 60 to 90 under the launch.
    Entity* root = mw.Build(R"({"name": "Root", "children": [
        {"name": "StreetA", "layer": "Ground", "position": [0, -1],
         "components": [{"type": "BoxCollider", "size": [120, 2]}]},
        {"name": "StreetB", "layer": "Ground", "position": [190, -1],
         "components": [{"type": "BoxCollider", "size": [200, 2]}]},
        {"name": "Vehicle", "position": [0, 0.3]},
        {"name": "Cam", "components": [
            {"type": "Camera", "orthographicSize": 7},
            {"type": "FollowCamera", "follow": "../Vehicle", "followOffset": [6, 2.2, -10],
             "damping": [0.08, 0.35, 0.6], "lensOrthographicSize": 7},
            {"type": "TrackCamera", "groundLayer": "Ground", "maxOrthographicSize": 30}]}]})");
    Entity* vehicle = root->Find("Vehicle");
    Camera* cam = root->Find("Cam")->GetComponent<Camera>();
    FollowCamera* follow = root->Find("Cam")->GetComponent<FollowCamera>();
    auto* track = root->Find("Cam")->GetComponent<TrackCamera>();
    mw.Tick(30);

    // Off a ramp at x 20: 40 units per second forward, 29 up, gravity 9.81; the top is 43
    // above the street.
    const float dt = 1.0f / 300.0f;
    float x = 20, y = 0.3f, vy = 29;
    float lowestClearance = 1e9f, highest = 0;
    while (!(y <= 0.3f && vy < 0)) {
        x += 40 * dt;
        vy -= 9.81f * dt;
        y = std::max(0.3f, y + vy * dt);
        vehicle->SetPosition(Vec2{x, y});
        mw.Tick();
        const Rect view = cam->ViewRect();
        lowestClearance = std::min(lowestClearance, 0.0f - view.min.y);
        highest = std::max(highest, y);
        ASSERT_LT(y, view.max.y - 1) << "the vehicle left the top of the view at x " << x;
    }
    EXPECT_GT(highest, 40.0f);
    EXPECT_GT(lowestClearance, 0.5f) << "the street left the bottom of the view";
    EXPECT_NEAR(track->lastGroundY(), 0, 1e-3);

    // On the street again the framing settles back.
    for (int i = 0; i < 3 * 300; ++i) {
        x += 40 * dt;
        vehicle->SetPosition(Vec2{x, 0.3f});
        mw.Tick();
    }
    EXPECT_NEAR(follow->lensOrthographicSize, 7, 0.05);
    EXPECT_NEAR(follow->followOffset.y, 2.2f, 0.05);
    EXPECT_NEAR(cam->orthographicSize, 7, 0.05);

    // A framing set by someone else is the resting one from then on.
    follow->SetOrthographicSize(7.9f);
    mw.Tick(300);
    EXPECT_NEAR(follow->lensOrthographicSize, 7.9f, 1e-4);
}

}  // namespace
}  // namespace ts::test
