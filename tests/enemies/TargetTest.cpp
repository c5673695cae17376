// Obstacles and enemies: damage, deaths and their kill and combo hand-off, contact with the
// vehicle and its shield, head zones, pooled reuse; the zombie dog; the boss's health and unlocks.

#include <gtest/gtest.h>

#include <vector>

#include "bosses/BossHealth.h"
#include "enemies/EnemyTopDead.h"
#include "enemies/Obstacle.h"
#include "enemies/ZombieController.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "tests/enemies/CombatFixture.h"

namespace ts::test {
namespace {

// Fixture for obstacles and enemies. Its makers put together a JSON description, hand it to Build
// and return the component under test, so a test states just the fields it cares about. Steps run
// at 50 a second, and the entities belong to the world, so a returned pointer is good only while
// its entity lives.
class TargetTest : public CombatTest {
protected:
    Image* Bar() {
        return Build(R"({"name": "Bar", "components": [{"type": "Image", "imageType": "Filled"}]})")->GetComponent<Image>();
    }
    // An obstacle at the origin; `fields` are extra Obstacle fields ("Health": 30, ...).
    Obstacle* MakeObstacle(const std::string& fields, const char* tag = "Enemy", const std::string& children = "") {
        // The separators are added only when there is something to follow them, so the JSON parses
        // with no fields or children. Passing "Health": 30 yields "DamagedSprites": ["."],
        // "Health": 30. The path "." names the obstacle's own entity, whose sprite is then the one
        // that flashes.
        Entity* e = Build(std::string(R"({"name": "Crate", "tag": ")") + tag + R"(", "components": [
            {"type": "RigidBody", "gravityScale": 0}, {"type": "BoxCollider", "size": [1, 1]},
            {"type": "SpriteRenderer", "size": [1, 1]},
            {"type": "Obstacle", "DamagedSprites": ["."])" + (fields.empty() ? "" : ", ") + fields + "}]" +
                          (children.empty() ? "" : ", \"children\": [" + children + "]") + "}");
        return e->GetComponent<Obstacle>();
    }
    // An enemy with a living body, a hidden corpse and a head zone.
    Obstacle* MakeEnemy(const std::string& fields = "", const std::string& head = "") {
        // Paths are resolved from the entity that holds them: "Body", "Corpse" and "Head" are
        // children of the obstacle, and the head zone reaches its enemy through "..". The body box
        // ends at 0.5 and the head zone spans 0.55 to 0.85, so a test can touch one without the
        // other.
        Obstacle* o = MakeObstacle(
            std::string(R"("isMovingEnemy": true, "EnemyBody": "Body", "EnemyDeathBody": "Corpse", "enemyTopDead": "Head")") +
                (fields.empty() ? "" : ", ") + fields,
            "Enemy",
            std::string(R"({"name": "Body"}, {"name": "Corpse", "active": false},
               {"name": "Head", "position": [0, 0.7], "components": [{"type": "BoxCollider", "size": [0.8, 0.3], "isTrigger": true},
                 {"type": "EnemyTopDead", "enemy": "..", "HitEffect": "SandboxCrate")") +
                (head.empty() ? "" : ", ") + head + "}]}");
        return o;
    }
};

TEST_F(TargetTest, DamageCountsDownToDeathAtZeroOrBelow) {
    // left is the raw health, which may go negative, while bar is the fill clamped at empty: 10
    // left of 30 fills a third, and 45 off 30 leaves -15 with a fill of 0.
    struct Case {
        int health;
        std::vector<int> hits;
        int left;
        bool dead;
        float bar;
    } cases[] = {
        {30, {10, 10}, 10, false, 1.0f / 3},
        {30, {10, 20}, 0, true, 0},     // exactly 0 kills
        {30, {45}, -15, true, 0},       // below 0, the bar shows empty
        {30, {0}, 30, false, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        // A pooled target is switched off at death instead of destroyed, so its health, dead flag
        // and bar can still be read through the same pointer afterwards.
        Obstacle* o = MakeObstacle(R"("isUseInPooling": true, "Health": )" + std::to_string(c.health));
        o->HealthBar = Bar();
        Ticks(1);
        // No tick runs between the hits and the checks, so TakeDamage itself has to update the
        // health, the bar and the active state.
        for (int h : c.hits) o->TakeDamage(h);
        EXPECT_EQ(o->Health, c.left);
        EXPECT_EQ(o->isDead(), c.dead);
        EXPECT_EQ(o->entity().activeSelf(), !c.dead);
        EXPECT_NEAR(o->HealthBar->fillAmount, c.bar, 1e-5f);
    }
}

TEST_F(TargetTest, APlainDeathAddsComboButNoKillAnEnemyDeathBoth) {
    struct Case {
        const char* label;
        bool enemy, pooled;
    } cases[] = {{"crate", false, false}, {"pooled crate", false, true}, {"enemy", true, false}, {"pooled enemy", true, true}};
    for (const Case& c : cases) {
        // Setting up again gives each case counters that start from zero; the combo and kill
        // totals expected below are per case, not running sums.
        SetUp();
        SCOPED_TRACE(c.label);
        // The health equals the damage of one blast, so the first blast kills and the second meets
        // a target already dead. Were the second counted too, the health would be -20 and the
        // combo 2.
        std::string pooled = c.pooled ? R"("isUseInPooling": true, "Health": 20)" : R"("Health": 20)";
        Obstacle* o = c.enemy ? MakeEnemy(pooled) : MakeObstacle(pooled);
        Entity* e = &o->entity();
        // An unpooled target is destroyed when it dies, which leaves both o and e dangling. The id
        // is taken beforehand, and the pointers are used after the blasts only in the pooled
        // cases.
        EntityId id = e->id();
        // Two explosions catch it in the same step: it dies once.
        for (int i = 0; i < 2; ++i)
            Build(R"({"name": "Blast", "components": [{"type": "BoxCollider", "size": [2, 2], "isTrigger": true},
                {"type": "BombDamage", "isDamageEnemy": true, "Damage": 20}]})");
        Steps(3);
        EXPECT_EQ(gm->comboValue, 1);
        EXPECT_EQ(gm->totalKillCount, c.enemy ? 1 : 0);
        EXPECT_EQ(world->IsAlive(id), c.pooled);
        if (c.pooled) {
            EXPECT_FALSE(e->activeSelf());
            EXPECT_EQ(o->Health, 0) << "the second blast found it gone";
        }
        if (c.enemy) {
            // This lookup finds active entities only, so it also shows that the death switched the
            // corpse on. With no parent left, the corpse outlives an enemy that is destroyed and
            // stays visible beside one that is switched off.
            Entity* corpse = world->FindByName("Corpse");
            ASSERT_NE(corpse, nullptr);
            EXPECT_TRUE(corpse->activeInHierarchy()) << "the corpse stays in the scene";
            EXPECT_EQ(corpse->parent(), nullptr);
            if (c.pooled) {
                // The dead enemy waits in the pool with its collider off, its rigid body frozen
                // and its living body hidden. All three have to be undone when it is handed out
                // again, which the next test checks.
                EXPECT_FALSE(o->collider2D->enabled());
                EXPECT_EQ(o->rigidbody2D->constraints(), RigidbodyConstraints::FreezeAll);
                EXPECT_FALSE(o->EnemyBody->activeSelf());
            }
        }
    }
}

TEST_F(TargetTest, APooledTargetHandedOutAgainIsAsItsTemplateMadeIt) {
    Obstacle* o = MakeEnemy(R"("isUseInPooling": true, "Health": 40)");
    o->HealthBar = Bar();
    // The corpse starts inactive, so the search has to include inactive entities. It is looked up
    // before the death because dying takes it out from under the enemy.
    Entity* corpse = world->FindByName("Corpse", true);
    ASSERT_NE(corpse, nullptr);
    Ticks(1);
    // Overkill on purpose: 40 less 50 leaves -10, so the refill has to set the template's 40 and
    // not add to what was left.
    o->TakeDamage(50);
    ASSERT_FALSE(o->entity().activeSelf());
    // Switching the entity on is the whole reset. No tick follows before the checks or the next
    // hit, so everything must be restored during the activation itself.
    o->entity().SetActive(true);  // the pool hands it out again
    EXPECT_EQ(o->Health, 40);
    EXPECT_FALSE(o->isDead());
    EXPECT_TRUE(o->collider2D->enabled());
    EXPECT_EQ(o->rigidbody2D->constraints(), 0);
    EXPECT_TRUE(o->EnemyBody->activeSelf());
    EXPECT_EQ(corpse->parent(), &o->entity());
    EXPECT_FALSE(corpse->activeSelf());
    EXPECT_FLOAT_EQ(o->HealthBar->fillAmount, 1);
    o->TakeDamage(40);
    EXPECT_EQ(gm->totalKillCount, 2) << "it dies again like a fresh one";
}

TEST_F(TargetTest, AnEnemyWithoutItsBodiesIsReportedAndStillDiesCleanly) {
    // The error count runs on for the whole process, so only the difference counts. Both errors
    // must be logged while the entities are built, as no tick has run when they are counted.
    const int errors = Log::Count(LogLevel::Error);
    Obstacle* o = MakeObstacle(R"("isMovingEnemy": true, "isUseInPooling": true, "Health": 5)");
    Build(R"({"name": "Head", "components": [{"type": "EnemyTopDead"}]})");
    EXPECT_EQ(Log::Count(LogLevel::Error) - errors, 2) << "the enemy and the head zone";
    Ticks(1);
    o->TakeDamage(5);
    EXPECT_TRUE(o->isDead());
    EXPECT_EQ(gm->totalKillCount, 1);
}

TEST_F(TargetTest, EveryHitFlashesTheSpritesForATenthOfASecond) {
    Obstacle* o = MakeObstacle(R"("Health": 100, "DamagedColor": [1, 0, 0], "useNormalColor": true, "NormalColor": [0.5, 0.5, 0.5])");
    SpriteRenderer* r = o->entity().GetComponent<SpriteRenderer>();
    Ticks(1);
    // The second round shows that a finished flash can start again. The tint is expected straight
    // after the hit, and 40 ticks are enough to outlast it.
    for (int hit = 0; hit < 2; ++hit) {
        o->TakeDamage(1);
        EXPECT_EQ(r->color, Color(1, 0, 0)) << "hit " << hit;
        Ticks(40);
        EXPECT_EQ(r->color, Color(0.5f, 0.5f, 0.5f)) << "hit " << hit;
    }
}

TEST_F(TargetTest, TheVehicleTouchingAnObstacleIsPushedHurtAndMayDestroyIt) {
    // The same ThrustValue of 2 becomes an impulse of 200 for a Heavy vehicle and 2 for a Light
    // one. Dormant means the delay has not run out: it lasts 5 s and the case only 10 steps, or
    // 0.2 s, so there is no push, damage or death.
    struct Case {
        const char* label;
        const char* carType;
        std::string fields;
        float push;  // the leftward impulse
        int damage;
        bool dies;
    } cases[] = {
        {"heavy vehicle, thrust", "Heavy", R"("isThrust": true, "ThrustValue": 2, "Damage": 9)", 200, 9, false},
        {"light vehicle, thrust", "Light", R"("isThrust": true, "ThrustValue": 2, "Damage": 9)", 2, 9, false},
        {"harmless touch-destroy", "Medium", R"("DontDealDamage": true, "isTouchDestroy": true)", 0, 0, true},
        {"damage then touch-destroy", "Medium", R"("isTouchDestroy": true, "Damage": 5)", 0, 5, true},
        {"dormant", "Heavy", R"("isDelayActive": true, "DelayTime": 5, "isThrust": true, "ThrustValue": 2, "isTouchDestroy": true)", 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.label);
        VehicleController* v = Vehicle(0, 1.2f);
        v->CarType = c.carType;
        RigidBody* body = v->entity().GetComponent<RigidBody>();
        v->rb = body;
        v->SetEnabled(false);  // no imposed speed over the push
        Obstacle* o = MakeObstacle(c.fields + R"(, "isUseInPooling": true)", "Obstacle");
        Ticks(1);
        body->SetVelocity({0, -3});  // falls onto it
        Steps(10);
        // The vehicle's health is static and starts at 150 after each setup, so the subtraction
        // gives the damage of this one contact.
        EXPECT_EQ(150 - VehicleController::currentHealth(), c.damage);
        EXPECT_EQ(o->isDead(), c.dies);
        EXPECT_EQ(gm->comboValue, c.dies ? 1 : 0);
        // These obstacles are not moving enemies, so even one destroyed by the touch adds to the
        // combo and never to the kills.
        EXPECT_EQ(gm->totalKillCount, 0);
        if (c.push > 0) {
            // An impulse divided by the mass is the change in speed. The vehicle had no sideways
            // speed before, so its whole x velocity comes from the push, negative because it goes
            // left.
            EXPECT_NEAR(body->velocity().x, -c.push / body->mass(), 0.05f * c.push);
        } else {
            EXPECT_NEAR(body->velocity().x, 0, 0.01f);
        }
    }
}

TEST_F(TargetTest, TheShieldKillsLikeAStompAndTheHeadZoneKillsOnLanding) {
    // Kills and bounce are separate results. A shield on the body or the vehicle on the head gives
    // both, while ground or another enemy at the head kills with no stomp effect and no bounce.
    struct Case {
        const char* label;
        const char* toucher;  // tag of what touches
        bool onHead;          // touches the head zone rather than the body
        std::string fields, head;
        int kills, combo;
        bool bounce;
    } cases[] = {
        {"shield on the body", "Shield", false, "", "", 1, 1, true},
        {"shield, shield-proof", "Shield", false, R"("DontDestroyWhenHitShield": true)", "", 0, 0, false},
        {"shield, dormant", "Shield", false, R"("isDelayActive": true, "DelayTime": 5)", "", 0, 0, false},
        {"vehicle lands on the head", "Player", true, "", "", 1, 1, true},
        {"head hits the ground", "Ground", true, "", "", 1, 1, false},
        {"head hits another enemy", "Enemy", true, "", "", 1, 1, false},
        {"head hits the ground, sturdy", "Ground", true, "", R"("dontDeathWhenTouchGround": true)", 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.label);
        // The vehicle is parked 100 units away, so it touches nothing itself. A separate toucher
        // makes the contact, and the bounce still has to reach this vehicle.
        VehicleController* v = Vehicle(100, 0);
        RigidBody* vbody = v->entity().GetComponent<RigidBody>();
        v->rb = vbody;
        v->jumpForce = 50;
        Obstacle* o = MakeEnemy(c.fields, c.head);
        EntityId enemyId = o->entity().id();
        Ticks(1);
        // The stomp effect is a SandboxCrate, found by its "Crate" tag. The enemy is merely named
        // Crate and carries the tag "Enemy", so it is not counted. The number before contact is
        // subtracted below.
        const size_t effects = [&] { std::vector<Entity*> out; world->FindAllWithTag("Crate", out); return out.size(); }();
        // From above, the toucher's underside starts at 0.95, 0.1 over the head zone. From the
        // side, its edge starts at 0.8, 0.3 from the body, and its top at 0.25 passes under the
        // head. At 3 units a second the longer gap closes in 0.1 s, well within the 15 steps.
        float y = c.onHead ? 1.2f : 0;
        float x = c.onHead ? 0 : 1.3f;
        Build(std::string(R"({"name": "Toucher", "tag": ")") + c.toucher + R"(", "position": [)" +
                          std::to_string(x) + ", " + std::to_string(y) +
                          R"(], "components": [{"type": "RigidBody", "gravityScale": 0, "velocity": [)" +
                          (c.onHead ? "0, -3" : "-3, 0") + R"(]}, {"type": "BoxCollider", "size": [1, 0.5]}]})");
        Steps(15);
        EXPECT_EQ(gm->totalKillCount, c.kills);
        EXPECT_EQ(gm->comboValue, c.combo);
        // The enemy is not pooled, so a kill destroys it and only its id may be used here.
        EXPECT_EQ(world->IsAlive(enemyId), c.kills == 0);
        std::vector<Entity*> fx;
        world->FindAllWithTag("Crate", fx);
        EXPECT_EQ(fx.size() - effects, c.bounce ? 1u : 0u) << "stomp effect";
        EXPECT_EQ(vbody->velocity().y > 0.01f, c.bounce) << "the vehicle bounces";
    }
}

TEST_F(TargetTest, TheZombieDogRunsLeftIsRespawnedOnTouchAndTakesHudSliders) {
    Vehicle(100, 0);
    Slider* hud = Build(R"({"name": "Hud", "components": [{"type": "Slider"}]})")->GetComponent<Slider>();
    Slider* hudFx = Build(R"({"name": "HudFx", "components": [{"type": "Slider"}]})")->GetComponent<Slider>();
    Entity* holder = Build(R"({"name": "Dogs", "children": [{"name": "Other"}, {"name": "Dog", "position": [0, 0],
        "components": [{"type": "RigidBody", "gravityScale": 0}, {"type": "BoxCollider", "size": [1, 1]},
        {"type": "SpriteRenderer", "size": [1, 1]},
        {"type": "ZombieController", "maxDogHP": 10, "moveSpeed": 2}]}]})");
    Entity* dog = holder->Find("Dog");
    auto* z = dog->GetComponent<ZombieController>();
    // The sliders are handed over before the first tick, and the dog has to use these and set
    // their range: maxValue becomes its maxDogHP of 10.
    z->dogHealthHUD = hud;
    z->dogHUDDamageFX = hudFx;
    Steps(10);
    EXPECT_FLOAT_EQ(z->currentDogHealth, 10);
    EXPECT_FLOAT_EQ(z->dogHealthHUD->maxValue, 10);
    EXPECT_NEAR(dog->GetComponent<RigidBody>()->velocity().x, -2, 1e-4f);
    // Facing and running are independent: the dog runs left at its moveSpeed while dirX points
    // right, towards the vehicle.
    EXPECT_EQ(z->dirX, 1) << "the vehicle is ahead";
    z->currentDogHealth = 4;
    Ticks(20);
    EXPECT_NEAR(z->dogHealthHUD->GetValue(), 4, 0.01f) << "the bar follows the health";
    // The vehicle runs into it.
    Entity* v = world->FindWithTag("Player");
    v->SetPosition(dog->position() + Vec3{0.9f, 0, 0});
    Steps(2);
    // The touch switches the dog off, refills its health from 4 to 10 and moves it ahead of
    // "Other" to be the holder's first child.
    EXPECT_FALSE(dog->activeSelf());
    EXPECT_FLOAT_EQ(z->currentDogHealth, 10);
    EXPECT_EQ(dog->SiblingIndex(), 0);
}

TEST_F(TargetTest, TheZombieDogFacesTheVehicleRoundingHalvesToEven) {
    // The dog stands at 0, so vehicleX is the offset that gets rounded. Rounding halves away from
    // zero would turn 0.5 into 1, but here it gives 0 and 0.51 gives 1. The result stays within -1
    // to 1, so 30 also gives 1.
    struct Case {
        float vehicleX, dirX;
    } cases[] = {{0.5f, 0}, {-0.5f, 0}, {0.51f, 1}, {-0.7f, -1}, {30, 1}, {-30, -1}, {1.5f, 1}};
    for (const Case& c : cases) {
        SetUp();
        Vehicle(c.vehicleX, 5);
        // A camera that sees the dog, so a vehicle ahead does not respawn it.
        Build(R"({"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 10}]})");
        Entity* dog = Build(R"({"name": "Dog", "components": [{"type": "SpriteRenderer", "size": [1, 1]},
            {"type": "ZombieController", "maxDogHP": 10}]})");
        Ticks(2);
        EXPECT_EQ(dog->GetComponent<ZombieController>()->dirX, c.dirX) << c.vehicleX;
        EXPECT_TRUE(dog->activeSelf());
    }
}

