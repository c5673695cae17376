// Enemies and bosses that move and attack: the ground boss's speed bands, charge and teleport,
// the boss cannon's direction, the flying boss's path choice, the rocket boss's delay, enemy
// bullets, the walker's hand-over, the jumper, sleeping off screen and the time scale.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/BossHealth.h"
#include "bosses/BossMovement.h"
#include "enemies/EnemyAttacks.h"
#include "enemies/EnemyMovement.h"
#include "enemies/OffscreenWarning.h"
#include "platform/render/Camera.h"
#include "platform/core/Entity.h"
#include "platform/physics/RigidBody.h"
#include "tests/enemies/CombatFixture.h"
#include "tests/support/AllocCounter.h"
#include "weapons/projectileMotion.h"
#include "world/PooledCopy.h"

namespace ts::test {
namespace {

// Adds builders for a ground boss and a street to the combat world. Tests with a table of cases
// call SetUp() again for each one, which clears the saved values and replaces the world; entity
// and component pointers from the case before are then dead, so each case builds its own vehicle
// and enemies.
class EnemyBehaviourTest : public CombatTest {
protected:
    // Number to text for splicing into the JSON, with six decimals: 35 becomes "35.000000".
    std::string F(float v) { return std::to_string(v); }
    // A weightless ground boss at (x, y) with the given starting velocity.
    BossMovement* GroundBoss(float x, float y, float vx = 0, const std::string& extra = "") {
        // `extra` is pasted straight after the BossMovement type, so it has to begin with a comma,
        // as in `, "TimeEachCharge": 0`. The collider is a trigger, so the boss and the tank can
        // overlap without pushing each other apart.
        Entity* e = Build(R"({"name": "Boss", "tag": "Boss", "position": [)" + F(x) + ", " + F(y) +
                          R"(], "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 100, "velocity": [)" + F(vx) +
                          R"(, 0]}, {"type": "BoxCollider", "size": [2, 2], "isTrigger": true}, {"type": "BossMovement")" +
                          extra + "}]}");
        return e->GetComponent<BossMovement>();
    }
    // x is the middle and width the full length: Ground(0, 400) reaches from -200 to 200. The box
    // is 1 high and shifted down by 0.5, which puts the street's surface at y = 0.
    void Ground(float x, float width) {
        Build(R"({"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [)" + F(x) +
              R"(, 0], "components": [{"type": "BoxCollider", "size": [)" + F(width) + R"(, 1], "offset": [0, -0.5]}]})");
    }
};

// Each case places the boss, runs a tick or two and reads its speed. The band grows with the gap,
// 25, 35, 50, and speed mode adds 10. Behind a moving tank the boss takes the larger of its band
// and the tank's speed plus 15: at 80 behind, a tank at 60 gives 75, but one at 20 gives 35, so
// the band's 50 stands. A charge adds 30 towards the tank, whichever side it is on.
TEST_F(EnemyBehaviourTest, TheGroundBossKeepsItsSpeedBand) {
    struct Case {
        const char* label;
        float dx;            // vehicle x - boss x
        bool speedMode;
        bool charge;
        float startVx;
        float expected;      // boss x velocity afterwards
        float tankVx = 0;    // the tank's own speed
    } cases[] = {
        {"level with the tank", 0, false, false, 0, 25},
        {"just behind the tank", 20, false, false, 0, 25},
        {"behind", 35, false, false, 0, 35},
        {"well behind", 80, false, false, 0, 50},
        {"well behind a faster tank: faster than it", 80, false, false, 0, 60 + 15, 60},
        {"well behind a slow tank: the band's 50", 80, false, false, 0, 50, 20},
        {"behind a faster tank: faster than it", 35, false, false, 0, 45 + 15, 45},
        {"just behind a faster tank: overtakes it", 10, false, false, 0, 40 + 15, 40},
        {"just ahead of a faster tank: its band", -10, false, false, 0, 25, 40},
        {"speed mode, level", 0, true, false, 0, 35},
        {"speed mode, behind", 35, true, false, 0, 45},
        {"speed mode, well behind", 80, true, false, 0, 60},
        {"charge with the tank ahead", 35, false, true, 0, 35 + 30},
        {"charge with the tank behind", -10, false, true, 0, 25 - 30},
        {"far ahead coasts", -21, false, false, 3, 3},
        {"above 1080 untouched", 0, false, false, 1100, 1100},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.label);
        VehicleController* v = Vehicle(100, 0);
        // The vehicle stays at 100 and the boss is placed by the gap, so dx = 35 puts it at 65 and
        // dx = -10 at 110, ahead of the tank. With TimeEachCharge at 0 the charge begins without
        // the usual wait.
        BossMovement* boss = GroundBoss(100 - c.dx, 0, c.startVx, c.charge ? R"(, "TimeEachCharge": 0)" : "");
        v->isEnterInstantMode = c.speedMode;
        v->instantModeDuration = c.speedMode ? 5 : 0;
        if (c.tankVx != 0) {  // the tank's speed as given, not as its controller would set it
            v->SetEnabled(false);
            v->rb = v->entity().GetComponent<RigidBody>();
            v->rb->SetVelocity({c.tankVx, 0});
        }
        Ticks(c.charge ? 2 : 1);  // a charge adds its push from the tick after it began
        v->isEnterInstantMode = c.speedMode;
        EXPECT_NEAR(boss->rigidbody2D->velocity().x, c.expected, 0.5f);
        EXPECT_EQ(boss->isCharge, c.charge);
    }
}

// One charge and the wait for the next, timed on the world's clock. The wait runs from the end of
// a charge, so charges begin 5 + 1 = 6 s apart.
TEST_F(EnemyBehaviourTest, AChargeLastsOneSecondAndComesEveryFiveAfterTheLast) {
    Vehicle(100, 0);
    BossMovement* boss = GroundBoss(90, 0);
    // The condition is looked at after every tick, not every physics step, so the time read next
    // is exact to a tick. 300 steps are 6 s, enough for the 5 s wait.
    EXPECT_TRUE(RunSteps(300, [&] { return boss->isCharge; }));
    EXPECT_NEAR(world->time().time, 5.0, 0.05);
    const double began = world->time().time;
    EXPECT_TRUE(RunSteps(100, [&] { return !boss->isCharge; }));
    EXPECT_NEAR(world->time().time - began, 1.0, 0.05);
    // The push must be gone with the charge, or the boss would keep the extra speed in its normal
    // band.
    EXPECT_EQ(boss->powerOffset, 0);
    const double ended = world->time().time;
    EXPECT_TRUE(RunSteps(300, [&] { return boss->isCharge; }));
    EXPECT_NEAR(world->time().time - ended, 5.0, 0.05) << "counted from the end of the last charge";
}

// The limit is strict: at exactly 100 above, the boss stays where it is. Beyond it, the boss is
// put at the tank's x and 20 over it, so a tank at 101 brings it to 121 and one at 250 to 270.
TEST_F(EnemyBehaviourTest, ATankMoreThan100AboveBringsTheBossDownBesideIt) {
    struct Case {
        float above;
        bool teleports;
    } cases[] = {{100, false}, {101, true}, {250, true}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.above);
        Vehicle(40, c.above);
        BossMovement* boss = GroundBoss(10, 0);
        Ticks(1);
        const Vec3 p = boss->entity().position();
        if (c.teleports) {
            EXPECT_NEAR(p.x, 40, 0.5f);
            EXPECT_NEAR(p.y, c.above + 20, 0.5f);
        } else {
            EXPECT_NEAR(p.x, 10, 0.5f);
        }
    }
}

