// The damage flow: which zone hurts whom, by how much, once per entry or every physics step.

#include <gtest/gtest.h>

#include "bosses/BossHealth.h"
#include "enemies/Obstacle.h"
#include "tests/enemies/CombatFixture.h"
#include "tests/support/AllocCounter.h"

namespace ts::test {
namespace {

enum class Target { Vehicle, Enemy, BareEnemy, UntaggedObstacle, BossPart, Boss };

// A "once" value of -1 means the target must have lost something by then, without fixing how much.
// It is used for zones that hurt on every step, where the total depends on the step in which
// contact began. Zero or more is compared exactly.
struct ZoneCase {
    const char* label;
    const char* zone;  // the zone component, flags included
    bool solid;        // a solid contact (the target rests on the zone) instead of an overlap
    Target target;
    // Expected losses: before the measured window (the entry) and per physics step within it.
    int vehicleOnce, obstacleOnce, bossOnce;
    // Multiplied by the ten steps of the measured window. The vehicle has no such column because
    // its loss within the window has to be zero in every row.
    int obstaclePerStep, bossPerStep;
};

constexpr const char* kBombEnemy = R"({"type": "BombDamage", "isDamageEnemy": true, "Damage": 7})";
constexpr const char* kBombPlayer = R"({"type": "BombDamage", "isDamagePlayer": true, "Damage": 7})";
constexpr const char* kBombBoth = R"({"type": "BombDamage", "isDamagePlayer": true, "isDamageEnemy": true, "Damage": 7})";
constexpr const char* kFireEnemy = R"({"type": "FireDamage", "isDamageEnemy": true, "Damage": 7})";
constexpr const char* kFirePlayer = R"({"type": "FireDamage", "isDamagePlayer": true, "Damage": 7})";
// The same Damage of 7 is expected to cost an Obstacle 70 per step but a BossHealth only 7, so the
// two kinds of target are scaled differently.
constexpr const char* kContact = R"({"type": "PlayerDamage", "Damage": 7})";

class DamageZoneTest : public CombatTest {};

TEST_F(DamageZoneTest, EachZoneHurtsWhatItsFlagsAndTheTagSelect) {
    const ZoneCase cases[] = {
        {"bomb on an enemy", kBombEnemy, false, Target::Enemy, 0, 7, 0, 0, 0},
        {"bomb on a part of the boss", kBombEnemy, false, Target::BossPart, 0, 0, 7, 0, 0},
        {"bomb on the vehicle", kBombPlayer, false, Target::Vehicle, 7, 0, 0, 0, 0},
        {"player bomb on an enemy", kBombPlayer, false, Target::Enemy, 0, 0, 0, 0, 0},
        {"enemy bomb on the vehicle", kBombEnemy, false, Target::Vehicle, 0, 0, 0, 0, 0},
        {"two-sided bomb on the vehicle", kBombBoth, false, Target::Vehicle, 7, 0, 0, 0, 0},
        {"two-sided bomb on an enemy", kBombBoth, false, Target::Enemy, 0, 7, 0, 0, 0},
        {"bomb on an untagged obstacle", kBombEnemy, false, Target::UntaggedObstacle, 0, 0, 0, 0, 0},
        {"bomb on an enemy without health", kBombEnemy, false, Target::BareEnemy, 0, 0, 0, 0, 0},
        {"bomb landing on an enemy", kBombEnemy, true, Target::Enemy, 0, 7, 0, 0, 0},
        {"bomb landing on the vehicle", kBombPlayer, true, Target::Vehicle, 7, 0, 0, 0, 0},
        {"flame on an enemy", kFireEnemy, false, Target::Enemy, 0, -1, 0, 7, 0},
        {"flame on a part of the boss", kFireEnemy, false, Target::BossPart, 0, 0, -1, 0, 7},
        // The vehicle's grace time after a hit holds back the following steps.
        {"enemy flame on the vehicle", kFirePlayer, false, Target::Vehicle, 7, 0, 0, 0, 0},
        {"enemy flame on an enemy", kFirePlayer, false, Target::Enemy, 0, 0, 0, 0, 0},
        {"contact weapon in an enemy", kContact, false, Target::Enemy, 0, -1, 0, 70, 0},
        {"contact weapon against an enemy", kContact, true, Target::Enemy, 0, -1, 0, 70, 0},
        // Boss contact damage is not rate-limited: every step, at the base damage.
        {"contact weapon in the boss", kContact, false, Target::Boss, 0, 0, -1, 0, 7},
        {"contact weapon against the boss", kContact, true, Target::Boss, 0, 0, -1, 0, 7},
        {"contact weapon in a boss part without health", kContact, false, Target::BossPart, 0, 0, 0, 0, 0},
        {"contact weapon in the vehicle", kContact, false, Target::Vehicle, 0, 0, 0, 0, 0},
    };
    for (const ZoneCase& c : cases) {
        // Runs the fixture's setup again for each row, because every row puts its zone and target
        // at the origin and those of an earlier row would overlap them.
        SetUp();
        SCOPED_TRACE(c.label);
        const bool onZone = c.target == Target::Vehicle;
        // The vehicle is built in every row, but stands at x = 100, far outside the 4-unit-wide
        // zone, unless it is the target itself.
        Vehicle(onZone ? 0.0f : 100.0f, onZone && c.solid ? 1.0f : 0.0f, onZone && c.solid ? 1.0f : 0.0f);
        Entity* levelBoss = Build(R"({"name": "LevelBoss", "components": [
            {"type": "BossHealth", "BossStartHealth": 100000, "bossName": "Boss1"}]})");
        // This boss has no collider, so it can lose health only through gm. That makes a hit on a
        // boss part measurable here.
        gm->BossHealth = levelBoss->GetComponent<BossHealth>();
        Build(std::string(R"({"name": "Zone", "components": [{"type": "BoxCollider", "size": [4, 1], "isTrigger": )") +
              (c.solid ? "false" : "true") + "}, " + c.zone + "]}");
        const char* tag = "";
        std::string extra;
        // The targets differ by one ingredient at a time: BareEnemy has the tag without an
        // Obstacle, UntaggedObstacle the Obstacle without the tag. A zone that looked at only one
        // of the two would fail one of these rows.
        switch (c.target) {
            case Target::Vehicle: break;
            case Target::Enemy: tag = "Enemy"; extra = R"(, {"type": "Obstacle", "Health": 100000})"; break;
            case Target::BareEnemy: tag = "Enemy"; break;
            case Target::UntaggedObstacle: extra = R"(, {"type": "Obstacle", "Health": 100000})"; break;
            case Target::BossPart: tag = "Boss"; break;
            case Target::Boss: tag = "Boss"; extra = R"(, {"type": "BossHealth", "BossStartHealth": 100000})"; break;
        }
        Obstacle* obstacle = nullptr;
        // Defaults to the level's boss. Only Target::Boss replaces it below, since that target
        // carries its own BossHealth and loses health there.
        BossHealth* boss = gm->BossHealth.get();
        if (c.target != Target::Vehicle) {
            // For a solid contact the 1-unit box starts at y = 1, so its bottom at 0.5 meets the
            // zone's top at 0.5, and gravity keeps it resting there. For an overlap it sits at y =
            // 0 without gravity and stays inside the trigger.
            Entity* t = Build(std::string(R"({"name": "Target", "tag": ")") + tag + R"(", "position": [0, )" +
                              (c.solid ? "1" : "0") + R"(], "components": [{"type": "RigidBody", "gravityScale": )" +
                              (c.solid ? "1" : "0") + R"(}, {"type": "BoxCollider", "size": [1, 1]})" + extra + "]}");
            obstacle = t->GetComponent<Obstacle>();
            if (c.target == Target::Boss) boss = t->GetComponent<BossHealth>();
        }
        auto vehicleLoss = [] { return 150 - VehicleController::currentHealth(); };
        // Targets without an Obstacle report no loss, which lets the same checks run for every
        // row.
        auto obstacleLoss = [&] { return obstacle ? 100000 - obstacle->Health : 0; };
        auto bossLoss = [&] { return static_cast<int>(100000 - boss->BossCurrentHealth); };

        // Five steps let the contact begin and any one-time damage land before the first reading,
        // so the next ten show only what continues. A bomb on an enemy reads 7 here and adds
        // nothing later.
        Steps(5);
        const int v0 = vehicleLoss(), o0 = obstacleLoss(), b0 = bossLoss();
        Steps(10);
        EXPECT_EQ(v0, c.vehicleOnce);
        EXPECT_EQ(vehicleLoss() - v0, 0) << "the vehicle is hurt once per hit and grace";
        if (c.obstacleOnce >= 0) {
            EXPECT_EQ(o0, c.obstacleOnce);
        } else {
            EXPECT_GT(o0, 0);
        }
        if (c.bossOnce >= 0) {
            EXPECT_EQ(b0, c.bossOnce);
        } else {
            EXPECT_GT(b0, 0);
        }
        // For the flame on an enemy this is 10 * 7 = 70, and for the contact weapon 10 * 70 = 700.
        EXPECT_EQ(obstacleLoss() - o0, 10 * c.obstaclePerStep);
        EXPECT_EQ(bossLoss() - b0, 10 * c.bossPerStep);
        if (c.target != Target::Boss) {
            EXPECT_EQ(gm->BossHealth->BossCurrentHealth, 100000 - bossLoss()) << "only the level's boss";
        }
    }
}

TEST_F(DamageZoneTest, ABombCountsEachEntryOnce) {
    Vehicle();
    Build(std::string(R"({"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2], "isTrigger": true}, )") +
          kBombEnemy + "]}");
    Entity* t = Build(R"({"name": "Target", "tag": "Enemy", "components": [{"type": "RigidBody", "gravityScale": 0},
        {"type": "BoxCollider", "size": [1, 1]}, {"type": "Obstacle", "Health": 100}]})");
    Obstacle* o = t->GetComponent<Obstacle>();
    // Twenty steps inside the zone cost a single hit, 100 - 7 = 93. The second entry brings it to
    // 86.
    Steps(20);
    EXPECT_EQ(o->Health, 93);
    t->SetPosition(Vec2{10, 0});  // out
    // The steps between the two moves let the physics see the target outside. Moving it out and
    // back without stepping would leave no exit, and so no second entry.
    Steps(3);
    t->SetPosition(Vec2{0, 0});   // and in again
    Steps(3);
    EXPECT_EQ(o->Health, 86);
}

