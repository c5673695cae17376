// The pieces of track that act on the vehicle: the ring loop ride, the portals with their window,
// cool-down and carried-over distance, coins and health pickups (also on a pooled segment), the
// fuel gauge, the topple sensor and the small motion helpers.

#include <gtest/gtest.h>

#include "level/RunTally.h"
#include "platform/core/Entity.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Widgets.h"
#include "tests/vehicle/VehicleFixture.h"
#include "world/LevelSpawner.h"
#include "world/MotionHelpers.h"
#include "world/Pickups.h"
#include "world/PooledCopy.h"
#include "world/Portals.h"
#include "world/SegmentDestroyer.h"
#include "world/TrackPieces.h"

namespace ts::test {
namespace {

// Pieces are built from inline JSON, so a test states the settings its numbers depend on. Where
// the real vehicle matters a test calls Spawn and works through vc; where a tagged collider is
// enough it uses a bare car, and the gauge and motion tests need neither.
class TrackPiecesTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // The tally is reached through a shared Get(), so counts left by an earlier test would
        // upset exact checks such as ringsRidden being 2.
        RunTally::Get().Reset();
    }
    // A level controller with a spawner it can stop and start.
    GameManager* LevelWithSpawner() {
        GameManager* gm = Level();
        Entity* s = Build(R"({"name": "Spawner", "components": [{"type": "LevelSpawner"}]})");
        // The controller is handed the spawner directly, so a test can read isStopSpawnSegment
        // through the same link.
        gm->levelSpawner = s->GetComponent<LevelSpawner>();
        return gm;
    }
    // A ring at x whose path carries the vehicle 12 along and up in `seconds`.
    RingTrackBehavior* Ring(float x, float seconds = 1.0f) {
        // The zone is 1 wide and reaches from height 0 to 3, so a vehicle on the ground drives
        // into it. The path's points are relative to the holder's start, and its completion event
        // targets "..", the ring itself, whose ExitRingTrack ends the ride.
        Entity* e = Build(R"({"name": "Ring", "layer": "Trigger", "position": [)" + std::to_string(x) + R"(, 0],
          "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 3], "offset": [0, 1.5]},
                         {"type": "RingTrackBehavior", "PathHolder": "PathHolder"}],
          "children": [{"name": "PathHolder", "position": [0, 0.4], "components": [{"type": "TweenPreset",
            "tweens": [{"id": "Ride", "kind": "path", "points": [[4, 6], [8, 6], [12, 0]], "relative": true,
                        "duration": )" + std::to_string(seconds) + R"(, "ease": "linear",
                        "onComplete": [{"target": "..", "component": "RingTrackBehavior",
                                        "method": "ExitRingTrack"}]}]}]}]})");
        return e->GetComponent<RingTrackBehavior>();
    }
    // A bare tagged box with no rigid body and no VehicleController: it stays where a test puts
    // it, and its collider is passed to the trigger handlers by hand.
    Entity* Car(Vec2 at = {0, 1}) {
        return Build(R"({"name": "Car", "tag": "Player", "position": [)" + std::to_string(at.x) + ", " +
                     std::to_string(at.y) + R"(], "components": [{"type": "BoxCollider", "size": [2, 1]}]})");
    }
};