// Stuck on a wreck, tipped over or thrown off the street, a racing boss more than 40 behind the
// tank for 4 s comes back upright on the street ahead of it, as after its entrance.
TEST_F(EnemyBehaviourTest, ARacingBossLeftBehindComesBackUprightOnTheStreetAhead) {
    // The cases sit on both sides of each limit: a gap of exactly 40 does not count however long
    // it lasts, and at 45 behind, 3.9 s is too short while 4.1 s is enough.
    struct Case {
        float behind;
        float seconds;
        bool back;
    } cases[] = {{40, 6, false}, {45, 3.9f, false}, {45, 4.1f, true}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.behind << " behind for " << c.seconds << " s");
        Ground(0, 4000);
        VehicleController* v = Vehicle(100, 1);
        BossMovement* boss = GroundBoss(100 - c.behind, 3);
        Entity& b = boss->entity();
        // Tipped over and 3 above the street, so the checks for upright and on the street can't
        // pass by the boss merely staying as it was. The entity and its body are both turned, so
        // that they agree before the first step.
        b.SetRotation(120);
        b.GetComponent<RigidBody>()->SetRotation(120);
        // The tank keeps its lead whatever the boss does.
        for (int i = 0; i < static_cast<int>(c.seconds * 300) && boss->timesLost() == 0; ++i) {
            // The tank is set anew from the boss's position before each tick, so the gap is the
            // same whether the boss drives or lies still. The loop stops on the tick the boss is
            // brought back; otherwise the tank would move on from the position it was placed by.
            v->entity().SetPosition(Vec3{b.position().x + c.behind, 1, 0});
            world->Tick();
        }
        EXPECT_EQ(boss->timesLost() > 0, c.back);
        if (!c.back) continue;
        EXPECT_NEAR(b.position().x, v->entity().position().x + gm->bossLeadDistance, 0.5f);
        EXPECT_NEAR(b.position().y, 0, 0.05f) << "on the street";
        // Wrapped, because a rotation of a full turn is upright as well.
        EXPECT_NEAR(mathf::WrapAngle(boss->rigidbody2D->rotation()), 0, 0.5f) << "upright";
    }
}

