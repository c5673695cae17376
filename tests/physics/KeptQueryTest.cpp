// The quick paths of the scene queries: the flat list of shapes they look through, the answers
// kept between physics steps, and the look-ahead's batch of rays into one box, each checked
// against a plain walk of Box2D's broad phase.

#include <functional>
#include <random>

#include "platform/physics/PhysicsInternal.h"
#include "tests/physics/PhysicsFixture.h"

namespace ts::test {
namespace {

// Asks each scene query twice of the same world, once with g_queriesWalkTree set so the broad
// phase answers and once on the quick path, and expects equal results. TreeRay supplies the
// reference for rays and ExpectSame compares the two hits. The first test does this over a seeded
// random scene that moves between rounds. The second asks, makes one change and asks the same
// again, so an outdated answer shows as a difference. The switch and the query settings are
// globals, which is why TearDown puts them back.
class KeptQueryTest : public PhysicsTest {
protected:
    void TearDown() override {
        g_queriesWalkTree = false;
        Physics::queriesStartInColliders = savedStartInside_;
        Physics::queriesHitTriggers = savedHitTriggers_;
        PhysicsTest::TearDown();
    }

    // What the broad phase's own walk answers.
    RaycastHit TreeRay(Vec2 o, Vec2 d, float dist, uint32_t mask, QueryTriggers t = QueryTriggers::UseGlobal) {
        // On for this one call: left on, the quick queries that follow would walk the tree too and
        // be compared with themselves.
        g_queriesWalkTree = true;
        RaycastHit h = Physics::Raycast(o, d, dist, mask, t);
        g_queriesWalkTree = false;
        return h;
    }

