// Level 1's targets in the streamed city: every segment carries its "Targets", more and tougher
// ones further on, each with a flash and a health bar; a segment whose targets were all killed comes back from the pool with every
// target standing as its template made it, and a drive that kills everything it meets allocates
// nothing between placements. The boss's blade stops and holds the tank.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/BossBlade.h"
#include "bosses/BossHealth.h"
#include "enemies/EnemyTopDead.h"
#include "enemies/Obstacle.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Graphic.h"
#include "tests/enemies/CombatFixture.h"
#include "tests/support/AllocCounter.h"
#include "world/LevelSpawner.h"

namespace ts::test {
namespace {

std::vector<Obstacle*> TargetsOf(Entity& segment) {
    std::vector<Obstacle*> out;
    if (Entity* group = segment.Find("Targets"))
        for (Entity* t : group->children())
            if (auto* o = t->GetComponent<Obstacle>()) out.push_back(o);
    return out;
}

class SegmentTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = std::make_unique<World>(ContentDir());
        InstallPhysicsSystem(*world_);
    }
    void TearDown() override { world_.reset(); }
    std::unique_ptr<World> world_;
};

TEST_F(SegmentTargetsTest, EverySegmentHasTargetsMoreAndTougherFurtherOn) {
    Entity* holder = world_->CreateEntity("Holder");
    holder->SetActive(false);  // built, not run
    int health[3] = {0, 0, 0}, enemies[3] = {0, 0, 0};
    const char* sets[3] = {"Easy", "Medium", "Hard"};
    for (int s = 0; s < 3; ++s)
        for (int i = 1; i <= 4; ++i) {
            const std::string name = std::string("Segment_") + sets[s] + "_" + std::to_string(i);
            Entity* seg = world_->Instantiate(name, Vec3{}, 0, holder);
            std::vector<Obstacle*> targets = TargetsOf(*seg);
            EXPECT_FALSE(targets.empty()) << name;
            for (Obstacle* o : targets) {
                EXPECT_TRUE(o->isUseInPooling) << name << ": " << o->entity().name() << " must go back with its segment";
                EXPECT_TRUE(o->entity().CompareTag("Enemy")) << name << ": the weapons hurt it";
                // Every hit shows: the flash has sprites to tint, the bar a fill to empty.
                EXPECT_FALSE(o->DamagedSprites.empty()) << name << ": " << o->entity().name();
                EXPECT_NE(o->HealthBar.get(), nullptr) << name << ": " << o->entity().name();
                health[s] += o->Health;
                enemies[s] += o->isMovingEnemy;
            }
        }
    EXPECT_LT(health[0], health[1]);
    EXPECT_LT(health[1], health[2]);
    EXPECT_GT(enemies[0], 0) << "walkers stand in the easy streets too";
    EXPECT_LE(enemies[0], enemies[2]);
}