// The hull moves at 6, and a shell fired with a parent gets that on top of the template's 14,
// making 20 whichever way the hull faces. A negative parent scale means facing right, which sets
// the shell's reverse flag instead of changing the sign of its speed. An always-right cannon
// ignores both and gives -12.
TEST_F(EnemyBehaviourTest, TheCannonGivesItsShellTheBossesSpeedAndWay) {
    struct Case {
        const char* label;
        bool parent;
        float parentScale;
        bool alwaysRight;
        float speed;       // the shell's speed (its template says 14)
        bool reverse;
    } cases[] = {
        {"no parent: as the template made it", false, 1, false, 14, false},
        {"facing left", true, 1, false, 14 + 6, false},
        {"facing right", true, -1, false, 14 + 6, true},
        {"always right", true, 1, true, -12, false},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.label);
        // Parent is written into the JSON only for the cases that have one. A period of 100 s
        // keeps the cannon's own timer from firing, so the shells seen here come from the calls to
        // Shoot().
        Entity* body = Build(R"({"name": "Hull", "scale": [)" + F(c.parentScale) + R"(, 1], "components": [
            {"type": "RigidBody", "gravityScale": 0, "velocity": [6, 0]}], "children": [
            {"name": "Cannon", "components": [{"type": "BossCanon", "fireTemplate": "Shot_BossShell", "firePoint": ".",
              "TimeForEachShoot": 100, "poolSize": 1)" +
                             (c.parent ? R"(, "Parent": "..")" : "") + (c.alwaysRight ? R"(, "isAlwaysRight": true)" : "") +
                             "}]}]}");
        BossCanon* gun = body->Find("Cannon")->GetComponent<BossCanon>();
        Ticks(1);
        // Twice from a pool of one: the second outing starts from the template again, not from
        // the speed the first was given.
        for (int shot = 0; shot < 2; ++shot) {
            // The pool holds one shell, so it is switched off to be free for the second shot. Were
            // the boss's speed added to what the shell still had, the second would leave at 14 + 6
            // + 6 = 26 instead of 20.
            if (gun->lastShot()) gun->lastShot()->SetActive(false);
            gun->Shoot();
            ASSERT_NE(gun->lastShot(), nullptr);
            projectileMotion* m = gun->lastShot()->GetComponent<projectileMotion>();
            EXPECT_NEAR(m->speed, c.speed, 1e-3f);
            EXPECT_EQ(m->reverse, c.reverse);
        }
    }
}

// The boss is made a child of the path it takes, and the other path is switched off. A high tank
// selects Path2, a low one Path1.
TEST_F(EnemyBehaviourTest, TheFlyingBossTakesThePathByTheTanksHeightAtMostEveryCooldown) {
    VehicleController* v = Vehicle(0, 30);
    Entity* root = Build(R"({"name": "Stage", "components": [
        {"type": "BossStage2Behavior", "Boss": "Boss", "bossHealth": "Boss", "Path1": "Path1", "Path2": "Path2"}],
        "children": [{"name": "Path1"}, {"name": "Path2"},
                     {"name": "Boss", "components": [{"type": "BossHealth", "BossStartHealth": 100}]}]})");
    auto* stage = root->GetComponent<BossStage2Behavior>();
    Entity* boss = root->Find("Boss");
    Entity* path1 = root->Find("Path1");
    Entity* path2 = root->Find("Path2");
    // The first choice comes with the first tick; the cooldown counts only between choices.
    Ticks(1);
    EXPECT_EQ(boss->parent(), path2) << "the tank is up at 30";
    EXPECT_FALSE(path1->activeSelf());
    EXPECT_EQ(std::string(stage->state()), "path2");
    v->entity().SetPosition(Vec3{0, 0, 0});
    // 4 s after the first choice the tank is already low, but the boss may not change yet. The
    // next wait brings the total to just over 5 s.
    Ticks(300 * 4);
    EXPECT_EQ(boss->parent(), path2) << "within the cooldown";
    Ticks(300 * 1 + 10);
    EXPECT_EQ(boss->parent(), path1) << "the next choice, after 5 s";
    EXPECT_TRUE(path1->activeSelf());
    EXPECT_FALSE(path2->activeSelf());
    // Dead, it keeps its path whatever the tank does.
    boss->GetComponent<BossHealth>()->BossCurrentHealth = 0;
    // A tank at 40 would call for Path2, and 6 s is longer than the cooldown, so a living boss
    // would have changed over.
    v->entity().SetPosition(Vec3{0, 40, 0});
    Ticks(300 * 6);
    EXPECT_EQ(boss->parent(), path1);
}

