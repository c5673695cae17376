// The boss's slam and its wave, and the tank that reaches the blade from inside the boss.

#include <gtest/gtest.h>

#include <string>

#include "bosses/BossBlade.h"
#include "bosses/BossSlam.h"
#include "tests/enemies/CombatFixture.h"

namespace ts::test {
namespace {

class BossSlamTest : public CombatTest {
protected:
    // A flat street and a slam 20 ahead of the tank, its first wind-up at once; the fight on.
    BossSlam* Arena(VehicleController* v) {
        Build(R"({"name": "Street", "tag": "Ground", "layer": "Ground", "components": [
            {"type": "BoxCollider", "size": [400, 2], "offset": [0, -1]}]})");
        Entity* e = Build(R"({"name": "Slam", "position": [25, 0], "components": [
            {"type": "BossSlam", "Wave": "Shot_BossWave", "Cue": "Cue", "Every": 1.5, "Delay": 0, "WindUp": 1,
             "Speed": 12, "Range": 40, "Damage": 30, "Knock": 0, "CueFrom": 3, "CueTo": 0.6}],
            "children": [{"name": "Cue", "active": false}]})");
        Steps(60);  // past the vehicle's disabled start
        v->rb = v->entity().GetComponent<RigidBody>();
        tank_ = v;
        at_ = v->entity().position().xy();
        gm->isReachedBoss = true;
        return e->GetComponent<BossSlam>();
    }
    // Up to k physics steps with the tank standing where it was put, until cond() holds.
    template <class F>
    bool StandingSteps(int k, F cond) {
        return RunSteps(k, [&] {
            tank_->rb->SetPosition(at_);
            tank_->rb->SetVelocity({0, 0});
            return cond();
        });
    }
    VehicleController* tank_ = nullptr;
    Vec2 at_;
};

// The ring shows for the wind-up only, and its size tells the time to the slam; then one wave
// leaves along the street towards the tank.
TEST_F(BossSlamTest, TheRingCountsDownToTheSlamThatSendsAWaveAtTheTank) {
    VehicleController* v = Vehicle(5, 0.5f);  // standing 20 behind the slam
    BossSlam* slam = Arena(v);
    // Wait for the wind-up to begin (the timer started with the fight above).
    ASSERT_TRUE(StandingSteps(200, [&] { return slam->SlamSeenIn() >= 0; }));
    const float first = slam->SlamSeenIn();
    EXPECT_LE(first, 1.0f);
    EXPECT_GT(first, 0.9f);
    EXPECT_EQ(slam->slams(), 0);
    StandingSteps(25, [] { return false; });  // 0.5 s
    EXPECT_NEAR(slam->SlamSeenIn(), first - 0.5f, 0.03f);
    ASSERT_TRUE(StandingSteps(40, [&] { return slam->slams() == 1; }));
    EXPECT_LT(slam->SlamSeenIn(), 0.0f) << "no ring between slams";
    EXPECT_EQ(slam->waves().inFlight(), 1);
    for (const Ref<Entity>& w : slam->waves().copies())
        if (w && w->activeSelf()) {
            const GroundWave* g = w->GetComponent<GroundWave>();
            ASSERT_NE(g, nullptr);
            EXPECT_LT(g->speed(), 0.0f) << "back along the street, at the tank";
            EXPECT_NEAR(w->position().y, 0.0f, 0.05f) << "on the street";
        }
}

// The wave hurts the tank it meets on the street and runs under one in the air.
TEST_F(BossSlamTest, TheWaveHurtsATankOnTheStreetAndPassesUnderOneInTheAir) {
    for (float height : {0.5f, 3.0f}) {
        SCOPED_TRACE(height);
        TearDown();
        SetUp();
        VehicleController* v = Vehicle(5, height);  // weightless: it stays at its height
        BossSlam* slam = Arena(v);
        const int start = VehicleController::currentHealth();
        ASSERT_TRUE(StandingSteps(300, [&] { return slam->slams() == 1; }));
        // 20 to run at 12: there in under 2 s.
        StandingSteps(100, [] { return false; });
        const bool onStreet = height < 1;
        EXPECT_EQ(VehicleController::currentHealth(), onStreet ? start - 30 : start);
    }
}

// A tank that reaches the blade from inside the boss (it came down on it, or the boss overtook
// it) is not held there riding along: it is pushed back out through the blade to its front.
TEST_F(BossSlamTest, ATankInsideTheBossBehindItsBladeIsPushedOutToItsFront) {
    VehicleController* v = Vehicle(4.6f, 0.5f);  // the blade's zone spans 3 .. 5
    Build(R"({"name": "Blade", "position": [3, 0], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [2, 40], "offset": [1, 20]}, {"type": "BossBlade"}]})");
    Steps(60);
    v->rb = v->entity().GetComponent<RigidBody>();
    RigidBody* body = v->entity().GetComponent<RigidBody>();
    body->SetPosition({4.6f, 0.5f});
    body->SetVelocity({5, 0});
    Steps(5);
    EXPECT_LT(body->velocity().x, 0.0f) << "pushed back, slower than the boss";
    ASSERT_TRUE(RunSteps(50, [&] { return v->entity().position().x < 4.0f; })) << "out in front of the blade's middle";
    EXPECT_LT(v->entity().position().x, 4.0f);
}

}  // namespace
}  // namespace ts::test
