// The general gun (fans and pooled shots), bullets and missiles, the flame and the laser.

#include <algorithm>
#include <vector>

#include "enemies/Obstacle.h"
#include "platform/anim/ParticleEffect.h"
#include "tests/weapons/WeaponsFixture.h"
#include "weapons/Cannon.h"
#include "weapons/FireGunBehavior.h"
#include "weapons/LaserGunBehavior.h"
#include "weapons/PlayerBullet.h"
#include "weapons/PlayerShoot.h"
#include "world/ObjectPoolManager.h"

namespace ts::test {
namespace {

// A plain bullet: kinematic, a trigger, lives `life` seconds, starts moving after `delay`.
std::string BulletJson(float delay, float life, const std::string& extra = "") {
    // `extra` is spliced in directly after the lifetime number, so it must be empty or begin with
    // a comma and hold whole key/value pairs. The RigidBody element is also searched for letter by
    // letter in the flight test below, so changing its spacing here makes that test stop at its
    // first assertion.
    return R"({"name": "Shot", "layer": "Projectile",
      "components": [{"type": "RigidBody", "bodyType": "kinematic"},
                     {"type": "CircleCollider", "radius": 0.2, "isTrigger": true},
                     {"type": "PlayerBullet", "BulletSpeed": 10, "BulletDelay": )" +
           std::to_string(delay) + R"(, "TimeToDisableObject": )" + std::to_string(life) + extra +
           R"(, "spriteHolder": "Sprite"}],
      "children": [{"name": "Sprite"}]})";
}

// Only shots in flight are wanted: the pool test below holds two copies and expects one result.
// `out` is emptied first, so a caller can pass the same vector again.
void ActiveShots(World& w, std::vector<Entity*>& out) {
    out.clear();
    std::vector<PlayerBullet*> all;
    w.FindComponents(all);
    for (PlayerBullet* b : all) out.push_back(&b->entity());
}

// `turns` must be listed in ascending order, because the measured angles are sorted before the two
// lists are compared.
struct FanCase {
    int count;
    float spacing;
    std::vector<float> turns;  // relative to the fire point
};

// For n bullets spaced s degrees apart, the outermost fly (n - 1) * s / 2 to either side: three at
// 15 give 15, two at 30 also give 15 but with nothing in the middle.
TEST_F(WeaponsTest, FanIsSymmetricAboutTheFirePointAndFlashesEvenWithNoBullets) {
    const FanCase cases[] = {
        {3, 15, {-15, 0, 15}},
        {2, 30, {-15, 15}},
        {1, 40, {0}},  // one bullet flies straight whatever the spacing
        {0, 15, {}},   // none: only the flash
    };
    Template("Shot", BulletJson(0, 5));
    for (const FanCase& c : cases) {
        SCOPED_TRACE(c.count);
        // Each case needs a world without the shots of the one before: they live 5 s and would
        // otherwise be counted again.
        Start();
        Entity* gun = Build(R"({"name": "Gun", "position": [0, 1],
          "components": [{"type": "PlayerShoot", "Bullet": "Shot", "FirePoint": "Muzzle", "NumberOfBullet": )" +
                            std::to_string(c.count) + R"(, "angleBetweenBullets": )" + std::to_string(c.spacing) +
                            R"(, "ShootDelay": 0.1, "isUseFlashFX": true, "FlashGunFX": "Flash"}],
          "children": [{"name": "Muzzle", "position": [1, 0], "rotation": 20},
                       {"name": "Flash", "components": [{"type": "ParticleEffect", "playOnAwake": false, "looping": false}]}]})");
        auto* flash = gun->Find("Flash")->GetComponent<ParticleEffect>();
        // The gun's timer goes back to 0 when it fires, which marks the first volley. The time
        // condition rules out a timer that is 0 merely because it has not begun to count.
        RunUntil([&] { return gun->GetComponent<PlayerShoot>()->Timer == 0 && w().time().time > 0.05; }, 1);
        EXPECT_TRUE(flash->isPlaying());
        std::vector<Entity*> shots;
        ActiveShots(w(), shots);
        std::vector<float> turns;
        for (Entity* s : shots) {
            // The muzzle is turned 20 degrees and the gun not at all, so taking 20 away leaves
            // each bullet's turn within the fan.
            turns.push_back(s->rotation() - 20);
            // Muzzle height is the gun's 1 plus a local 0. At its own speed of 10 a bullet covers
            // 0.2 in one 0.02 s step, hence the tolerance.
            EXPECT_NEAR(s->position().y, 1, 0.2f);
        }
        std::sort(turns.begin(), turns.end());
        // This has to stop the test on a mismatch, since the loop below indexes both lists by the
        // same counter. With no bullets the loop does nothing and the case rests on the flash
        // alone.
        ASSERT_EQ(turns.size(), c.turns.size());
        for (size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], c.turns[i], 1e-3f);
    }
}

