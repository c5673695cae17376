// Contact and trigger events: who hears them, what they report, how often, in which order,
// and the exits owed when a party leaves the simulation while touching.

#include <algorithm>

#include "tests/physics/PhysicsFixture.h"

namespace ts::test {
namespace {

using ContactTest = PhysicsTest;

// A car: a body with a hull on its own entity and a wheel collider on a child entity.
struct Car {
    Entity* body;
    Entity* wheel;
    RigidBody* rb;
};

Car MakeCar(World& w, Vec2 pos, int layer = 2) {
    Car c;
    c.body = w.CreateEntity("Car");
    c.body->SetLayer(layer);
    c.body->SetPosition(pos);
    c.rb = c.body->AddComponent<RigidBody>();
    c.rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
    c.wheel = w.CreateEntity("Wheel", c.body);
    c.wheel->SetLayer(layer);
    c.wheel->SetLocalPosition({0, -0.5f, 0});
    c.wheel->AddComponent<CircleCollider>()->radius = 0.5f;
    return c;
}

TEST_F(ContactTest, SolidContactReportsTheBodysEntityToBothPartiesOncePerStep) {
    Entity* ground = Ground();
    auto* groundRec = ground->AddComponent<Recorder>();
    Car car = MakeCar(w(), {0, 3});
    auto* carRec = car.body->AddComponent<Recorder>();
    auto* wheelRec = car.wheel->AddComponent<Recorder>();

    // Fall until the wheel touches, then sit for 20 steps.
    int steps = 0;
    while (groundRec->Count("enter") == 0 && steps < 200) { Steps(1); ++steps; }
    ASSERT_EQ(groundRec->Count("enter"), 1);
    Steps(20);

    const Heard* g = groundRec->Last("enter");
    EXPECT_EQ(g->other, car.body) << "the other party is its rigid body's entity";
    EXPECT_EQ(g->collider, car.wheel->GetComponent<Collider>());
    EXPECT_EQ(g->own, ground->GetComponent<Collider>());
    EXPECT_NEAR(g->normal.y, 1.0f, 1e-3f) << "from the ground towards the car";
    // The collider's entity and the body's entity both hear it, and see the ground.
    for (Recorder* r : {carRec, wheelRec}) {
        ASSERT_EQ(r->Count("enter"), 1);
        EXPECT_EQ(r->Last("enter")->other, ground);
        EXPECT_NEAR(r->Last("enter")->normal.y, -1.0f, 1e-3f);
        EXPECT_EQ(r->Count("stay"), 20);
    }
    EXPECT_EQ(groundRec->Count("stay"), 20);
    EXPECT_EQ(groundRec->heard.front().kind, "enter");

    // Lifted away: one exit each, then silence.
    car.body->SetPosition(Vec2{0, 10});
    Steps(3);
    EXPECT_EQ(groundRec->Count("exit"), 1);
    EXPECT_EQ(carRec->Count("exit"), 1);
    EXPECT_EQ(wheelRec->Count("exit"), 1);
    EXPECT_EQ(groundRec->Count("stay"), 20);
}

TEST_F(ContactTest, AListenerAddedToATouchingPairNobodyHeardHearsStayThenExitButNoEnter) {
    Ground();
    Car car = MakeCar(w(), {0, 3});
    Seconds(2);  // fallen and resting, with nobody listening on either side
    auto* late = car.body->AddComponent<Recorder>();
    Steps(5);
    EXPECT_EQ(late->Count("enter"), 0) << "the contact began before anyone listened";
    EXPECT_EQ(late->Count("stay"), 5);
    car.body->SetPosition(Vec2{0, 10});
    Steps(2);
    EXPECT_EQ(late->Count("exit"), 1);
}

// Hears when contacts begin and end, with no hook for the steps in between.
class EdgeRecorder : public Component {
    TS_COMPONENT(EdgeRecorder)
public:
    int enters = 0, exits = 0;
    void OnCollisionEnter(const Collision&) override { ++enters; }
    void OnCollisionExit(const Collision&) override { ++exits; }
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
    static void Describe(Describer<EdgeRecorder>&) {}
};
const bool kEdgeRecorderRegistered = (Registry::Get().Add<EdgeRecorder>("EdgeRecorder"), true);

TEST_F(ContactTest, ListenersWithoutAStayHookHearTheEnterAndExitAndTheOtherSideItsStays) {
    Entity* ground = Ground();
    auto* groundEdges = ground->AddComponent<EdgeRecorder>();
    Entity* zone = Box("Zone", {30, 0}, {2, 2});  // past the end of the ground
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneEdges = zone->AddComponent<EdgeRecorder>();
    Car car = MakeCar(w(), {0, 3});
    auto* carRec = car.body->AddComponent<Recorder>();
    Car passer = MakeCar(w(), {30, 4});  // falls through the zone, nobody on it listening
    Seconds(2);
    EXPECT_EQ(groundEdges->enters, 1);
    EXPECT_EQ(zoneEdges->enters, 1);
    EXPECT_EQ(zoneEdges->exits, 1);
    const int stays = carRec->Count("stay");
    EXPECT_GT(stays, 50) << "the car's side hears every step it rests";
    car.body->SetPosition(Vec2{0, 10});
    Steps(2);
    EXPECT_EQ(groundEdges->exits, 1);
    EXPECT_EQ(carRec->Count("exit"), 1);
    EXPECT_LT(passer.body->position().y, -2.0f);
}

TEST_F(ContactTest, TriggersReportTheOtherCollidersOwnEntity) {
    Entity* zone = Box("Zone", {0, 0}, {4, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneRec = zone->AddComponent<Recorder>();
    Car car = MakeCar(w(), {0, 3});
    auto* carRec = car.body->AddComponent<Recorder>();

    Seconds(2);  // falls through the zone and out below
    EXPECT_EQ(zoneRec->Count("tenter"), 1);
    EXPECT_EQ(zoneRec->Count("texit"), 1);
    EXPECT_GT(zoneRec->Count("tstay"), 0);
    EXPECT_EQ(zoneRec->Count("enter"), 0) << "no solid contact with a trigger";
    EXPECT_EQ(zoneRec->Last("tenter")->other, car.wheel) << "the collider's own entity, not its body's";
    EXPECT_EQ(carRec->Count("tenter"), 1) << "the body's entity hears its child's trigger events";
    EXPECT_EQ(carRec->Last("tenter")->other, zone);
    EXPECT_EQ(zoneRec->Count("tstay"), carRec->Count("tstay"));
    EXPECT_LT(car.body->position().y, -2.0f) << "triggers do not hold bodies up";
}

// Notes the frame tick of each trigger event it hears.
class TriggerLog : public Component {
    TS_COMPONENT(TriggerLog)
public:
    std::vector<std::pair<uint64_t, char>> heard;  // (frame tick, 'e'nter / 'x'it)
    int stays = 0;
    void OnTriggerEnter(Collider&) override { heard.push_back({world().time().frameCount, 'e'}); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { heard.push_back({world().time().frameCount, 'x'}); }
    static void Describe(Describer<TriggerLog>&) {}
};
const bool kTriggerLogRegistered = (Registry::Get().Add<TriggerLog>("TriggerLog"), true);

// A trigger with no rigid body is kept out of Box2D's broad phase and its pairs are found by the
// physics system; one under a static rigid body is Box2D's own. Two lanes, alike but for that,
// each with a car driving to and fro through zones of every shape (an upright box it passes
// wholly inside, a turned box, a circle, a concave polygon, an edge it crosses, a zone on a
// layer its own ignores), and a kinematic body and a sleeping crate that no static zone may
// notice: each zone hears the same events on the same ticks in both lanes.
TEST_F(ContactTest, ATriggerOfItsOwnHearsWhatABoxTwoDTriggerHearsOnTheSameTicks) {
    Physics::gravity = {0, 0};
    struct Zone {
        const char* name;
        Vec2 at;
        float turn;
        int layer;
    };
    const Zone zones[] = {{"Upright", {-6, 0}, 0, 0}, {"Turned", {-2, 0}, 30, 0}, {"Round", {2, 0}, 0, 0},
                          {"Concave", {6, 0}, 0, 0},  {"Edge", {9, 0}, 90, 0},   {"Ignored", {0, 0}, 0, 3}};
    TriggerLog* logs[2][std::size(zones)];
    RigidBody* cars[2];
    for (int lane = 0; lane < 2; ++lane) {
        const float y = lane * 40.0f;
        for (size_t i = 0; i < std::size(zones); ++i) {
            const Zone& z = zones[i];
            Entity* e = w().CreateEntity(std::string(z.name) + (lane ? "Box2D" : "Own"));
            e->SetLayer(z.layer);
            e->SetPosition(z.at + Vec2{0, y});
            e->SetRotation(z.turn);
            if (lane == 1) e->AddComponent<RigidBody>()->SetBodyType(RigidBodyType::Static);
            Collider* c = nullptr;
            if (i == 2) {
                c = e->AddComponent<CircleCollider>();
                static_cast<CircleCollider*>(c)->radius = 1.3f;
            } else if (i == 3) {
                c = e->AddComponent<PolygonCollider>();
                static_cast<PolygonCollider*>(c)->points = {{-1.5f, -1.5f}, {1.5f, -1.5f}, {1.5f, 1.5f}, {0, 0.2f}, {-1.5f, 1.5f}};
            } else if (i == 4) {
                c = e->AddComponent<EdgeCollider>();
                static_cast<EdgeCollider*>(c)->points = {{-2, 0}, {0, 0.3f}, {2, 0}};
            } else {
                c = e->AddComponent<BoxCollider>();
                static_cast<BoxCollider*>(c)->size = i == 0 ? Vec2{3.5f, 8} : Vec2{2, 1.2f};
            }
            c->isTrigger = true;
            logs[lane][i] = e->AddComponent<TriggerLog>();
            logs[lane][i]->heard.reserve(256);
        }
        Car car = MakeCar(w(), {-11, y + 0.4f});
        car.body->AddComponent<BoxCollider>()->size = {1.2f, 0.6f};
        cars[lane] = car.rb;
        // Below the car's path, through the upright zone.
        Entity* slider = Crate(std::string("Slider") + (lane ? "B" : "A"), {-11, y - 3});
        slider->GetComponent<RigidBody>()->SetBodyType(RigidBodyType::Kinematic);
        slider->GetComponent<RigidBody>()->SetVelocity({3, 0});
        // Above the car's path, asleep from the start inside the upright zone: Box2D never looks.
        Entity* sleeper = Crate(std::string("Sleeper") + (lane ? "B" : "A"), {-6, y + 3});
        sleeper->GetComponent<RigidBody>()->Sleep();
    }
    for (int pass = 0; pass < 6; ++pass) {
        for (RigidBody* car : cars) car->SetVelocity({pass % 2 ? -9.0f - pass : 9.0f + pass, 0.7f * (pass % 3 - 1)});
        Seconds(2.4f);
    }
    for (size_t i = 0; i < std::size(zones); ++i) {
        SCOPED_TRACE(zones[i].name);
        EXPECT_EQ(logs[0][i]->heard, logs[1][i]->heard);
        EXPECT_EQ(logs[0][i]->stays, logs[1][i]->stays);
        if (zones[i].layer == 3) EXPECT_TRUE(logs[0][i]->heard.empty()) << "its layer ignores the car's";
        else EXPECT_GE(logs[0][i]->heard.size(), 6u) << "the car went through it";
    }
}

TEST_F(ContactTest, LeavingTheSimulationWhileTouchingEndsTheContactAtOnce) {
    enum class Leave { Deactivate, DisableCollider, Destroy };
    for (Leave how : {Leave::Deactivate, Leave::DisableCollider, Leave::Destroy}) {
        SCOPED_TRACE(static_cast<int>(how));
        Entity* ground = Ground();
        auto* groundRec = ground->AddComponent<Recorder>();
        Entity* crate = Crate("Crate", {0, 0.5f});
        auto* crateRec = crate->AddComponent<Recorder>();
        Steps(5);
        ASSERT_EQ(groundRec->Count("enter"), 1);

        switch (how) {
            case Leave::Deactivate: crate->SetActive(false); break;
            case Leave::DisableCollider: crate->GetComponent<Collider>()->SetEnabled(false); break;
            case Leave::Destroy: w().Destroy(crate); w().Tick(); break;
        }
        ASSERT_EQ(groundRec->Count("exit"), 1) << "delivered when it left, not a step later";
        if (how != Leave::Destroy) {
            EXPECT_EQ(groundRec->Last("exit")->other, crate);
            // An inactive entity hears nothing; a disabled collider's own entity still does.
            EXPECT_EQ(crateRec->Count("exit"), how == Leave::DisableCollider ? 1 : 0);
        }
        int stays = groundRec->Count("stay");
        Steps(5);
        EXPECT_EQ(groundRec->Count("exit"), 1);
        EXPECT_EQ(groundRec->Count("stay"), stays);

        if (how == Leave::Deactivate) {
            crate->SetActive(true);  // back where it was: a new contact
            Steps(2);
            EXPECT_EQ(groundRec->Count("enter"), 2);
            EXPECT_EQ(crateRec->Count("enter"), 2);
        }
        if (how == Leave::DisableCollider) {
            crate->GetComponent<Collider>()->SetEnabled(true);
            Steps(2);
            EXPECT_EQ(groundRec->Count("enter"), 2);
        }
        w().DestroyImmediate(ground);
        if (how != Leave::Destroy) w().DestroyImmediate(crate);
        EXPECT_EQ(sys().BodyCount(), 0);
    }
}

// Does something drastic to the first thing it touches, from inside the event.
class Zapper : public Component {
    TS_COMPONENT(Zapper)
public:
    enum class Act { DeactivateOther, DestroyOtherNow, DestroySelfNow } act = Act::DeactivateOther;
    void OnCollisionEnter(const Collision& c) override {
        switch (act) {
            case Act::DeactivateOther: c.other->SetActive(false); break;
            case Act::DestroyOtherNow: world().DestroyImmediate(c.other); break;
            case Act::DestroySelfNow: world().DestroyImmediate(&entity()); break;
        }
    }
    static void Describe(Describer<Zapper>&) {}
};
const bool kZapperRegistered = (Registry::Get().Add<Zapper>("Zapper"), true);

TEST_F(ContactTest, EventsGoOutInColliderCreationOrderAndSurviveHooksThatDeactivate) {
    Entity* ground = Ground();
    auto* groundRec = ground->AddComponent<Recorder>();
    Entity* a = Crate("A", {-3, 0.5f});
    Entity* b = Crate("B", {0, 0.5f});
    Entity* c = Crate("C", {3, 0.5f});
    b->AddComponent<Zapper>();  // B turns off the ground itself when they meet
    auto* cRec = c->AddComponent<Recorder>();
    Steps(2);
    // The ground was created first, so its pairs come in the order A, B, C.
    ASSERT_GE(groundRec->heard.size(), 2u);
    EXPECT_EQ(groundRec->heard[0].other, a);
    EXPECT_EQ(groundRec->heard[1].other, b);
    EXPECT_FALSE(ground->activeSelf());
    // C's Enter was still pending when the ground left: it never hears of the ground.
    EXPECT_EQ(cRec->Count("enter"), 0);
    EXPECT_EQ(cRec->Count("exit"), 0);
    Seconds(1);
    EXPECT_LT(a->position().y, -1.0f) << "the ground is gone for everyone";
}

TEST_F(ContactTest, HooksThatDestroyAPartyOutrightLeaveTheRestConsistent) {
    for (Zapper::Act act : {Zapper::Act::DestroyOtherNow, Zapper::Act::DestroySelfNow}) {
        SCOPED_TRACE(static_cast<int>(act));
        Entity* ground = Ground();
        auto* groundRec = ground->AddComponent<Recorder>();
        Entity* a = Crate("A", {-3, 0.5f});
        Entity* b = Crate("B", {0, 0.5f});
        Entity* c = Crate("C", {3, 0.5f});
        b->AddComponent<Zapper>()->act = act;
        auto* aRec = a->AddComponent<Recorder>();
        auto* cRec = c->AddComponent<Recorder>();
        Steps(3);
        if (act == Zapper::Act::DestroyOtherNow) {
            // The ground went in the middle of its own Enter events: A heard it arrive and go,
            // C never heard of it.
            EXPECT_EQ(aRec->Count("enter"), 1);
            EXPECT_EQ(aRec->Count("exit"), 1);
            EXPECT_EQ(cRec->Count("enter"), 0);
            Seconds(1);
            EXPECT_LT(c->position().y, -1.0f);
            w().DestroyImmediate(a);
            w().DestroyImmediate(b);
            w().DestroyImmediate(c);
        } else {
            // B went; the ground heard B's exit and carries on with A and C.
            EXPECT_EQ(groundRec->Count("exit"), 1);
            EXPECT_EQ(groundRec->Count("enter"), 3);
            EXPECT_EQ(cRec->Count("enter"), 1);
            EXPECT_EQ(cRec->Count("stay"), 2);
            w().DestroyImmediate(ground);
            w().DestroyImmediate(a);
            w().DestroyImmediate(c);
        }
        EXPECT_EQ(sys().BodyCount(), 0);
        EXPECT_EQ(sys().TouchingPairCount(), 0);
    }
}

TEST_F(ContactTest, CollisionMatrixKeepsIgnoredLayersApart) {
    Box("CoinBlock", {0, 0}, {4, 1}, nullptr, /*Coin*/ 3);
    Entity* player = Crate("Player", {0, 2}, /*Player*/ 2);
    Entity* enemy = Crate("Enemy", {3, 2}, /*Enemy*/ 4);
    Box("Catcher", {0, -5}, {40, 1}, nullptr, 1);
    Box("EnemyBlock", {3, 0}, {2, 1}, nullptr, 3);
    Seconds(2);
    EXPECT_LT(player->position().y, -3.0f) << "Player falls through Coin";
    EXPECT_NEAR(enemy->position().y, 1.0f, 0.05f) << "Enemy lands on Coin";
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(2, 3));
    // Changed at run time, and a body that changes layer is refiltered.
    Physics::IgnoreLayerCollision(3, 4);
    Seconds(0.5f);
    EXPECT_LT(enemy->position().y, 0.0f);
    player->SetPosition(Vec2{0, 2});
    player->SetLayer(0);
    Seconds(1);
    EXPECT_NEAR(player->position().y, 1.0f, 0.05f);
}

}  // namespace
}  // namespace ts::test
