// Nothing allocates per frame once a scene runs: ticks, input, layout and drawing.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/render/SpriteRenderer.h"
#include "tests/support/AllocCounter.h"
#include "tests/ui/UIFixture.h"

namespace ts::test {
namespace {

TEST(SteadyState, TicksAndFramesOfTheShowcaseAllocateNothing) {
    // The golden fixture: sprites of every material, a world canvas, sliced, filled and radial
    // images, outlined text, buttons, a slider and a clipped scroll list.
    std::ifstream in(SourceDir() / "tests/render/fixtures/golden.json");
    ASSERT_TRUE(in);
    std::stringstream ss;
    ss << in.rdbuf();
    World world(ContentDir());
    InstallMediaSystem(world);
    Entity* root = world.content().BuildFromJson(nlohmann::json::parse(ss.str(), nullptr, true, true), "golden.json", nullptr);
    auto* slider = root->Find("UI/Panel/Volume")->GetComponent<Slider>();
    auto* tree = root->Find("World/Tree (sway)")->GetComponent<SpriteRenderer>();
    auto* gauge = root->Find("World/Gauge (fill offset)/Fuel")->GetComponent<SpriteRenderer>();
    SoftwareFrame frame;
    auto frameOnce = [&](int i) {
        // What a running game does each frame: moves things, changes materials, moves the
        // pointer over the UI, ticks and draws.
        tree->material().SetFloat("_WorldGrassUV_WindDirection_1", 0.05f * (i % 7));
        gauge->material().SetFloat("OffsetUV_Y_1", -0.1f * (i % 10));
        slider->SetValue(0.1f * (i % 10));
        Input::InjectPointerMove(0, {200.0f + i, 300});
        world.Tick();
        world.Tick();
        frame.frame().DrawFrame(world);
    };
    for (int i = 0; i < 20; ++i) frameOnce(i);  // warm up: rasters, pools, buffers
    CountAllocations allocs;
    for (int i = 0; i < 20; ++i) frameOnce(i);
    EXPECT_EQ(allocs.count(), 0);
}

}  // namespace
}  // namespace ts::test