TEST_F(TrackPiecesTest, RingCarriesTheVehicleRoundAndLetsItGoAtThePathsEnd) {
    Profile(1, 2);
    GameManager* gm = LevelWithSpawner();
    Ground();
    RingTrackBehavior* ring = Ring(15);
    Spawn();
    LevelSpawner* spawner = gm->levelSpawner.get();
    ASSERT_TRUE(RunUntil([&] { return vc->isEnterRingTrack; }, 4));
    Entity& car = vc->entity();
    RigidBody* body = vc->rb.get();
    EXPECT_EQ(car.parent(), ring->PathHolder.get());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(spawner->isStopSpawnSegment) << "no new segments while riding";
    EXPECT_TRUE(vc->isShield);
    EXPECT_TRUE(ring->isEnterRingTrack);
    EXPECT_FALSE(ring->collider2D->enabled()) << "the ring's own zone is off during the ride";

    // The ride: the vehicle sits at its offset under the moving holder, level with it.
    Run(0.5f);
    EXPECT_TRUE(vc->isEnterRingTrack);
    // The offset is local to the holder, so it must match exactly however far the holder has
    // moved; the world position is checked separately below.
    EXPECT_EQ(car.localPosition().x, vc->EnterRingTrackOffset.x);
    EXPECT_EQ(car.localPosition().y, vc->EnterRingTrackOffset.y);
    EXPECT_EQ(car.localRotation(), 0);
    // Half way through the one-second linear ride the holder is around the two points at relative
    // height 6, so a limit of 3 leaves plenty of room for the vehicle's own offset.
    EXPECT_GT(car.position().y, 3) << "up the loop";

    // The path's end event lets it go at the scene root; its rotation is freed 0.5 s later.
    ASSERT_TRUE(RunUntil([&] { return !vc->isEnterRingTrack; }, 1));
    EXPECT_EQ(car.parent(), nullptr);
    // The ring at 15 plus the path's last point at 12 gives 27; the half unit of tolerance leaves
    // room for the vehicle's offset and its motion since the release.
    EXPECT_NEAR(car.position().x, 27, 0.5f);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(spawner->isStopSpawnSegment);
    EXPECT_FALSE(vc->isShield);
    EXPECT_TRUE(ring->collider2D->enabled());

    // Back before the ring: a ring already ridden still carries the vehicle.
    body->SetPosition({5, 1});
    // The entity is moved together with its body so that both agree on the place; from x 5 the
    // vehicle has to drive to the ring at 15 again.
    car.SetPosition(Vec2{5, 1});
    ASSERT_TRUE(RunUntil([&] { return vc->isEnterRingTrack; }, 4));
    EXPECT_EQ(car.parent(), ring->PathHolder.get());
    ASSERT_TRUE(RunUntil([&] { return !vc->isEnterRingTrack; }, 2));
    // One for each of the two rides above. The check comes before the direct EnterRingTrack call
    // below, which involves no ring.
    EXPECT_EQ(RunTally::Get().ringsRidden, 2);

    // Let go in the air (where no ground contact frees it), the rotation stays frozen 0.5 s.
    Run(0.6f);
    // The 0.6 s just run outlasts the 0.5 s release of the second ride, which could otherwise free
    // the rotation in the middle of this check. Height 80 keeps the vehicle clear of the ground
    // for the short time measured.
    body->SetPosition({600, 80});
    vc->EnterRingTrack();
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);
    Run(0.1f);
    vc->ExitRingTrack();
    // 0.45 s after letting go is still inside the half second, and the further 0.1 s below makes
    // 0.55, just past it, so the two checks bracket the delay from both sides.
    Run(0.45f);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);
    Run(0.1f);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::None);
}

TEST_F(TrackPiecesTest, PortalOpensInItsWindowAtMostOncePerCoolDown) {
    GameManager* gm = Level();
    Entity* car = Car({100, 2});
    Entity* e = Build(R"({"name": "Portals", "position": [-61.9, 0, 3], "components": [{"type": "PortalController",
        "DistanceToActivePortal": [200, 230], "PortalObject": "Portal"}],
        "children": [{"name": "Portal", "active": false}]})");
    auto* pc = e->GetComponent<PortalController>();
    Run(0.05f);
    // Nothing here assigns Player: the controller has to find the car by itself in the first
    // ticks, and the position check at the end depends on it.
    ASSERT_EQ(pc->Player.get(), car);

    struct Step { float displacement; float seconds; int opened; const char* why; };
    // The opened counts are running totals. The first portal opens in the second row; 0.1 + 0.1 +
    // 19.5 s later, at most 19.7 s on, the cool-down still holds, and 0.6 s more takes it past 20
    // s. In the last row 25 s clear the second cool-down as well, so the window alone keeps a
    // third portal shut.
    const Step steps[] = {
        {199, 0.1f, 0, "before the first distance"},
        {200, 0.1f, 1, "at it"},
        {230, 0.1f, 1, "the second distance waits for the cool-down"},
        {260, 19.5f, 1, "still cooling down, within the second window (230..280)"},
        {275, 0.6f, 2, "the cool-down over, the vehicle still in that window"},
        {281, 25.0f, 2, "past every window"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.why);
        gm->currentDisplacement = s.displacement;
        Run(s.seconds);
        EXPECT_EQ(pc->portalsOpened(), s.opened);
    }
    const Vec3 p = e->position();
    // The car stands at 100, so the portal is placed 40 ahead of it; the distance written into the
    // controller, up to 281, has no part in this. Height is checked against bounds only, and z
    // must keep its authored 3.
    EXPECT_FLOAT_EQ(p.x, 140);
    EXPECT_GE(p.y, 2);
    EXPECT_LE(p.y, 17);
    EXPECT_EQ(p.z, 3);
    EXPECT_TRUE(pc->PortalObject->activeSelf());
}

