// The vehicle's health limit, fuel burn and pickups, damage with its grace time and immunities,
// healing with the level 3 engine, and death.

#include <gtest/gtest.h>

#include "platform/anim/SkinSwitcher.h"
#include "tests/vehicle/VehicleFixture.h"

namespace ts::test {
namespace {

// Exercises the rules for health, fuel, damage, healing, death, contacts and the driver's face.
// Health, fuel and tank size are static on VehicleController, so the tests can set them without
// going through a vehicle, and the health limit comes from the stored LoadedVehicleType. Tests
// that drive call Profile, Ground and Spawn first, run a short while, and only then set the value
// under test, so that loading and the start roll do not disturb it. Time moves on only through Run
// or RunUntil, which is why two calls in a row happen at the same moment.
TEST_F(VehicleTest, HealthSetterClampsToTheLoadedBodyAndIgnoresUnknownBodies) {
    struct Case {
        // The limits are 90, 120 and 150 for bodies 1 to 3, and negative values become 0. Types 0
        // and 4 have no limit to apply, so the setter leaves the earlier 33 in place.
        int body, set, expect;
    } cases[] = {{1, 200, 90}, {2, 200, 120}, {3, 200, 150}, {3, -5, 0}, {2, 77, 77}, {0, 50, 33}, {4, 50, 33}};
    for (const Case& c : cases) {
        // The marker value has to be set under a known body, because the setter would ignore it
        // while the type left by the previous case is unknown.
        store.SetInt("LoadedVehicleType", 3);
        VehicleController::setCurrentHealth(33);
        store.SetInt("LoadedVehicleType", c.body);
        VehicleController::setCurrentHealth(c.set);
        EXPECT_EQ(VehicleController::currentHealth(), c.expect) << "body " << c.body << " set " << c.set;
    }
}

TEST_F(VehicleTest, FuelPickupAddsTheIncrementOrFillsTheTank) {
    // A bare controller is enough, with no body or level, since the pickup is judged by the static
    // fuel fields alone.
    VehicleController* v =
        Build(R"({"name": "V", "components": [{"type": "VehicleController"}]})")->GetComponent<VehicleController>();
    struct Case {
        // A pickup adds 10 and stops at the tank size: 3 becomes 13, and 95 becomes 100 rather
        // than 105. An empty tank is the exception, as 0 goes straight to 100 and not to 10.
        float fuel, tank, expect;
    } cases[] = {{3, 100, 13}, {90, 100, 100}, {95, 100, 100}, {0, 100, 100}, {40, 170, 50}};
    ASSERT_FLOAT_EQ(GameManager::fuelIncrementValue, 10.0f);
    for (const Case& c : cases) {
        VehicleController::fuelTank = c.tank;
        VehicleController::currentFuelValue = c.fuel;
        v->FillFuel();
        EXPECT_FLOAT_EQ(VehicleController::currentFuelValue, c.expect) << "fuel " << c.fuel;
    }
}

TEST_F(VehicleTest, FuelBurnsItsAuthoredRateOnTheGroundAndLessInTheAir) {
    // The rates the level designer gave the shipped vehicle (less in the air than on the ground).
    struct Case {
        const char* where;
        float spawnY;
        bool ground;
    } cases[] = {{"ground", 1, true}, {"air", 60, false}};
    for (const Case& c : cases) {
        SetUp();
        Profile(1, 2);
        Ground();
        Spawn({0, c.spawnY, 0});
        Run(0.3f);  // settled on the ground, or falling freely
        // Set after the settling time, so that the loss measured below covers exactly one second
        // and can be compared with a rate per second.
        VehicleController::currentFuelValue = 50;
        Run(1.0f);
        const float rate = c.ground ? vc->fuelBurnGround : vc->fuelBurnAir;
        EXPECT_GT(rate, 0);
        EXPECT_LT(vc->fuelBurnAir, vc->fuelBurnGround);
        // The tolerance works out as 2% of the rate, so it scales with the ground and air values.
        EXPECT_NEAR(50 - VehicleController::currentFuelValue, rate, 0.01f * rate / 0.5f) << c.where;
    }
}

TEST_F(VehicleTest, EmptyTankAsksForGameOverEveryTickAndStopsBurning) {
    GameManager* gm = Level();
    Profile(1, 2);
    store.SetInt("P1FuelValue", 100);  // what the level loads on its first tick
    Ground();
    Spawn();
    Run(0.2f);
    ASSERT_STREQ(gm->outcome(), "playing");
    // Set after the first ticks, because the level's own fuel load would overwrite it. The tank
    // counts as empty at 1, not at 0, so 1.002 is just above the limit and the last burning tick
    // may end slightly below it.
    VehicleController::currentFuelValue = 1.002f;
    Run(0.5f);
    float left = VehicleController::currentFuelValue;
    EXPECT_LE(left, 1.0f);
    EXPECT_GT(left, 0.99f);
    EXPECT_STREQ(gm->outcome(), "gameOver");
    Run(0.5f);
    // An exact comparison is right here: once burning has stopped, the value must not change at
    // all.
    EXPECT_EQ(VehicleController::currentFuelValue, left);
    EXPECT_GT(vc->rb->velocity().x, 1.0f);  // it keeps driving while the game over runs
}

// Hits (seconds since the previous hit, damage) and the health after each.
struct DamageCase {
    const char* label;
    int health;
    // The pairs are played in order, and the after list needs one entry for each of them because
    // it is read by the same index.
    std::vector<std::pair<float, int>> hits;
    std::vector<int> after;
    bool dead;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.label; }
};

class Damage : public VehicleTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(Damage, GraceTimeAndTheLowestHealthsDecideEachHit) {
    const DamageCase& c = GetParam();
    Profile(1, 2);
    Ground();
    Spawn();
    Run(0.2f);
    VehicleController::setCurrentHealth(c.health);
    for (size_t i = 0; i < c.hits.size(); ++i) {
        // The wait comes before the hit, so each time is counted from the previous hit, whether or
        // not that one did damage.
        Run(c.hits[i].first);
        vc->TakeDamage(c.hits[i].second);
        EXPECT_EQ(VehicleController::currentHealth(), c.after[i]) << "hit " << i;
    }
    // Checked once, after the last hit. Reaching 0 is not death by itself, so a case can end at
    // health 0 with this still false.
    EXPECT_EQ(vc->playerDead, c.dead);
}

// In the first case the hit at 0.5 s is ignored, yet the one 0.3 s later counts, 0.8 s after the
// first: an ignored hit does not restart the grace time. A health of exactly 1 withstands further
// hits, even one of 50. Falling from 10 to 0 leaves the vehicle alive until another hit lands, and
// 30 - 200 stops at 0, also alive.
INSTANTIATE_TEST_SUITE_P(
    Hits, Damage,
    ::testing::Values(DamageCase{"SecondHitInGraceOnlyShakes", 100, {{0, 10}, {0.5f, 10}, {0.3f, 10}}, {90, 90, 80}, false},
                      DamageCase{"OneIsTheFloor", 11, {{0, 10}, {0.8f, 10}, {0.8f, 50}}, {1, 1, 1}, false},
                      DamageCase{"ZeroDrivesOnNextHitKills", 10, {{0, 10}, {0.8f, 10}}, {0, 0}, true},
                      DamageCase{"OverkillStopsAtZero", 30, {{0, 200}}, {0}, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(VehicleTest, SpeedModeAndShieldIgnoreHitsWithoutStartingTheGraceTime) {
    Profile(1, 2);
    Ground();
    Spawn();
    Run(1.2f);  // past the disabled roll, so speed mode is counted
    VehicleController::setCurrentHealth(100);
    vc->instantModeDuration = 3;
    Run(0.05f);
    ASSERT_TRUE(vc->isEnterInstantMode);
    vc->TakeDamage(30);
    EXPECT_EQ(VehicleController::currentHealth(), 100);
    EXPECT_FALSE(vc->dontDamage);

    // Speed mode has to be over before the shield is tried, or it could be the reason the next hit
    // does nothing.
    vc->instantModeDuration = 0;
    Run(0.05f);
    ASSERT_FALSE(vc->isEnterInstantMode);
    vc->ActivateShield();
    EXPECT_TRUE(root->Find("MediumVehicle/EffectHolder/Shield")->activeSelf());
    vc->TakeDamage(30);
    EXPECT_EQ(VehicleController::currentHealth(), 100);
    EXPECT_FALSE(vc->dontDamage);
    vc->DeActivateShield();
    // No time passes between the shielded hit and this one. It takes 30 only because the ignored
    // hit left the grace time unstarted.
    vc->TakeDamage(30);
    EXPECT_EQ(VehicleController::currentHealth(), 70);
}

TEST_F(VehicleTest, LevelThreeEngineHealsDuringSpeedModeUpToTheBodyLimit) {
    struct Case {
        // Half a second holds three full steps of 0.15 s, so 100 becomes 103. The other two cases
        // start at their body's limit, 90 and 120, and must stay there.
        int body, health, expect;
    } cases[] = {{2, 100, 103}, {1, 90, 90}, {2, 120, 120}};
    for (const Case& c : cases) {
        SetUp();
        Profile(1, c.body, {"NULL", "EngineLevel3", "NULL", "NULL", "NULL"});
        Ground();
        Spawn();
        ASSERT_TRUE(VehicleController::Level3EngineOn);
        Run(1.2f);
        VehicleController::setCurrentHealth(c.health);
        // Longer than the run that follows, so speed mode lasts through the whole measurement.
        vc->instantModeDuration = 5;
        Run(0.5f);  // one point per 0.15 s of speed mode
        EXPECT_EQ(VehicleController::currentHealth(), c.expect) << "body " << c.body;
    }
}

// Death may be asked for more than once, and the second call must not place another wreck. The
// vehicle entity itself stays, with its parts hidden, its colliders off and its body kinematic, so
// the test can still read its position afterwards.
TEST_F(VehicleTest, DeathHidesTheVehiclePlacesOneWreckAndAsksForGameOver) {
    GameManager* gm = Level();
    Profile(1, 3, {"Cannon", "NULL", "NULL", "NULL", "LargeTank"});
    Ground();
    Spawn();
    Run(1.5f);
    Vec3 at = vc->entity().position();
    vc->PlayerDeath();
    vc->PlayerDeath();
    Run(0.5f);

    std::vector<Entity*> wrecks;
    for (Entity* e : world->roots())
        if (e->name() == "VehicleWreck" && !e->destroyed()) wrecks.push_back(e);
    ASSERT_EQ(wrecks.size(), 1u);
    EXPECT_NEAR(wrecks[0]->position().x, at.x, 0.5f);
    EXPECT_TRUE(vc->playerDead);
    EXPECT_FALSE(vc->isEnterInstantMode);
    for (const char* part : {"BodyHolder", "ModuleSlotsParent", "EffectHolder"})
        EXPECT_FALSE(vc->entity().Find(part)->activeSelf()) << part;
    for (Collider* c : vc->colliders) EXPECT_FALSE(c->enabled());
    EXPECT_TRUE(vc->rb->isKinematic());
    EXPECT_STREQ(gm->outcome(), "gameOver");
    // The dead vehicle stays where it died.
    EXPECT_NEAR(vc->entity().position().x, at.x, 0.1f);
}

TEST_F(VehicleTest, DeathIsIgnoredAtTheGasStation) {
    GameManager* gm = Level();
    Profile(1, 1);
    Ground();
    Spawn();
    Run(0.2f);
    // Set while the game is still being played, so this flag alone must make the death call do
    // nothing.
    gm->gasStationReached = true;
    vc->PlayerDeath();
    EXPECT_FALSE(vc->playerDead);
    EXPECT_STREQ(gm->outcome(), "playing");
}

// The objects stand along the road at x = 20, 45 and 80, so the vehicle meets the fuel, the coin
// and the enemy in that order, and the waits below depend on it.
TEST_F(VehicleTest, ZonesAndContactsReactByTag) {
    Profile(1, 1);
    Ground();
    Build(R"({"name": "Can", "tag": "Fuel", "layer": "Pickup", "position": [20, 1],
              "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 3]}]})");
    Build(R"({"name": "Coin", "tag": "Coin", "layer": "Pickup", "position": [45, 1],
              "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 3]}]})");
    Build(R"({"name": "Dog", "tag": "Enemy", "layer": "Enemy", "position": [80, 0.5],
              "components": [{"type": "BoxCollider", "size": [1, 1]}]})");
    Spawn();
    auto* face = vc->headRig.get();
    ASSERT_NE(face, nullptr);
    VehicleController::fuelTank = 100;
    Run(0.2f);
    VehicleController::currentFuelValue = 30;
    // Looked up while the can is still active; the pointer is then used to watch it switch off and
    // on.
    Entity* can = world->FindByName("Can", true);

    float before = 0;  // the fuel on the tick before the pickup
    ASSERT_TRUE(RunUntil([&] {
        // Updated on each tick until the can disappears, so the difference holds the pickup and
        // about one tick of burn, which the 0.01 tolerance absorbs.
        if (can->activeSelf()) before = VehicleController::currentFuelValue;
        return !can->activeSelf();
    }, 3));
    EXPECT_NEAR(VehicleController::currentFuelValue - before, 10, 0.01f);  // one pickup, however many shapes touched it
    ASSERT_TRUE(RunUntil([&] { return face->currentSkin() == "head 1"; }, 3));
    Run(0.6f);
    EXPECT_EQ(face->currentSkin(), "head");
    ASSERT_TRUE(RunUntil([&] { return vc->isHitObstacle; }, 3));
    EXPECT_EQ(face->currentSkin(), "head 2");
    // The can was taken well before the enemy was hit, so more than 5 s have passed since the
    // pickup when this ends.
    Run(5);
    EXPECT_TRUE(can->activeSelf());  // the pickup comes back after 5 s
}

// The face last asked for shows for its whole time (a coin right after a hit keeps the coin face
// 0.5 s, not until the hit face's 0.3 s are up), and a face holds while the game is paused.
TEST_F(VehicleTest, TheLastFaceAskedForShowsForItsWholeTimeAndHoldsWhilePaused) {
    Profile(1, 1);
    Ground();
    Spawn();
    SkinSwitcher* face = vc->headRig.get();
    ASSERT_NE(face, nullptr);
    Run(1);
    ASSERT_EQ(face->currentSkin(), "head");

    vc->ChangeHitFace(0.3f);
    Run(0.1f);
    EXPECT_EQ(face->currentSkin(), "head 2");
    vc->ChangeCuteFace(0.5f);
    // This is 0.55 s after the hit face began, past its 0.3 s. If that older timer still ran, it
    // would already have put the plain head back.
    Run(0.45f);
    EXPECT_EQ(face->currentSkin(), "head 1") << "0.45 s into its 0.5 s";
    Run(0.1f);
    EXPECT_EQ(face->currentSkin(), "head");

    vc->ChangeFunnyFace(0.5f);
    world->time().timeScale = 0;
    // Four times the face's 0.5 s, so a timer running on unscaled time would have ended long
    // before the check.
    Run(2);
    EXPECT_EQ(face->currentSkin(), "head 3") << "paused";
    world->time().timeScale = 1;
    Run(0.55f);
    EXPECT_EQ(face->currentSkin(), "head");
}

}  // namespace
}  // namespace ts::test