// A stand-in level controller (checkpoint flags set by the test) and a stand-in vehicle moved
// along the street at top speed; every target of a segment is killed the moment it is placed.
TEST_F(SegmentTargetsTest, KilledTargetsComeBackWithTheirSegmentAsMadeAndCostNothing) {
    world_->content().BuildFromJson(nlohmann::json::parse(
        R"({"name": "GM", "components": [{"type": "GameManager", "enabled": false}]})"), "test", nullptr);
    Entity* vehicle = world_->content().BuildFromJson(nlohmann::json::parse(R"({"name": "Vehicle", "tag": "Player",
        "layer": "Player", "position": [0, 1],
        "components": [{"type": "RigidBody", "gravityScale": 0, "constraints": ["FreezeRotation"]},
                       {"type": "BoxCollider", "isTrigger": true, "size": [3.4, 1.2]}]})"), "test", nullptr);
    GameManager* gm = GameManager::current;
    ASSERT_NE(gm, nullptr);
    Entity* city = world_->Instantiate("CityWorld", Vec3{});
    auto* spawner = city->Find("LevelSpawner")->GetComponent<LevelSpawner>();

    Entity* last = nullptr;
    std::vector<Entity*> seen;
    int placements = 0, reused = 0, killed = 0, enemiesKilled = 0;
    unsigned long long quietAllocs = 0;
    int quietTicks = 0, sinceChange = 0;
    const int ticks = 90 * 300;
    for (int i = 0; i < ticks; ++i) {
        const float t = static_cast<float>(i) / 300.0f;
        gm->cP1 = t >= 25 && t < 45;
        gm->cP2 = t >= 45 && t < 65;
        gm->cP3 = t >= 65;
        Vec3 p = vehicle->position();
        vehicle->SetPosition(Vec3{p.x + 55.0f / 300.0f, p.y, p.z});
        const unsigned long long a0 = AllocationCount();
        world_->Tick();
        const unsigned long long used = AllocationCount() - a0;
        Entity* now = spawner->lastPlaced.get();
        sinceChange = now != last ? 0 : sinceChange + 1;
        if (now != last && now) {
            last = now;
            ++placements;
            const bool again = std::find(seen.begin(), seen.end(), now) != seen.end();
            reused += again;
            seen.push_back(now);
            SCOPED_TRACE(now->name() + (again ? " (reused)" : ""));
            for (Obstacle* o : TargetsOf(*now)) {
                Entity& e = o->entity();
                // Standing as made: alive, full health, its corpse hidden under it, its body shown.
                EXPECT_TRUE(e.activeSelf()) << e.name();
                EXPECT_FALSE(o->isDead()) << e.name();
                if (o->isMovingEnemy) {
                    ASSERT_NE(o->EnemyDeathBody.get(), nullptr);
                    EXPECT_EQ(o->EnemyDeathBody->parent(), &e) << e.name() << "'s corpse is back under it";
                    EXPECT_FALSE(o->EnemyDeathBody->activeSelf()) << e.name();
                    EXPECT_TRUE(o->EnemyBody->activeSelf()) << e.name();
                }
            }
            // Its first tick out, then everything in it dies.
            world_->Tick();
            ++i;
            for (Obstacle* o : TargetsOf(*now)) {
                const bool enemy = o->isMovingEnemy;
                o->TakeDamage(1000);
                killed += o->isDead();
                enemiesKilled += enemy && o->isDead();
            }
        }
        if (sinceChange > 30 && i > 600) {
            quietAllocs += used;
            ++quietTicks;
        }
    }
    EXPECT_GE(placements, 12);
    EXPECT_GT(reused, 0) << "some segment came back from the pool";
    EXPECT_GT(killed, 20);
    EXPECT_EQ(gm->totalKillCount, enemiesKilled) << "kills are enemy deaths only";
    EXPECT_GT(quietTicks, ticks / 2);
    EXPECT_EQ(quietAllocs, 0u) << "over " << quietTicks << " quiet ticks";
}

// Every weapon module, its zones switched on, mounted on a body of authored mass: the body's
// centre of mass stays where it was (a zone with density pulled it out to the saw and the tank
// drove on its nose).
TEST_F(SegmentTargetsTest, AWeaponModuleDoesNotMoveTheTanksCentreOfMass) {
    Entity* tank = world_->content().BuildFromJson(nlohmann::json::parse(R"({"name": "Tank", "components": [
        {"type": "RigidBody", "mass": 220, "inertia": 40, "gravityScale": 0},
        {"type": "BoxCollider", "size": [2.8, 0.6], "density": 0}]})"), "test", nullptr);
    RigidBody* body = tank->GetComponent<RigidBody>();
    const Vec2 before = body->centerOfMass();
    for (const char* module : {"CounterSink", "HandSawSingle", "HandSawDual", "ToasterGun", "Cannon", "FlameThrower",
                               "HailStormer", "LaserGun", "RocketLauncher"}) {
        Entity* m = world_->Instantiate(module, tank->position() + Vec3{1, 0.7f, 0}, 0, tank);
        std::vector<Entity*> tree{m};
        for (size_t i = 0; i < tree.size(); ++i) {
            tree[i]->SetActive(true);  // flames, beams and aim lines too
            for (Entity* c : tree[i]->children()) tree.push_back(c);
        }
        world_->Tick();
        const Vec2 now = body->centerOfMass();
        EXPECT_NEAR(now.x, before.x, 1e-4f) << module;
        EXPECT_NEAR(now.y, before.y, 1e-4f) << module;
        world_->DestroyImmediate(m);
    }
}

// ---- the boss's blade ---------------------------------------------------------------------------

class BossBladeTest : public CombatTest {};

TEST_F(BossBladeTest, TheTankAtTheBladeIsStoppedHeldLevelAndLetGoWhenItLeaves) {
    VehicleController* v = Vehicle(2.8f, 0.5f);
    Build(R"({"name": "Blade", "position": [3, 0], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [2, 40], "offset": [1, 20]}, {"type": "BossBlade"}]})");
    Steps(60);  // past the vehicle's disabled start
    ASSERT_EQ(gm->vehicleController.get(), v);
    RigidBody* body = v->entity().GetComponent<RigidBody>();
    v->rb = body;  // as a vehicle template names it
    body->SetRotation(-30);  // it came in nose down
    body->SetVelocity({20, 0});
    const float x0 = v->entity().position().x;
    Steps(10);
    EXPECT_LT(v->entity().position().x, x0 + 0.5f) << "it goes no further in";
    EXPECT_LE(body->velocity().x, 0.0f);
    EXPECT_TRUE(v->isHitObstacle);
    EXPECT_GT(mathf::WrapAngle(body->rotation()), -10.0f) << "turning level";
    // Held for as long as it stays: the hit state never runs out.
    Steps(50);
    EXPECT_TRUE(v->isHitObstacle);
    EXPECT_NEAR(mathf::WrapAngle(body->rotation()), 0.0f, 0.5f) << "squared up against the blade";
    EXPECT_LT(v->entity().position().x, x0 + 0.5f);
    // Out of the zone, the vehicle's own half second ends it.
    body->SetPosition({-10, 0.5f});
    Steps(40);
    EXPECT_FALSE(v->isHitObstacle);
}