// The counter goes up by bullets, not volleys: 2.62 s is 131 steps, which holds 10 full rounds of
// 13 steps, and 10 volleys of 3 make 30.
TEST_F(WeaponsTest, GunFiresEveryDelayOfPhysicsTimeAndReusesItsFanCopiesWithoutAllocating) {
    Template("Shot", BulletJson(0, 0.3f));
    Start();
    Entity* gun = Build(R"({"name": "Gun", "components": [{"type": "PlayerShoot", "Bullet": "Shot",
        "FirePoint": ".", "NumberOfBullet": 3, "angleBetweenBullets": 10, "ShootDelay": 0.25}]})");
    auto* shoot = gun->GetComponent<PlayerShoot>();
    // 0.25 is reached on the 13th step (0.26 s); the timer then restarts from 0.
    Run(2.62f);
    EXPECT_EQ(shoot->shotsFired(), 30);
    std::vector<PlayerBullet*> made;
    // Passing true brings in the copies that are switched off too. Without them the number would
    // vary with how many bullets happen to be flying.
    w().FindComponents(made, true);
    size_t warm = made.size();
    EXPECT_LE(warm, 6u);  // a volley lives 0.3 s: two volleys' worth of copies at most
    // Counting starts after the first search has filled `made` and is read before the second
    // search, so that only what the running game allocates is measured.
    CountAllocations allocs;
    Run(3);
    EXPECT_EQ(allocs.count(), 0);
    made.clear();
    w().FindComponents(made, true);
    // An unchanged total shows that the later volleys flew on existing copies rather than on new
    // ones.
    EXPECT_EQ(made.size(), warm);
}

// Position and rotation come from different places for a pooled shot: the position from the
// muzzle, the rotation from the vehicle.
TEST_F(WeaponsTest, PooledShotsFollowTheVehiclesRotationWhateverTheFanSize) {
    Template("Shot", BulletJson(0, 5));
    Start();
    Build(R"({"name": "Pools", "components": [{"type": "ObjectPoolManager",
        "pools": [{"poolName": "Bullets", "template": "Shot", "size": 2}]}]})");
    // The vehicle's 30 and the muzzle's -60 are far apart, so a shot that took its rotation from
    // the wrong one cannot pass.
    vehicle_->SetRotation(30);
    Entity* gun = Build(R"({"name": "Gun", "components": [
        {"type": "PlayerShoot", "PoolingObjectName": "Bullets", "FirePoint": "Muzzle", "NumberOfBullet": 3,
         "ShootDelay": 0.1}], "children": [{"name": "Muzzle", "position": [2, 3], "rotation": -60}]})");
    // Long enough for one delay of 0.1 s but not for two, so exactly one shot is out.
    Run(0.13f);
    std::vector<Entity*> shots;
    ActiveShots(w(), shots);
    ASSERT_EQ(shots.size(), 1u);  // NumberOfBullet plays no part
    EXPECT_NEAR(shots[0]->rotation(), 30, 1e-3f);
    EXPECT_NEAR(shots[0]->position().y, 3, 0.15f);
    EXPECT_EQ(gun->GetComponent<PlayerShoot>()->shotsFired(), 1);
}

TEST_F(WeaponsTest, AGunNamingAPoolThatDoesNotExistIsRefusedWhenItLoads) {
    Template("Shot", BulletJson(0, 5));
    const std::string pools = R"({"name": "Pools", "components": [{"type": "ObjectPoolManager",
        "pools": [{"poolName": "Bullets", "template": "Shot", "size": 2}]}]})";
    // The gun sits on a child called Barrel, so the error has to give the path to the entity and
    // not just the name of its root.
    auto gun = [](const char* pool) {
        return std::string(R"({"name": "Gun", "children": [{"name": "Barrel", "components": [
            {"type": "PlayerShoot", "PoolingObjectName": ")") + pool + R"(", "ShootDelay": 0.1}]}]})";
    };
    // In a scene, the pools may be listed after the gun.
    dir_.Write("scenes/Good.json", R"({"entities": [)" + gun("Bullets") + ", " + pools + "]}");
    // The misspelt pool name is deliberate: it is the mistake the load has to catch.
    dir_.Write("scenes/Bad.json", R"({"entities": [)" + gun("Bulets") + ", " + pools + "]}");
    world_ = std::make_unique<World>(dir_.path());
    EXPECT_NO_THROW(world_->LoadScene("Good"));
    // The old world is destroyed before the next is built. Assignment alone would construct the
    // new one while the old still existed, and the pool manager is reached through a static
    // `instance`.
    world_.reset();
    world_ = std::make_unique<World>(dir_.path());
    // A plain EXPECT_THROW would not do, because the message itself is checked: it must name the
    // file, the entity's path, the field and the wrong value in quotes.
    try {
        world_->LoadScene("Bad");
        ADD_FAILURE() << "a pool that does not exist was accepted";
    } catch (const ContentError& e) {
        std::string m = e.what();
        for (const char* part : {"Bad.json", "Gun/Barrel", "PoolingObjectName", "\"Bulets\""})
            EXPECT_NE(m.find(part), std::string::npos) << part << " not in: " << m;
    }
    // A module copied into a running scene is checked against the scene's pools.
    Start();
    // Here order matters, unlike in a scene file: the pools must already be in the running scene
    // when the modules are instantiated.
    Build(pools);
    Template("GunModule", gun("Bullets"));
    // The scene's only pool is "Bullets", so a gun asking for "Missiles" must be refused.
    Template("BadModule", gun("Missiles"));
    EXPECT_NO_THROW(w().Instantiate("GunModule", {0, 0, 0}));
    EXPECT_THROW(w().Instantiate("BadModule", {0, 0, 0}), ContentError);
}

