// Text labels: rasterised only when what they show changes.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <set>

#include "tests/support/AllocCounter.h"
#include "platform/render/FrameRenderer.h"
#include "tests/ui/UIFixture.h"
#include "platform/ui/TextCache.h"  // after the fixture: it needs Text

namespace ts::test {
namespace {

// Numbers read as printf writes them ("%lld", "%.Nf"), each change shown, except that a value
// that rounds to zero reads without a sign (printf's "-0").
TEST(Text, NumbersReadAsPrintfWritesThem) {
    MediaWorld mw;
    Entity* root = mw.Build(UIScene(Widget("Label", R"({"type": "Text", "text": "", "fontSize": 40})")));
    Text* t = root->Find("UI/Label")->GetComponent<Text>();
    char want[64];
    for (long long n : {0LL, 7LL, -7LL, 10LL, 1234567LL, -1000LL, LLONG_MAX, LLONG_MIN}) {
        t->SetNumber(n);
        std::snprintf(want, sizeof want, "%lld", n);
        EXPECT_EQ(t->text(), want);
    }
    struct Fixed {
        double v;
        int decimals;
    };
    for (Fixed f : {Fixed{0.4, 0}, Fixed{-0.4, 0}, Fixed{0.5, 0}, Fixed{1.5, 0}, Fixed{2.5, 0}, Fixed{-2.5, 0},
                    Fixed{1699.37, 0}, Fixed{-0.0, 0}, Fixed{0.0, 0}, Fixed{1e15, 0}, Fixed{3.14159, 2}, Fixed{-0.005, 2},
                    Fixed{0.125, 2}, Fixed{0.13, 2}, Fixed{-0.001, 2}, Fixed{0.001, 2}, Fixed{3.0, 0}}) {
        t->SetNumber(f.v, f.decimals);
        const double scaled = f.v * std::pow(10.0, f.decimals);
        std::snprintf(want, sizeof want, "%.*f", f.decimals, std::fabs(scaled) < 0.5 ? 0.0 : f.v);
        EXPECT_EQ(t->text(), want) << f.v << " to " << f.decimals << " decimals";
    }
}

TEST(Text, RasterisedOnlyWhenTheStringChanges) {
    MediaWorld mw;
    Entity* root = mw.Build(UIScene(Widget("Label", R"({"type": "Text", "text": "SCORE 10", "fontSize": 40})")));
    Text* t = root->Find("UI/Label")->GetComponent<Text>();
    SoftwareFrame f;
    const uint64_t before = Text::RasterCount();
    f.Draw(mw.world());
    EXPECT_EQ(Text::RasterCount(), before + 1);
    EXPECT_GT(t->renderedSize().x, 100);

    {
        CountAllocations allocs;
        for (int i = 0; i < 100; ++i) {
            t->SetText("SCORE 10");
            t->SetNumber(10LL);  // formats into "10": a different string
            t->SetText("SCORE 10");
        }
        // The label's buffer holds either string without growing.
        EXPECT_EQ(allocs.count(), 0);
    }
    t->color = {1, 0, 0, 1};  // colour is a tint: free
    f.Draw(mw.world());
    EXPECT_EQ(Text::RasterCount(), before + 1);

    t->SetText("SCORE 20");
    t->SetText("SCORE 30");  // two changes before a frame: one raster
    f.Draw(mw.world());
    f.Draw(mw.world());
    EXPECT_EQ(Text::RasterCount(), before + 2);
    EXPECT_EQ(t->text(), "SCORE 30");

    t->SetFontSize(80);
    f.Draw(mw.world());
    EXPECT_EQ(Text::RasterCount(), before + 3);
    EXPECT_GT(t->renderedSize().x, 200);
}

// A banner that pulses changes its size every frame: it is rasterised at a few steps of size,
// not at every one, and gets its own size again once it holds still.
TEST(Text, APulsingTextIsRasterisedAtAFewSizesAndAtItsOwnOnceStill) {
    MediaWorld mw;
    Entity* root = mw.Build(UIScene(Widget("Banner", R"({"type": "Text", "text": "SPEED MODE!", "fontSize": 60, "outlineWidth": 5})")));
    Entity* banner = root->Find("UI/Banner");
    Text* t = banner->GetComponent<Text>();
    SoftwareFrame f;
    f.Draw(mw.world());
    const uint64_t before = Text::RasterCount();
    std::set<int> sizes;
    for (int frame = 0; frame < 60; ++frame) {
        const float s = 1.0f + 0.08f * std::sin(frame * 0.15f);  // 55 to 65 px, a pixel or so a frame
        banner->SetLocalScale({s, s});
        f.Draw(mw.world());
        // Never drawn from a raster smaller than it shows, nor much larger.
        const int shown = static_cast<int>(std::lround(60 * s));
        ASSERT_GE(t->cache()->pixelSize, shown) << frame;
        ASSERT_LE(t->cache()->pixelSize, shown * 1.13 + 1) << frame;
        sizes.insert(t->cache()->pixelSize);
    }
    EXPECT_LE(sizes.size(), 3u) << "font sizes opened for it";
    EXPECT_LE(Text::RasterCount() - before, 8u) << "a raster per size step it crosses, not one per frame";
    banner->SetLocalScale({1.1f, 1.1f});
    for (int frame = 0; frame < 30; ++frame) f.Draw(mw.world());
    EXPECT_EQ(t->cache()->pixelSize, 66) << "at rest: its own size";
    // One change on its own is taken at once, at its size.
    banner->SetLocalScale({1.2f, 1.2f});
    f.Draw(mw.world());
    EXPECT_EQ(t->cache()->pixelSize, 72);
}

TEST(Text, AlignmentPlacesTheGlyphsInTheRect) {
    MediaWorld mw;
    mw.Build(UIScene(
        Widget("Left", R"({"type": "Text", "text": "I", "fontSize": 60, "alignment": "UpperLeft", "color": "#ff0000"})", "",
               "[1600, 800]")));
    SoftwareFrame f;
    CapturedImage img = f.Draw(mw.world());
    // The rect spans x 160..1760 and (from the top) y 140..940; the "I" sits in its top left corner.
    auto red = [&](int x, int y) { return img.Pixel(x, y).r > 0.5f; };
    bool nearCorner = false;
    for (int y = 140; y < 220; ++y)
        for (int x = 160; x < 200; ++x) nearCorner = nearCorner || red(x, y);
    EXPECT_TRUE(nearCorner);
    EXPECT_FALSE(red(960, 540));
}

TEST(Text, LargerTextGrowsWhereItsBoxHasRoomAndNeverPastIt) {
    MediaWorld mw;
    // Room to spare; room for the authored size only; already wider than its box as authored.
    Entity* root = mw.Build(UIScene(
        Widget("Roomy", R"({"type": "Text", "text": "GO", "fontSize": 40})", "", "[600, 120]") + "," +
        Widget("Snug", R"({"type": "Text", "text": "CHECKPOINT", "fontSize": 30})", "", "[250, 60]") + "," +
        Widget("Over", R"({"type": "Text", "text": "CHECKPOINT", "fontSize": 40})", "", "[150, 60]") + "," +
        Widget("Wrapped", R"({"type": "Text", "text": "Restore the save of yesterday? Yours is kept aside.",
                             "fontSize": 30, "wrap": true})", "", "[400, 120]")));
    const char* names[] = {"Roomy", "Snug", "Over", "Wrapped"};
    Text* t[4];
    for (int i = 0; i < 4; ++i) t[i] = root->Find(std::string("UI/") + names[i])->GetComponent<Text>();
    SoftwareFrame f;
    f.Draw(mw.world());
    Vec2 base[4];
    for (int i = 0; i < 4; ++i) base[i] = t[i]->renderedSize();
    ASSERT_LT(base[1].x, 230) << "the snug label fits as authored, with air at its sides";
    ASSERT_GT(base[1].x * 1.25f, 250) << "and would not at the larger size";
    ASSERT_GT(base[2].x, 150) << "the last label overflows as authored";
    ASSERT_LE(base[3].y, 120);

    FrameRenderer::SetScreenTextScale(1.25f);
    f.Draw(mw.world());
    Vec2 large[4];
    for (int i = 0; i < 4; ++i) large[i] = t[i]->renderedSize();
    FrameRenderer::SetScreenTextScale(1);
    EXPECT_GT(large[0].x, base[0].x * 1.15f) << "grown by about the scale";
    EXPECT_GT(large[0].y, base[0].y * 1.15f);
    EXPECT_GT(large[1].x, base[1].x) << "grown as far as the box allows";
    EXPECT_LE(large[1].x, 250);
    EXPECT_EQ(large[2].x, base[2].x) << "not grown further past its box";
    EXPECT_GT(large[3].y, base[3].y) << "a wrapped label grows";
    EXPECT_LE(large[3].y, 120) << "but keeps its lines inside its box";

    f.Draw(mw.world());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t[i]->renderedSize().x, base[i].x) << names[i] << " back as authored";
}

}  // namespace
}  // namespace ts::test