    // Read when the fixture is constructed, which gtest does anew for each test, so these hold the
    // values from before the test body changes them.
    bool savedStartInside_ = Physics::queriesStartInColliders;
    bool savedHitTriggers_ = Physics::queriesHitTriggers;
};

// Equality is exact, with no tolerance for rounding. A failed ASSERT here leaves only this helper,
// and the calling test goes on. Two misses count as the same whatever their other fields hold.
void ExpectSame(const RaycastHit& a, const RaycastHit& b) {
    ASSERT_EQ(a.collider, b.collider);
    if (!a.collider) return;
    EXPECT_EQ(a.fraction, b.fraction);
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.point, b.point);
    EXPECT_EQ(a.normal, b.normal);
}

// A jumble of boxes, circles, polygons and edge chains on five layers, some of them triggers,
// some falling and tumbling onto the others.
TEST_F(KeptQueryTest, EveryQueryAnswersAsTheBroadPhaseWalkDoes) {
    // Every draw comes from this one seeded generator, so adding or removing one shifts all the
    // values after it.
    std::mt19937 rng(11);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    Ground(1);
    // Layer, body, shape and trigger go by i modulo 5, 3, 4 and 7, which share no factor, so the
    // traits mix. Shape 21, for one, is a circle (21 % 4 = 1) on layer 1 with a RigidBody, and a
    // trigger.
    for (int i = 0; i < 120; ++i) {
        Entity* e = w().CreateEntity("S" + std::to_string(i));
        e->SetLayer(i % 5);
        e->SetPosition(Vec2{uni(-18, 18), uni(0.2f, 12)});
        e->SetRotation(uni(0, 360));
        if (i % 3 == 0) e->AddComponent<RigidBody>();
        Collider* c = nullptr;
        switch (i % 4) {
            case 0: c = e->AddComponent<BoxCollider>(); static_cast<BoxCollider*>(c)->size = {uni(0.2f, 3), uni(0.2f, 2)}; break;
            case 1: c = e->AddComponent<CircleCollider>(); static_cast<CircleCollider*>(c)->radius = uni(0.1f, 1.2f); break;
            case 2: c = e->AddComponent<PolygonCollider>();
                // Convex whatever is drawn: the line from the top point to the bottom one crosses
                // y = 0 between x = -0.5 and 0.5, inside the -1 to 1 span of the side points.
                static_cast<PolygonCollider*>(c)->points = {{-1, 0}, {uni(-0.5f, 0.5f), uni(0.3f, 1.5f)}, {1, 0}, {0, -0.5f}};
                break;
            default: c = e->AddComponent<EdgeCollider>();
                static_cast<EdgeCollider*>(c)->points = {{-2, 0}, {-1, uni(-0.5f, 0.5f)}, {0, 0}, {1, uni(-0.5f, 0.5f)}, {2, 0}};
        }
        c->isTrigger = i % 7 == 0;
    }
    std::vector<Collider*> a, b;
    a.reserve(256);
    b.reserve(256);
    for (int round = 0; round < 4; ++round) {
        Steps(15);
        for (int q = 0; q < 400; ++q) {
            SCOPED_TRACE("round " + std::to_string(round) + ", query " + std::to_string(q));
            Physics::queriesStartInColliders = q % 3 != 0;
            const QueryTriggers trig = q % 5 == 0 ? QueryTriggers::Collide : QueryTriggers::UseGlobal;
            const uint32_t mask = q % 4 == 0 ? LayerMask::kEverything : static_cast<uint32_t>(rng()) & 0x1f;
            const Vec2 o{uni(-22, 22), uni(-2, 16)};
            const float angle = uni(0, 6.2832f);
            const Vec2 d{std::cos(angle), std::sin(angle)};
            const float dist = q % 9 == 0 ? std::numeric_limits<float>::infinity() : uni(0, 30);
            RaycastHit tree = TreeRay(o, d, dist, mask, trig);
            ExpectSame(Physics::Raycast(o, d, dist, mask, trig), tree);
            // Asked again, the kept answer is the same.
            ExpectSame(Physics::Raycast(o, d, dist, mask, trig), tree);

            const float r = uni(0.05f, 2);
            g_queriesWalkTree = true;
            Physics::OverlapCircleAll(o, r, mask, a, trig);
            Collider* treeFirst = Physics::OverlapCircle(o, r, mask, trig);
            Collider* treePoint = Physics::OverlapPoint(o, mask, trig);
            g_queriesWalkTree = false;
            Physics::OverlapCircleAll(o, r, mask, b, trig);
            EXPECT_EQ(a, b);
            EXPECT_EQ(Physics::OverlapCircle(o, r, mask, trig), treeFirst);
            // OverlapCircle must give the first collider of the full list, or null when the list
            // is empty, so the order matters as well as the content.
            EXPECT_EQ(treeFirst, a.empty() ? nullptr : a.front());
            EXPECT_EQ(Physics::OverlapPoint(o, mask, trig), treePoint);
        }
        // Rays down into one stretch, as the autopilot's look-ahead casts them, and a few that
        // leave it.
        RaycastBatch batch;
        const float x0 = uni(-15, 5);
        batch.Begin({x0, -1}, {x0 + 10, 14}, LayerMask::kEverything);
        for (int q = 0; q < 200; ++q) {
            SCOPED_TRACE("batch ray " + std::to_string(q));
            // Flipped after Begin, so the batch must go by the setting at each ray and not by the
            // one in force at Begin.
            Physics::queriesStartInColliders = q % 2 == 0;
            // With x0 = 0 the box spans 0 to 10 and origins fall between -2 and 12, so some rays
            // start outside it.
            const Vec2 o{uni(x0 - 2, x0 + 12), uni(0, 13)};
            const Vec2 d = q % 3 == 0 ? Vec2{uni(-1, 1), uni(-1, 1)} : Vec2{0, -1};
            const float dist = uni(0, 14);
            ExpectSame(batch.Raycast(o, d, dist), TreeRay(o, d, dist, LayerMask::kEverything));
            const float top = batch.HighestTop(o.x - 0.1f, o.x + 0.1f);
            // Runs from just under the box's top to its bottom, 13.5 - 14.5 = -1. HighestTop need
            // only be an upper bound over its strip: a hit may lie below it, not above.
            RaycastHit down = TreeRay({o.x, 13.5f}, {0, -1}, 14.5f, LayerMask::kEverything);
            if (down) {
                EXPECT_LE(down.point.y, top);
            }
        }
    }
}

// A kept answer is only good until something that could change it happens, to a shape that
// moves (a crate) or to one that stands still (a shape of its own, or on a static body), which
// the queries keep apart from the others between changes.
TEST_F(KeptQueryTest, KeptAnswersGoWhenAnythingTheyDependOnChanges) {
    // The cases that change nothing but a step or the body type need the crate to fall, or the hit
    // would stay where it was. The base fixture restores gravity.
    Physics::gravity = {0, -10};
    enum Kind { Falling, Still, OnStaticBody };
    struct Case {
        const char* what;
        std::function<void(Entity* crate)> change;
        Kind crate = Falling;
    };
    const uint32_t notLayer2 = LayerMask::kEverything & ~(1u << 2);
    const Case cases[] = {
        {"moved by its body", [](Entity* c) { c->GetComponent<RigidBody>()->SetPosition(c->position().xy() + Vec2{5, 0}); }},
        {"turned by its body", [](Entity* c) { c->GetComponent<RigidBody>()->SetRotation(45); }},
        {"a physics step", [this](Entity*) { Steps(1); }},
        {"its collider disabled", [](Entity* c) { c->GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"its entity deactivated", [](Entity* c) { c->SetActive(false); }},
        {"its entity destroyed", [this](Entity* c) { w().DestroyImmediate(c); }},
        {"moved off the mask's layers", [](Entity* c) { c->SetLayer(2); }},
        {"made a trigger", [](Entity* c) { c->GetComponent<BoxCollider>()->SetTrigger(true); }},
        {"its shape offset", [](Entity* c) { c->GetComponent<BoxCollider>()->SetOffset({4, 0}); }},
        {"its shape resized", [](Entity* c) { c->GetComponent<BoxCollider>()->SetSize({1, 6}); }},
        {"a shape added above it",
         [this](Entity* c) { Box("Lid", c->position().xy() + Vec2{0, 3}, {2, 0.5f}); }},
        {"a shape added to its body",
         [this](Entity* c) {
             // A child's collider belongs to the parent's body, so the ray still reports the
             // crate's entity but meets another collider, about two units higher.
             Entity* hat = w().CreateEntity("Hat", c);
             hat->SetLocalPosition({0, 2, 0});
             hat->AddComponent<CircleCollider>()->radius = 0.5f;
         }},
        {"a still shape moved by its entity, then a step",
         [this](Entity* c) {
             // Moved through the entity and not through a body, so this case takes a step before
             // asking; the cases that move a RigidBody ask at once.
             c->SetPosition(c->position().xy() + Vec2{0, 2});
             Steps(1);
         },
         Still},
        {"a still shape disabled", [](Entity* c) { c->GetComponent<BoxCollider>()->SetEnabled(false); }, Still},
        {"a still shape resized", [](Entity* c) { c->GetComponent<BoxCollider>()->SetSize({1, 6}); }, Still},
        {"a still shape moved off the mask's layers", [](Entity* c) { c->SetLayer(2); }, Still},
        {"a still shape made a trigger", [](Entity* c) { c->GetComponent<BoxCollider>()->SetTrigger(true); }, Still},
        {"a still shape added above another", [this](Entity* c) { Box("Lid", c->position().xy() + Vec2{0, 3}, {2, 0.5f}); },
         Still},
        {"a static body moved by code",
         [](Entity* c) { c->GetComponent<RigidBody>()->SetPosition(c->position().xy() + Vec2{0, 2}); }, OnStaticBody},
        {"a static body turned by code", [](Entity* c) { c->GetComponent<RigidBody>()->SetRotation(45); }, OnStaticBody},
        {"a static body made dynamic, then a step",
         [this](Entity* c) {
             c->GetComponent<RigidBody>()->SetBodyType(RigidBodyType::Dynamic);
             Steps(1);
         },
         OnStaticBody},
    };
    static const RigidBodyType kStatic = RigidBodyType::Static;
    // Reaches from x = -10 to 250, under all the columns, so a ray whose crate is gone still has
    // the ground to hit.
    Box("Ground", {120, -0.5f}, {260, 1}, nullptr, 1);
    float x = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case gets its own column, since lids and moved crates must not get in the way of
        // the next one.
        x += 10;
        Entity* crate = k.crate == Falling ? Crate("Crate", {x, 4}, 4)
                        : Box("Crate", {x, 4}, {1, 1}, k.crate == OnStaticBody ? &kStatic : nullptr, 4);
        const Vec2 from{x, 12};
        Steps(1);
        RaycastBatch batch;
        // Begun before the change and asked again after it, without another Begin, so the batch
        // itself has to notice.
        batch.Begin({x - 3, -2}, {x + 3, 13}, notLayer2);
        const RaycastHit before = Physics::Raycast(from, {0, -1}, 20, notLayer2);
        ASSERT_EQ(before.entity(), crate);
        Collider* overlapBefore = Physics::OverlapCircle({x, 4}, 0.2f, notLayer2);
        ASSERT_EQ(&overlapBefore->entity(), crate);
        ExpectSame(batch.Raycast(from, {0, -1}, 20), before);

        // Taken now because one case destroys the crate, after which the pointer must not be
        // followed; the id can still be looked up.
        const EntityId crateId = crate->id();
        k.change(crate);
        const RaycastHit now = TreeRay(from, {0, -1}, 20, notLayer2);
        ASSERT_TRUE(now);
        // Guards the test itself: if the change left the answer alone, an outdated one would pass
        // the checks below. A static crate turned by 45 degrees keeps its collider, but its top
        // rises from 4.5 to about 4.71.
        EXPECT_FALSE(now.collider == before.collider && now.point == before.point && now.normal == before.normal)
            << "the change should change the answer";
        ExpectSame(Physics::Raycast(from, {0, -1}, 20, notLayer2), now);
        ExpectSame(batch.Raycast(from, {0, -1}, 20), now);
        g_queriesWalkTree = true;
        Collider* overlapNow = Physics::OverlapCircle({x, 4}, 0.2f, notLayer2);
        g_queriesWalkTree = false;
        EXPECT_EQ(Physics::OverlapCircle({x, 4}, 0.2f, notLayer2), overlapNow);
        if (w().IsAlive(crateId)) w().DestroyImmediate(crate);
        Steps(1);
    }
}

}  // namespace
}  // namespace ts::test
