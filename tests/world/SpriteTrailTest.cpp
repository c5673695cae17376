// The sprite trail: copies dropped by distance, ageing through the palette and fading, returned
// to a pool that is reused without growing; a mirrored sprite leaves mirrored copies.

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "frontend/SpriteTrail.h"
#include "platform/Registration.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/Fixture.h"

namespace ts::test {
namespace {

class SpriteTrailTest : public ::testing::Test {
protected:
    void SetUp() override { world = std::make_unique<World>(ContentDir()); }
    Entity* Build(const std::string& json) {
        return world->content().BuildFromJson(nlohmann::json::parse(json), "fixture", nullptr);
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 300 + 0.5f); i < n; ++i) world->Tick();
    }
    std::unique_ptr<World> world;
};

TEST_F(SpriteTrailTest, CopiesAgeThroughThePaletteAndThePoolIsReusedWithoutGrowing) {
    Entity* e = Build(R"({"name": "Ghost", "scale": [-1, 1], "components": [
        {"type": "SpriteRenderer", "sprite": "vehicle/hull_small.svg", "size": [2, 1]},
        {"type": "SpriteTrailRenderer", "_spawnType": 1, "_distanceBetweenTrailSpawn": 1, "_trailLifetime": 0.34,
         "_alphaUpdateOn": true, "_maxAlpha": 0.5, "_minAlpha": 0, "_useSolidColors": true, "_rainbowMode": true}]})");
    auto* trail = e->GetComponent<SpriteTrailRenderer>();
    world->Tick();
    ASSERT_NE(trail->pool(), nullptr);
    EXPECT_EQ(trail->pool()->made(), 3);

    // One copy: at birth the first rainbow colour at full opacity, mirrored like the sprite.
    e->SetPosition(Vec2{1.5f, 0});
    world->Tick();
    std::vector<SpriteTrailObject*> live;
    world->FindComponents(live);
    SpriteTrailObject* copy = nullptr;
    for (SpriteTrailObject* o : live)
        if (o->_active && o->entity().position().x == 1.5f) copy = o;
    ASSERT_NE(copy, nullptr);
    world->Tick();
    const auto& rainbow = SpriteTrailRenderer::RainbowColors();
    ASSERT_EQ(rainbow.size(), 17u);
    SpriteRenderer* r = copy->_spriteRenderer.get();
    EXPECT_EQ(r->color.r, rainbow[0].r);
    EXPECT_EQ(r->color.b, rainbow[0].b);
    EXPECT_NEAR(r->color.a, 0.5f, 0.01f);
    EXPECT_LT(copy->entity().localScale().x, 0) << "a mirrored sprite leaves mirrored copies";
    EXPECT_GT(copy->entity().position().z, e->position().z) << "just behind the sprite";
    Run(0.32f);
    EXPECT_EQ(r->color.g, rainbow[16].g) << "the last colour at the end of its life";
    EXPECT_LT(r->color.a, 0.05f);
    Run(0.05f);
    EXPECT_FALSE(copy->entity().activeSelf()) << "back in the pool";

    // A long drive, one copy a tick at most: the pool grows to what is alive at once, then no more.
    for (int i = 0; i < 300; ++i) {
        e->SetPosition(Vec2{2.0f + 1.2f * static_cast<float>(i) / 10.0f, 0});
        world->Tick();
    }
    const int made = trail->pool()->made();
    for (int i = 300; i < 1500; ++i) {
        e->SetPosition(Vec2{2.0f + 1.2f * static_cast<float>(i) / 10.0f, 0});
        world->Tick();
    }
    EXPECT_EQ(trail->pool()->made(), made) << "reused, not grown";
    EXPECT_LE(made, 3 + 2 * 6);
}

}  // namespace
}  // namespace ts::test