// ---- the boss ----

class BossTest : public CombatTest {
protected:
    BossHealth* MakeBoss(float health, const char* name = "Boss1") {
        // The bar is built hidden so that a test can see the boss switch it on.
        Entity* bar = Build(R"({"name": "BossBar", "active": false, "components": [{"type": "Slider"}]})");
        Entity* label = Build(R"({"name": "BossLabel", "components": [{"type": "Text"}]})");
        // The boss's body; its health sits beside it here so the test can read it after the death
        // (a destroy outside a tick is at once).
        Build(R"({"name": "BossRoot", "children": [{"name": "WreckAt", "position": [3, 1]}]})");
        Entity* boss = Build(std::string(R"({"name": "Boss", "tag": "Boss",
            "components": [{"type": "SpriteRenderer", "size": [2, 2]},
            {"type": "BossHealth", "BossStartHealth": )") + std::to_string(health) + R"(, "bossName": ")" + name +
                             R"(", "spriteRenderers": ["."], "DeathBody": "SandboxCrate"}]})");
        BossHealth* b = boss->GetComponent<BossHealth>();
        // These references are set by hand after the build, and have to be in place before the
        // first tick and the first hit.
        b->BossHolder = world->FindByName("BossRoot");
        b->DeathBodySpawnPoint = world->FindByName("WreckAt");
        b->BossHP_Slider = bar->GetComponent<Slider>();
        b->BossHPvalue_Text = label->GetComponent<Text>();
        gm->BossHealth = b;
        return b;
    }
    // Counts by the tag that a spawned SandboxCrate carries, the template used as DeathBody.
    // Compare two counts to see what a death added.
    size_t Wrecks() const {
        std::vector<Entity*> out;
        world->FindAllWithTag("Crate", out);
        return out.size();
    }
};