TEST_F(DamageZoneTest, ABombOnAWeaponModuleSlowsTheVehicleForASecondWithoutHurtingIt) {
    struct Case {
        const char* label;
        bool mounted;  // a collider on the vehicle's body, as modules are, or a body of its own
    } cases[] = {{"mounted module", true}, {"loose module", false}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.label);
        VehicleController* v = nullptr;
        Build(std::string(R"({"name": "Zone", "components": [{"type": "BoxCollider", "size": [4, 1]}, )") + kBombPlayer + "]}");
        if (c.mounted) {
            // The saw hangs at y = 2.2 - 1.2 = 1, its bottom at 0.7, while the body's own box ends
            // at 1.7. Falling onto the zone's top at 0.5, the saw touches first and holds the body
            // a unit above it, so the hit can only come through the module.
            Entity* body = Build(R"({"name": "Vehicle", "tag": "Player", "position": [0, 2.2], "components": [
                {"type": "RigidBody", "mass": 10}, {"type": "BoxCollider", "size": [1, 1]}, {"type": "VehicleController"}],
                "children": [{"name": "Saw", "tag": "Weapons", "position": [0, -1.2], "components": [
                  {"type": "BoxCollider", "size": [0.6, 0.6]}]}]})");
            // This vehicle is built by hand, so its health is set here to give the later check for
            // 150 a known start.
            VehicleController::setCurrentHealth(150);
            v = body->GetComponent<VehicleController>();
        } else {
            v = Vehicle();
            Build(R"({"name": "Saw", "tag": "Weapons", "position": [0, 1], "components": [{"type": "RigidBody"},
                {"type": "BoxCollider", "size": [1, 1]}]})");
        }
        v->SetEnabled(false);  // no driving: the stand-in only takes the hit
        ASSERT_TRUE(RunSteps(30, [&] { return v->isHitObstacle; }));
        EXPECT_EQ(VehicleController::currentHealth(), 150);
        // Slightly more than the one second the slowdown lasts. The flag has to clear even though
        // the component is disabled.
        Steps(55);
        EXPECT_FALSE(v->isHitObstacle);
    }
}