// One flight: the state of the vehicle and the shot at launch, and the velocity that must come out
// of it.
struct FlightCase {
    const char* name;
    float vehicleSpeed;
    bool ringTrack;
    float rotation;
    Vec2 perSecond;  // expected travel per second once moving
    const char* body;  // the shot's body type; "" for a shot without a body
};

TEST_F(WeaponsTest, BulletWaitsItsDelayThenFliesAlongItsAxisAtVehicleSpeedPlusItsOwn) {
    // Off the ring track the two speeds add up: 20 + 10 = 30, and -15 + 10 = -5, so a shot from a
    // reversing vehicle drifts backwards. On the ring track the result is 60 whether the vehicle
    // drives or stands. The rotation then turns that speed, so 90 degrees sends it straight up.
    const FlightCase cases[] = {
        {"driving", 20, false, 0, {30, 0}, "kinematic"},
        {"ring track", 20, true, 0, {60, 0}, "kinematic"},
        {"ring track standing", 0, true, 0, {60, 0}, "kinematic"},
        {"turned up", 20, false, 90, {0, 30}, "kinematic"},
        {"reversing", -15, false, 0, {-5, 0}, "kinematic"},
        {"dynamic, no gravity", 20, false, 0, {30, 0}, "dynamic"},
        {"dynamic, turned down", 20, false, -90, {0, -30}, "dynamic"},
        {"no body", 20, false, 0, {30, 0}, ""},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string json = BulletJson(0.5f, 2);
        const std::string kinematic = R"({"type": "RigidBody", "bodyType": "kinematic"},)";
        const size_t at = json.find(kinematic);
        ASSERT_NE(at, std::string::npos);
        // The replaced text includes the element's trailing comma. Cutting both out together is
        // what keeps the component list valid JSON in the case without a body.
        json.replace(at, kinematic.size(),
                     *c.body ? R"({"type": "RigidBody", "gravityScale": 0, "bodyType": ")" + std::string(c.body) + "\"},"
                             : std::string());
        Template("Shot", json);
        Start();
        VehicleSpeed(c.vehicleSpeed);
        vc_->isEnterRingTrack = c.ringTrack;
        Entity* shot = w().Instantiate("Shot", {0, 0, 0}, c.rotation);
        Run(0.5f);
        Vec3 p0 = shot->position();
        // One step at the fastest speed in the table is 0.02 * 60 = 1.2 units, which is all the
        // shot may have moved by the end of its delay.
        EXPECT_NEAR(p0.x, 0, 0.02f * 60);  // still (or only just started)
        Run(1);
        Vec3 p1 = shot->position();
        // Travel is measured from p0, so a shot that has already taken its first step does not
        // spoil the result. At 30 units a second the tolerance forgives one missed step (0.6), at
        // 60 it does not (1.2).
        EXPECT_NEAR(p1.x - p0.x, c.perSecond.x, 0.7f);
        EXPECT_NEAR(p1.y - p0.y, c.perSecond.y, 0.7f);
        // A shot with a body flies on its velocity rather than being placed by hand each step.
        if (RigidBody* body = shot->GetComponent<RigidBody>()) {
            EXPECT_NEAR(body->velocity().x, c.perSecond.x, 1e-3f);
            EXPECT_NEAR(body->velocity().y, c.perSecond.y, 1e-3f);
        }
        EXPECT_TRUE(shot->activeSelf());
        // 0.5 + 1 + 0.52 is 2.02 s since launch. The lifetime therefore includes the start delay:
        // counted from the first movement it would last until 2.5 s and the shot would still be
        // active.
        Run(0.52f);  // its lifetime (2 s) is over
        EXPECT_FALSE(shot->activeSelf());
    }
}

