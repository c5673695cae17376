// Bombs, homing rockets, boss shells and ice bullets; and the stopped clock of a panel.

#include <vector>

#include "platform/anim/TweenPreset.h"
#include "tests/weapons/WeaponsFixture.h"
#include "weapons/BombBehavior.h"
#include "weapons/Cannon.h"
#include "weapons/FireGunBehavior.h"
#include "weapons/IceBullet.h"
#include "weapons/LaserGunBehavior.h"
#include "weapons/PlayerBullet.h"
#include "weapons/PlayerShoot.h"
#include "weapons/RocketMotion.h"
#include "weapons/projectileMotion.h"

namespace ts::test {
namespace {

// Builds the bomb template the tests share, with no gravity and a mass of 1 so that speeds follow
// directly from the forces. Blast starts inactive, so a test sees the burst as Blast becoming
// active. The fuse goes into ActiveTime in seconds, 5 unless given.
std::string BombJson(bool player, float fuse = 5) {
    return std::string(R"({"name": "Bomb", "layer": "Projectile",
      "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1},
                     {"type": "CircleCollider", "radius": 0.3},
                     {"type": "TweenPreset", "tweens": []},
                     {"type": "BombBehavior", "ExplosionObject": "Blast", "ActiveTime": )") +
           std::to_string(fuse) + R"(, "isPlayerBomb": )" + (player ? "true" : "false") + R"(}],
      "children": [{"name": "Blast", "active": false}]})";
}

// Each case gets a new world from Start, while the template stays in the content folder and is
// written only once. The vehicle's speed must be set before the bomb is instantiated, because the
// throw depends on it.
TEST_F(WeaponsTest, PlayerBombIsThrownWithTheVehiclesSpeed) {
    struct Case {
        float vehicleSpeed;
        float expectedVx;  // x velocity after the throw: vx x 1000 N over one step, 1 kg
    };
    // A speed of 2 gives a force of 2000 N, which over a physics step of 0.02 s on 1 kg makes 40.
    // The sign is kept, so a reversing vehicle at -1 throws the bomb backwards at -20.
    const Case cases[] = {{0, 0}, {2, 40}, {-1, -20}};
    Template("Bomb", BombJson(true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicleSpeed);
        Start();
        VehicleSpeed(c.vehicleSpeed);
        Entity* bomb = w().Instantiate("Bomb", {0, 5, 0});
        // 0.05 s is 15 frames, enough for the throw's force to have acted in a physics step.
        Run(0.05f);
        EXPECT_NEAR(bomb->GetComponent<RigidBody>()->velocity().x, c.expectedVx, 0.5f);
    }
}

// Touches are reported by calling the contact hook directly, so where the other entity stands does
// not matter and only its tag and the bomb's side decide the outcome.
TEST_F(WeaponsTest, BombBurstsOnItsTargetsAtOnceOnTheShieldAfterAWarningAndOnItsFuse) {
    struct Case {
        const char* name;
        bool playerBomb;
        const char* touchedTag;  // nullptr: nothing, the fuse decides
        float blastAt;           // seconds after the touch (or after the start, for the fuse)
    };
    // A blastAt of -1 marks a touch that must not set the bomb off, and 0 means at once. The
    // shield skips the fuse but not the flash, hence its 0.5.
    const Case cases[] = {
        {"player bomb on an enemy", true, "Enemy", 0},
        {"player bomb on the boss", true, "Boss", 0},
        {"player bomb on an obstacle", true, "Obstacle", 0},
        {"player bomb on the vehicle", true, "Player", -1},
        {"enemy bomb on the vehicle", false, "Player", 0},
        {"enemy bomb on the shield", false, "Shield", 0.5f},
        {"enemy bomb on an enemy", false, "Enemy", -1},
        {"enemy bomb on the ground", false, "Ground", -1},
        {"fuse", false, nullptr, 1.5f},  // ActiveTime 1, then the half-second flash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again for every case because the bomb's side changes, and before Start, so that
        // the new world finds this version.
        Template("Bomb", BombJson(c.playerBomb, 1));
        Start();
        Entity* bomb = w().Instantiate("Bomb", {0, 5, 0});
        Entity* blast = bomb->Find("Blast");
        auto* bb = bomb->GetComponent<BombBehavior>();
        w().Tick();
        // The reference reads null once the entity is gone, so it can be polled after the bomb's
        // destruction, when the plain pointer must no longer be used.
        Ref<Entity> alive(bomb);
        if (c.touchedTag) {
            Entity* other = Build(std::string(R"({"name": "Other", "tag": ")") + c.touchedTag + R"("})");
            bb->OnCollisionEnter(Touching(other));
            // One tick is far short of the 1 s fuse, so a blast here could only come from the
            // touch. Of these harmless touches, only the ground is remembered in isHitSomething.
            if (c.blastAt < 0) {
                w().Tick();
                EXPECT_FALSE(blast->activeSelf());
                EXPECT_EQ(bb->isHitSomething, std::string(c.touchedTag) == "Ground");
                continue;
            }
        }
        double t0 = w().time().time;
        // RunUntil returns the world's time, not the time waited, and -1 if the condition never
        // held. It ticks before it first checks, so even an immediate burst is seen one frame
        // late, which the tolerance covers.
        float at = RunUntil([&] { return blast->activeSelf(); }, 3);
        ASSERT_GT(at, 0);
        // After a touch the delay counts from t0. The fuse counts from the bomb's creation at time
        // 0, so t0 is taken off both sides and the blast is expected at 1.5 s of world time.
        EXPECT_NEAR(at - t0, c.blastAt + (c.touchedTag ? 0 : -static_cast<float>(t0)), 0.03f);
        // The bomb goes 0.2 s after its blast.
        float gone = RunUntil([&] { return !alive.get(); }, 1);
        EXPECT_NEAR(gone - at, 0.2f, 0.02f);
    }
}

// Follows one bomb through a whole round: fired, burst, put away and fired again. The fuse and
// flash take 0.8 s and the blast 0.2 s, so a bomb is out for 1 s while the gun fires every 0.6 s.
TEST_F(WeaponsTest, PooledBombsGoBackToTheGunAndComeOutAsNew) {
    Template("Bomb", BombJson(true, 0.3f));
    Start();
    Entity* gun = Build(R"({"name": "Dropper", "components": [{"type": "PlayerShoot", "Bullet": "Bomb",
        "FirePoint": ".", "NumberOfBullet": 1, "ShootDelay": 0.6}]})");
    auto* shoot = gun->GetComponent<PlayerShoot>();
    std::vector<BombBehavior*> bombs;
    // Counts only the bombs collected so far. Until the list is filled again at the end it holds
    // just the first one, so the second bomb does not affect these checks.
    auto blasts = [&] {
        int n = 0;
        for (BombBehavior* b : bombs) n += b->ExplosionObject->activeSelf() ? 1 : 0;
        return n;
    };
    Run(0.7f);  // one bomb out, fuse 0.3 + 0.5 flash: still ticking
    // Passing true takes in inactive entities as well, which matters at the end, when some copies
    // may be waiting in the pool.
    w().FindComponents(bombs, true);
    ASSERT_EQ(bombs.size(), 1u);
    BombBehavior* first = bombs[0];
    Run(0.55f);  // burst at 0.6 + 0.8 = 1.4, put away at 1.6; the next bomb at 1.22
    EXPECT_EQ(blasts(), 0);
    Run(0.3f);   // 1.55: first burst and showing its blast
    EXPECT_EQ(blasts(), 1);
    EXPECT_TRUE(first->isExplode);
    Run(0.2f);   // 1.75: put away, not destroyed
    EXPECT_FALSE(first->entity().activeSelf());
    EXPECT_FALSE(first->entity().destroyed());
    // Handed out again (at 1.8 s) it is a fresh bomb: fuse from 0, no flash, blast hidden.
    float out = RunUntil([&] { return first->entity().activeSelf(); }, 1);
    ASSERT_GT(out, 0);
    EXPECT_FALSE(first->isExplode);
    EXPECT_FALSE(first->ExplosionObject->activeSelf());
    EXPECT_LT(first->Timer, 0.05f);
    float burst = RunUntil([&] { return first->ExplosionObject->activeSelf(); }, 2);
    EXPECT_NEAR(burst - out, 0.8f, 0.03f);  // fuse 0.3 s, flash 0.5 s
    Run(2);
    bombs.clear();
    w().FindComponents(bombs, true);
    // Bomb one is out from 0.6 to 1.6 s and bomb two from 1.2 to 2.2 s, so at 1.8 s the first is
    // free again and a third copy is never needed.
    EXPECT_LE(bombs.size(), 2u);  // copies are reused
    // The clock is at about 4.6 s by now, and one shot every 0.6 s makes 7.
    EXPECT_GE(shoot->shotsFired(), 7);
}