TEST_F(DamageZoneTest, SteadyDamageAllocatesNothing) {
    // The three zone and target pairs stand 10 units apart with zones 2 units wide, so none
    // reaches another. Health of 1000000 outlasts the whole run: even the saw's 70 per step takes
    // only 10500 in 150 steps.
    Vehicle();
    Entity* boss = Build(R"({"name": "LevelBoss", "components": [{"type": "BossHealth", "BossStartHealth": 1000000}]})");
    gm->BossHealth = boss->GetComponent<BossHealth>();
    // A flame over a crate that flashes on every hit, a saw in an enemy, a flame on a boss part.
    Build(std::string(R"({"name": "Flame", "components": [{"type": "BoxCollider", "size": [2, 2], "isTrigger": true}, )") +
          kFireEnemy + "]}");
    Build(R"({"name": "Crate", "tag": "Enemy", "components": [{"type": "RigidBody", "gravityScale": 0},
        {"type": "BoxCollider", "size": [1, 1]}, {"type": "SpriteRenderer", "size": [1, 1]},
        {"type": "Obstacle", "Health": 1000000, "DamagedSprites": ["."]}]})");
    Build(std::string(R"({"name": "Saw", "position": [10, 0], "components": [{"type": "BoxCollider", "size": [2, 2], "isTrigger": true}, )") +
          kContact + "]}");
    Build(R"({"name": "Walker", "tag": "Enemy", "position": [10, 0], "components": [{"type": "RigidBody", "gravityScale": 0},
        {"type": "BoxCollider", "size": [1, 1]}, {"type": "Obstacle", "Health": 1000000}]})");
    Build(std::string(R"({"name": "Flame2", "position": [20, 0], "components": [{"type": "BoxCollider", "size": [2, 2], "isTrigger": true}, )") +
          kFireEnemy + "]}");
    Build(R"({"name": "Claw", "tag": "Boss", "position": [20, 0], "components": [{"type": "RigidBody", "gravityScale": 0},
        {"type": "BoxCollider", "size": [1, 1]}]})");
    Steps(50);  // warm: sequence frames, label digits
    const float before = gm->BossHealth->BossCurrentHealth;
    // Created after the warm-up and after the boss health is read, so the count covers the hundred
    // steps and not the setup.
    CountAllocations count;
    Steps(100);
    EXPECT_EQ(count.count(), 0);
    // Only the flame on the claw reaches this boss, 100 * 7 = 700. Without this check, zones that
    // had stopped working would also pass as allocating nothing.
    EXPECT_FLOAT_EQ(before - gm->BossHealth->BossCurrentHealth, 700) << "the damage kept flowing";
}