TEST_F(BossTest, HealthBarAndLabelFollowTheHitsDownToTheDeath) {
    // Label and bar differ at the extremes. With 70000 of 80000 left the label reads 50000 while
    // the bar shows the true 0.875; with 40000 left both follow the health. Below zero the label
    // reads 0, and bar holds the unclamped fraction, -50 / 100 = -0.5.
    struct Case {
        float health;
        std::vector<float> hits;
        float left;
        const char* label;
        float bar;
        bool dead;
    } cases[] = {
        {100, {30}, 70, "70", 0.7f, false},
        {100, {2.5f}, 97.5f, "97.5", 0.975f, false},
        {100, {60, 40}, 0, "0", 0, true},         // exactly 0
        {100, {150}, -50, "0", -0.5f, true},      // overkill: the label shows 0
        {80000, {10000}, 70000, "50000", 0.875f, false},
        {80000, {40000}, 40000, "40000", 0.5f, false},
        {100, {100, 50}, 0, "0", 0, true},        // a dead boss takes nothing more
    };
    for (const Case& c : cases) {
        SetUp();
        BossHealth* b = MakeBoss(c.health);
        Ticks(1);
        // Searching inactive entities too means a bar that stayed hidden fails this check instead
        // of giving a null pointer.
        EXPECT_TRUE(world->FindByName("BossBar", true)->activeSelf()) << "the bar shows when the boss comes";
        for (float h : c.hits) b->BossTakeDamage(h);
        EXPECT_FLOAT_EQ(b->BossCurrentHealth, c.left);
        EXPECT_EQ(world->FindByName("BossLabel")->GetComponent<Text>()->text(), c.label);
        // The slider clamps to its 0..1 range.
        EXPECT_NEAR(world->FindByName("BossBar")->GetComponent<Slider>()->GetValue(), std::max(0.0f, c.bar), 1e-5f);
        EXPECT_EQ(b->isDead(), c.dead);
    }
}

