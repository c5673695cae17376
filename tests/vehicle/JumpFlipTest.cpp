// Jumps, flips and speed mode: when a tap jumps, how a flip is counted, how long speed mode
// lasts, and that a flip off a plain jump is possible and lands on the wheels.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/SkinSwitcher.h"
#include "tests/vehicle/VehicleFixture.h"

namespace ts::test {
namespace {

// A controller without a body: the bookkeeping of flips and speed mode on its own.
class FlipBook : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        e = Build(R"({"name": "V", "components": [{"type": "VehicleController", "shieldDurationFactor": 2}]})");
        v = e->GetComponent<VehicleController>();
    }
    // Holds the flip through these body angles; a negative angle releases and presses again.
    int Feed(std::initializer_list<float> angles) {
        int before = v->flipsCompleted();
        v->Flip();
        for (float a : angles) {
            if (a < 0) {
                v->StopFlip();
                v->Flip();
                continue;
            }
            e->SetLocalRotation(a);
            v->VehicleFlipDetector();
        }
        return v->flipsCompleted() - before;
    }
    Entity* e = nullptr;
    VehicleController* v = nullptr;
};

TEST_F(FlipBook, AFlipCountsOnceTheFirstThreeQuartersAreSeenWhileHeld) {
    struct Case {
        const char* label;
        std::initializer_list<float> angles;
        int flips;
    } cases[] = {
        {"three quarters", {10, 100, 190}, 1},
        {"any order", {200, 120, 30}, 1},
        {"past a whole turn", {45, 135, 225, 315, 45, 135, 225}, 2},
        {"exact boundaries count for nothing", {90, 180, 270, 0, 360}, 0},
        {"release forgets the quarters", {150, 200, -1, 300, 30, 80}, 0},
        {"wrapped angles", {370, 460, 550}, 1},
    };
    for (const Case& c : cases) {
        v->StopFlip();
        EXPECT_EQ(Feed(c.angles), c.flips) << c.label;
    }
}

TEST_F(FlipBook, SpeedModeLastsTheFactorTimesTheFlipsUpToTheLimit) {
    struct Case {
        const char* label;
        float factor, startDuration;
        int startFlips, flips;
        float duration;
        int revolutions;
    } cases[] = {
        {"one flip", 2, 0, 0, 1, 2, 1},
        {"two flips", 2, 0, 0, 2, 4, 2},
        {"capped at five", 2, 0, 0, 3, 5, 3},
        {"replaced, not added: can be shorter than what was left", 1.5f, 4, 1, 1, 3, 2},
        {"above the limit a flip does not add", 2, 6, 1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        v->shieldDurationFactor = c.factor;
        v->instantModeDuration = c.startDuration;
        v->revolutionsPerJump = c.startFlips;
        v->StopFlip();
        for (int i = 0; i < c.flips; ++i) {
            Feed({45, 135, 225});
            v->InstantModeMethod();
        }
        EXPECT_FLOAT_EQ(v->instantModeDuration, c.duration) << c.label;
        EXPECT_EQ(v->revolutionsPerJump, c.revolutions) << c.label;
        EXPECT_TRUE(v->isEnterInstantMode);
        v->instantModeDuration = 0;
        v->InstantModeMethod();
        EXPECT_FALSE(v->isEnterInstantMode);
        EXPECT_EQ(v->revolutionsPerJump, 0);
    }
}

TEST_F(VehicleTest, JumpNeedsAWheelOnTheGroundAndNoJumpInProgress) {
    Profile(1, 2);
    Ground();
    Spawn();
    Run(1.2f);
    auto* face = vc->headRig.get();
    ASSERT_TRUE(vc->backWheelHitGround && vc->frontWheelHitGround);

    vc->JumpByAnimator();
    EXPECT_EQ(vc->jumpsMade(), 1);
    EXPECT_TRUE(vc->isJumping);
    EXPECT_EQ(face->currentSkin(), "head 3");
    Run(0.1f);
    vc->JumpByAnimator();  // within 0.2 s: only the face
    EXPECT_EQ(vc->jumpsMade(), 1);
    ASSERT_TRUE(RunUntil([&] { return !vc->backWheelHitGround && !vc->frontWheelHitGround && !vc->isJumping; }, 1));
    vc->JumpByAnimator();  // both wheels in the air
    EXPECT_EQ(vc->jumpsMade(), 1);
    EXPECT_EQ(face->currentSkin(), "head 3");
    Run(0.6f);
    EXPECT_EQ(face->currentSkin(), "head");
}

TEST_F(VehicleTest, LevelTwoEngineJumpsFiveThirdsAndLevelFourBoostsForward) {
    Profile(1, 2, {"NULL", "EngineLevel2", "NULL", "NULL", "NULL"});
    Ground();
    Spawn();
    Run(1.2f);
    // The best vertical speed a jump gives, with the given engines.
    auto jumpSpeed = [&](bool level2, bool level4) {
        VehicleController::Level2EngineOn = level2;
        VehicleController::Level4EngineOn = level4;
        vc->JumpByAnimator();
        float best = 0;
        for (int i = 0; i < 30; ++i) {
            world->Tick();
            best = std::max(best, vc->rb->velocity().y);
        }
        return best;
    };
    float plain = jumpSpeed(false, false);
    ASSERT_TRUE(RunUntil([&] { return vc->groundCheck && vc->backWheelHitGround && !vc->isJumping; }, 4));
    Run(0.5f);
    float both = jumpSpeed(true, true);
    // The jump impulse over one physics step, less a step of gravity.
    const float g = std::fabs(Physics::gravity.y) * Time::kFixedDelta;
    EXPECT_NEAR((both + g) / (plain + g), 5.0f / 3.0f, 0.05f);

    // The boost shows its after-images from 0.3 s to 0.6 s after the jump, rotation frozen.
    Entity* ghosts = vc->SpriteTrailEffect.get();
    EXPECT_FALSE(ghosts->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return ghosts->activeSelf(); }, 0.3f));
    EXPECT_EQ(vc->rb->constraints() & RigidbodyConstraints::FreezeRotation, RigidbodyConstraints::FreezeRotation);
    Run(0.32f);
    EXPECT_FALSE(ghosts->activeSelf());
}