// The dive: it signals first, comes down to hover ahead of the tank within reach, waits out a
// tank thrown high, then climbs back onto its path.
TEST_F(EnemyBehaviourTest, TheFlyingBossSignalsItsDiveHoversInReachAndClimbsBack) {
    using D = BossStage2Behavior::Dive;
    VehicleController* v = Vehicle(10, 0);
    // The times are short to keep the dive quick to test: a dive is due after 1 s, signals for 0.5
    // s and hovers for 2 s. The boss starts on Path1 at (20, 12), with the tank at (10, 0).
    Entity* root = Build(R"({"name": "Stage", "components": [
        {"type": "BossStage2Behavior", "Boss": "Path1/Boss", "bossHealth": "Path1/Boss", "Path1": "Path1", "Path2": "Path2",
         "DiveEvery": 1, "DiveWarning": 0.5, "DiveTime": 2, "DiveAhead": 5, "DiveHeight": 2, "DiveSpeed": 40,
         "DiveRise": 1, "DiveSignal": "Path1/Boss/Signal"}],
        "children": [{"name": "Path1", "position": [20, 12], "children": [
                         {"name": "Boss", "components": [{"type": "BossHealth", "BossStartHealth": 100}],
                          "children": [{"name": "Signal", "active": false}]}]},
                     {"name": "Path2"}]})");
    auto* stage = root->GetComponent<BossStage2Behavior>();
    Entity* boss = root->Find("Path1/Boss");
    Entity* signal = root->Find("Path1/Boss/Signal");
    Entity* path1 = root->Find("Path1");
    auto at = [&](float x, float y) {
        const Vec3 p = boss->position();
        return std::fabs(p.x - x) < 0.05f && std::fabs(p.y - y) < 0.05f;
    };
    // Stops 10 ticks short of the 1 s in DiveEvery; the 20 ticks further down then end 10 past it.
    // The two readings enclose the moment the warning begins.
    Ticks(300 * 1 - 10);
    EXPECT_EQ(stage->dive(), D::None);
    EXPECT_FALSE(signal->activeSelf());
    Ticks(20);
    EXPECT_EQ(stage->dive(), D::Warning);
    EXPECT_EQ(std::string(stage->state()), "diving");
    EXPECT_TRUE(signal->activeSelf()) << "the signal shows before it comes down";
    EXPECT_EQ(boss->parent(), path1) << "still on its path while it signals";
    // 150 ticks are the 0.5 s of the warning, which was already about 10 ticks old, so the boss
    // has just set off.
    Ticks(150);  // the warning is over: on its way down
    EXPECT_EQ(stage->dive(), D::Down);
    ASSERT_TRUE(RunSteps(200, [&] { return stage->dive() == D::Low; }));
    // The tank's 10 plus DiveAhead 5 gives x = 15, and DiveHeight gives y = 2.
    EXPECT_TRUE(at(15, 2)) << "5 ahead of the tank, 2 over the street";
    // It keeps to its place ahead of the tank, and rises with a tank lifted by a bump.
    v->entity().SetPosition(Vec3{30, 0.5f, 0});
    Ticks(150);
    // The place is worked out again from the tank as it moves: 30 + 5 = 35, and 2 + 0.5 = 2.5 for
    // the bump.
    EXPECT_TRUE(at(35, 2.5f));
    // A tank thrown high is out of reach: the hover waits for it.
    v->entity().SetPosition(Vec3{30, 20, 0});
    // By now the hover has lasted longer than the 2 s of DiveTime, so it would have ended if the
    // tank were in reach.
    Ticks(300 * 2);
    EXPECT_EQ(stage->dive(), D::Low);
    // DiveRise caps how far the boss follows the tank up: 2 + 1 = 3, not 2 + 20 = 22.
    EXPECT_TRUE(at(35, 3)) << "at most DiveRise higher";
    v->entity().SetPosition(Vec3{30, 0, 0});
    EXPECT_TRUE(RunSteps(200, [&] { return stage->dive() == D::Up; }));
    EXPECT_FALSE(signal->activeSelf());
    // The dive counts as finished only once the climb is over. Until then the state is Up, so the
    // parent and the path name are checked after this wait.
    ASSERT_TRUE(RunSteps(400, [&] { return stage->dive() == D::None; }));
    EXPECT_EQ(boss->parent(), path1) << "back on its path";
    EXPECT_EQ(std::string(stage->state()), "path1");
}

