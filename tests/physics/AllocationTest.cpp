// Steady-state physics steps allocate nothing: a scene with bodies resting and sliding, a
// trigger being crossed, contacts beginning and ending, and queries every tick. Nor do they
// read the clock for Box2D's own profile.

#include <box2d/box2d.h>

#include "tests/physics/PhysicsFixture.h"
#include "tests/support/AllocCounter.h"

namespace ts::test {
namespace {

// Shuttles between two x positions, crossing the trigger and bumping the crates.
class Shuttle : public Component {
    TS_COMPONENT(Shuttle)
public:
    std::vector<Collider*> found;
    int hits = 0;
    void FixedUpdate() override {
        auto* rb = GetComponent<RigidBody>();
        float x = entity().position().x;
        if (x > 6) rb->SetVelocity({-4, rb->velocity().y});
        if (x < -6) rb->SetVelocity({4, rb->velocity().y});
        hits += static_cast<bool>(Physics::Raycast(entity().position().xy(), {0, -1}, 5, 1u << 1));
        hits += static_cast<bool>(Physics::CircleCast(entity().position().xy(), 0.3f, {1, 0}, 2));
        hits += Physics::OverlapCircleAll(entity().position().xy(), 2, LayerMask::kEverything, found);
    }
    static void Describe(Describer<Shuttle>&) {}
};
const bool kShuttleRegistered = (Registry::Get().Add<Shuttle>("Shuttle"), true);

using AllocationTest = PhysicsTest;

TEST_F(AllocationTest, PhysicsStepsAllocateNothingInSteadyState) {
    Ground();
    for (int i = 0; i < 12; ++i) Crate("Crate" + std::to_string(i), {-5.5f + i, 0.5f + 1.2f * (i % 3)});
    Entity* zone = Box("Zone", {0, 4}, {2, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneRec = zone->AddComponent<Recorder>();
    zoneRec->heard.reserve(4096);
    Entity* shuttle = Crate("Shuttle", {-6, 4});
    shuttle->GetComponent<RigidBody>()->SetGravityScale(0);
    shuttle->GetComponent<RigidBody>()->SetVelocity({4, 0});
    shuttle->GetComponent<RigidBody>()->SetConstraints(RigidbodyConstraints::FreezePositionY);
    auto* sh = shuttle->AddComponent<Shuttle>();
    sh->found.reserve(64);
    // A ball that keeps bouncing: ground contacts begin and end all the time.
    Entity* ball = w().CreateEntity("Ball");
    ball->SetPosition(Vec2{8, 3});
    ball->AddComponent<RigidBody>();
    auto* circle = ball->AddComponent<CircleCollider>();
    circle->radius = 0.3f;
    circle->bounciness = 1;
    auto* ballRec = ball->AddComponent<Recorder>();
    ballRec->heard.reserve(4096);
    Seconds(4);  // warm up: every contact pool and buffer at its working size

    long made = 0;
    {
        CountAllocations counting;
        Steps(300);
        made = counting.count();
    }
    EXPECT_EQ(made, 0);
    EXPECT_GT(sh->hits, 300) << "the queries found things";
    EXPECT_GT(zoneRec->Count("tenter"), 1) << "the shuttle crossed the zone";
    EXPECT_GT(ballRec->Count("enter"), 5) << "the ball kept bouncing";
}

// Box2D's pools are grown with the world, so the first time a scene reaches its busiest (street
// segments streaming in, everything on them touching the ground) nothing grows: here 150 crates
// come in batches on a fresh world, each batch landing before the next.
TEST_F(AllocationTest, AFreshWorldTakesInAStreetOfBodiesAndTheirContactsWithoutAllocating) {
    Box("Street", {0, -0.5f}, {400, 1});
    std::vector<Entity*> crates;
    for (int i = 0; i < 150; ++i) {
        crates.push_back(Crate("Crate" + std::to_string(i), {-180 + 2.4f * static_cast<float>(i), 0.6f}));
        crates.back()->SetActive(false);
    }
    Steps(2);

    const unsigned long long before = HeapAllocationCount();
    for (size_t batch = 0; batch < crates.size(); batch += 25) {
        for (size_t i = batch; i < batch + 25; ++i) crates[i]->SetActive(true);
        Steps(10);
    }
    const unsigned long long made = HeapAllocationCount() - before;
    EXPECT_EQ(made, 0u);
    EXPECT_EQ(sys().BodyCount(), 151);
    EXPECT_EQ(sys().TouchingPairCount(), 150) << "every crate stands on the street";
}

// A pile too big for the fixed scratch of Box2D's step (its island's contacts and the solver's
// constraints go to the heap past 100 KB) steps without allocating once it has settled: the
// block Box2D frees at the end of a step is handed back to it in the next. Without that, every
// step of this pile made one allocation or more.
TEST_F(AllocationTest, APileTooBigForBoxTwoDsStepScratchStepsWithoutAllocating) {
    if (!CountsMalloc()) GTEST_SKIP() << "this build keeps malloc to its sanitizer";
    Box("Floor", {0, -0.5f}, {24, 1});
    Box("Left", {-12.5f, 10}, {1, 20});
    Box("Right", {12.5f, 10}, {1, 20});
    for (int i = 0; i < 240; ++i) {
        Entity* c = Crate("Crate" + std::to_string(i), {-11.0f + static_cast<float>(i % 22), 0.6f + 1.05f * static_cast<float>(i / 22)});
        c->GetComponent<RigidBody>()->SetSleepingAllowed(false);
    }
    Seconds(4);  // settled, and the step's largest scratch has been asked for
    ASSERT_GT(sys().TouchingPairCount(), 400) << "one pile, each crate touching its neighbours";

    const unsigned long long before = HeapAllocationCount();
    Steps(200);
    EXPECT_EQ(HeapAllocationCount() - before, 0u);
}

// Box2D's timer is replaced by the physics system's own, which never reads the clock: a step of
// falling and colliding bodies, with a time-of-impact search for a fast one, profiles as 0.
TEST_F(AllocationTest, BoxTwoDsOwnProfileClockIsNeverRead) {
    b2World world({0, -10});
    b2BodyDef ground;
    b2PolygonShape box;
    box.SetAsBox(20, 0.5f);
    world.CreateBody(&ground)->CreateFixture(&box, 0);
    for (int i = 0; i < 20; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(static_cast<float>(i % 5) - 2, 1.0f + static_cast<float>(i) * 0.6f);
        def.bullet = i == 0;
        def.linearVelocity.Set(0, i == 0 ? -200.0f : 0.0f);
        b2PolygonShape crate;
        crate.SetAsBox(0.25f, 0.25f);
        world.CreateBody(&def)->CreateFixture(&crate, 1);
    }
    float total = 0;
    for (int i = 0; i < 60; ++i) {
        world.Step(0.02f, 8, 3);
        const b2Profile& p = world.GetProfile();
        total += p.step + p.collide + p.solve + p.solveTOI + p.broadphase;
    }
    EXPECT_EQ(total, 0.0f);
    EXPECT_GT(world.GetContactCount(), 0) << "the bodies did meet";
}

}  // namespace
}  // namespace ts::test