// An enemy bullet as the contact weapon sees it: tagged "Enemy", no Obstacle, DestroyBullet.
class FakeBullet : public Component {
    TS_COMPONENT(FakeBullet)
public:
    // Only counts the calls and leaves the entity in place, so a contact that continues may raise
    // it above one. The test therefore asks for at least one call.
    int destroyed = 0;
    void DestroyBullet() { ++destroyed; }
    // Publishes the method under its name. The type exists only in this test, so the weapon cannot
    // refer to it directly and has to find DestroyBullet by that name.
    static void Describe(Describer<FakeBullet>& d) { d.Method("DestroyBullet", &FakeBullet::DestroyBullet); }
};

TEST_F(DamageZoneTest, AContactWeaponDestroysAnEnemyBulletItTouches) {
    // The registry outlives a single test's world, so the static flag keeps a repeated run in the
    // same process from adding the type twice. Registration must come before the JSON below names
    // "FakeBullet".
    static bool registered = false;
    if (!registered) Registry::Get().Add<FakeBullet>("FakeBullet");
    registered = true;
    Vehicle();
    Build(std::string(R"({"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2], "isTrigger": true}, )") +
          kContact + "]}");
    Entity* bullet = Build(R"({"name": "Bullet", "tag": "Enemy", "components": [{"type": "RigidBody", "gravityScale": 0},
        {"type": "BoxCollider", "size": [0.2, 0.2]}, {"type": "FakeBullet"}]})");
    Steps(1);
    EXPECT_GE(bullet->GetComponent<FakeBullet>()->destroyed, 1);
}

}  // namespace
}  // namespace ts::test