// The delay holds back the skill's own volleys and a direct call to ShootRocket_Left alike. The
// skill is switched on from the start, so that the delay is the thing that keeps it quiet.
TEST_F(EnemyBehaviourTest, TheRocketBossFiresNothingBeforeItsDelayThenVolleysOfTwo) {
    Vehicle(30, 0);
    Entity* root = Build(R"({"name": "RocketBoss", "components": [
        {"type": "BossStage4Behavior", "Delay": 2, "Rocket": "Shot_EnemyRocket", "PlaceToSpawnRocketLeft": "L",
         "PlaceToSpawnRocketRight": "R", "TimeForEachShoot": 0.5, "poolSize": 6}],
        "children": [{"name": "L", "position": [-1, 3]}, {"name": "R", "position": [1, 3]}]})");
    auto* b = root->GetComponent<BossStage4Behavior>();
    auto live = [&] {
        int n = 0;
        // The pool's rockets are named by the template's name and an index, 0 to 5 for a pool of
        // 6. They are looked up even while switched off, and those switched on are counted.
        for (int i = 0; i < 6; ++i)
            if (Entity* e = world->FindByName("Shot_EnemyRocket" + std::to_string(i), true); e && e->activeSelf()) ++n;
        return n;
    };
    Ticks(1);
    b->ActiveSkill_01();  // the skill animation has begun
    Ticks(300 * 1);
    b->ShootRocket_Left();
    EXPECT_EQ(live(), 0) << "still waking";
    // This makes 761 ticks in all, about 2.54 s: just past the 2 s delay plus one 0.5 s period,
    // and well before a second volley at 3 s.
    Ticks(300 * 1 + 160);  // past the delay and one period of the skill
    EXPECT_EQ(live(), 2) << "one volley of two";
    Entity* r = world->FindByName("Shot_EnemyRocket0", true);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rotation(), 90.0f);
    const float x0 = r->position().x;
    Ticks(30);
    EXPECT_LT(r->position().x, x0 - 0.3f) << "its launch axis turned a quarter: off towards the oncoming tank";
    b->StopSkill_01();
    const int before = live();
    Ticks(300);
    // At most, not equal: rockets already in flight may end during this second, but none may be
    // added.
    EXPECT_LE(live(), before) << "no volley while the skill is off";
}

// The target stands 3 units in front of the gun. Ground and shield stop the bullet without costing
// the tank health, and a thing tagged "Enemy" lets it through.
TEST_F(EnemyBehaviourTest, AnEnemyBulletHurtsTheTankIsStoppedByGroundAndShieldAndLivesTwoSeconds) {
    struct Case {
        const char* label;
        const char* tag;       // what stands in its way ("" = nothing)
        int damage;            // health the tank loses
        bool stopped;
    } cases[] = {{"tank", "Player", 8, true}, {"ground", "Ground", 0, true}, {"shield", "Shield", 0, true},
                 {"something else", "Enemy", 0, false}, {"nothing", "", 0, false}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.label);
        // Parked far from the line of fire, so that it can lose health only in the case that moves
        // it in front of the gun.
        VehicleController* v = Vehicle(200, 200);
        if (std::string(c.tag) == "Player") {
            v->entity().SetPosition(Vec3{3, 0, 0});
        } else if (*c.tag) {
            Build(std::string(R"({"name": "Thing", "tag": ")") + c.tag +
                  R"(", "position": [3, 0], "components": [{"type": "BoxCollider", "size": [1, 4]}]})");
        }
        Entity* shooter = Build(R"({"name": "Gun", "rotation": 0, "components": [
            {"type": "EnemyShoot", "Bullet": "Shot_EnemyBullet", "ShootCooldown": 0.01, "poolSize": 1}]})");
        Ticks(1);
        Ticks(5);  // the shot goes
        Entity* bullet = world->FindByName("Shot_EnemyBullet0", true);
        ASSERT_NE(bullet, nullptr);
        ASSERT_TRUE(bullet->activeSelf());
        // The gun reloads in 0.01 s and has a single bullet. Left on, it could fire the same one
        // again, and the check that the bullet is gone would see the new flight.
        shooter->GetComponent<EnemyShoot>()->SetEnabled(false);
        EnemyBullet* eb = bullet->GetComponent<EnemyBullet>();
        // 0.5 s at 11 per second is 5.5 units, well past the target at 3.
        Steps(25);  // 0.5 s: 3 units away at 11 per second
        EXPECT_EQ(eb->stopped(), c.stopped);
        EXPECT_EQ(150 - VehicleController::currentHealth(), c.damage);
        Ticks(300 * 2);
        EXPECT_FALSE(bullet->activeSelf()) << "gone after 2 s at most";
    }
}

