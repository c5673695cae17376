// Scene queries: rays, circle casts and overlap circles, with layer masks and triggers.

#include "tests/physics/PhysicsFixture.h"

namespace ts::test {
namespace {

struct Holder : Component {
    TS_COMPONENT(Holder)
public:
    LayerMask a, b, c, d;
    static void Describe(Describer<Holder>& dd) {
        dd.Field("a", &Holder::a);
        dd.Field("b", &Holder::b);
        dd.Field("c", &Holder::c);
        dd.Field("d", &Holder::d);
    }
};
const bool kHolderRegistered = (Registry::Get().Add<Holder>("MaskHolder"), true);

class QueryTest : public PhysicsTest {
protected:
    // Ground top at y = 0 (layer Ground); an enemy crate standing at x = 3 (layer Enemy);
    // a trigger zone around x = -3; a car whose wheel is a child collider at x = 6.
    void SetUp() override {
        PhysicsTest::SetUp();
        Physics::gravity = {0, 0};
        ground = Ground(1);
        enemy = Box("Enemy", {3, 0.5f}, {1, 1}, &kDynamic, 4);
        zone = Box("Zone", {-3, 1}, {2, 2}, nullptr, 0);
        zone->GetComponent<BoxCollider>()->isTrigger = true;
        car = w().CreateEntity("Car");
        car->SetPosition(Vec2{6, 1});
        car->AddComponent<RigidBody>();
        wheel = w().CreateEntity("Wheel", car);
        wheel->SetLocalPosition({0, -0.5f, 0});
        wheel->SetLayer(4);
        wheel->AddComponent<CircleCollider>()->radius = 0.5f;
    }
    Entity *ground, *enemy, *zone, *car, *wheel;
};

TEST_F(QueryTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    struct Case {
        const char* what;
        Vec2 origin, dir;
        float distance;
        uint32_t mask;
        const char* hitEntity;  // nullptr: no hit
        float hitDistance;
    } cases[] = {
        {"down onto the enemy", {3, 5}, {0, -1}, 10, LayerMask::kEverything, "Enemy", 4},
        {"enemy masked out", {3, 5}, {0, -1}, 10, 1u << 1, "Ground", 5},
        {"too short", {3, 5}, {0, -1}, 3.5f, LayerMask::kEverything, nullptr, 0},
        {"sideways, unnormalised", {-1, 0.5f}, {7, 0}, 100, 1u << 4, "Enemy", 3.5f},
        {"a child collider reports its body", {6, 5}, {0, -1}, 10, 1u << 4, "Car", 4},
        {"triggers are skipped", {-3, 5}, {0, -1}, 10, LayerMask::kEverything, "Ground", 5},
        {"nothing on the mask", {3, 5}, {0, -1}, 10, 1u << 2, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit h = Physics::Raycast(c.origin, c.dir, c.distance, c.mask);
        if (!c.hitEntity) {
            EXPECT_FALSE(h);
            continue;
        }
        ASSERT_TRUE(h);
        EXPECT_EQ(h.entity()->name(), c.hitEntity);
        EXPECT_NEAR(h.distance, c.hitDistance, 0.02f);
        EXPECT_NEAR(h.fraction, c.hitDistance / c.distance, 0.01f);
        Vec2 d = c.dir.Normalized();
        EXPECT_NEAR(h.point.x, c.origin.x + d.x * h.distance, 1e-3f);
        EXPECT_NEAR(h.point.y, c.origin.y + d.y * h.distance, 1e-3f);
        EXPECT_NEAR(Vec2::Dot(h.normal, d), -1.0f, 1e-3f);
    }
    RaycastHit t = Physics::Raycast({-3, 5}, {0, -1}, 10, LayerMask::kEverything, QueryTriggers::Collide);
    ASSERT_TRUE(t);
    EXPECT_EQ(t.entity(), zone);
    EXPECT_NEAR(t.distance, 3.0f, 0.02f);
    // Unbounded, and from inside a shape.
    EXPECT_EQ(Physics::Raycast({3, 500}, {0, -1}).entity(), enemy);
    RaycastHit inside = Physics::Raycast({3, 0.5f}, {1, 0}, 10, 1u << 4);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.entity(), enemy);
    EXPECT_EQ(inside.distance, 0.0f);
}

TEST_F(QueryTest, LayerMasksComeFromTheProjectsLayerNames) {
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Enemy"}).value, (1u << 1) | (1u << 4));
    EXPECT_EQ(LayerMask::NameToLayer("Coin"), 3);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(2), "Player");
    // As an authored field: a name, a list, a raw int or -1 for every layer.
    Entity* e = w().content().BuildFromJson(
        nlohmann::json::parse(R"({"name": "M", "components": [
            {"type": "MaskHolder", "a": "Enemy", "b": ["Ground", "Coin"], "c": 6, "d": -1}]})"),
        "fixture", nullptr);
    auto* h = e->GetComponent<Holder>();
    EXPECT_EQ(h->a.value, 1u << 4);
    EXPECT_EQ(h->b.value, (1u << 1) | (1u << 3));
    EXPECT_EQ(h->c.value, 6u);
    EXPECT_EQ(h->d.value, LayerMask::kEverything);
    EXPECT_THROW(w().content().BuildFromJson(
                     nlohmann::json::parse(R"({"name": "N", "components": [{"type": "MaskHolder", "a": "Lava"}]})"),
                     "fixture", nullptr),
                 ContentError);
}

