// Draw order: sorting layer, then order in layer, then depth, then creation order.

#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "tests/render/MediaFixture.h"

namespace ts::test {
namespace {

// Stacks 2 x 2 sprites on the world origin and reads the pixel at the screen centre, whose colour
// tells which sprite was drawn last. Square writes the JSON of one sprite; its extra fields follow
// the colour and must begin with a comma. CentreColour makes a new frame for each call, so a
// change between two calls shows in the second. Children are created in the order listed, and that
// order settles ties.
std::string Square(const std::string& name, const char* color, const std::string& extra, float z = 0) {
    return std::string(R"({"name": ")") + name + R"(", "position": [0, 0, )" + std::to_string(z) +
           R"(], "components": [{"type": "SpriteRenderer", "sprite": "square.svg", "size": [2, 2], "color": ")" + color +
           "\"" + extra + "}]}";
}

Color CentreColour(MediaWorld& mw) {
    SoftwareFrame f;
    CapturedImage img = f.Draw(mw.world());
    return img.Pixel(960, 540);
}

TEST(Sorting, LayerThenOrderThenDepthThenCreation) {
    const Color red{1, 0, 0}, blue{0, 0, 1};
    // Red is created first, so on a full tie blue would cover it. A case that expects red
    // therefore proves that its own key outranks creation order.
    struct Case {
        const char* what;
        const char* a;  // red, created first
        float az;
        const char* b;  // blue
        float bz;
        Color top;
    } cases[] = {
        {"a later sorting layer wins over a higher order", R"(, "sortingLayer": "Front")", 0,
         R"(, "sortingLayer": "Back", "orderInLayer": 50)", 0, red},
        {"no layer is Default, above Back", "", 0, R"(, "sortingLayer": "Back", "orderInLayer": 9)", 0, red},
        {"same layer: higher order on top", R"(, "orderInLayer": 3)", 0, R"(, "orderInLayer": 2)", 0, red},
        {"same layer and order: the nearer one (smaller z) on top", "", -1, "", 4, red},
        {"all equal: the later created on top", "", 0, "", 0, blue},
    };
    for (const auto& c : cases) {
        MediaWorld mw;
        mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera + "," + Square("A", "#ff0000", c.a, c.az) +
                 "," + Square("B", "#0000ff", c.b, c.bz) + "]}");
        EXPECT_TRUE(Near(CentreColour(mw), c.top)) << c.what;
    }
}

TEST(Sorting, ChangingTheLayerAtRunTimeReorders) {
    MediaWorld mw;
    Entity* root = mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera + "," +
                            Square("A", "#ff0000", R"(, "sortingLayer": "Front")") + "," + Square("B", "#0000ff", "") + "]}");
    EXPECT_TRUE(Near(CentreColour(mw), {1, 0, 0}));
    auto* b = root->Find("B")->GetComponent<SpriteRenderer>();
    // An unknown name is refused and the old layer stays in place, instead of falling back to some
    // other one.
    EXPECT_FALSE(b->SetSortingLayer("NoSuchLayer"));
    EXPECT_EQ(b->sortingLayerName(), "Default");
    ASSERT_TRUE(b->SetSortingLayer("Front"));
    EXPECT_TRUE(Near(CentreColour(mw), {0, 0, 1})) << "same layer and order now: the later created wins";
}

TEST(Sorting, SpritesOfOneImageShareADrawCall) {
    MediaWorld mw;
    std::string sprites;
    for (int i = 0; i < 40; ++i)
        sprites += "," + Square("S" + std::to_string(i), i % 2 ? "#ff0000" : "#00ff00",
                                R"(, "orderInLayer": )" + std::to_string(i));
    mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera + sprites + "]}");
    SoftwareFrame f;
    f.Draw(mw.world());
    // The counters are read after one Draw, so they describe that one frame.
    EXPECT_EQ(f.frame().stats().sprites, 40);
    EXPECT_EQ(f.frame().stats().drawCalls, 1) << "same texture and blend: one SDL_RenderGeometry call";
}

}  // namespace
}  // namespace ts::test
