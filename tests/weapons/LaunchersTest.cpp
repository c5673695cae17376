// The saw on the zombie dog, the pooled launchers (cannon, toaster) and the cannon's blast.

#include <vector>

#include "enemies/ZombieController.h"
#include "tests/weapons/WeaponsFixture.h"
#include "weapons/Cannon.h"
#include "weapons/CannonBallBehavior.h"
#include "weapons/SawWeapon.h"
#include "weapons/ToasterGun.h"

namespace ts::test {
namespace {

// A dog with `hp` health that stays where it is put, well ahead of the vehicle.
constexpr const char* kDog = R"({"name": "Dog", "tag": "Zombie", "layer": "Enemy", "position": [5, 0],
    "components": [{"type": "RigidBody", "gravityScale": 0, "constraints": ["FreezeAll"]},
                   {"type": "CircleCollider", "radius": 0.5},
                   {"type": "ZombieController", "maxDogHP": 10, "moveSpeed": 0}]})";

TEST_F(WeaponsTest, SawGrindsTheDogEveryStepOfContactAndRespawnsItAtZeroOrBelow) {
    struct Case {
        float damage;
        std::vector<float> steps;  // health after each step of contact, then a respawn
    };
    const Case cases[] = {
        {4, {6, 2, -2}},
        {5, {5, 0}},  // exactly 0 is no health left: the next step respawns the dog
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Start();
        Entity* dog = Build(kDog);
        Entity* saw = Build(R"({"name": "Saw", "components": [{"type": "SawWeapon", "DamageAmount": )" +
                            std::to_string(c.damage) + "}]}");
        Entity* crate = Build(R"({"name": "Crate", "tag": "Obstacle"})");
        w().Tick();
        auto* blade = saw->GetComponent<SawWeapon>();
        auto* zc = dog->GetComponent<ZombieController>();
        ASSERT_FLOAT_EQ(zc->currentDogHealth, 10);
        Collision onDog = Touching(dog);
        for (float hp : c.steps) {
            blade->OnCollisionStay(onDog);
            EXPECT_FLOAT_EQ(zc->currentDogHealth, hp);
            EXPECT_TRUE(dog->activeSelf());
        }
        blade->OnCollisionStay(onDog);
        EXPECT_FLOAT_EQ(blade->targetHP, c.steps.back());
        EXPECT_FLOAT_EQ(zc->currentDogHealth, 10);
        EXPECT_FALSE(dog->activeSelf());
        EXPECT_EQ(blade->targetTag, "Zombie");

        // A contact that begins does nothing for a saw; anything else it grinds is only remembered.
        dog->SetActive(true);
        blade->OnCollisionEnter(onDog);
        EXPECT_FLOAT_EQ(zc->currentDogHealth, 10);
        Collision onCrate = Touching(crate);
        blade->OnCollisionStay(onCrate);
        EXPECT_EQ(blade->target.get(), crate);
        EXPECT_EQ(blade->targetTag, "Obstacle");
        EXPECT_FLOAT_EQ(zc->currentDogHealth, 10);
    }
}