TEST_F(WeaponsTest, RocketClimbsAtARandomSpeedThenHomesAndExplodesOnTheVehicleOrItsTimer) {
    Template("Rocket", R"({"name": "Rocket", "layer": "Projectile",
      "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1},
                     {"type": "CircleCollider", "radius": 0.2, "isTrigger": true},
                     {"type": "RocketMotion", "speed": 50, "spriteHolder": "Sprite", "DamageObject": "Blast"}],
      "children": [{"name": "Sprite"}, {"name": "Blast", "active": false}]})");
    // The vehicle is put so far away that the rocket cannot reach it in time: homing covers about
    // 100 units a second for 3 s, and the gap is well over 300. The timer is therefore what ends
    // this flight.
    Start(-300);
    // Turned 270 degrees: the up axis points to +x.
    Entity* rocket = w().Instantiate("Rocket", {0, 0, 0}, 270);
    auto* rm = rocket->GetComponent<RocketMotion>();
    w().Tick();
    // The speed is measured frame by frame from the distance moved. Over 500 frames the extremes
    // must come close to both ends of the random range, 45 and 59 for a template speed of 50.
    float lo = 1e9f, hi = 0;
    for (int i = 0; i < 500; ++i) {
        float x0 = rocket->position().x;
        w().Tick();
        float v = (rocket->position().x - x0) / FrameTime();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_NEAR(lo, 45, 0.05f);
    EXPECT_NEAR(hi, 59, 0.05f);
    // 501 frames have passed, about 1.67 s, and the rocket is still climbing. After 0.4 s more, at
    // about 2.07 s, it must have begun to home.
    EXPECT_FALSE(rm->isFindTarget);
    Run(0.4f);
    EXPECT_TRUE(rm->isFindTarget);
    Run(0.1f);
    // While homing, the velocity is steady at twice the template's speed of 50.
    EXPECT_NEAR(rocket->GetComponent<RigidBody>()->velocity().Length(), 100, 0.01f);
    // Its timer: 5 s after launch it explodes and goes a second later.
    Ref<Entity> alive(rocket);
    // The rocket was launched at time 0, so the world time returned here is also its age.
    float boom = RunUntil([&] { return rocket->Find("Blast")->activeSelf(); }, 5);
    EXPECT_NEAR(boom, 5, 0.02f);
    EXPECT_FALSE(rocket->Find("Sprite")->activeSelf());
    float gone = RunUntil([&] { return !alive.get(); }, 2);
    EXPECT_NEAR(gone - boom, 1, 0.02f);
}