// The glow belongs to the cooldown, not to the delay: the shot is due at 2 + 1 = 3 s and the glow
// 0.4 s earlier, at 2.6 s.
TEST_F(EnemyBehaviourTest, AGunWithADelayFiresFirstAfterDelayAndCooldownAndGlowsBeforeEachShot) {
    Vehicle(300, 300);
    Entity* gun = Build(R"({"name": "Gun", "components": [
        {"type": "EnemyShoot", "Bullet": "Shot_EnemyBullet", "ShootCooldown": 1, "IsDelayActive": true, "DelayTime": 2,
         "WindUp": "Glow", "WindUpTime": 0.4, "poolSize": 2}], "children": [{"name": "Glow"}]})");
    Entity* glow = gun->Find("Glow");
    Entity* b0 = nullptr;
    double glowAt = -1;
    EXPECT_TRUE(RunSteps(300, [&] {
        // Keeps the first tick the glow is seen on. Glow is not marked inactive in the JSON, so a
        // gun that failed to hide it would give a time near 0 here.
        if (glowAt < 0 && glow->activeSelf()) glowAt = world->time().time;
        b0 = world->FindByName("Shot_EnemyBullet0", true);
        return b0 && b0->activeSelf();
    }));
    EXPECT_NEAR(world->time().time, 3.0, 0.02) << "delay 2 + cooldown 1";
    EXPECT_NEAR(glowAt, 2.6, 0.02) << "the glow shows 0.4 s before";
    EXPECT_FALSE(glow->activeSelf()) << "and goes with the shot";
    // The pool is warm: firing on allocates nothing.
    Ticks(300 * 3);
    // Counts from here on. The 3 s hold about three shots from a pool of two, so bullets are used
    // again while it counts.
    CountAllocations count;
    Ticks(300 * 3);
    EXPECT_EQ(count.count(), 0);
}

// A gun in a copy made for a pool (a street segment's) has its shots from the moment the copy
// is taken, so its first outing makes none: the shot it fires is one of those.
TEST_F(EnemyBehaviourTest, AGunInAPooledCopyHasItsShotsBeforeItsFirstOuting) {
    Vehicle(300, 300);
    // Built switched off, as a copy waiting in a pool would be. The shots must therefore come from
    // Take(), not from the gun's first tick.
    Entity* gun = Build(R"({"name": "Gun", "active": false, "components": [
        {"type": "EnemyShoot", "Bullet": "Shot_EnemyBullet", "ShootCooldown": 0.5, "poolSize": 2}]})");
    EXPECT_EQ(world->FindByName("Shot_EnemyBullet0", true), nullptr) << "no shots before the copy is taken";
    PooledCopy copy;
    copy.Take(*gun);
    Entity* b0 = world->FindByName("Shot_EnemyBullet0", true);
    ASSERT_NE(b0, nullptr);
    ASSERT_NE(world->FindByName("Shot_EnemyBullet1", true), nullptr);
    EXPECT_FALSE(b0->activeSelf());
    gun->SetActive(true);
    EXPECT_TRUE(RunSteps(100, [&] { return b0->activeSelf(); })) << "the gun fires the shot made with the copy";
    // A third bullet would mean the gun had filled its pool a second time when it was switched on.
    EXPECT_EQ(world->FindByName("Shot_EnemyBullet2", true), nullptr) << "and made no more";
}

// A rocket off screen shows its marker just inside the nearest edge of the view, level with it and
// turned towards it; in view, or switched off, it shows none.
TEST_F(EnemyBehaviourTest, ARocketOffScreenShowsItsMarkerAtTheEdgeOfTheView) {
    Entity* camEntity = Build(R"({"name": "MainCamera", "tag": "MainCamera", "position": [10, 4, -10],
        "components": [{"type": "Camera", "orthographicSize": 5}]})");
    Camera* cam = camEntity->GetComponent<Camera>();
    Entity* rocket = Build(R"({"name": "Rocket", "position": [60, 6], "components": [
        {"type": "OffscreenWarning", "Marker": "Marker", "margin": 1}],
        "children": [{"name": "Marker", "active": false}]})");
    rocket->GetComponent<OffscreenWarning>()->camera = cam;
    Entity* marker = rocket->Find("Marker");
    // Half the view is asked of the camera, since its width depends on the shape of the screen.
    const Vec2 half = cam->viewSize() * 0.5f;
    Ticks(1);
    ASSERT_TRUE(marker->activeSelf()) << "off to the right";
    // The camera's 10 plus half the view, less the margin of 1. The height stays the rocket's own
    // 6, because that lies within the view.
    EXPECT_NEAR(marker->position().x, 10 + half.x - 1, 1e-3);
    EXPECT_NEAR(marker->position().y, 6, 1e-3);
    EXPECT_NEAR(marker->rotation(), 0, 0.01) << "pointing right, at the rocket";
    rocket->SetPosition(Vec3{0, 40, 0});
    Ticks(1);
    ASSERT_TRUE(marker->activeSelf()) << "above and behind";
    // Now the rocket is too high, so the height is the one held at the edge, less the margin. The
    // rocket is also to the left of the camera, which turns the marker beyond straight up, past
    // 90.
    EXPECT_NEAR(marker->position().y, 4 + half.y - 1, 1e-3);
    EXPECT_GT(marker->rotation(), 90.0f) << "turned up and back";
    rocket->SetPosition(Vec3{12, 3, 0});
    Ticks(1);
    EXPECT_FALSE(marker->activeSelf()) << "in view: no marker";
    rocket->SetPosition(Vec3{80, 3, 0});
    Ticks(1);
    ASSERT_TRUE(marker->activeSelf());
    rocket->SetActive(false);
    // No tick runs in between, so the marker has to go as part of switching the rocket off.
    EXPECT_FALSE(marker->activeSelf()) << "a rocket gone takes its marker";
}