// Each launcher's template: a ball or slice with a dynamic body, no gravity, no collider (so it
// never comes back by itself).
void ShotTemplates(WeaponsTest& t, auto&& write) {
    write("Ball", R"({"name": "Ball", "layer": "Projectile",
        "children": [{"name": "Body", "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1}]}]})");
    write("Slice", R"({"name": "Slice", "layer": "Projectile",
        "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1}]})");
    (void)t;
}

struct LauncherCase {
    const char* name;
    const char* json;  // the module, fire point turned 90 degrees, launcher unturned
    Vec2 push;         // expected direction of the first push
    const char* copyName;
};

class LauncherTest : public WeaponsTest, public ::testing::WithParamInterface<LauncherCase> {};

TEST_P(LauncherTest, FiresOnlyWhenTheTimerExceedsThePeriodFromAPoolMadeOnce) {
    const LauncherCase& c = GetParam();
    ShotTemplates(*this, [this](const char* n, const char* j) { Template(n, j); });
    Start(-30, 5);  // 0.2 s frames
    Entity* module = Build(c.json);
    w().Tick();  // first tick: the pool (size 2) is built
    std::vector<Ref<Entity>>* pool = nullptr;
    if (auto* can = module->GetComponent<Cannon>()) pool = &can->cannonBallPool;
    if (auto* toast = module->GetComponent<ToasterGun>()) pool = &toast->breadPool;
    ASSERT_TRUE(pool);
    ASSERT_EQ(pool->size(), 2u);
    Entity* first = (*pool)[0].get();
    EXPECT_EQ(first->name(), std::string(c.copyName) + "0");
    EXPECT_EQ((*pool)[1]->name(), std::string(c.copyName) + "1");
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FLOAT_EQ(first->position().x, 3);

    auto active = [&] {
        int n = 0;
        for (auto& r : *pool) n += r->activeSelf() ? 1 : 0;
        return n;
    };
    // Period 0.5 with 0.2 s frames: 0.4 does not exceed it, 0.6 does (the overshoot is lost).
    EXPECT_EQ(active(), 0);  // 0.2 s
    w().Tick();
    EXPECT_EQ(active(), 0);  // 0.4 s
    w().Tick();
    EXPECT_EQ(active(), 1);  // 0.6 s
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FLOAT_EQ(first->rotation(), 90);  // it takes the fire point's rotation
    w().Tick();              // the push acts over the next physics step
    RigidBody* body = first->GetComponentInChildren<RigidBody>();
    Vec2 v = body->velocity();
    EXPECT_GT(v.Length(), 0.1f);
    EXPECT_NEAR(v.Normalized().x, c.push.x, 1e-3f);
    EXPECT_NEAR(v.Normalized().y, c.push.y, 1e-3f);
    Run(0.4f);               // 1.2 s: the second copy
    EXPECT_EQ(active(), 2);
    Run(0.6f);               // 1.8 s: every copy in flight, the shot is skipped
    EXPECT_EQ(active(), 2);
    first->SetActive(false);  // back in the pool
    Run(0.6f);               // 2.4 s: the timer restarted at 1.8, fires again at 2.4
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FLOAT_EQ(first->position().x, 3);  // sent from the fire point again
    w().Tick();
    // ... and as the template made it: the old flight's speed is gone, only the new push counts.
    Vec2 again = body->velocity();
    EXPECT_NEAR(again.x, v.x, 1e-3f);
    EXPECT_NEAR(again.y, v.y, 1e-3f);
}

// Mounted on a tank driving at 20 along x, the shot leaves at the tank's speed plus its push: a
// ball that started from rest fell behind a tank at full speed and burst on the street it had
// already passed.
TEST_P(LauncherTest, AShotStartsAtTheSpeedOfTheTankCarryingIt) {
    const LauncherCase& c = GetParam();
    ShotTemplates(*this, [this](const char* n, const char* j) { Template(n, j); });
    Start(-30, 5);
    Entity* still = Build(c.json);
    Entity* tank = Build(std::string(R"({"name": "Tank", "components": [{"type": "RigidBody",
        "gravityScale": 0, "mass": 50}], "children": [)") + c.json + "]}");
    RigidBody* tankBody = tank->GetComponent<RigidBody>();
    w().Tick();
    tankBody->SetVelocity({20, 0});
    Run(0.6f);  // both launchers have fired and their pushes have acted
    auto shot = [](Entity* module) {
        Entity* e = nullptr;
        if (auto* can = module->GetComponentInChildren<Cannon>()) e = can->cannonBallPool[0].get();
        if (auto* toast = module->GetComponentInChildren<ToasterGun>()) e = toast->breadPool[0].get();
        return e ? e->GetComponentInChildren<RigidBody>() : nullptr;
    };
    RigidBody* fromRest = shot(still);
    RigidBody* carried = shot(tank);
    ASSERT_TRUE(fromRest && carried);
    ASSERT_TRUE(carried->entity().activeInHierarchy());
    Vec2 extra = carried->velocity() - fromRest->velocity();
    EXPECT_NEAR(extra.x, tankBody->velocity().x, 0.05f);
    EXPECT_NEAR(extra.y, tankBody->velocity().y, 0.05f);
    EXPECT_GT(tankBody->velocity().x, 19.f);
}

