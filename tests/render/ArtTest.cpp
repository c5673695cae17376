// Art named by content: checked at load, rasterised at the size the screen needs.

#include <gtest/gtest.h>

#include "platform/render/ImageAsset.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/render/MediaFixture.h"

namespace ts::test {
namespace {

std::string SpriteEntity(const std::string& fields) {
    return R"({"name": "Root", "children": [{"name": "Thing", "components": [{"type": "SpriteRenderer")" + fields +
           "}]}]}";
}

TEST(Art, AMissingOrBrokenImageIsAContentErrorNamingTheFileAndTheField) {
    MediaWorld mw;
    struct Case {
        const char* fields;
        const char* mentions;
    } cases[] = {
        {R"(, "sprite": "nowhere/missing.svg")", "missing.svg"},
        {R"(, "sprite": "broken.svg")", "broken SVG image"},
        {R"(, "sprite": "../project.json")", "bad image path"},
        {R"(, "sprite": 12)", "expected a sprite path"},
        {R"(, "sprite": "square.svg", "sortingLayer": "Sky")", "unknown sorting layer \"Sky\" (project.json sortingLayers: Back, Default, Front)"},
    };
    for (const auto& c : cases) {
        try {
            mw.Build(SpriteEntity(c.fields));
            ADD_FAILURE() << "accepted " << c.fields;
        } catch (const ContentError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find("test.json: /Root/Thing: SpriteRenderer."), std::string::npos) << m;
            EXPECT_NE(m.find(c.mentions), std::string::npos) << m;
        }
    }
}

TEST(Art, NamesWithoutAnExtensionFindTheSvgAndShareTheDecodedImage) {
    MediaWorld mw;
    Entity* root = mw.Build(R"({"name": "Root", "children": [
        {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "square"}]},
        {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "square.svg"}]}]})");
    auto* a = root->Find("A")->GetComponent<SpriteRenderer>();
    auto* b = root->Find("B")->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(a->sprite.isVector());
    EXPECT_EQ(a->sprite.asset(), b->sprite.asset());
    EXPECT_EQ(a->sprite.pixelSize(), (Vec2{100, 100}));
    EXPECT_EQ(a->localSize(), (Vec2{1, 1})) << "100 px at 100 pixels per unit";
    EXPECT_EQ(a->GetSpriteName(), "square");
    a->SetSpriteName("halves");  // what sprite animation and skins do
    EXPECT_EQ(a->GetSpriteName(), "halves");
    a->SetSpriteName("no/such/frame");  // a warning; the sprite stays
    EXPECT_EQ(a->GetSpriteName(), "halves");
}

TEST(Art, VectorArtIsRasterisedNearTheSizeOnScreen) {
    MediaWorld mw;
    Entity* root = mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera +
                            R"(, {"name": "Big", "components": [{"type": "SpriteRenderer", "sprite": "halves.svg",
                                  "size": [4, 4]}]}]})");
    const ImageAsset& a = *root->Find("Big")->GetComponent<SpriteRenderer>()->sprite.asset();
    for (float px : {10.0f, 90.0f, 360.0f, 1000.0f}) {
        int h = TextureCache::BucketHeight(a, px);
        EXPECT_GE(h, px) << "never blurry from upscaling";
        EXPECT_LE(h, std::max(16.0f, px * 1.42f)) << "and not much larger";
    }
    SoftwareFrame f;
    f.Draw(mw.world());
    f.Draw(mw.world());
    EXPECT_EQ(f.frame().textures().rasterisations(), 1) << "once for its 360 px, then cached";
    root->Find("Big")->SetLocalScale({0.65f, 0.65f});
    f.Draw(mw.world());
    EXPECT_EQ(f.frame().textures().rasterisations(), 1) << "zoomed out a little: the raster is reused";
    root->Find("Big")->SetLocalScale({3, 3});
    f.Draw(mw.world());
    EXPECT_EQ(f.frame().textures().rasterisations(), 2) << "much larger is rasterised anew";
}

// In a window frames never wait for a big raster: it is made on a worker and a ready size of the
// same image stands in meanwhile; variants share work and blurred copies are made small.
TEST(Art, WindowFramesGetTexturesFromWorkersAndVariantsShareWork) {
    MediaWorld mw;
    Entity* root = mw.Build(SpriteEntity(R"(, "sprite": "halves.svg")"));
    const ImageAsset& a = *root->Find("Thing")->GetComponent<SpriteRenderer>()->sprite.asset();
    SoftwareFrame f;
    TextureCache& tc = f.frame().textures();

    tc.SetAsync(true);
    EXPECT_EQ(tc.Get(a, 1000), nullptr) << "nothing of this image is ready yet";
    tc.Finish();
    const TexInfo* big = tc.Get(a, 1000);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(tc.Get(a, 2000), big) << "a new size is queued; the ready one stands in";
    EXPECT_GE(tc.pending(), 1);
    EXPECT_NE(tc.Get(a, 20), nullptr) << "small images are made at once";
    tc.Finish();
    EXPECT_NE(tc.Get(a, 2000), big);
    // The camera stays zoomed in: the smaller size no frame draws any more is let go.
    const size_t held = tc.size();
    for (int frame = 0; frame < 480; ++frame) {
        tc.Upload(4);
        tc.Get(a, 2000);
    }
    EXPECT_EQ(tc.size(), held - 1);
    tc.SetAsync(false);

    // Gathered together, a silhouette and a glow mask at one size are one rasterisation.
    const int before = tc.rasterisations();
    tc.SetCollecting(true);
    EXPECT_EQ(tc.Get(a, 400, TexVariant::Silhouette), nullptr);
    EXPECT_EQ(tc.Get(a, 400, TexVariant::Glow, 4), nullptr);
    tc.SetCollecting(false);
    tc.Finish();
    EXPECT_EQ(tc.rasterisations(), before + 1);
    EXPECT_NE(tc.Get(a, 400, TexVariant::Silhouette), nullptr);
    EXPECT_NE(tc.Get(a, 400, TexVariant::Glow, 4), nullptr);

    // Blur radii a few percent apart share a texture; a big blurred copy is rasterised smaller by
    // its radius.
    const TexInfo* b16 = tc.Get(a, 300, TexVariant::Plain, 16);
    ASSERT_NE(b16, nullptr);
    EXPECT_EQ(tc.Get(a, 300, TexVariant::Plain, 17), b16);
    EXPECT_NE(tc.Get(a, 300, TexVariant::Plain, 24), b16);
    const TexInfo* big16 = tc.Get(a, 1100, TexVariant::Plain, 16);
    ASSERT_NE(big16, nullptr);
    int tw = 0, th = 0;
    SDL_QueryTexture(big16->texture, nullptr, nullptr, &tw, &th);
    EXPECT_LE(th, big16->height / 4) << "radius 16 is blurred as 4 on a quarter-size raster";
    EXPECT_NEAR(big16->padY, 32.0f / 1448, 0.005f) << "the margin for the spread, as a fraction of the image";
}

}  // namespace
}  // namespace ts::test