TEST_F(TrackPiecesTest, TeleportCarriesTheDistanceOverAndSwitchesPortalsOffUntilReArmed) {
    store.SetInt("LevelDestination", 1000);
    GameManager* gm = Level();
    Entity* car = Car({0, 1});
    Entity* exit = Build(R"({"name": "Exit", "position": [40, 6]})");
    Entity* portals = Build(R"({"name": "Portals", "components": [{"type": "PortalController",
        "DistanceToActivePortal": [310], "PortalObject": "Portal"}],
        "children": [{"name": "Portal", "active": false, "components": [
            {"type": "TeleportPlayer"}]}]})");
    Entity* rearm = Build(R"({"name": "Rearm", "components": [{"type": "ActivePortal"}]})");
    auto* pc = portals->GetComponent<PortalController>();
    auto* tp = portals->Find("Portal")->GetComponent<TeleportPlayer>();
    tp->PlaceToTeleport = exit;
    // Switched on by hand and not through the controller, so the count of opened portals is still
    // 0 for the check near the end.
    portals->Find("Portal")->SetActive(true);  // as an opened portal
    Run(0.05f);
    car->SetPosition(Vec2{300, 1});
    // A tilt is given so that the rotation of 0 after the teleport proves the car was levelled.
    car->SetRotation(25);
    Run(0.05f);
    const float before = gm->currentDisplacement;
    ASSERT_NEAR(before, 300, 0.01f);

    Collider* shape = car->GetComponent<Collider>();
    tp->OnTriggerEnter(*shape);
    EXPECT_EQ(car->position().x, 40);
    EXPECT_EQ(car->position().y, 6);
    EXPECT_EQ(car->rotation(), 0);
    EXPECT_TRUE(pc->DeActivePortal);
    // The root was built without a position, so this x was set while the test ran and is not an
    // authored value.
    EXPECT_FLOAT_EQ(portals->position().x, -61.9f);
    tp->OnTriggerEnter(*shape);  // the other shapes of the vehicle in the same step
    EXPECT_EQ(RunTally::Get().portalsTaken, 1);

    Run(0.05f);
    // The car is now at x 40 while the count still reads 300, so the 260 lost in the jump has been
    // carried over.
    EXPECT_NEAR(gm->currentDisplacement, before, 0.01f) << "the count goes on from where it stood";
    car->SetPosition(Vec2{50, 1});
    gm->currentDisplacement = 310;  // as if driven there
    Run(0.05f);
    // From the exit at 40 to 50 is 10 more, and 300 + 10 = 310. That is also the portal's own
    // distance, so an armed controller would have had its chance to open here.
    EXPECT_NEAR(gm->currentDisplacement, before + 10, 0.01f);

    // Off until a re-arm zone is crossed: no portal opens at its distance.
    EXPECT_EQ(pc->portalsOpened(), 0);
    rearm->GetComponent<ActivePortal>()->OnTriggerEnter(*shape);
    EXPECT_FALSE(pc->DeActivePortal);
}

TEST_F(TrackPiecesTest, CoinPaysOnceSparklesAndGoes) {
    GameManager* gm = Level();
    Entity* coin = Build(R"({"name": "Coin", "tag": "Coin", "layer": "Pickup", "components": [
        {"type": "CircleCollider", "isTrigger": true, "radius": 0.5},
        {"type": "CoinCollisionHandler", "AmountOfCoin": 5, "kind": "bigCoin", "CoinSprite": "Sprite",
         "TwinkleFX": "Twinkle"}],
        "children": [{"name": "Sprite"}, {"name": "Twinkle", "active": false}]})");
    Entity* car = Build(R"({"name": "Car", "tag": "Player", "components": [
        {"type": "BoxCollider", "size": [2, 1]}, {"type": "CircleCollider", "radius": 0.4, "offset": [0.5, 0]}]})");
    auto* handler = coin->GetComponent<CoinCollisionHandler>();
    Run(0.05f);
    // Both shapes enter before the next tick, so the coin has to refuse the second by itself. The
    // casts give the list one element type, which two different collider pointers would not.
    for (Collider* c : {static_cast<Collider*>(car->GetComponent<BoxCollider>()),
                        static_cast<Collider*>(car->GetComponent<CircleCollider>())})
        handler->OnTriggerEnter(*c);
    Run(0.05f);
    EXPECT_EQ(gm->coinCount, 5) << "two shapes of the vehicle, one pickup";
    // coinCount adds the coin's worth of 5, while totalCoinsCollected counts pickups.
    EXPECT_EQ(gm->totalCoinsCollected, 1);
    EXPECT_FALSE(coin->Find("Sprite")->activeSelf());
    EXPECT_TRUE(coin->Find("Twinkle")->activeSelf());
    EXPECT_EQ(RunTally::Get().coinsFromPickups(), 5);
    Ref<Entity> alive = coin;  // a destroyed coin is freed: it is watched through a reference
    // With the 0.05 s already run this makes 0.95 s since the pickup, just short of the second;
    // the next 0.15 s brings it to 1.1.
    Run(0.9f);
    EXPECT_TRUE(alive);
    Run(0.15f);
    EXPECT_FALSE(alive) << "gone once its sparkle second is over";
}