TEST_F(BossTest, DeathLeavesOneWreckRemovesTheBossAndStartsOneLevelPass) {
    BossHealth* b = MakeBoss(50);
    Entity* root = world->FindByName("BossRoot");
    EntityId rootId = root->id();
    Ticks(1);
    const size_t before = Wrecks();
    // From 50 the hits go to 20, then to -10, which is the death. The third must be ignored, or
    // there would be a second wreck.
    b->BossTakeDamage(30);
    b->BossTakeDamage(30);
    b->BossTakeDamage(30);  // the same tick: one death
    EXPECT_EQ(Wrecks() - before, 1u);
    std::vector<Entity*> w;
    world->FindAllWithTag("Crate", w);
    // The wreck has to appear at DeathBodySpawnPoint, whose x is 3, and not at the boss, which
    // stands at 0.
    EXPECT_NEAR(w.back()->position().x, 3, 1e-4f);
    EXPECT_STREQ(gm->outcome(), "passed");
    Ticks(1);
    EXPECT_FALSE(world->IsAlive(rootId));
}

TEST_F(BossTest, ABossInsideItsOwnHolderStillUnlocksAndPassesAsItGoes) {
    // The holder is the boss's own parent, so destroying it also destroys the component whose
    // death code is running. This boss also has no bar, label or wreck set, and its death must
    // manage without them.
    Entity* root = Build(R"({"name": "Root", "children": [{"name": "Boss", "tag": "Boss", "components": [
        {"type": "BossHealth", "BossStartHealth": 5, "bossName": "Boss1", "BossHolder": ".."}]}]})");
    BossHealth* b = root->Find("Boss")->GetComponent<BossHealth>();
    gm->BossHealth = b;
    EntityId id = root->id();
    Ticks(1);
    b->BossTakeDamage(5);  // outside a tick the holder goes at once, with this component
    EXPECT_FALSE(world->IsAlive(id));
    // b is dangling by now, so the checks go through the store, the game manager and the saved id.
    EXPECT_TRUE(store.GetBool("P1CannonUnlocked", false));
    EXPECT_EQ(gm->_bossName, "Boss1");
    EXPECT_STREQ(gm->outcome(), "passed");
}