// The shell has no body, so its travel is read from its position and its contact is reported by
// hand.
TEST_F(WeaponsTest, ShellBendsTowardsItsAngleAndStopsOnItsFirstContact) {
    struct Case {
        bool reverse;
        float dirX, dirY;  // signs of its travel after a while
    };
    const Case cases[] = {{false, -1, -1}, {true, 1, 1}};
    Template("Shell", R"({"name": "Shell", "components": [{"type": "projectileMotion", "speed": 10}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reverse);
        Start();
        Entity* shell = w().Instantiate("Shell", {0, 0, 0});
        auto* pm = shell->GetComponent<projectileMotion>();
        // Set before the first tick, so the whole flight uses this direction.
        pm->reverse = c.reverse;
        Run(0.04f);
        EXPECT_EQ(shell->position().x, 0);  // not before TimeBeforeChangeDirection
        Run(0.5f);
        // Two positions 0.1 s apart give the direction of travel, taken once the shell has been
        // moving for a while.
        Vec3 a = shell->position();
        Run(0.1f);
        Vec3 b = shell->position();
        EXPECT_EQ((b.x - a.x) > 0 ? 1 : -1, c.dirX);
        EXPECT_EQ((b.y - a.y) > 0 ? 1 : -1, c.dirY);
        Run(5);
        EXPECT_NEAR(shell->rotation(), 45, 0.1f);
        pm->OnCollisionEnter(Touching(vehicle_));
        Vec3 s = shell->position();
        Run(0.2f);
        EXPECT_EQ(shell->position(), s);
    }
}