TEST_F(VehicleTest, FlipHeldDuringTheStartRollTurnsButCountsNothing) {
    Profile(1, 2);
    Ground();
    Spawn();
    Run(0.05f);
    vc->Flip();
    Run(0.5f);
    EXPECT_TRUE(vc->isDisableController);
    EXPECT_GT(std::fabs(vc->rb->rotation()), 5.0f);
    EXPECT_EQ(vc->flipsCompleted(), 0);
    EXPECT_FALSE(vc->isEnterInstantMode);
    vc->StopFlip();
}

// A player's flip off a plain jump on flat ground, for each body: jump, hold the flip until the
// body is nearly level again, release. One turn fits in the air with time to spare (a flip is
// learnable), the completed flip keeps the vehicle's motion (the jump is not cut short) and
// starts speed mode, and the vehicle comes down on its wheels.
TEST_F(VehicleTest, AFlipOffAPlainJumpLandsUprightInSpeedMode) {
    for (int body = 1; body <= 3; ++body) {
        SetUp();
        GameManager* gm = Level();
        Profile(1, body);
        Ground();
        Spawn();
        Run(1.5f);
        // The height of a plain jump first.
        const float y0 = vc->entity().position().y;
        float plainTop = y0;
        vc->JumpByAnimator();
        ASSERT_TRUE(RunUntil([&] {
            plainTop = std::max(plainTop, vc->entity().position().y);
            return vc->rb->velocity().y < -1 && vc->groundCheck && vc->backWheelHitGround;
        }, 4));
        Run(1.0f);

        vc->JumpByAnimator();
        Run(0.1f);
        float start = vc->rb->rotation();
        float top = vc->entity().position().y;
        vc->Flip();
        float held = 0;
        float vyJump = 0;  // the largest change of vertical speed in the tick the flip completed
        while (vc->rb->rotation() - start < 335.0f && held < 2.0f) {
            bool before = vc->rotationCompleted || vc->isEnterInstantMode;
            float vy = vc->rb->velocity().y;
            world->Tick();
            held += 1.0f / 300.0f;
            top = std::max(top, vc->entity().position().y);
            if (!before && vc->isEnterInstantMode) vyJump = std::fabs(vc->rb->velocity().y - vy);
        }
        vc->StopFlip();
        EXPECT_EQ(vc->flipsCompleted(), 1) << "body " << body;
        EXPECT_EQ(gm->totalFlips, 1);
        EXPECT_LT(vyJump, 0.5f) << "body " << body << ": the completed flip changed the vertical speed";
        EXPECT_LT(held, 1.1f) << "body " << body << ": a turn takes too long";
        EXPECT_TRUE(vc->isEnterInstantMode);
        EXPECT_TRUE(vc->shield->activeSelf());
        EXPECT_TRUE(vc->InstantTrailEffect->activeSelf());
        EXPECT_FALSE(vc->groundCheck && vc->backWheelHitGround && vc->frontWheelHitGround)
            << "body " << body << ": landed before the turn was done";

        ASSERT_TRUE(RunUntil([&] {
            top = std::max(top, vc->entity().position().y);
            return vc->backWheelHitGround && vc->frontWheelHitGround;
        }, 4)) << "body " << body;
        EXPECT_GT(top - y0, 0.9f * (plainTop - y0)) << "body " << body << ": the flip cut the jump short";
        Run(0.5f);
        EXPECT_LT(std::fabs(mathf::WrapAngle(vc->rb->rotation())), 12.0f) << "body " << body;
        EXPECT_GT(vc->rb->velocity().x, 30.0f) << "body " << body;
    }
}

