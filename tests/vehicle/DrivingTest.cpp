// Driving: the start roll, the imposed speed and its caps, ground contact feedback, the named
// controls, and the autopilot over a course with a gap, a step and a ramp.

#include <gtest/gtest.h>

#include <cmath>

#include "app/GameRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/core/InputScript.h"
#include "tests/vehicle/VehicleFixture.h"
#include "vehicle/VehicleAutopilot.h"

namespace ts::test {
namespace {

TEST_F(VehicleTest, RollsAtMinVelocityForASecondThenCreepsUpToTheLimit) {
    Profile(1, 2);
    Ground();
    Spawn();
    Run(0.5f);
    EXPECT_TRUE(vc->isDisableController);
    EXPECT_NEAR(vc->rb->velocity().x, vc->minVelocity, 0.01f);
    Run(0.6f);
    EXPECT_FALSE(vc->isDisableController);
    Run(1.5f);
    EXPECT_NEAR(vc->rb->velocity().x, vc->LimitVelocity, 1.05f);
    EXPECT_TRUE(vc->playEngineAudio);
}

TEST_F(VehicleTest, ImposedSpeedPerFrameRules) {
    Profile(1, 2);
    Ground();
    Spawn();
    Run(2.0f);
    // Faster than the limit (after a boost): one unit less per frame tick.
    vc->currentVelocity = 50;
    vc->rb->SetVelocity({50, 0});
    Run(5.0f / 300);
    EXPECT_NEAR(vc->currentVelocity, 45, 1e-3f);

    struct Case {
        bool level1;
        float afterOneFrame;
    } cases[] = {{true, 55}, {false, 40 + (55 - 40) / 300.0f}};
    for (const Case& c : cases) {
        VehicleController::Level1EngineOn = c.level1;
        vc->currentVelocity = 40;
        vc->rb->SetVelocity({40, 0});
        vc->instantModeDuration = 2;
        Run(1.0f / 300);
        EXPECT_NEAR(vc->currentVelocity, c.afterOneFrame, 1e-3f) << "level 1 engine " << c.level1;
        EXPECT_EQ(vc->Engine1TrailEffect->activeSelf(), c.level1);
        EXPECT_EQ(vc->InstantTrailEffect->activeSelf(), !c.level1);
        vc->instantModeDuration = 0;
        Run(0.2f);
    }
}

TEST_F(VehicleTest, HeightCapPushesDownEveryFrameAbove) {
    Profile(1, 1);
    Spawn({0, 95, 0});
    Run(1.1f);  // out of the start roll, still falling from high up
    vc->rb->SetPosition({vc->rb->position().x, 95});
    vc->rb->SetVelocity({40, 0});
    Run(3.0f / 300);
    EXPECT_LT(vc->rb->velocity().y, -59.0f);
    EXPECT_FALSE(vc->isZoomOut);  // falling fast
}

// The ground ray reaches 3 units down; a hard landing (0.4 s or more without it) plays the
// landing animation. Shadows follow the wheels.
TEST_F(VehicleTest, LandingFeedbackDependsOnTheTimeInTheAir) {
    struct Case {
        float dropHeight;
        bool hardLanding;
    } cases[] = {{0.3f, false}, {5.0f, true}};
    for (const Case& c : cases) {
        SetUp();
        Profile(1, 2);
        Ground();
        Spawn({0, 1.0f + c.dropHeight, 0});
        auto* anim = vc->CarAnimator.get();
        bool landClip = false, shadowInAir = false;
        ASSERT_TRUE(RunUntil([&] {
            landClip |= anim->currentClip() == "Land";
            if (!vc->backWheelHitGround && !vc->frontWheelHitGround)
                shadowInAir |= vc->ShadowFull->activeSelf() || vc->ShadowFrontWheel->activeSelf() ||
                               vc->ShadowBackWheel->activeSelf();
            return vc->backWheelHitGround && vc->frontWheelHitGround && vc->TimeInAir == 0;
        }, 3));
        EXPECT_EQ(landClip, c.hardLanding) << "drop " << c.dropHeight;
        EXPECT_FALSE(shadowInAir);
        EXPECT_TRUE(vc->ShadowFull->activeSelf());
        EXPECT_FALSE(vc->ShadowFrontWheel->activeSelf());
        EXPECT_FALSE(vc->ShadowBackWheel->activeSelf());
    }
}

// Pushes other objects give the vehicle: a knock-back impulse towards -x from a standstill, and
// a bounce as strong as a plain jump.
TEST_F(VehicleTest, KnockBackAndBounce) {
    Profile(1, 3);
    Ground();
    Spawn();
    Run(1.5f);
    const float m = vc->rb->mass();
    vc->rb->SetVelocity({40, 3});
    vc->CollisionForce(6400);
    EXPECT_NEAR(vc->rb->velocity().x, -6400 / m, 1e-3f);
    EXPECT_NEAR(vc->rb->velocity().y, 0, 1e-3f);
    EXPECT_EQ(vc->rb->angularDrag(), 0);

    Run(0.5f);
    vc->PlayerHitEnemyHead();
    float best = 0;
    for (int i = 0; i < 12; ++i) {
        world->Tick();
        best = std::max(best, vc->rb->velocity().y);
    }
    const float g = std::fabs(Physics::gravity.y) * Time::kFixedDelta;
    EXPECT_NEAR(best + g, vc->jumpForce * Time::kFixedDelta / m, 0.05f);
    EXPECT_EQ(vc->jumpsMade(), 0);  // a bounce is not a jump: no cooldown, no face
}

// The --input script presses the same actions as keys and on-screen buttons.
TEST_F(VehicleTest, NamedControlsJumpAndHoldTheFlip) {
    for (bool withLevel : {false, true}) {
        SetUp();
        std::vector<InputEvent> events;
        std::string error;
        ASSERT_TRUE(ParseInputScript("1.5 jump\n1.6 flip-down\n1.8 flip-up\n", "script", events, &error)) << error;
        world->AddSystem<InputScriptSystem>(events);
        GameManager* gm = withLevel ? Level() : nullptr;
        Profile(1, 2);
        Ground();
        Spawn();
        Run(1.52f);
        if (gm) {
            EXPECT_EQ(gm->vehicleController.get(), vc);
        }
        EXPECT_EQ(vc->jumpsMade(), 1) << "with level " << withLevel;
        Run(0.1f);
        EXPECT_TRUE(vc->rotateVehicle);
        EXPECT_TRUE(vc->ChargeEffect->activeSelf());
        Run(0.2f);
        EXPECT_FALSE(vc->rotateVehicle);
        EXPECT_FALSE(vc->ChargeEffect->activeSelf());
    }
}

// A course: a gap, a step up, a kicker ramp, then flat ground for flips.
TEST_F(VehicleTest, AutopilotCrossesGapsStepsAndRampsAndFlips) {
    Ground(-50, 150);
    Ground(160, 320);       // a 10-unit gap at 150..160
    Ground(320, 520, 1.2f); // a step up at 320
    Build(R"({"name": "Ramp", "tag": "Ground", "layer": "Ground", "position": [560, 1.2],
              "components": [{"type": "PolygonCollider", "points": [[-12, 0], [0, 0], [0, 2.5]]}]})");
    Ground(520, 2000, 1.2f);
    Profile(1, 2);
    InstallAutopilot(*world);
    Spawn();
    auto* pilot = world->GetSystem<VehicleAutopilot>();
    ASSERT_NE(pilot, nullptr);
    float lowest = 10;
    int upsideDownTicks = 0;
    for (int i = 0; i < 300 * 22; ++i) {
        world->Tick();
        lowest = std::min(lowest, vc->entity().position().y);
        if (vc->groundCheck && std::fabs(mathf::WrapAngle(vc->rb->rotation())) > 100) ++upsideDownTicks;
    }
    EXPECT_GT(vc->entity().position().x, 700.0f);
    EXPECT_GT(lowest, -1.0f) << "fell into the gap";
    EXPECT_GE(vc->flipsCompleted(), 2);
    EXPECT_LT(upsideDownTicks, 30) << "landed on its back";
    EXPECT_LT(std::fabs(mathf::WrapAngle(vc->rb->rotation())), 30.0f);
    EXPECT_GE(pilot->jumpsPressed(), 3);
}

}  // namespace
}  // namespace ts::test