// A tank that cannot hurt the boss is crushed at the blade, so the run ends; one that keeps the
// boss losing health is never touched.
TEST_F(BossBladeTest, AHeldTankThatCannotFightBackIsCrushed) {
    for (bool fighting : {false, true}) {
        SCOPED_TRACE(fighting ? "fighting" : "unarmed");
        if (fighting) {
            TearDown();
            SetUp();
        }
        VehicleController* v = Vehicle(2.8f, 0.5f);
        Build(R"({"name": "Blade", "position": [3, 0], "components": [
            {"type": "BoxCollider", "isTrigger": true, "size": [2, 40], "offset": [1, 20]},
            {"type": "BossBlade", "crushAfter": 4, "crushDamage": 25}]})");
        Entity* boss = Build(R"({"name": "Boss", "tag": "Boss", "position": [30, 0], "components": [
            {"type": "BossHealth", "BossStartHealth": 1000}]})");
        BossHealth* health = boss->GetComponent<BossHealth>();
        health->BossCurrentHealth = 1000;
        gm->BossHealth = health;
        Steps(60);
        v->rb = v->entity().GetComponent<RigidBody>();
        const int start = VehicleController::currentHealth();
        auto hold = [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                if (fighting) health->BossCurrentHealth -= 0.5f;
                Steps(1);
            }
        };
        hold(190);  // 3.8 s at the blade
        EXPECT_EQ(VehicleController::currentHealth(), start);
        hold(20);
        EXPECT_EQ(VehicleController::currentHealth(), fighting ? start : start - 25);
        hold(50);
        EXPECT_EQ(VehicleController::currentHealth(), fighting ? start : start - 50);
    }
}

// A fight with a boss the tank cannot hurt ends even when the tank never reaches the blade (the
// flying boss, or a racing boss an unarmed tank only chases): after 20 s in which the boss has
// lost no health its BossHealth wears the tank down, 10 a second.
TEST_F(BossBladeTest, AFightWithABossTheTankCannotHurtWearsTheTankDown) {
    for (bool blade : {true, false}) {
        SCOPED_TRACE(blade ? "boss with a blade" : "bladeless boss");
        if (!blade) {
            TearDown();
            SetUp();
        }
        VehicleController* v = Vehicle(2.8f, 0.5f);
        v->rb = v->entity().GetComponent<RigidBody>();
        // Far ahead: the tank drives on all the while and must never reach it.
        Entity* boss = Build(std::string(R"({"name": "Boss", "tag": "Boss", "position": [5000, 0], "components": [
            {"type": "BossHealth", "BossStartHealth": 1000}], "children": [)") +
            (blade ? R"({"name": "Blade", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 1]},
                        {"type": "BossBlade"}]})" : "") + "]}");
        BossHealth* health = boss->GetComponent<BossHealth>();
        health->BossCurrentHealth = 1000;
        gm->BossHealth = health;
        gm->isReachedBoss = true;
        Steps(60);  // 1.2 s of the wait, past the vehicle's disabled start
        const int start = VehicleController::currentHealth();
        Steps(18 * 50);  // 19.2 s
        EXPECT_EQ(VehicleController::currentHealth(), start);
        Steps(50);  // 20.2 s
        EXPECT_EQ(VehicleController::currentHealth(), start - 10);
        Steps(50);  // 21.2 s
        EXPECT_EQ(VehicleController::currentHealth(), start - 20);
        health->BossCurrentHealth -= 1;  // a hit starts the wait again
        Steps(15 * 50);
        EXPECT_EQ(VehicleController::currentHealth(), start - 20);
        // A tank that keeps its speed mode up (flip after flip) is worn down all the same: the
        // shield fends off hits, not the fight itself.
        v->isEnterInstantMode = true;
        v->instantModeDuration = 100;
        Steps(6 * 50);
        EXPECT_TRUE(v->isEnterInstantMode);
        EXPECT_EQ(VehicleController::currentHealth(), start - 30);
    }
}

}  // namespace
}  // namespace ts::test
