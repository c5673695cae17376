// Rigid bodies: falling and resting, constraints, kinematic bodies, rotation units, mass and
// centre of mass, teleports by code, and what content can say about a body.

#include <cmath>
#include <functional>
#include <vector>

#include "tests/physics/PhysicsFixture.h"

namespace ts::test {
namespace {

using BodyTest = PhysicsTest;

// Free fall covers 0.5 * 9.81 * 0.25 = 1.23 in half a second, so the crate should be near 2.77;
// the extra 0.2 puts the limit at about 2.97. It comes to rest at 0.5, half its height above a
// ground surface at 0.
TEST_F(BodyTest, FallingCrateComesToRestOnTheGroundAndItsEntityFollows) {
    Ground();
    Entity* crate = Crate("Crate", {0.3f, 4});
    auto* rb = crate->GetComponent<RigidBody>();
    Seconds(0.5f);
    EXPECT_LT(crate->position().y, 4.0f - 0.5f * 9.81f * 0.25f + 0.2f) << "falls under gravity";
    Seconds(3);
    EXPECT_NEAR(crate->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(crate->position().x, 0.3f, 0.01f);
    EXPECT_NEAR(rb->velocity().Length(), 0.0f, 0.05f);
    EXPECT_NEAR(crate->rotation(), 0.0f, 0.5f);
    EXPECT_EQ(rb->position(), crate->position().xy());
}

// Each check compares "did not move" with "is held", so a free axis that stays still fails just
// like a frozen one that moves. In 25 steps of 0.02 s a free body travels 1.5 along x and falls
// over 1.2, far beyond the tolerances.
TEST_F(BodyTest, ConstraintsHoldTheirAxes) {
    struct Case {
        int bits;
        bool xHeld, yHeld, rotationHeld;
    } cases[] = {
        {RigidbodyConstraints::FreezePositionX, true, false, false},
        {RigidbodyConstraints::FreezePositionY, false, true, false},
        {RigidbodyConstraints::FreezeRotation, false, false, true},
        {RigidbodyConstraints::FreezeAll, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        Entity* e = Crate("Body", {0, 10});
        auto* rb = e->GetComponent<RigidBody>();
        rb->SetConstraints(c.bits);
        rb->SetVelocity({3, 0});
        rb->AddTorque(50, ForceMode::Impulse);
        Steps(25);  // half a second
        EXPECT_EQ(std::fabs(e->position().x) < 1e-4f, c.xHeld) << e->position().x;
        EXPECT_EQ(std::fabs(e->position().y - 10) < 1e-4f, c.yHeld) << e->position().y;
        EXPECT_EQ(std::fabs(rb->angularVelocity()) < 1e-3f, c.rotationHeld) << rb->angularVelocity();
        EXPECT_EQ(std::fabs(e->rotation()) < 1e-3f, c.rotationHeld) << e->rotation();
        if (c.xHeld) {
            // The velocity was set to 3 after the freeze, so the constraint must clear it and not
            // merely pin the position.
            EXPECT_EQ(rb->velocity().x, 0.0f);
        }
        // Released, the axes move again.
        rb->SetConstraints(RigidbodyConstraints::None);
        rb->SetVelocity({3, 0});
        Steps(10);
        // Ten steps at speed 3 cover 0.6, even for a body that was held at 0 until now.
        EXPECT_GT(e->position().x, 0.5f);
        // The next case puts its crate in the same place, so this one has to be gone at once.
        w().DestroyImmediate(e);
    }
}

TEST_F(BodyTest, KinematicBodyIgnoresGravityAndContactsUntilMadeDynamicAgain) {
    Entity* e = Crate("Lift", {0, 2});
    Entity* pusher = Crate("Pusher", {-3, 2});
    auto* rb = e->GetComponent<RigidBody>();
    rb->SetKinematic(true);
    EXPECT_TRUE(rb->isKinematic());
    rb->SetVelocity({0, 1});
    pusher->GetComponent<RigidBody>()->SetVelocity({8, 0});
    // Without gravity it stays level with the lift. It closes the gap of 2 in a quarter of a
    // second, when the lift has risen only 0.25, so the two still meet side on and the pusher
    // stops near x = -1.
    pusher->GetComponent<RigidBody>()->SetGravityScale(0);
    Seconds(1);
    EXPECT_NEAR(e->position().y, 3.0f, 0.02f);  // moved by its own velocity only
    EXPECT_NEAR(e->position().x, 0.0f, 1e-4f);  // the pusher hit it and did not move it
    EXPECT_LT(pusher->position().x, -0.9f);
    // Even if the body keeps its upward speed of 1, half a second adds 0.5 and gravity takes away
    // about 1.23, which leaves it near 2.27 and moving down.
    rb->SetKinematic(false);
    Seconds(0.5f);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_LT(e->position().y, 3.0f);
    EXPECT_LT(rb->velocity().y, 0.0f);
}

// The body has a speed of its own, so the test also shows that this isn't added to the move: one
// step at speed 1 would overshoot the target by 0.02.
TEST_F(BodyTest, MovePositionReachesTheTargetInOneStepAndKeepsTheVelocity) {
    Physics::gravity = {0, 0};
    Entity* e = Crate("Mover", {0, 0});
    auto* rb = e->GetComponent<RigidBody>();
    rb->SetKinematic(true);
    rb->SetVelocity({1, 0});
    // A short move sweeps; one longer than Box2D lets a body travel in a step jumps.
    for (Vec2 target : {Vec2{0.5f, 0.25f}, Vec2{4, 3}}) {
        rb->MovePosition(target);
        Steps(1);
        EXPECT_NEAR(e->position().x, target.x, 1e-4f);
        EXPECT_NEAR(e->position().y, target.y, 1e-4f);
        EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
        EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-5f);
    }
    Steps(50);
    // One second at the kept speed of 1 leads from x = 4 to 5, so the last target no longer holds
    // the body.
    EXPECT_NEAR(e->position().x, 5.0f, 1e-3f);
}

TEST_F(BodyTest, AngularVelocityIsInDegreesPerSecondAndTurnsTheEntity) {
    Physics::gravity = {0, 0};
    Entity* e = Crate("Spinner", {0, 0});
    auto* rb = e->GetComponent<RigidBody>();
    // With no drag the rate stays constant, and one second at 90 degrees per second makes a
    // quarter turn. Box2D itself counts in radians.
    rb->SetAngularDrag(0);
    rb->SetAngularVelocity(90);
    EXPECT_NEAR(rb->angularVelocity(), 90.0f, 1e-3f);
    Seconds(1);
    EXPECT_NEAR(e->rotation(), 90.0f, 0.5f);
    EXPECT_NEAR(rb->rotation(), 90.0f, 0.5f);
    // Angular drag slows it the way Box2D damping does: w / (1 + dt * drag) each step.
    rb->SetAngularDrag(1);
    Steps(50);
    // A step is 0.02 s, so drag 1 divides the rate by 1.02 each time; after 50 steps 90 has
    // dropped to about 33.4.
    EXPECT_NEAR(rb->angularVelocity(), 90.0f * std::pow(1.0f / 1.02f, 50.0f), 0.5f);
}

TEST_F(BodyTest, MassAndCentreOfMassSurviveColliderChanges) {
    Physics::gravity = {0, 0};
    Entity* e = Crate("Tank", {0, 0});
    auto* rb = e->GetComponent<RigidBody>();
    rb->SetMass(12);
    rb->SetCenterOfMass({0.5f, -0.25f});
    EXPECT_NEAR(rb->mass(), 12.0f, 1e-4f);

    // A turret added later, on a child: Box2D recomputes the mass from the fixtures on every
    // change; the body's own figures must come back.
    Entity* turret = w().CreateEntity("Turret", e);
    turret->SetLocalPosition({0, 1, 0});
    turret->AddComponent<CircleCollider>()->radius = 0.4f;
    // Read without a step in between: the figures must be back as soon as the collider is
    // attached.
    EXPECT_NEAR(rb->mass(), 12.0f, 1e-4f);
    EXPECT_NEAR(rb->centerOfMass().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rb->centerOfMass().y, -0.25f, 1e-5f);
    // The body sits unrotated at the origin, so its world centre equals its local one.
    EXPECT_NEAR(rb->worldCenterOfMass().x, 0.5f, 1e-5f);
    // Rebuilt by a scale change, too.
    e->SetLocalScale({2, 2});
    Steps(1);
    // The centre stays as it was set and isn't scaled to 1.0 with the entity, while the collider's
    // bounds do double.
    EXPECT_NEAR(rb->centerOfMass().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rb->mass(), 12.0f, 1e-4f);
    EXPECT_NEAR(e->GetComponent<BoxCollider>()->bounds().size().x, 2.0f, 0.05f);

    // Back to the shapes: density 1 over a 2x2 box and a circle of radius 0.8.
    rb->ResetCenterOfMass();
    rb->SetUseAutoMass(true);
    // The scale of 2 turns the unit box into area 4 and the radius of 0.4 into 0.8, which gives 4
    // + 2.01 = 6.01.
    float expected = 4.0f + kPi * 0.8f * 0.8f;
    EXPECT_NEAR(rb->mass(), expected, 0.01f);
    // The turret's centre is 2 above the hull's in world units, so the common centre lies at 2.01
    // * 2 / 6.01, or about 0.67.
    EXPECT_GT(rb->centerOfMass().y, 0.3f);  // the turret sits above the hull
}

TEST_F(BodyTest, EntityMovedByCodeTeleportsItsBodyAndStaticCollidersFollowTheirEntities) {
    Entity* ground = Ground();
    Entity* crate = Crate("Crate", {0, 0.5f});
    Seconds(1);
    EXPECT_NEAR(crate->position().y, 0.5f, 0.03f);
    ground->SetPosition(Vec2{0, -3.5f});
    // The crate has been at rest for a while and Box2D may have put it to sleep, so moving the
    // ground must also wake it. The drop of 3 takes about 0.8 s, which leaves time to settle.
    Seconds(2);
    EXPECT_NEAR(crate->position().y, -2.5f, 0.03f);
    crate->SetPosition(Vec2{5, 2});
    Steps(1);
    EXPECT_NEAR(crate->position().x, 5.0f, 1e-3f);
    // A single step of gravity lowers it by only about 0.004, so it must still be close to where
    // the code put it.
    EXPECT_GT(crate->position().y, 1.9f);
}

TEST_F(BodyTest, PlacingTheEntityThenTurningOrMovingTheBodyKeepsBoth) {
    // Code that puts a vehicle somewhere through its entity and then levels it through its body
    // (or the other way round) in the same tick must not have the second call undo the first.
    Physics::gravity = {0, 0};
    struct Case { const char* what; bool turnBody; };
    float x = 14;
    for (Case c : {Case{"entity placed, body turned", true}, Case{"entity turned, body placed", false}}) {
        SCOPED_TRACE(c.what);
        x += 10;  // clear of the case before
        Entity* crate = Crate(c.what, {0, 0});
        Steps(1);
        auto* rb = crate->GetComponent<RigidBody>();
        ASSERT_NE(rb, nullptr);
        if (c.turnBody) {
            crate->SetPosition(Vec2{x, 2});
            rb->SetRotation(30);
        } else {
            crate->SetRotation(30);
            rb->SetPosition(Vec2{x, 2});
        }
        EXPECT_NEAR(rb->position().x, x, 1e-4f);
        EXPECT_NEAR(rb->position().y, 2, 1e-4f);
        EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
        Steps(1);
        EXPECT_NEAR(crate->position().x, x, 1e-3f);
        EXPECT_NEAR(crate->position().y, 2, 1e-3f);
        EXPECT_NEAR(crate->rotation(), 30, 1e-2f);
    }
}

TEST_F(BodyTest, CollidersJoinTheBodyTheyAreMovedUnderAndAppearWhenTheyGrowFromZero) {
    Physics::gravity = {0, 0};
    Entity* shield = Box("Shield", {10, 0}, {1, 1});
    shield->SetLocalScale({0, 0});  // tweened in from nothing
    Entity* car = Crate("Car", {0, 0});
    auto* rb = car->GetComponent<RigidBody>();
    Steps(1);
    // At scale zero the box has no area, so there is nothing to find until it grows.
    EXPECT_EQ(Physics::OverlapPoint({10, 0}), nullptr);
    shield->SetLocalScale({1, 1});
    Steps(1);
    ASSERT_EQ(Physics::OverlapPoint({10, 0}), shield->GetComponent<Collider>());
    EXPECT_EQ(shield->GetComponent<Collider>()->attachedRigidbody(), nullptr);

    shield->SetParent(car, false);  // mounted on the car, at its local origin + (0, 1)
    shield->SetLocalPosition({0, 1, 0});
    rb->SetVelocity({2, 0});
    // Fifty steps at speed 2 carry the car to x = 2 and the shield, mounted 1 above it, to (2, 1).
    // The car's own box ends at y = 0.5, so a hit at that point can only be the shield.
    Steps(50);
    EXPECT_EQ(shield->GetComponent<Collider>()->attachedRigidbody(), rb);
    EXPECT_NEAR(car->position().x, 2.0f, 0.01f);
    EXPECT_EQ(Physics::OverlapPoint({2, 1}), shield->GetComponent<Collider>());
    // No shape may stay behind where the shield stood before it was mounted.
    EXPECT_EQ(Physics::OverlapPoint({10, 0}), nullptr);
}

TEST_F(BodyTest, ShapesOnABodyFollowTheirEntitiesAsTheyTurnAndMove) {
    // A wheel turning about its centre, a wheel pushed down, a blade turning, and a hub turning
    // a weight round with it: each shape where its entity now puts it, and the body's centre of
    // mass with them.
    Physics::gravity = {0, 0};
    Entity* car = Crate("Car", {0, 0});
    auto* rb = car->GetComponent<RigidBody>();
    auto child = [&](const char* name, Entity* parent, Vec2 at) {
        Entity* e = w().CreateEntity(name, parent);
        e->SetLocalPosition({at.x, at.y, 0});
        return e;
    };
    Entity* wheel = child("Wheel", car, {2, 0});
    auto* wheelShape = wheel->AddComponent<CircleCollider>();
    wheelShape->radius = 0.5f;
    wheelShape->density = 0;
    Entity* blade = child("Blade", car, {-2, 0});
    auto* bladeShape = blade->AddComponent<BoxCollider>();
    bladeShape->size = {1, 0.2f};
    bladeShape->density = 0;
    Entity* hub = child("Hub", car, {0, 2});
    Entity* knob = child("Knob", hub, {1, 0});
    auto* knobShape = knob->AddComponent<CircleCollider>();
    knobShape->radius = 0.5f;
    Steps(1);
    const float m = kPi * 0.25f;  // the knob's mass beside the hull's 1
    EXPECT_NEAR(rb->centerOfMass().x, m / (1 + m), 1e-4f);
    EXPECT_NEAR(rb->centerOfMass().y, 2 * m / (1 + m), 1e-4f);

    struct Case {
        const char* what;
        std::function<void()> change;
        Vec2 inside, outside;
        Collider* shape;
    } cases[] = {
        {"wheel turned", [&] { wheel->SetLocalRotation(90); }, {2.45f, 0}, {2, 0.55f}, wheelShape},
        {"wheel pushed down", [&] { wheel->SetLocalPosition({2, -0.5f, 0}); }, {2, -0.95f}, {2, 0.2f}, wheelShape},
        {"wheel squashed, the wider way counts", [&] { wheel->SetLocalScale({1.3f, 0.8f}); }, {2, -1.1f}, {2, -1.2f}, wheelShape},
        {"blade turned", [&] { blade->SetLocalRotation(90); }, {-2, 0.45f}, {-2.45f, 0}, bladeShape},
        {"hub turned", [&] { hub->SetLocalRotation(90); }, {0, 3.45f}, {1, 2}, knobShape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Steps(1);
        EXPECT_EQ(Physics::OverlapPoint(c.inside), c.shape);
        EXPECT_EQ(Physics::OverlapPoint(c.outside), nullptr);
        EXPECT_EQ(c.shape->attachedRigidbody(), rb);
    }
    EXPECT_NEAR(rb->centerOfMass().x, 0, 1e-4f);
    EXPECT_NEAR(rb->centerOfMass().y, 3 * m / (1 + m), 1e-4f);
    EXPECT_NEAR(car->position().x, 0, 1e-4f) << "nothing pushed the car";
    // The hull squashed: the wheel comes up with it and is as wide as its widest scale.
    car->SetLocalScale({1, 0.5f});
    Steps(1);
    EXPECT_EQ(Physics::OverlapPoint({2, -0.85f}), wheelShape);
    EXPECT_EQ(Physics::OverlapPoint({2, -0.95f}), nullptr);
}

TEST_F(BodyTest, ContentDeclaresBodiesAndTheirColliders) {
    nlohmann::json j = nlohmann::json::parse(R"({
        "name": "Tank", "layer": "Player", "position": [1, 2],
        "components": [
            {"type": "RigidBody", "bodyType": "kinematic", "mass": 3, "gravityScale": 0.5,
             "angularDrag": 0.2, "constraints": ["FreezeRotation", "FreezePositionX"],
             "centerOfMass": [0, -0.5], "continuous": true, "velocity": [1, 0]},
            {"type": "BoxCollider", "size": [2, 1], "friction": 0.8}
        ],
        "children": [{"name": "Wheel", "position": [0.8, -0.5],
                      "components": [{"type": "CircleCollider", "radius": 0.3, "density": 2}]}]
    })");
    Entity* e = w().content().BuildFromJson(j, "fixture", nullptr);
    auto* rb = e->GetComponent<RigidBody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(rb->angularDrag(), 0.2f);
    EXPECT_TRUE(rb->continuous());
    EXPECT_EQ(rb->velocity(), (Vec2{1, 0}));
    auto* wheel = e->Find("Wheel")->GetComponent<CircleCollider>();
    EXPECT_EQ(wheel->attachedRigidbody(), rb);
    EXPECT_EQ(e->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
    // The tank stands at x = 1 and the wheel 0.8 further along.
    EXPECT_NEAR(wheel->bounds().center().x, 1.8f, 1e-4f);
    // Box2D gives a kinematic body no mass, so the declared figures are read once it is dynamic.
    // They must win over what the shapes and the wheel's density of 2 would add up to.
    rb->SetKinematic(false);
    EXPECT_NEAR(rb->mass(), 3.0f, 1e-4f);
    EXPECT_NEAR(rb->centerOfMass().y, -0.5f, 1e-5f);

    // Hands back the error text, or an empty string if the content was accepted, in which case the
    // searches below fail. Exceptions of other types aren't caught and fail the test.
    auto refused = [&](const char* json) {
        try {
            w().content().BuildFromJson(nlohmann::json::parse(json), "fixture", nullptr);
        } catch (const ContentError& err) {
            return std::string(err.what());
        }
        return std::string();
    };
    // An unknown word must be refused, not replaced by a default, and the message has to quote it
    // so that the mistake can be found in the content.
    EXPECT_NE(refused(R"({"name": "A", "components": [{"type": "RigidBody", "bodyType": "floaty"}]})")
                  .find("floaty"), std::string::npos);
    EXPECT_NE(refused(R"({"name": "B", "components": [{"type": "RigidBody", "constraints": ["FreezeZ"]}]})")
                  .find("FreezeZ"), std::string::npos);
}

// A concave outline is cut into convex pieces, as few as a greedy join of its triangles gives:
// each piece is a proxy that the broad phase moves and pairs again on every step its body moves.
// The pieces cover the outline exactly: the same points are inside, the same area (as mass).
TEST_F(BodyTest, ConcavePolygonsBecomeAFewConvexPiecesCoveringTheOutline) {
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
        int mostPieces;
    };
    const Case cases[] = {
        {"a hull with a turret",
         {{-1.96f, 0.23f}, {-1.96f, 1.15f}, {-1.8f, 1.23f}, {-0.92f, 1.23f}, {-0.82f, 1.37f}, {0.52f, 1.37f},
          {0.62f, 1.23f}, {1.2f, 1.23f}, {1.46f, 1.09f}, {1.88f, 0.59f}, {1.96f, 0.37f}, {1.94f, 0.23f}},
         4},
        {"an L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 2},
        {"a U, clockwise", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}}, 3},
        {"a comb of five teeth",
         {{0, 0}, {9, 0}, {9, 2}, {8, 2}, {8, 1}, {7, 1}, {7, 2}, {6, 2}, {6, 1}, {5, 1}, {5, 2}, {4, 2}, {4, 1},
          {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
         7},
    };
    auto inside = [](const std::vector<Vec2>& poly, Vec2 q) {  // even-odd rule
        bool in = false;
        for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            const Vec2 a = poly[i], b = poly[j];
            if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    Physics::gravity = {0, 0};  // the shapes stay where they are made
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        float area = 0;
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (size_t i = 0; i < k.outline.size(); ++i) {
            const Vec2 a = k.outline[i], b = k.outline[(i + 1) % k.outline.size()];
            area += 0.5f * (a.x * b.y - b.x * a.y);
            lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
            hi = {std::max(hi.x, a.x), std::max(hi.y, a.y)};
        }
        Entity* e = w().CreateEntity("Shape");
        auto* rb = e->AddComponent<RigidBody>();
        rb->SetUseAutoMass(true);
        auto* poly = e->AddComponent<PolygonCollider>();
        poly->density = 1;
        poly->points = k.outline;
        Steps(1);
        EXPECT_GE(sys().FixtureCount(), 1);
        EXPECT_LE(sys().FixtureCount(), k.mostPieces);
        EXPECT_NEAR(rb->mass(), std::fabs(area), 1e-3f);
        int wrong = 0;
        for (float x = lo.x + 0.013f; x < hi.x; x += 0.07f)
            for (float y = lo.y + 0.011f; y < hi.y; y += 0.07f)
                wrong += inside(k.outline, {x, y}) != (Physics::OverlapPoint({x, y}, LayerMask::kEverything) != nullptr);
        EXPECT_EQ(wrong, 0);
        w().DestroyImmediate(e);
        Steps(1);
    }
}

}  // namespace
}  // namespace ts::test
