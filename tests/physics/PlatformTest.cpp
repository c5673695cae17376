// One-way platforms and two-sided edges.

#include "tests/physics/PhysicsFixture.h"

namespace ts::test {
namespace {

using PlatformTest = PhysicsTest;

// A ledge 4 wide with its top at y = 3, made one-way by an effector when asked.
Entity* Ledge(World& w, bool oneWay, bool edge) {
    // The effector is added in every case, so usedByEffector on the collider is what makes the
    // ledge one-way. Both shapes put the walking surface at y = 3: the box is 0.3 thick, so its
    // centre goes at 3 - 0.15 = 2.85, while the edge has no thickness and sits at 3.
    Entity* e = w.CreateEntity("Ledge");
    e->SetPosition(Vec2{0, edge ? 3.0f : 2.85f});
    Collider* c;
    if (edge) {
        auto* ec = e->AddComponent<EdgeCollider>();
        ec->points = {{-2, 0}, {0, 0}, {2, 0}};
        c = ec;
    } else {
        auto* bc = e->AddComponent<BoxCollider>();
        bc->size = {4, 0.3f};
        c = bc;
    }
    c->usedByEffector = oneWay;
    e->AddComponent<PlatformEffector>();
    return e;
}

TEST_F(PlatformTest, OneWayPlatformLetsBodiesUpFromBelowAndCarriesThemOnTop) {
    for (bool edge : {false, true}) {
        SCOPED_TRACE(edge ? "edge" : "box");
        Entity* ledge = Ledge(w(), true, edge);
        auto* ledgeRec = ledge->AddComponent<Recorder>();
        Entity* crate = Crate("Crate", {0.3f, 1});
        crate->GetComponent<RigidBody>()->SetVelocity({0, 9});  // rises about 4 units
        Seconds(3);
        // A crate 1 unit high resting on y = 3 has its centre at 3 + 0.5 = 3.5.
        EXPECT_NEAR(crate->position().y, 3.5f, 0.05f) << "passed up through it and stands on it";
        EXPECT_EQ(ledgeRec->Count("enter"), 1) << "only the landing is a contact";
        EXPECT_EQ(ledgeRec->Count("exit"), 0);
        // Both passes share one world, so a leftover ledge or crate would get in the way of the
        // next shape.
        w().DestroyImmediate(ledge);
        w().DestroyImmediate(crate);
    }
}

TEST_F(PlatformTest, WithoutTheEffectorTheUndersideIsSolid) {
    struct Case {
        const char* what;
        bool usedByEffector, effectorEnabled, useOneWay;
    } cases[] = {
        {"collider not used by the effector", false, true, true},
        {"effector disabled", true, false, true},
        {"one-way off", true, true, false},
    };
    // Each row switches off one of the three conditions for one-way behaviour and keeps the other
    // two on, so a failure names the condition that was ignored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity* ledge = Ledge(w(), c.usedByEffector, false);
        ledge->GetComponent<PlatformEffector>()->SetEnabled(c.effectorEnabled);
        ledge->GetComponent<PlatformEffector>()->useOneWay = c.useOneWay;
        Entity* crate = Crate("Crate", {0.3f, 1});
        crate->GetComponent<RigidBody>()->SetVelocity({0, 9});
        Seconds(1);
        // The underside is at 2.7, so the crate's centre stops at 2.2; the bound leaves 0.1 of
        // slack. An unblocked crate would be near the top of its rise, around y = 5, after this
        // second.
        EXPECT_LT(crate->position().y, 2.3f) << "bumped its head on the underside";
        w().DestroyImmediate(ledge);
        w().DestroyImmediate(crate);
    }
}

TEST_F(PlatformTest, RotationalOffsetTurnsTheSideThatCarries) {
    // Turned upside down, the ledge carries from below and lets falling bodies through.
    Entity* ledge = Ledge(w(), true, false);
    ledge->GetComponent<PlatformEffector>()->rotationalOffset = 180;
    Entity* crate = Crate("Crate", {0.3f, 6});
    Seconds(2);
    EXPECT_LT(crate->position().y, 0.0f);
    // Created only once the first crate has its centre below 0, and so its top below 0.5 where the
    // riser's bottom starts.
    Entity* riser = Crate("Riser", {0.3f, 1});
    riser->GetComponent<RigidBody>()->SetVelocity({0, 9});
    Seconds(0.5f);
    EXPECT_LT(riser->position().y, 2.3f);
}

TEST_F(PlatformTest, EdgesCollideFromBothSides) {
    // Without gravity the crates move by their set velocities alone. TearDown restores the saved
    // value.
    Physics::gravity = {0, 0};
    Entity* edge = w().CreateEntity("Edge");
    edge->AddComponent<EdgeCollider>()->points = {{-5, 0}, {0, -0.2f}, {5, 0}};
    // The crates are 1 wide and centred at x = 1 and x = -1, so they can't meet each other.
    // Unhindered, one second at speed 5 would carry them through the edge to y = 3 and y = -3.
    Entity* below = Crate("Below", {1, -2});
    Entity* above = Crate("Above", {-1, 2});
    below->GetComponent<RigidBody>()->SetVelocity({0, 5});
    above->GetComponent<RigidBody>()->SetVelocity({0, -5});
    Seconds(1);
    EXPECT_LT(below->position().y, -0.5f);
    EXPECT_GT(above->position().y, 0.4f);
}

}  // namespace
}  // namespace ts::test