TEST_F(WeaponsTest, BulletHittingAnEnemyHurtsThroughItsZoneAndLeavesItsImpactBehind) {
    // A bullet that must hit bodiless targets (crates, walls) is a dynamic body without gravity:
    // a kinematic one never touches a static collider. Its only collider is its damage zone, so
    // the zone hears the hit before the bullet hides it.
    Template("Shot", R"({"name": "Shot", "layer": "Projectile",
      "components": [{"type": "RigidBody", "gravityScale": 0},
                     {"type": "PlayerBullet", "BulletSpeed": 20, "BulletDelay": 0, "TimeToDisableObject": 3,
                      "spriteHolder": "Sprite", "DamageArea": "Zone", "ImpactFX": "Impact"}],
      "children": [{"name": "Sprite"},
                   {"name": "Zone", "layer": "Projectile",
                    "components": [{"type": "CircleCollider", "radius": 0.3, "isTrigger": true},
                                   {"type": "BombDamage", "isDamageEnemy": true, "Damage": 7}]},
                   {"name": "Impact", "active": false, "position": [0.5, 0]}]})");
    Start();
    Entity* crate = Build(R"({"name": "Walker", "tag": "Enemy", "layer": "Enemy", "position": [6, 0],
        "components": [{"type": "BoxCollider", "size": [1, 2]}, {"type": "Obstacle", "Health": 20}]})");
    // With a single copy in the pool, the second spawn below hands out this same shot again, so
    // the pointers taken from the first flight stay meaningful.
    Build(R"({"name": "Pools", "components": [{"type": "ObjectPoolManager",
        "pools": [{"poolName": "Bullets", "template": "Shot", "size": 1}]}]})");
    w().Tick();
    Entity* shot = ObjectPoolManager::instance->SpawnFromPool("Bullets", {0, 0, 0}, 0);
    ASSERT_TRUE(shot);
    // Looked up before the hit, while it is still a child. Once the bullet strikes, it has no
    // parent and a search from the shot would not reach it.
    Entity* impact = shot->Find("Impact");
    auto* bullet = shot->GetComponent<PlayerBullet>();
    ASSERT_GT(RunUntil([&] { return !shot->activeSelf(); }, 1), 0);
    // 20 - 7 = 13: the damage was dealt, and dealt once.
    EXPECT_EQ(crate->GetComponent<Obstacle>()->Health, 13);
    EXPECT_TRUE(bullet->isHitEnemy);
    EXPECT_EQ(bullet->hits(), 1);
    EXPECT_FALSE(shot->Find("Sprite")->activeSelf());
    // The impact stays where the bullet hit, shown, until the bullet flies again.
    EXPECT_EQ(impact->parent(), nullptr);
    EXPECT_TRUE(impact->activeSelf());
    float hitX = impact->position().x;
    // The walker's near face is at 6 - 0.5 = 5.5, and the impact sits 0.5 ahead of the bullet.
    // Anything beyond 4 rules out an impact left at the muzzle.
    EXPECT_GT(hitX, 4);
    Run(1);
    EXPECT_TRUE(impact->activeSelf());
    EXPECT_FLOAT_EQ(impact->position().x, hitX);
    // Handed out again: sprite and zone shown, the impact taken back half a second later.
    ObjectPoolManager::instance->SpawnFromPool("Bullets", {-20, 5, 0}, 0);
    // The second flight runs at y 5, above the walker, which reaches only to y 1. No new hit can
    // disturb the flags or detach the impact again.
    EXPECT_FALSE(bullet->isHitEnemy);
    EXPECT_TRUE(shot->Find("Sprite")->activeSelf());
    EXPECT_TRUE(shot->Find("Zone")->activeSelf());
    // The checks at 0.48 s and 0.52 s bracket the half second after which the impact is taken
    // back.
    Run(0.48f);
    EXPECT_EQ(impact->parent(), nullptr);
    Run(0.04f);
    EXPECT_EQ(impact->parent(), shot);
    EXPECT_FALSE(impact->activeSelf());
    // Back under the shot, it also has its offset from the template again, not the place where it
    // was left.
    EXPECT_NEAR(impact->localPosition().x, 0.5f, 1e-4f);
}