INSTANTIATE_TEST_SUITE_P(
    Launchers, LauncherTest,
    ::testing::Values(
        // The cannon pushes along its own right axis (+x) whatever the fire point's turn.
        LauncherCase{"Cannon", R"({"name": "CannonModule",
            "components": [{"type": "Cannon", "cannonBall": "Ball", "sizeOfPool": 2, "firePoint": "Muzzle",
                            "projectileForce": 100, "projectileDelay": 0.5}],
            "children": [{"name": "Muzzle", "position": [3, 0], "rotation": 90}]})",
                     {1, 0}, "Ball"},
        // The toaster pushes along the slice's right axis, turned as the fire point (+y).
        LauncherCase{"Toaster", R"({"name": "ToasterModule",
            "components": [{"type": "ToasterGun", "bread": "Slice", "sizeOfPool": 2, "firePoint": "Slot",
                            "shootForce": 100, "shootingDelay": 0.5}],
            "children": [{"name": "Slot", "position": [3, 0], "rotation": 90}]})",
                     {0, 1}, "Slice"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponsTest, CannonBallBurstsOnContactThrowsWhatIsNearAndReturnsToItsPool) {
    Template("Ball", R"({"name": "Ball", "layer": "Projectile",
        "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1},
                       {"type": "CircleCollider", "radius": 0.3},
                       {"type": "CannonBallBehavior", "DamageAmount": 3, "blastRadius": 4,
                        "enemyLayer": "Enemy", "impactForce": 5}]})");
    Start();
    Entity* explosives = Build(R"({"name": "Explosives", "children": [{"name": "Boom", "active": false,
        "components": [{"type": "CannonExplosionBehavior"}]}]})");
    Entity* boom = explosives->children().front();
    Entity* dog = Build(kDog);  // at x 5, inside the blast
    Entity* nearBox = Build(R"({"name": "Near", "layer": "Enemy", "position": [8, 2],
        "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1}, {"type": "BoxCollider", "size": [1, 1]}]})");
    Entity* farBox = Build(R"({"name": "Far", "layer": "Enemy", "position": [20, 2],
        "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1}, {"type": "BoxCollider", "size": [1, 1]}]})");
    Entity* otherLayer = Build(R"({"name": "Other", "layer": "Default", "position": [8, -2],
        "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1}, {"type": "BoxCollider", "size": [1, 1]}]})");
    Build(R"({"name": "Wall", "tag": "Ground", "layer": "Ground", "position": [7, 0],
        "components": [{"type": "BoxCollider", "size": [0.5, 1]}]})");
    Entity* module = Build(R"({"name": "CannonModule", "components": [{"type": "Cannon", "cannonBall": "Ball",
        "sizeOfPool": 1, "firePoint": "Muzzle", "projectileForce": 1000, "projectileDelay": 0.1}],
        "children": [{"name": "Muzzle", "position": [6, 0]}]})");
    (void)module;
    w().Tick();
    auto* zc = dog->GetComponent<ZombieController>();
    Entity* ball = module->GetComponent<Cannon>()->cannonBallPool[0].get();
    // The ball flies into the wall and bursts there.
    float burstAt = RunUntil([&] { return boom->activeSelf(); }, 2);
    ASSERT_GT(burstAt, 0);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_NEAR(boom->position().x, ball->position().x, 1e-4f);
    EXPECT_FLOAT_EQ(zc->currentDogHealth, 7);
    w().Tick();
    EXPECT_GT(nearBox->GetComponent<RigidBody>()->velocity().y, 1);
    EXPECT_FLOAT_EQ(nearBox->GetComponent<RigidBody>()->velocity().x, 0);
    EXPECT_FLOAT_EQ(farBox->GetComponent<RigidBody>()->velocity().y, 0);
    EXPECT_FLOAT_EQ(otherLayer->GetComponent<RigidBody>()->velocity().y, 0);
    // The explosion shows for 0.2 s.
    float hiddenAt = RunUntil([&] { return !boom->activeSelf(); }, 1);
    EXPECT_NEAR(hiddenAt - burstAt, 0.2f, 0.01f);
}

}  // namespace
}  // namespace ts::test

namespace ts::test {
namespace {

TEST_F(WeaponsTest, ToasterBreadHitsTheDogAndComesBackToBeFiredAgain) {
    Template("Slice", R"({"name": "Slice", "layer": "Projectile",
        "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1}, {"type": "CircleCollider", "radius": 0.2},
                       {"type": "BreadBehavior", "DamageAmount": 3, "activeDuration": 2}]})");
    Start();
    Entity* dog = Build(R"({"name": "Dog", "tag": "Zombie", "layer": "Enemy", "position": [5, 0],
        "components": [{"type": "RigidBody", "gravityScale": 0, "constraints": ["FreezeAll"]},
                       {"type": "CircleCollider", "radius": 0.5},
                       {"type": "ZombieController", "maxDogHP": 10, "moveSpeed": 0}]})");
    Entity* toaster = Build(R"({"name": "ToasterModule", "components": [{"type": "ToasterGun", "bread": "Slice",
        "sizeOfPool": 1, "firePoint": ".", "shootForce": 500, "shootingDelay": 0.3}]})");
    auto* zc = dog->GetComponent<ZombieController>();
    auto* gun = toaster->GetComponent<ToasterGun>();
    ASSERT_GT(RunUntil([&] { return zc->currentDogHealth < 10; }, 2), 0);
    EXPECT_FLOAT_EQ(zc->currentDogHealth, 7);
    Entity* slice = gun->breadPool[0].get();
    EXPECT_FALSE(slice->activeSelf());  // back in the pool at once
    // The one slice is fired again and lands again.
    ASSERT_GT(RunUntil([&] { return zc->currentDogHealth < 7; }, 2), 0);
    EXPECT_FLOAT_EQ(zc->currentDogHealth, 4);
    EXPECT_EQ(gun->breadPool.size(), 1u);
    EXPECT_EQ(gun->shotsFired(), 2);
}

}  // namespace
}  // namespace ts::test