TEST_F(QueryTest, CircleCastStopsWhereTheCircleFirstTouches) {
    RaycastHit h = Physics::CircleCast({3, 5}, 0.5f, {0, -1}, 10);
    ASSERT_TRUE(h);
    EXPECT_EQ(h.entity(), enemy);
    EXPECT_NEAR(h.distance, 3.5f, 0.03f);  // the circle's bottom meets the enemy's top at y = 1
    EXPECT_NEAR(h.centroid.y, 1.5f, 0.03f);
    EXPECT_NEAR(h.point.y, 1.0f, 0.03f);
    EXPECT_NEAR(h.normal.y, 1.0f, 1e-2f);
    // Grazing past the enemy's side with a wide circle still hits it; masked to the ground it
    // goes on down.
    RaycastHit side = Physics::CircleCast({3.8f, 5}, 0.5f, {0, -1}, 10);
    ASSERT_TRUE(side);
    EXPECT_EQ(side.entity(), enemy);
    EXPECT_NEAR(side.distance, 3.6f, 0.03f);  // on the corner at (3.5, 1)
    RaycastHit g = Physics::CircleCast({3.8f, 5}, 0.5f, {0, -1}, 10, 1u << 1);
    ASSERT_TRUE(g);
    EXPECT_EQ(g.entity(), ground);
    EXPECT_NEAR(g.distance, 4.5f, 0.03f);
    // Distance 0 is an overlap test.
    EXPECT_EQ(Physics::CircleCast({6, 1.2f}, 0.3f, {1, 0}, 0).entity(), car);
    EXPECT_FALSE(Physics::CircleCast({6, 3}, 0.3f, {1, 0}, 0));
    EXPECT_FALSE(Physics::CircleCast({-3, 1}, 0.3f, {1, 0}, 0, LayerMask::kEverything, QueryTriggers::Ignore));
    EXPECT_TRUE(Physics::CircleCast({-3, 1}, 0.3f, {1, 0}, 0, LayerMask::kEverything, QueryTriggers::Collide));
}

TEST_F(QueryTest, OverlapCircleAllListsEachColliderOnceInCreationOrder) {
    // An edge of many segments counts once.
    Entity* edge = w().CreateEntity("Edge");
    edge->AddComponent<EdgeCollider>()->points = {{2, 2}, {3, 2.2f}, {4, 2}, {5, 2.2f}, {6, 2}};
    std::vector<Collider*> out;
    out.reserve(8);
    int n = Physics::OverlapCircleAll({4, 1}, 1.5f, LayerMask::kEverything, out);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(out[0]->entity().name(), "Ground");
    EXPECT_EQ(out[1]->entity().name(), "Enemy");
    EXPECT_EQ(out[2]->entity().name(), "Edge");
    EXPECT_EQ(Physics::OverlapCircleAll({4, 1}, 1.5f, 1u << 4, out), 1);
    EXPECT_EQ(&out[0]->entity(), enemy);
    EXPECT_EQ(Physics::OverlapCircleAll({-3, 1}, 0.5f, LayerMask::kEverything, out), 0) << "trigger skipped";
    EXPECT_EQ(Physics::OverlapCircleAll({-3, 1}, 0.5f, LayerMask::kEverything, out, QueryTriggers::Collide), 1);
    EXPECT_EQ(&Physics::OverlapCircle({6, 0.5f}, 0.1f, 1u << 4)->entity(), wheel);
    EXPECT_EQ(&Physics::OverlapPoint({3, 0.5f})->entity(), enemy);
    EXPECT_EQ(Physics::OverlapPoint({0, 5}), nullptr);
    // A collider enabled this tick is seen before the next step; a disabled one is not.
    enemy->SetActive(false);
    EXPECT_EQ(Physics::OverlapCircleAll({4, 1}, 1.5f, 1u << 4, out), 0);
    enemy->SetActive(true);
    EXPECT_EQ(Physics::OverlapCircleAll({4, 1}, 1.5f, 1u << 4, out), 1);
}

}  // namespace
}  // namespace ts::test