// Two modes of flight are told apart by body type and speed: kinematic at 12 while nothing is in
// range, then dynamic at 8 once there is a target.
TEST_F(WeaponsTest, MissileFliesStraightUntilItSeesATargetThenHomesAndStartsOverWhenReused) {
    Template("Missile", R"({"name": "Missile", "layer": "Projectile",
      "components": [{"type": "RigidBody", "bodyType": "kinematic", "gravityScale": 0},
                     {"type": "CircleCollider", "radius": 0.2, "isTrigger": true},
                     {"type": "PlayerBullet", "isMissile": true, "BulletSpeed": 8, "BulletDelay": 0.2,
                      "TimeBeforeFindTarget": 0.2, "TimeToDisableObject": 3, "radarRadius": 5,
                      "layerMask": "Enemy", "spriteHolder": "Sprite"}],
      "children": [{"name": "Sprite", "rotation": 0}]})");
    Start();
    // A moving vehicle makes the two speeds differ: 4 + 8 = 12 flying straight, 8 homing. With the
    // vehicle standing they would be equal.
    VehicleSpeed(4);
    Build(R"({"name": "Pools", "components": [{"type": "ObjectPoolManager",
        "pools": [{"poolName": "Missiles", "template": "Missile", "size": 1}]}]})");
    // The missile flies along y 0, so it comes within 5 of the enemy's centre at x 6, where the
    // gap is 4 across and 3 up. In the first 0.4 s it covers only about 2.4 units, well short of
    // that.
    Entity* enemy = Build(R"({"name": "Enemy", "tag": "Enemy", "layer": "Enemy", "position": [10, 3],
        "components": [{"type": "BoxCollider", "size": [1, 1]}]})");
    w().Tick();
    Entity* m = ObjectPoolManager::instance->SpawnFromPool("Missiles", {0, 0, 0}, 0);
    auto* pb = m->GetComponent<PlayerBullet>();
    RigidBody* body = m->GetComponent<RigidBody>();
    Run(0.3f);
    // Nothing within 5: straight and kinematic at the vehicle's speed plus its own (12 u/s).
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(pb->target.get(), nullptr);
    float x0 = m->position().x;
    Run(0.1f);
    EXPECT_NEAR(m->position().x - x0, 1.2f, 0.1f);
    // Close enough: it locks on, turns its sprite and homes under physics at its own speed.
    ASSERT_GT(RunUntil([&] { return pb->target.get() == enemy; }, 1), 0);
    // The target can be set before homing has acted on the body, so one more step runs before
    // velocity and turning are checked.
    w().Tick();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(m->Find("Sprite")->localRotation(), 90);
    EXPECT_NEAR(body->velocity().Length(), 8, 0.01f);
    // The enemy lies to the right of its up axis: it turns clockwise.
    EXPECT_LT(body->angularVelocity(), 0);
    // Switched off and handed out again, it is the template's missile once more.
    pb->DisableObjec();
    EXPECT_EQ(pb->target.get(), nullptr);
    // The pool holds one missile, so this is the same one. At x -40 the enemy is far outside its
    // radar radius of 5 and cannot be picked up at once.
    ObjectPoolManager::instance->SpawnFromPool("Missiles", {-40, 0, 0}, 0);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(m->Find("Sprite")->localRotation(), 0);
    EXPECT_FLOAT_EQ(pb->Timer, 0);
    // 0.1 s is half of the 0.2 s start delay, so a missile that kept its old timer would have
    // moved by now.
    Run(0.1f);
    EXPECT_NEAR(m->position().x, -40, 1e-3f);  // its start delay applies again
}

// The flame has two triggers: the cooldown running out, and something on the filtered layer coming
// within range. A warning, when switched on, delays the second by one second.
TEST_F(WeaponsTest, FlameFiresOnItsCooldownAndAtOnceWhenSomethingComesInRange) {
    struct Case {
        const char* name;
        bool warning;
        bool enemyNear;
        float firstFlame;  // seconds
    };
    const Case cases[] = {
        {"idle, nothing near", false, false, 2.0f},
        {"something near", false, true, 0.0f},
        {"something near, warned", true, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        if (c.enemyNear)
            Build(R"({"name": "Walker", "layer": "Enemy", "position": [3, 0],
                "components": [{"type": "BoxCollider", "size": [1, 1]}]})");
        Entity* gun = Build(std::string(R"({"name": "Flamer", "components": [{"type": "FireGunBehavior",
            "ShootCooldown": 2, "ShootDuration": 3, "FlameObject": "Flame", "range": 5, "filter": "Enemy",
            "isUseNotification": )") + (c.warning ? "true" : "false") + R"(, "NotificationFX": "Warn"}],
            "children": [{"name": "Flame", "active": false},
                         {"name": "Warn", "components": [{"type": "ParticleEffect", "playOnAwake": false, "looping": false}]}]})");
        Entity* flame = gun->Find("Flame");
        // RunUntil gives the time on the world's clock and not the time since the call. That is
        // why durations below are differences between two results.
        float on = RunUntil([&] { return flame->activeSelf(); }, 5);
        EXPECT_NEAR(on, c.firstFlame, 0.01f);
        if (c.warning) {
            // The effect does not play on awake, so only the gun can have started it.
            EXPECT_TRUE(gun->Find("Warn")->GetComponent<ParticleEffect>()->isPlaying());
        }
        float off = RunUntil([&] { return !flame->activeSelf(); }, 5);
        EXPECT_NEAR(off - on, 3, 0.01f);
        // If the cooldown had run on through the 3 s burn, its 2 s would have been over before the
        // flame went out. Only the case with nothing near can show this, since a target in range
        // sets off the flame by itself.
        if (!c.enemyNear) {
            // The idle timer stood still while the flame burned: the next one is 2 s later.
            float again = RunUntil([&] { return flame->activeSelf(); }, 5);
            EXPECT_NEAR(again - off, 2, 0.01f);
        }
    }
}

