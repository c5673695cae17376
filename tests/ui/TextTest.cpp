// Text labels: rasterised only when what they show changes.

#include <gtest/gtest.h>

#include "tests/support/AllocCounter.h"
#include "tests/ui/UIFixture.h"

namespace ts::test {
namespace {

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

}  // namespace
}  // namespace ts::test