// The bullet is built directly at the origin and touched through its hook. An impact means two
// things together: the Frost template appears at the Tip child, at x 0.5, and the bullet is gone.
TEST_F(WeaponsTest, IceBulletHitsOnlyItsSideAndAlwaysTheGround) {
    struct Case {
        bool player, enemy;
        const char* tag;
        bool impact;
    };
    const Case cases[] = {
        {true, false, "Player", true},   {true, false, "Enemy", false}, {false, true, "Enemy", true},
        {false, true, "Boss", true},     {false, true, "Player", false},
        {true, true, "Enemy", false},  // with both flags only the player side counts
        {true, true, "Player", true},    {false, false, "Ground", true}, {false, false, "ElectricPole", true},
        {false, false, "Coin", false},
    };
    Template("Frost", R"({"name": "Frost"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.player ? " P" : "") + (c.enemy ? " E" : ""));
        Start();
        Entity* ice = Build(std::string(R"({"name": "Ice", "components": [{"type": "IceBullet", "IceImpact": "Frost",
            "PlaceSpawnIceImpact": "Tip", "isDamagePlayer": )") + (c.player ? "true" : "false") +
                            R"(, "isDmageEnemy": )" + (c.enemy ? "true" : "false") + R"(}],
            "children": [{"name": "Tip", "position": [0.5, 0]}]})");
        Entity* other = Build(std::string(R"({"name": "Other", "tag": ")") + c.tag + R"("})");
        Ref<Entity> alive(ice);
        ice->GetComponent<IceBullet>()->OnCollisionEnter(Touching(other));
        w().Tick();
        Entity* frost = w().FindByName("Frost");
        EXPECT_EQ(frost != nullptr, c.impact);
        EXPECT_EQ(!alive.get(), c.impact);
        if (frost) {
            EXPECT_FLOAT_EQ(frost->position().x, 0.5f);
        }
    }
}