// One cycle, in seconds: aim at 2, beam at 3, beam off at 3.5, aim again at 4.5. The second of
// aiming thus counts towards the 2 s cooldown, while the beam's half second is added to it.
TEST_F(WeaponsTest, LaserAimsAtTheVehicleThenFiresAFrozenBeamOnItsCycle) {
    Start(-10);
    Entity* gun = Build(R"({"name": "Laser", "position": [0, 0], "components": [{"type": "LaserGunBehavior",
        "ShootDuration": 0.5, "CooldownLaser": 2, "AimRay": "Aim", "LaserRay": "Beam"}],
        "children": [{"name": "Aim"}, {"name": "Beam"}]})");
    Entity* aim = gun->Find("Aim");
    Entity* beam = gun->Find("Beam");
    w().Tick();
    // Both rays are active in the JSON, so it is the gun that hides them when it starts.
    EXPECT_FALSE(aim->activeSelf());
    EXPECT_FALSE(beam->activeSelf());
    // The vehicle is to the left: local -x points at it, so the gun is turned 0 degrees.
    EXPECT_NEAR(mathf::WrapAngle(gun->rotation()), 0, 1e-3f);
    vehicle_->SetPosition(Vec3{0, -10, 0});  // below: -x points down, the gun is turned 90
    float aimOn = RunUntil([&] { return aim->activeSelf(); }, 3);
    EXPECT_NEAR(aimOn, 2, 0.01f);
    EXPECT_NEAR(mathf::WrapAngle(gun->rotation()), 90, 1e-3f);
    float beamOn = RunUntil([&] { return beam->activeSelf(); }, 2);
    EXPECT_NEAR(beamOn - aimOn, 1, 0.01f);
    EXPECT_FALSE(aim->activeSelf());
    // Following the vehicle to this side would turn the gun to 180. Still reading 90 after 0.3 s
    // of a 0.5 s beam shows that it is frozen.
    vehicle_->SetPosition(Vec3{10, 0, 0});  // the beam holds its direction
    Run(0.3f);
    EXPECT_NEAR(mathf::WrapAngle(gun->rotation()), 90, 1e-3f);
    float beamOff = RunUntil([&] { return !beam->activeSelf(); }, 1);
    EXPECT_NEAR(beamOff - beamOn, 0.5f, 0.01f);
    w().Tick();
    // The absolute value is taken because 180 and -180 are the same direction and rounding can
    // give either.
    EXPECT_NEAR(std::fabs(mathf::WrapAngle(gun->rotation())), 180, 1e-3f);  // turning again
    float nextAim = RunUntil([&] { return aim->activeSelf(); }, 4);
    EXPECT_NEAR(nextAim - aimOn, 2.5f, 0.01f);  // cooldown plus beam time
    // The second aim has begun but has not fired: beams are counted, not aims.
    EXPECT_EQ(gun->GetComponent<LaserGunBehavior>()->shotsFired(), 1);
}

}  // namespace
}  // namespace ts::test