TEST_F(BossTest, TheHitFlashTintsTheBossRedThenWhite) {
    BossHealth* b = MakeBoss(100);
    SpriteRenderer* r = b->entity().GetComponent<SpriteRenderer>();
    Ticks(1);
    b->BossTakeDamage(1);
    EXPECT_EQ(r->color, Color(1, 0, 0));
    Ticks(40);
    EXPECT_EQ(r->color, Color(1, 1, 1));
    // Hits every physics step (a saw): an older flash ending does not cover the newer ones.
    for (int step = 0; step < 20; ++step) {
        b->BossTakeDamage(1);
        Steps(1);
        EXPECT_EQ(r->color, Color(1, 0, 0)) << "step " << step;
    }
    Ticks(40);
    EXPECT_EQ(r->color, Color(1, 1, 1)) << "white again a tenth of a second after the last hit";
}

TEST_F(BossTest, KillingABossUnlocksItsWeaponOnceInTheActiveProfile) {
    // A new unlock records the boss's name, a kill that unlocks nothing clears it, and a profile
    // outside 1 to 3 leaves it alone. For Boss2, owning the HailStormer already counts as having
    // the pair, so the FlameThrower stays locked.
    struct Case {
        const char* label;
        const char* boss;
        int profile;
        std::vector<const char*> owned;     // unlock keys already set
        std::vector<const char*> unlocked;  // keys true afterwards
        const char* bossNameAfter;
    } cases[] = {
        {"first kill", "Boss1", 1, {}, {"P1CannonUnlocked"}, "Boss1"},
        {"second kill", "Boss1", 1, {"P1CannonUnlocked"}, {"P1CannonUnlocked"}, ""},
        {"profile 3", "Boss3", 3, {}, {"P3LaserGunUnlocked"}, "Boss3"},
        {"rocket", "Boss4", 2, {}, {"P2RocketLauncherUnlocked"}, "Boss4"},
        {"both guns", "Boss2", 2, {}, {"P2FlameThrowerUnlocked", "P2HailStormerUnlocked"}, "Boss2"},
        {"hail stormer already bought", "Boss2", 1, {"P1HailStormerUnlocked"}, {"P1HailStormerUnlocked"}, ""},
        {"unknown boss", "Boss9", 1, {}, {}, ""},
        {"profile 0", "Boss1", 0, {}, {}, "keep"},
        {"profile 4", "Boss1", 4, {}, {}, "keep"},
    };
    const char* allKeys[] = {"CannonUnlocked", "LaserGunUnlocked", "RocketLauncherUnlocked", "FlameThrowerUnlocked",
                             "HailStormerUnlocked"};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.label);
        // The profile and the owned keys must be stored before the killing blow, since the death
        // reads them to pick the key prefix and to tell a first kill from a repeat.
        store.SetInt("ActiveProfile", c.profile);
        for (const char* k : c.owned) store.SetBool(k, true);
        BossHealth* b = MakeBoss(10, c.boss);
        Ticks(1);
        // A marker that no kill would write, so an untouched name can be told from one that was
        // cleared.
        gm->_bossName = "keep";
        b->BossTakeDamage(10);
        // Every weapon key of four profiles is checked, so a stray unlock in another profile fails
        // too. Going up to 4 shows that the out-of-range profile 4 gets no keys of its own.
        for (int p = 1; p <= 4; ++p)
            for (const char* k : allKeys) {
                std::string key = "P" + std::to_string(p) + k;
                bool expect = false;
                for (const char* u : c.unlocked) expect = expect || key == u;
                EXPECT_EQ(store.GetBool(key, false), expect) << key;
            }
        EXPECT_EQ(gm->_bossName, c.bossNameAfter);
    }
}

}  // namespace
}  // namespace ts::test