// Puts one of each weapon and projectile in mid-action, records their state, stops the clock for 3
// s and expects exactly the same state, then starts the clock again to show that they were only
// held.
TEST_F(WeaponsTest, StoppedClockHoldsEveryWeaponProjectileAndTimer) {
    Template("Shot", R"({"name": "Shot", "components": [{"type": "RigidBody", "bodyType": "kinematic"},
        {"type": "PlayerBullet", "BulletDelay": 0, "TimeToDisableObject": 2}]})");
    Template("Ball", R"({"name": "Ball", "components": [{"type": "RigidBody", "gravityScale": 0}]})");
    Template("Bomb", BombJson(false, 0.5f));
    Template("Rocket", R"({"name": "Rocket", "components": [{"type": "RigidBody", "gravityScale": 0},
        {"type": "RocketMotion"}]})");
    Template("Shell", R"({"name": "Shell", "components": [{"type": "projectileMotion", "speed": 10}]})");
    Start();
    VehicleSpeed(10);
    Entity* gun = Build(R"({"name": "Gun", "components": [{"type": "PlayerShoot", "Bullet": "Shot",
        "FirePoint": ".", "ShootDelay": 0.25},
        {"type": "Cannon", "cannonBall": "Ball", "sizeOfPool": 3, "firePoint": ".", "projectileForce": 10,
         "projectileDelay": 0.25},
        {"type": "FireGunBehavior", "ShootCooldown": 0.25, "ShootDuration": 0.5, "FlameObject": "Flame"},
        {"type": "LaserGunBehavior", "CooldownLaser": 0.25, "ShootDuration": 0.5, "LaserRay": "Beam"}],
        "children": [{"name": "Flame", "active": false}, {"name": "Beam"}]})");
    Run(0.2f);
    Entity* bomb = w().Instantiate("Bomb", {0, 3, 0});
    Entity* rocket = w().Instantiate("Rocket", {0, 6, 0});
    Entity* shell = w().Instantiate("Shell", {0, 9, 0});
    // At 0.3 s the guns are just past their 0.25 s delays, so shots are in flight, while the bomb,
    // rocket and shell are 0.1 s old.
    Run(0.1f);
    auto* shoot = gun->GetComponent<PlayerShoot>();
    auto* fire = gun->GetComponent<FireGunBehavior>();
    auto* laser = gun->GetComponent<LaserGunBehavior>();
    auto* cannon = gun->GetComponent<Cannon>();
    std::vector<PlayerBullet*> shots;
    w().FindComponents(shots);
    Vec3 rocketAt = rocket->position(), shellAt = shell->position();
    // The order must match the after array below, which is compared index by index. The fired
    // counts likewise keep the order gun, cannon, flame, laser down to the last checks.
    float timers[] = {shoot->Timer, fire->timer, laser->Timer, cannon->projectileTimer,
                      bomb->GetComponent<BombBehavior>()->Timer, rocket->GetComponent<RocketMotion>()->Timer};
    std::vector<Vec3> shotAt;
    for (PlayerBullet* s : shots) shotAt.push_back(s->entity().position());
    ASSERT_FALSE(shots.empty());
    const int fired[] = {shoot->shotsFired(), cannon->shotsFired(), fire->shotsFired(), laser->shotsFired()};
    const bool flameOn = gun->Find("Flame")->activeSelf();

    w().SetTimeScale(0);
    // 3 s would outlast every delay here, including the bullet's 2 s lifetime and the bomb's fuse
    // and flash of 1 s. Run divides by FrameTime, so it relies on TickSeconds staying above zero
    // while the time scale is 0.
    Run(3);
    EXPECT_EQ(rocket->position(), rocketAt);
    EXPECT_EQ(shell->position(), shellAt);
    float after[] = {shoot->Timer, fire->timer, laser->Timer, cannon->projectileTimer,
                     bomb->GetComponent<BombBehavior>()->Timer, rocket->GetComponent<RocketMotion>()->Timer};
    // Compared for exact equality, because a stopped clock must add nothing at all, not just very
    // little.
    for (size_t i = 0; i < std::size(timers); ++i) EXPECT_EQ(after[i], timers[i]) << i;
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_EQ(shots[i]->entity().position(), shotAt[i]);
    EXPECT_FALSE(bomb->Find("Blast")->activeSelf());
    const int firedAfter[] = {shoot->shotsFired(), cannon->shotsFired(), fire->shotsFired(), laser->shotsFired()};
    for (size_t i = 0; i < std::size(fired); ++i) EXPECT_EQ(firedAfter[i], fired[i]) << i;
    EXPECT_EQ(gun->Find("Flame")->activeSelf(), flameOn);  // a burning flame burns on, unchanged
    EXPECT_TRUE(shots[0]->entity().activeSelf());           // its lifetime stands still too

    Ref<Entity> bombRef(bomb);
    w().SetTimeScale(1);
    // Long enough for all of it: the bomb needs 0.5 s fuse, 0.5 s flash and 0.2 s blast, less the
    // 0.1 s already spent, so 1.1 s. The flame and laser need at most 0.75 s for a full cycle.
    Run(1.5f);
    EXPECT_GT(shoot->shotsFired(), fired[0]);
    EXPECT_GT(cannon->shotsFired(), fired[1]);
    EXPECT_GT(fire->shotsFired(), fired[2]);
    EXPECT_GT(laser->shotsFired(), fired[3]);
    EXPECT_NE(rocket->position(), rocketAt);
    EXPECT_FALSE(bombRef.get());  // its fuse ran out, it burst and went
}

}  // namespace
}  // namespace ts::test