namespace ts::test {
namespace {

// Every weapon at once against a row of enemies and a wall: once the pools are warm, a fight
// allocates nothing.
TEST_F(WeaponsTest, AFightAllocatesNothingOnceThePoolsAreWarm) {
    Template("Shot", R"({"name": "Shot", "layer": "Projectile",
      "components": [{"type": "RigidBody", "gravityScale": 0},
                     {"type": "CircleCollider", "radius": 0.2, "isTrigger": true},
                     {"type": "PlayerBullet", "BulletSpeed": 20, "BulletDelay": 0, "TimeToDisableObject": 1,
                      "spriteHolder": "Sprite", "DamageArea": "Zone", "ImpactFX": "Impact"}],
      "children": [{"name": "Sprite"},
                   {"name": "Zone", "components": [{"type": "CircleCollider", "radius": 0.3, "isTrigger": true},
                                                   {"type": "BombDamage", "isDamageEnemy": true, "Damage": 1}]},
                   {"name": "Impact", "active": false}]})");
    Template("Missile", R"({"name": "Missile", "layer": "Projectile",
      "components": [{"type": "RigidBody", "bodyType": "kinematic", "gravityScale": 0},
                     {"type": "CircleCollider", "radius": 0.2, "isTrigger": true},
                     {"type": "PlayerBullet", "isMissile": true, "BulletSpeed": 15, "BulletDelay": 0,
                      "TimeBeforeFindTarget": 0.1, "TimeToDisableObject": 1.5, "radarRadius": 8,
                      "layerMask": "Enemy", "spriteHolder": "Sprite"}],
      "children": [{"name": "Sprite"}]})");
    Template("Ball", R"({"name": "Ball", "layer": "Projectile",
      "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1}, {"type": "CircleCollider", "radius": 0.3},
                     {"type": "CannonBallBehavior", "blastRadius": 3, "enemyLayer": "Enemy", "impactForce": 1}]})");
    Template("Bomb", R"({"name": "Bomb", "layer": "Projectile",
      "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1}, {"type": "CircleCollider", "radius": 0.3},
                     {"type": "BombBehavior", "ExplosionObject": "Blast", "ActiveTime": 0.4, "isPlayerBomb": true}],
      "children": [{"name": "Blast", "active": false}]})");
    Start();
    VehicleSpeed(0);
    Build(R"({"name": "Explosives", "children": [{"name": "Boom", "active": false,
        "components": [{"type": "CannonExplosionBehavior"}]}]})");
    // Sized for what can be in flight at once: bullets every 0.1 s living 1 s are about 10,
    // missiles every 0.3 s living 1.5 s are about 5. Raise the sizes if a delay gets shorter or a
    // lifetime longer.
    Build(R"({"name": "Pools", "components": [{"type": "ObjectPoolManager",
        "pools": [{"poolName": "Bullets", "template": "Shot", "size": 12},
                  {"poolName": "Missiles", "template": "Missile", "size": 6}]}]})");
    // The walkers stand at x 8, 11, 14 and 17, in front of the wall. They are frozen so that hits
    // do not push them away, and have so much health that the targets last for the whole fight.
    for (int i = 0; i < 4; ++i)
        Build(R"({"name": "Walker", "tag": "Enemy", "layer": "Enemy", "position": [)" + std::to_string(8 + 3 * i) +
              R"(, 0], "components": [{"type": "RigidBody", "gravityScale": 0, "constraints": ["FreezeAll"]},
                 {"type": "BoxCollider", "size": [1, 2]}, {"type": "Obstacle", "Health": 100000}]})");
    Build(R"({"name": "Wall", "tag": "Ground", "layer": "Ground", "position": [25, 0],
        "components": [{"type": "BoxCollider", "size": [1, 10]}]})");
    // The bomb gun is the one PlayerShoot here that names a template instead of a pool, so its own
    // copies are put to the test as well.
    Build(R"({"name": "Guns", "position": [0, 0], "components": [
        {"type": "PlayerShoot", "PoolingObjectName": "Bullets", "FirePoint": ".", "ShootDelay": 0.1},
        {"type": "PlayerShoot", "PoolingObjectName": "Missiles", "FirePoint": "Up", "ShootDelay": 0.3},
        {"type": "PlayerShoot", "Bullet": "Bomb", "FirePoint": ".", "NumberOfBullet": 3, "angleBetweenBullets": 20,
         "ShootDelay": 0.5},
        {"type": "Cannon", "cannonBall": "Ball", "sizeOfPool": 4, "firePoint": ".", "projectileForce": 600,
         "projectileDelay": 0.25},
        {"type": "FireGunBehavior", "ShootCooldown": 0.5, "ShootDuration": 0.5, "FlameObject": "Flame",
         "range": 10, "filter": "Enemy", "isUseNotification": true},
        {"type": "LaserGunBehavior", "CooldownLaser": 0.4, "ShootDuration": 0.3, "AimRay": "Aim", "LaserRay": "Beam"}],
        "children": [{"name": "Up", "position": [0, 2]}, {"name": "Flame", "active": false},
                     {"name": "Aim"}, {"name": "Beam"}]})");
    // No gun's delay or cooldown here is longer than 0.5 s, so 6 s takes every weapon through
    // several rounds before counting starts.
    Run(6);
    std::vector<PlayerBullet*> bullets;
    w().FindComponents(bullets, true);
    int hits = 0;
    // The sum covers missiles as well as bullets, and copies that are switched off at this moment.
    // Without this check, guns that hit nothing could pass the allocation test.
    for (PlayerBullet* b : bullets) hits += b->hits();
    EXPECT_GT(hits, 10);  // the fight is real: bullets land
    CountAllocations allocs;
    Run(4);
    EXPECT_EQ(allocs.count(), 0);
}

}  // namespace
}  // namespace ts::test