// A second tap shortly after a jump, while the wheels still touch and bump the street, is
// refused for the whole 0.2 s lock: the jump is as high as a single one.
TEST_F(VehicleTest, TheJumpLockHoldsThroughWheelContacts) {
    Profile(1, 2);
    Ground();
    Spawn();
    Run(1.5f);
    auto jumpHeight = [&](float secondTapAfter) {
        const float y0 = vc->entity().position().y;
        const int before = vc->jumpsMade();
        vc->JumpByAnimator();
        float top = y0;
        for (int i = 0; i < 600; ++i) {
            if (secondTapAfter >= 0 && i == static_cast<int>(secondTapAfter * 300.0f)) vc->JumpByAnimator();
            world->Tick();
            top = std::max(top, vc->entity().position().y);
        }
        EXPECT_EQ(vc->jumpsMade() - before, 1) << "second tap after " << secondTapAfter << " s";
        Run(1.0f);
        return top - y0;
    };
    const float single = jumpHeight(-1);
    EXPECT_GT(single, 3.0f);
    for (float gap : {0.01f, 0.02f, 0.035f, 0.05f, 0.15f})
        EXPECT_NEAR(jumpHeight(gap), single, 0.3f) << "second tap after " << gap << " s";
}

// Holding the flip on the street lifts the nose into a wheelie and no further, on every body:
// twenty seconds of it count no flip (no free speed mode). Tapping jump from the wheelie
// flips the tank in the air.
TEST_F(VehicleTest, AHeldFlipOnTheStreetIsAWheelieAndFlipsOnlyInTheAir) {
    for (int body = 1; body <= 3; ++body) {
        SetUp();
        Level();
        Profile(1, body);
        Ground(-50, 3000);
        Spawn();
        Run(1.2f);
        vc->Flip();
        float highest = 0;
        for (int i = 0; i < 20 * 300 && vc->entity().position().x < 2900; ++i) {
            world->Tick();
            highest = std::max(highest, mathf::WrapAngle(vc->rb->rotation()));
        }
        EXPECT_EQ(vc->flipsCompleted(), 0) << "body " << body;
        EXPECT_FALSE(vc->isEnterInstantMode) << "body " << body;
        EXPECT_GT(highest, 15.0f) << "body " << body << ": the nose should lift";
        EXPECT_LT(highest, 50.0f) << "body " << body;

        vc->JumpByAnimator();
        EXPECT_TRUE(RunUntil([&] { return vc->flipsCompleted() == 1; }, 1.5f)) << "body " << body;
        vc->StopFlip();
    }
}

// The level 4 engine's boost: 0.3 s after the jump the tank shoots forward, several units
// ahead of the same jump without it, and then settles back to its cruising speed.
TEST_F(VehicleTest, TheLevelFourBoostIsFeltAndThenSettles) {
    for (int body = 1; body <= 3; ++body) {
        float travelled[2];
        for (int boost = 0; boost <= 1; ++boost) {
            SetUp();
            Level();
            Profile(1, body);
            Ground(-50, 3000);
            Spawn();
            Run(3.0f);
            VehicleController::Level4EngineOn = boost == 1;
            const float x0 = vc->entity().position().x;
            vc->JumpByAnimator();
            Run(1.5f);
            travelled[boost] = vc->entity().position().x - x0;
            EXPECT_LT(vc->rb->velocity().x, vc->LimitVelocity + 1) << "body " << body << " boost " << boost;
        }
        EXPECT_GT(travelled[1] - travelled[0], 2.5f) << "body " << body;
    }
}

}  // namespace
}  // namespace ts::test
