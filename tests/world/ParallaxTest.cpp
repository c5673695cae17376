// Background layers: they move with a fraction of the camera's motion and keep their art
// repeating around the view, following whichever screen camera is drawn on top.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/world/WorldFixture.h"
#include "world/ParallaxLayer.h"

namespace ts::test {
namespace {

TEST(ParallaxTest, LayersScrollByTheirFactorAndWrapTheirArtAroundTheView) {
    TempDir dir;
    dir.Write("scenes/S.json", R"({"frameRate": 300, "entities": [
      {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Cutscene", "active": false, "position": [500, 40, -10], "components": [{"type": "Camera", "depth": 5}]},
      {"name": "Far", "position": [2, 1, 50], "components": [{"type": "ParallaxLayer", "factor": [0.75, 0.5], "loopWidth": 60}],
       "children": [{"name": "A", "position": [0, 0]}, {"name": "B", "position": [20, 3]}, {"name": "C", "position": [40, 0]}]}]})");
    World w(dir.path());
    w.LoadScene("S");
    Entity* cam = w.FindByName("Cam");
    Entity* far = w.FindByName("Far");
    const Entity* kids[] = {far->Find("A"), far->Find("B"), far->Find("C")};
    auto check = [&](Vec2 camPos, Vec2 expectLayer) {
        SCOPED_TRACE(testing::Message() << "camera at " << camPos.x << ", " << camPos.y);
        EXPECT_NEAR(far->position().x, expectLayer.x, 1e-3);
        EXPECT_NEAR(far->position().y, expectLayer.y, 1e-3);
        EXPECT_FLOAT_EQ(far->position().z, 50);
        // Every piece within half a loop of the view's centre, the pattern kept 20 apart.
        float xs[3];
        for (int i = 0; i < 3; ++i) {
            xs[i] = kids[i]->position().x;
            EXPECT_LE(std::fabs(xs[i] - camPos.x), 30.0f + 1e-3f) << kids[i]->name();
        }
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                float d = std::fmod(std::fabs(xs[i] - xs[j]), 60.0f);
                EXPECT_NEAR(std::min(d, 60 - d), 20.0f, 1e-3f);
            }
        EXPECT_FLOAT_EQ(kids[1]->localPosition().y, 3);
    };
    w.Tick();
    check({0, 0}, {2, 1});
    for (float x : {37.f, 400.f, 1234.5f, -90.f}) {
        cam->SetPosition(Vec3{x, 8, -10});
        w.Tick();
        check({x, 8}, {2 + 0.75f * x, 1 + 0.5f * 8});
    }
    // A cutscene camera drawn over the follow camera takes the layers with it.
    w.FindByName("Cutscene", true)->SetActive(true);
    w.Tick();
    check({500, 40}, {2 + 0.75f * 500, 1 + 0.5f * 40});
}

// The skyline strips and the flat bands under each row of the city's buildings wrap around the
// view like the rest of their layer's art; wherever the camera is, each must reach across the
// whole view, even one zoomed out well past the boss cutscene's (half a view 24 units wide).
TEST(ParallaxTest, TheCitySkylinesAndTheirBandsFillTheView) {
    constexpr float kHalfView = 24;
    World w(ContentDir());
    Entity* cam = w.CreateEntity("Cam");
    cam->AddComponent<Camera>();
    Entity* city = w.Instantiate("CityWorld", Vec3{});
    const std::string kFills[] = {"city/haze_band.svg", "city/skyline_far.svg", "city/skyline_mid.svg"};
    int checked = 0;
    for (float x = -150; x < 1500; x += 3.7f) {
        cam->SetPosition(Vec3{x, 2, -10});
        w.Tick();
        checked = 0;
        for (Entity* layer : city->Find("Background")->children())
            for (const std::string& art : kFills) {
                std::vector<std::pair<float, float>> spans;
                for (Entity* piece : layer->children()) {
                    auto* r = piece->GetComponent<SpriteRenderer>();
                    if (!r || r->sprite.path() != art) continue;
                    float left = piece->position().x - r->pivot.x * r->size.x;
                    spans.push_back({left, left + r->size.x});
                }
                if (spans.empty()) continue;
                ++checked;
                std::sort(spans.begin(), spans.end());
                float reach = x - kHalfView;
                for (auto [a, b] : spans)
                    if (a <= reach) reach = std::max(reach, b);
                ASSERT_GE(reach, x + kHalfView) << layer->name() << " " << art << " with the camera at " << x;
            }
    }
    EXPECT_EQ(checked, 5) << "bands under three rows, two skyline strips";
}

// The city's sky fills the view at every zoom the level camera uses, up to its widest (a half
// height of 32), on a screen as wide as 21:9.
TEST(ParallaxTest, TheCitySkyFillsTheViewAtEveryZoom) {
    World w(ContentDir());
    Entity* camEntity = w.CreateEntity("Cam");
    Camera* cam = camEntity->AddComponent<Camera>();
    cam->orthographicSize = 7;
    Entity* city = w.Instantiate("CityWorld", Vec3{});
    Entity* sky = city->Find("Background/Sky/SkyGradient");
    ASSERT_NE(sky, nullptr);
    const Vec2 size = sky->GetComponent<SpriteRenderer>()->size;
    for (float half : {7.0f, 12.0f, 20.0f, 32.0f, 7.0f}) {
        SCOPED_TRACE(half);
        cam->orthographicSize = half;
        camEntity->SetPosition(Vec3{130, half - 2, -10});
        w.Tick();
        const Vec2 scale = sky->lossyScale();
        const Vec3 c = sky->position();
        EXPECT_GE(size.y * scale.y / 2, half + std::fabs(c.y - camEntity->position().y));
        EXPECT_GE(size.x * scale.x / 2, half * 21 / 9 + std::fabs(c.x - camEntity->position().x));
    }
}

}  // namespace
}  // namespace ts::test