namespace ts::test {
namespace {

// The run report counts, per weapon module, the shots fired and the shots that landed.
TEST_F(WeaponsTest, ReportCountsShotsAndHitsPerWeaponModule) {
    Template("Shot", R"({"name": "Shot", "layer": "Projectile",
      "components": [{"type": "RigidBody", "gravityScale": 0},
                     {"type": "CircleCollider", "radius": 0.2, "isTrigger": true},
                     {"type": "PlayerBullet", "BulletSpeed": 30, "BulletDelay": 0, "TimeToDisableObject": 0.6}]})");
    Template("Ball", R"({"name": "Ball", "layer": "Projectile",
      "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1}, {"type": "CircleCollider", "radius": 0.3},
                     {"type": "CannonBallBehavior", "blastRadius": 2, "enemyLayer": ["Enemy", "Ground"]}]})");
    Start();
    // Three guns share this pool. Each fires every 0.2 s and a shot lives 0.6 s, so about 9 are
    // out at once, well under 30.
    Build(R"({"name": "Pools", "components": [{"type": "ObjectPoolManager",
        "pools": [{"poolName": "Bullets", "template": "Shot", "size": 30}]}]})");
    // One walker right ahead (y 0), nothing up the second lane (y 20) but a bare wall.
    Build(R"({"name": "Walker", "tag": "Enemy", "layer": "Enemy", "position": [6, 0],
        "components": [{"type": "BoxCollider", "size": [1, 2]}, {"type": "Obstacle", "Health": 100000}]})");
    Build(R"({"name": "Wall", "tag": "Ground", "layer": "Ground", "position": [6, 20],
        "components": [{"type": "BoxCollider", "size": [1, 2]}]})");
    // The weapon goes on a child called Barrel while the report is keyed by the root's name, so
    // the report has to trace a weapon back to its module.
    auto module = [this](const char* name, float y, const std::string& weapon) {
        Build(std::string(R"({"name": ")") + name + R"(", "position": [0, )" + std::to_string(y) +
              R"(], "children": [{"name": "Barrel", "components": [)" + weapon + "]}]}");
    };
    const std::string gun = R"({"type": "PlayerShoot", "PoolingObjectName": "Bullets", "FirePoint": ".", "ShootDelay": 0.2})";
    const std::string cannon = R"({"type": "Cannon", "cannonBall": "Ball", "sizeOfPool": 2, "firePoint": ".",
        "projectileForce": 800, "projectileDelay": 0.5})";
    module("CounterSink", 0, gun);       // every shot lands on the walker
    module("HailStormer", 20, gun);      // only a wall up there, and bullets fly through walls
    module("Cannon", 0.5f, cannon);      // bursts on the walker
    // It fires the same bullets from the same spot as CounterSink, so only the module's name sets
    // the two apart.
    module("EnemyGun", 0, gun);          // not one of the vehicle's modules: not reported
    Run(3.1f);
    nlohmann::json report;
    w().WriteReport(report);
    // Indexing the non-const report with a missing key inserts null, which the next assertion
    // catches. `weapons` itself is const, and there the library requires a key to exist, so the
    // lookups below depend on every listed module being reported.
    const nlohmann::json& weapons = report["weapons"];
    ASSERT_TRUE(weapons.is_object());
    EXPECT_FALSE(weapons.contains("EnemyGun"));
    // The barrel must carry a PlayerShoot or a Cannon: the second lookup is used without a null
    // check.
    auto fired = [this](const char* module) {
        Entity* barrel = w().FindByName(module)->Find("Barrel");
        if (auto* g = barrel->GetComponent<PlayerShoot>()) return g->shotsFired();
        return barrel->GetComponent<Cannon>()->shotsFired();
    };
    for (const char* m : {"CounterSink", "HailStormer", "Cannon"}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(weapons[m]["shots"].get<int>(), fired(m));
        // In 3.1 s the cannon fires about 6 times and the guns about 15, so 5 is a floor that
        // proves real firing.
        EXPECT_GE(fired(m), 5);
    }
    // Every shot at the walker lands; the last one may still be in flight.
    for (const char* m : {"CounterSink", "Cannon"}) {
        SCOPED_TRACE(m);
        int shots = weapons[m]["shots"], hits = weapons[m]["hits"];
        // This would also fail if the hits of EnemyGun, which strike the same walker, were
        // credited to CounterSink.
        EXPECT_LE(hits, shots);
        // At 30 units a second a bullet needs about 0.18 s to reach the walker's face, less than
        // the 0.2 s between shots, so at most one is still on its way.
        EXPECT_GE(hits, shots - 1);
    }
    // A module without a single hit must still be listed, with a count of zero.
    EXPECT_EQ(weapons["HailStormer"]["hits"], 0);
}

}  // namespace
}  // namespace ts::test