TEST_F(EnemyBehaviourTest, TheWalkerHandsOverToTheChaserWhenItSeesTheTank) {
    Ground(0, 400);
    VehicleController* v = Vehicle(60, 1);
    // Both behaviours sit on the walker, with the chaser disabled. The tank starts at 60, far
    // outside the radar range of 6, so the patrol between the marks at -3 and 3 is undisturbed.
    Entity* root = Build(R"({"name": "Patrol", "children": [
        {"name": "Walker", "tag": "Enemy", "position": [0, 1], "components": [
            {"type": "RigidBody", "mass": 60, "constraints": ["FreezeRotation"]},
            {"type": "BoxCollider", "size": [0.8, 1.6], "offset": [0, 0.8], "friction": 0},
            {"type": "WalkerBehavior", "speed": 2, "LimitLeft": "../L", "LimitRight": "../R", "smartEnemyMovement": ".",
             "RadarRange": 6, "colliderFillter": ["Default"]},
            {"type": "SmartEnemyMovement", "enabled": false, "RadarRange": 3, "RadarCheckgroundOffset": [-1, 0.5, 0],
             "colliderFillter": ["Ground"]}]},
        {"name": "L", "position": [-3, 0]}, {"name": "R", "position": [3, 0]}]})");
    Entity* walker = root->Find("Walker");
    auto* patrol = walker->GetComponent<WalkerBehavior>();
    auto* chase = walker->GetComponent<SmartEnemyMovement>();
    // Patrols: reaches its left mark and turns, once.
    EXPECT_TRUE(RunSteps(300, [&] { return patrol->isFacingRight; }));
    EXPECT_LE(walker->position().x, -3.0f + 0.1f);
    EXPECT_GT(walker->localScale().x, -1.01f);
    EXPECT_FALSE(chase->enabled());
    // The tank comes within sight.
    v->entity().SetPosition(Vec3{walker->position().x + 4, 1, 0});
    Steps(2);
    EXPECT_TRUE(patrol->isChasingPlayer);
    EXPECT_FALSE(patrol->enabled());
    EXPECT_TRUE(chase->enabled());
    // Chasing: the tank ahead (dx > 0) is run at at 15.
    Steps(2);
    EXPECT_NEAR(walker->GetComponent<RigidBody>()->velocity().x, 15, 1.0f);
}

// Level is the edge case of the choice of side: dx = 0 does not count as ahead, so the chaser runs
// left at 10 and not right at 15.
TEST_F(EnemyBehaviourTest, AChaserLevelWithTheTankRunsLeftAtTen) {
    Ground(0, 400);
    Vehicle(0, 1);
    Entity* e = Build(R"({"name": "Chaser", "position": [0, 1], "components": [
        {"type": "RigidBody", "mass": 60, "gravityScale": 0},
        {"type": "SmartEnemyMovement", "RadarRange": 3, "colliderFillter": ["Ground"]}]})");
    Ticks(1);
    EXPECT_NEAR(e->GetComponent<RigidBody>()->velocity().x, -10, 1e-3f);
}