TEST_F(TrackPiecesTest, CoinOnAPooledSegmentComesBackWhenTheSegmentIsHandedOutAgain) {
    Level();
    Entity* spawnerEntity = Build(R"({"name": "Spawner", "components": [{"type": "LevelSpawner"}]})");
    Entity* segment = Build(R"({"name": "Seg", "components": [{"type": "SegmentDestroyer"}], "children": [
        {"name": "Coin", "tag": "Coin", "components": [{"type": "CircleCollider", "isTrigger": true, "radius": 0.5},
         {"type": "CoinCollisionHandler", "CoinSprite": "Sprite", "TwinkleFX": "Twinkle"}],
         "children": [{"name": "Sprite"}, {"name": "Twinkle", "active": false}]}]})");
    // The recycler is given the address of this string, so it is static to stay valid after the
    // test body has returned.
    static const std::string name = "Seg";
    segment->GetComponent<SegmentDestroyer>()->SetRecycler(spawnerEntity->GetComponent<LevelSpawner>(), &name);
    PooledCopy made;
    // Taken before the pickup: this is the state that Restore brings back, with the sprite on and
    // the twinkle off.
    made.Take(*segment);
    Entity* car = Car({100, 0});
    Entity* coin = segment->Find("Coin");
    coin->GetComponent<CoinCollisionHandler>()->OnTriggerEnter(*car->GetComponent<Collider>());
    Run(1.1f);
    // On a segment with a recycler the coin is switched off after its second, where the lone coin
    // of the test above is destroyed. It has to survive to be restored.
    EXPECT_FALSE(coin->destroyed());
    EXPECT_FALSE(coin->activeSelf());

    // Restoring while the segment is off puts the coin's state back before anything on the segment
    // is active again.
    segment->SetActive(false);
    ASSERT_TRUE(made.Restore());
    segment->SetActive(true);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_TRUE(coin->Find("Sprite")->activeSelf());
    EXPECT_FALSE(coin->Find("Twinkle")->activeSelf());
    // The flag belongs to the component and not to the active states checked above, so it needs
    // its own check.
    EXPECT_FALSE(coin->GetComponent<CoinCollisionHandler>()->collected());
}

TEST_F(TrackPiecesTest, HealthPickupNeverGivesMoreThanTheStartHealth) {
    Profile(1, 1);  // the small body: 90
    store.SetInt("LoadedVehicleType", 1);
    GameManager* gm = Level();
    Ground();
    Spawn({-200, 1, 0});
    Run(0.05f);
    ASSERT_NE(vc, nullptr);
    gm->vehicleController = vc;
    Collider* shape = vc->entity().GetComponent<Collider>();
    struct Case { int health, bonus, expect; };
    for (Case c : {Case{80, 30, 90}, Case{50, 30, 80}, Case{90, 30, 90}}) {
        SCOPED_TRACE(c.health);
        // Health is static and carries over from the case before, so it is set afresh for each
        // one.
        VehicleController::setCurrentHealth(c.health);
        Entity* pack = Build(R"({"name": "Pack", "components": [{"type": "PowerupHandler", "HPBonus": )" +
                             std::to_string(c.bonus) + "}]}");
        Ref<Entity> ref(pack);
        pack->GetComponent<PowerupHandler>()->OnTriggerEnter(*shape);
        // A second shape of the vehicle finds it gone (outside a tick it goes at once).
        if (Entity* still = ref.get(); still && !still->destroyed())
            still->GetComponent<PowerupHandler>()->OnTriggerEnter(*shape);
        EXPECT_EQ(VehicleController::currentHealth(), c.expect);
        if (Slider* bar = vc->vehicleHealthHUD.get()) {
            EXPECT_EQ(bar->GetValue(), c.expect);
        }
        EXPECT_TRUE(!ref || ref->destroyed());
    }
    // The three cases gain 10 (80 + 30 capped at 90), 30 (50 to 80) and 0 (already at 90). That
    // makes 40 points in all, and the pack that gave nothing still counts as a pickup.
    EXPECT_EQ(RunTally::Get().hpPickups, 3);
    EXPECT_EQ(RunTally::Get().hpFromPickups, 40);
}