// The tank is at 0, so the jumper's x is the distance: it leaps at 34 and not at 35. The flip and
// the turn are both timed from the leap, at 0.3 s and 3 s, so the turn does not wait a further 3 s
// after the flip.
TEST_F(EnemyBehaviourTest, TheJumperLeapsWithinRangeFlipsAndTurnsThreeSecondsLater) {
    struct Case {
        float distance;
        bool jumps;
    } cases[] = {{34, true}, {35, false}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.distance);
        Vehicle(0, 0);
        Entity* e = Build(R"({"name": "Jumper", "position": [)" + F(c.distance) + R"(, 0], "components": [
            {"type": "RigidBody", "gravityScale": 0, "mass": 2, "constraints": ["FreezePositionX"]},
            {"type": "EnemyMovement", "isfacingRight": false},
            {"type": "JumpBehavior", "jumpForce": 100, "enemyMovement": ".", "FlipTime": 1, "UnActive": false}],
            "children": [{"name": "L"}, {"name": "R", "active": false}]})");
        auto* jb = e->GetComponent<JumpBehavior>();
        auto* em = e->GetComponent<EnemyMovement>();
        jb->isEnemyUseGun = true;
        jb->LeftGun = e->Find("L");
        jb->RightGun = e->Find("R");
        Ticks(300 + 2);  // it finds the tank after 1 s
        jb->Player = world->FindWithTag("Player");
        // Put back at the exact distance after the first second, since the two cases are only 1
        // apart and a small drift could decide the result.
        e->SetPosition(Vec3{c.distance, 0, 0});
        Ticks(2);
        EXPECT_EQ(jb->isJump, c.jumps);
        if (!c.jumps) continue;
        const double t0 = world->time().time;
        EXPECT_TRUE(RunSteps(100, [&] { return jb->isFlip; }));
        EXPECT_NEAR(world->time().time - t0, 0.3, 0.03);
        EXPECT_TRUE(RunSteps(200, [&] { return em->isfacingRight; }));
        EXPECT_NEAR(world->time().time - t0, 3.0, 0.03);
        // The turn swaps the guns as well: the right one started switched off, and exactly one is
        // on at the end.
        EXPECT_TRUE(e->Find("R")->activeSelf());
        EXPECT_FALSE(e->Find("L")->activeSelf());
        EXPECT_LT(e->localScale().x, 0) << "faces right";
    }
}

// This world has no camera at all, so the sprite on the child can't be in view. Clearing the flag
// afterwards shows that it was the wait that held the enemy; it then runs left at full speed,
// still unseen.
TEST_F(EnemyBehaviourTest, AnEnemyThatWaitsToBeSeenStandsStillOffScreen) {
    Vehicle(0, 0);
    Entity* e = Build(R"({"name": "Runner", "position": [500, 0], "components": [
        {"type": "RigidBody", "gravityScale": 0},
        {"type": "EnemyMovement", "isfacingRight": false, "WaitUntilSeePlayer": true}],
        "children": [{"name": "Body", "components": [{"type": "SpriteRenderer", "size": [1, 1]}]}]})");
    auto* m = e->GetComponent<EnemyMovement>();
    Ticks(30);
    EXPECT_TRUE(m->isSleep) << "no camera sees it";
    EXPECT_EQ(e->GetComponent<RigidBody>()->velocity().x, 0);
    // Without the wait it runs, seen or not.
    m->WaitUntilSeePlayer = false;
    Ticks(2);
    EXPECT_EQ(e->GetComponent<RigidBody>()->velocity().x, -EnemyMovement::kRunSpeed);
}

TEST_F(EnemyBehaviourTest, EveryTimerStandsStillAtTimeScaleZero) {
    Vehicle(100, 0);
    BossMovement* boss = GroundBoss(90, 0);
    Entity* gun = Build(R"({"name": "Gun", "components": [
        {"type": "EnemyShoot", "Bullet": "Shot_EnemyBullet", "ShootCooldown": 1, "poolSize": 1},
        {"type": "EnemyFlyForward", "FlySpeed": 5}]})");
    Entity* canon = Build(R"({"name": "Canon", "components": [
        {"type": "BossCanon", "fireTemplate": "Shot_BossShell", "TimeForEachShoot": 1, "poolSize": 1}]})");
    // Lets the timers run for 0.1 s first, so that they are stopped part-way.
    Ticks(30);
    world->time().timeScale = 0;
    const float bt = boss->timer, st = gun->GetComponent<EnemyShoot>()->Timer, ct = canon->GetComponent<BossCanon>()->timer;
    const float x = gun->position().x;
    // 3 s would be enough for several shots from the gun and the cannon, both on a 1 s period. The
    // values are compared exactly, because a step of zero scaled time must add nothing at all.
    Ticks(300 * 3);
    EXPECT_EQ(boss->timer, bt);
    EXPECT_FALSE(boss->isCharge);
    EXPECT_EQ(gun->GetComponent<EnemyShoot>()->Timer, st);
    EXPECT_EQ(canon->GetComponent<BossCanon>()->timer, ct);
    EXPECT_EQ(gun->position().x, x);
    EXPECT_EQ(world->FindByName("Shot_EnemyBullet0", true)->activeSelf(), false);
    world->time().timeScale = 1;
}

}  // namespace
}  // namespace ts::test