TEST_F(TrackPiecesTest, FuelGaugeFollowsTheTank) {
    GameManager* gm = Level();
    Entity* g = Build(R"({"name": "Gauge", "components": [{"type": "SpriteRenderer"}, {"type": "FuelShaderController"}]})");
    auto* r = g->GetComponent<SpriteRenderer>();
    Run(0.01f);
    EXPECT_FLOAT_EQ(r->material().GetFloat("OffsetUV_Y_1"), gm->clampFuelValue);
    // The tank values are static, so the gauge can be tested without spawning a vehicle.
    VehicleController::fuelTank = 100;
    VehicleController::currentFuelValue = 25;
    Run(0.01f);
    // 25 of 100 is a quarter: the texture offset is that fraction negated, while the fill fraction
    // read below is positive.
    EXPECT_FLOAT_EQ(r->material().GetFloat("OffsetUV_Y_1"), -0.25f);
    EXPECT_FLOAT_EQ(r->material().effects().FillFraction(), 0.25f);
}

TEST_F(TrackPiecesTest, ToppleSensorKillsOnceWhenTheRoofMeetsTheGround) {
    Profile(1, 2);
    GameManager* gm = Level();
    Ground();
    Spawn({0, 4, 0});
    Run(0.05f);
    Entity* sensor = Build(R"({"name": "Topple", "position": [0, 1.1], "components": [
        {"type": "CircleCollider", "radius": 0.3, "density": 0}, {"type": "ToppleColliderScript"}]})");
    sensor->SetParent(&vc->entity(), false);
    // The sensor sits 1.1 above the vehicle's centre. Turned by 180 degrees it hangs as far below,
    // its 0.3 radius reaching 1.4 down, so it meets the ground as the vehicle falls. Its density
    // of 0 is there to add no mass to the body.
    sensor->SetLocalPosition(Vec3{0, 1.1f, 0});
    auto* topple = sensor->GetComponent<ToppleColliderScript>();
    vc->rb->SetRotation(180);
    ASSERT_TRUE(RunUntil([&] { return topple->triggerEventOnce; }, 3));
    EXPECT_TRUE(vc->playerDead);
    EXPECT_EQ(topple->deadTag, "Ground");
    EXPECT_STREQ(gm->gameOverReason(), "fell");
}

TEST_F(TrackPiecesTest, MotionHelpers) {
    // A push right and down at once goes right only.
    Entity* box = Build(R"({"name": "Box", "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1},
        {"type": "BoxCollider", "size": [1, 1]},
        {"type": "ForceOnObject", "ForcePower": 3000, "forceRight": true, "forceDown": true}]})");
    Run(0.1f);
    const Vec2 v = box->GetComponent<RigidBody>()->velocity();
    EXPECT_GT(v.x, 1);
    // Gravity is off for the box, so any vertical speed could come only from the downward push;
    // exactly 0 shows that push was left out.
    EXPECT_EQ(v.y, 0);

    // A spinner turns clockwise at 100 degrees a second; an upright child cancels its parent's tilt.
    Entity* spinner = Build(R"({"name": "Spinner", "components": [{"type": "testStabilizerScript"}],
        "children": [{"name": "Upright", "components": [{"type": "FixRotate", "ParentObject": ".."}]}]})");
    Run(1.0f);
    EXPECT_NEAR(spinner->localRotation(), -100, 1.0f);
    Run(1.0f);
    // Two seconds make -200 degrees, which may also be reported as 160. Adding 200 gives 0 or 360,
    // and the remainder by 360 is 0 for both.
    EXPECT_NEAR(std::remainder(spinner->localRotation() + 200, 360.0f), 0, 1.0f);
    EXPECT_NEAR(spinner->Find("Upright")->rotation(), 0, 1.0f);
}

}  // namespace
}  // namespace ts::test
