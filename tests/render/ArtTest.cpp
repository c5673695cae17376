// Art named by content: checked at load, rasterised at the size the screen needs.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/render/ImageAsset.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/render/MediaFixture.h"

namespace ts::test {
namespace {

// The fields are spliced in right after the type, so the text must be empty or begin with a comma.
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
        {R"(, "sprite": "empty.svg")", "empty file"},
        {R"(, "sprite": "empty.png")", "empty file"},
        {R"(, "sprite": "unsized.svg")", "broken SVG image"},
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
    // Compares pointers, not pixels: both spellings must lead to one and the same asset.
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
        // The floor of 16 matters only for tiny sizes: at 10 px the limit is 16, not 14.2, while
        // at 90 px it is 127.8.
        EXPECT_LE(h, std::max(16.0f, px * 1.42f)) << "and not much larger";
    }
    SoftwareFrame f;
    f.Draw(mw.world());
    // The second draw changes nothing in the scene, so a count above one would mean that the cache
    // was missed.
    f.Draw(mw.world());
    EXPECT_EQ(f.frame().textures().rasterisations(), 1) << "once for its 360 px, then cached";
    // 0.65 of 360 px is 234 px, still close enough to use the existing raster scaled down.
    root->Find("Big")->SetLocalScale({0.65f, 0.65f});
    f.Draw(mw.world());
    EXPECT_EQ(f.frame().textures().rasterisations(), 1) << "zoomed out a little: the raster is reused";
    // Three times 360 px is 1080 px, where stretching the old raster would look blurred, so a
    // second one is made.
    root->Find("Big")->SetLocalScale({3, 3});
    f.Draw(mw.world());
    EXPECT_EQ(f.frame().textures().rasterisations(), 2) << "much larger is rasterised anew";
}

// In a window frames never wait for a big raster: it is made on a worker and a ready size of the
// same image stands in meanwhile; variants share work and blurred copies are made small.
TEST(Art, WindowFramesGetTexturesFromWorkersAndVariantsShareWork) {
    MediaWorld mw;
    Entity* root = mw.Build(R"({"name": "Root", "children": [
        {"name": "Thing", "components": [{"type": "SpriteRenderer", "sprite": "halves.svg"}]},
        {"name": "Other", "components": [{"type": "SpriteRenderer", "sprite": "square.svg"}]}]})");
    const ImageAsset& a = *root->Find("Thing")->GetComponent<SpriteRenderer>()->sprite.asset();
    const ImageAsset& other = *root->Find("Other")->GetComponent<SpriteRenderer>()->sprite.asset();
    SoftwareFrame f;
    TextureCache& tc = f.frame().textures();

    tc.SetAsync(true);
    EXPECT_EQ(tc.Get(a, 1000), nullptr) << "nothing of this image is ready yet";
    tc.Finish();
    const TexInfo* big = tc.Get(a, 1000);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(tc.Get(a, 2000), big) << "a new size is queued; the ready one stands in";
    EXPECT_GE(tc.pending(), 1);
    const TexInfo* small = tc.Get(other, 20);
    ASSERT_NE(small, nullptr) << "a small image with nothing to stand in for it is made at once";
    EXPECT_LE(small->height, 32);
    const int queued = tc.pending();
    EXPECT_EQ(tc.Get(a, 20), big) << "a small new size of a ready image waits on a worker too";
    EXPECT_EQ(tc.pending(), queued + 1);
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

// A window smaller than the canvas shows the art smaller: it is rasterised for the window's
// pixels, capped in proportion, with its blur the same share of the picture.
TEST(Art, ASmallerWindowGetsSmallerRastersThatLookTheSame) {
    MediaWorld mw;
    mw.dir().Write("art/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="100" viewBox="0 0 400 100">)"
                                   R"(<rect x="0" y="0" width="400" height="100" fill="#ffffff"/></svg>)");
    Entity* root = mw.Build(R"({"name": "Root", "children": [
        {"name": "Square", "components": [{"type": "SpriteRenderer", "sprite": "halves.svg"}]},
        {"name": "Wide", "components": [{"type": "SpriteRenderer", "sprite": "wide.svg"}]}]})");
    const ImageAsset& square = *root->Find("Square")->GetComponent<SpriteRenderer>()->sprite.asset();
    const ImageAsset& wide = *root->Find("Wide")->GetComponent<SpriteRenderer>()->sprite.asset();
    SoftwareFrame f;
    TextureCache& tc = f.frame().textures();
    EXPECT_EQ(f.frame().frameTexture(), nullptr) << "no full-size frame target until a frame is drawn into it";

    const TexInfo* full = tc.Get(square, 900, TexVariant::Plain, 24);
    ASSERT_NE(full, nullptr);
    const int fullH = full->height, fullWide = tc.Get(wide, 2000)->width;
    const float fullPad = full->padY;
    tc.SetRasterScale(2.0f / 3);
    struct Case {
        const ImageAsset* art;
        float px;
        int radius;
    } cases[] = {{&square, 900, 0}, {&square, 900, 24}, {&square, 300, 8}, {&wide, 2000, 0}, {&wide, 2000, 12}};
    for (const Case& c : cases) {
        const TexInfo* t = tc.Get(*c.art, c.px, TexVariant::Plain, c.radius);
        ASSERT_NE(t, nullptr);
        const float onWindow = c.px * 2 / 3;
        if (c.art == &square) {
            // As sharp as the window shows it and not much more (the blur's margin aside).
            const float content = t->height / (1 + 2 * t->padY);
            EXPECT_GE(content, onWindow - 1) << c.px;
            EXPECT_LE(content, onWindow * 1.42f) << c.px;
        } else {
            EXPECT_LE(t->width / (1 + 2 * t->padX), 1366) << "the longest side capped at 2048 x 2/3";
            EXPECT_LT(t->width, fullWide);
        }
    }
    const TexInfo* blurred = tc.Get(square, 900, TexVariant::Plain, 24);
    EXPECT_LT(blurred->height, fullH);
    EXPECT_NEAR(blurred->padY, fullPad, 0.2f * fullPad) << "the blur spreads over the same share of the picture";

    // Back at full scale the full-size raster is still there; the smaller one does not replace it.
    tc.SetRasterScale(1);
    EXPECT_EQ(tc.Get(square, 900, TexVariant::Plain, 24), full);
}

// Two size steps that the cap on the longer side turns into one raster height are one raster:
// a wide ground tile drawn a little smaller reuses its capped raster instead of making another.
TEST(Art, AWideImageCappedAtTwoSizesIsRasterisedOnce) {
    MediaWorld mw;
    mw.dir().Write("art/tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1430" height="1000" viewBox="0 0 1430 1000">)"
                                   R"(<rect x="0" y="0" width="1430" height="1000" fill="#808080"/></svg>)");
    Entity* root = mw.Build(SpriteEntity(R"(, "sprite": "tile.svg")"));
    const ImageAsset& a = *root->Find("Thing")->GetComponent<SpriteRenderer>()->sprite.asset();
    SoftwareFrame f;
    TextureCache& tc = f.frame().textures();
    const TexInfo* capped = tc.Get(a, 1800);  // its 2048 px step, capped to 2048 px wide
    ASSERT_NE(capped, nullptr);
    EXPECT_LE(capped->width, 2048);
    EXPECT_EQ(tc.Get(a, 1100), capped) << "the 1448 px step caps to the same height";
    EXPECT_EQ(tc.Get(a, 1000), capped) << "one step smaller: the larger raster does";
    EXPECT_EQ(tc.rasterisations(), 1);
}

// Leaving a scene lets go of its art: what the next scene does not ask for is freed, atlas
// pages with it, and what both use stays.
TEST(Art, ANewSceneLetsGoOfTheArtOfTheOneLeft) {
    MediaWorld mw;
    mw.dir().Write("art/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="100" viewBox="0 0 400 100">)"
                                   R"(<rect x="0" y="0" width="400" height="100" fill="#ffffff"/></svg>)");
    Entity* root = mw.Build(R"({"name": "Root", "children": [
        {"name": "Square", "components": [{"type": "SpriteRenderer", "sprite": "square.svg"}]},
        {"name": "Halves", "components": [{"type": "SpriteRenderer", "sprite": "halves.svg"}]},
        {"name": "Wide", "components": [{"type": "SpriteRenderer", "sprite": "wide.svg"}]}]})");
    auto art = [&](const char* name) -> const ImageAsset& {
        return *root->Find(name)->GetComponent<SpriteRenderer>()->sprite.asset();
    };
    SoftwareFrame f;
    TextureCache& tc = f.frame().textures();
    const TexInfo* square = tc.Get(art("Square"), 90);
    tc.Get(art("Halves"), 90);
    tc.Get(art("Wide"), 800);  // too big for the atlas: a texture of its own
    ASSERT_EQ(tc.size(), 3u);
    ASSERT_EQ(tc.atlasPages(), 1u);

    tc.BeginScene();
    EXPECT_EQ(tc.Get(art("Square"), 90), square) << "the next scene's art already made is kept";
    tc.DropOtherScenes();
    EXPECT_EQ(tc.size(), 1u);
    EXPECT_EQ(tc.atlasPages(), 1u) << "the page still holds the square";
    EXPECT_EQ(tc.Get(art("Square"), 90), square);

    tc.BeginScene();
    tc.DropOtherScenes();
    EXPECT_EQ(tc.size(), 0u);
    EXPECT_EQ(tc.atlasPages(), 0u);
    const int made = tc.rasterisations();
    EXPECT_NE(tc.Get(art("Halves"), 90), nullptr) << "asked for again, it is made again";
    EXPECT_EQ(tc.rasterisations(), made + 1);
}

// The part of a raster that holds anything, with a pixel to spare, and whether it is all opaque.
TEST(Art, ARastersVisiblePartAndOpacityAreMeasured) {
    struct Case {
        int x0, y0, x1, y1;  // the filled block (inclusive), or x0 < 0 for none
        Uint8 alpha, elsewhere;
        float crop[4];
        bool opaque;
    } cases[] = {
        {3, 2, 5, 4, 255, 0, {0.2f, 0.125f, 0.7f, 0.75f}, false},
        {0, 0, 9, 7, 128, 0, {0, 0, 1, 1}, false},
        {0, 0, 9, 7, 255, 255, {0, 0, 1, 1}, true},
        {-1, 0, 0, 0, 0, 0, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 10, 8, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool in = c.x0 >= 0 && x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
                static_cast<Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] = in ? c.alpha : c.elsewhere;
            }
        TexInfo info;
        TextureCache::MeasureContent(s, info);
        SDL_FreeSurface(s);
        EXPECT_FLOAT_EQ(info.cropX0, c.crop[0]);
        EXPECT_FLOAT_EQ(info.cropY0, c.crop[1]);
        EXPECT_FLOAT_EQ(info.cropX1, c.crop[2]);
        EXPECT_FLOAT_EQ(info.cropY1, c.crop[3]);
        EXPECT_EQ(info.opaque, c.opaque);
    }
}

// Every image content names is listed once for the next gathering, which gives each one with no
// raster a raster: its first draw later, at whatever size, finds a stand-in and waits for
// nothing on the render thread.
TEST(Art, EveryImageNamedGetsARasterSoItsFirstDrawFindsAStandIn) {
    MediaWorld mw;
    std::vector<const ImageAsset*> named;
    TakeNamedArt(named);  // what was named before
    named.clear();
    Entity* root = mw.Build(R"({"name": "Root", "children": [
        {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "halves.svg"}]},
        {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "square.svg"}]},
        {"name": "C", "components": [{"type": "SpriteRenderer", "sprite": "halves"}]}]})");
    const ImageAsset& halves = *root->Find("A")->GetComponent<SpriteRenderer>()->sprite.asset();
    const ImageAsset& square = *root->Find("B")->GetComponent<SpriteRenderer>()->sprite.asset();
    TakeNamedArt(named);
    ASSERT_EQ(named.size(), 2u) << "each image once, however often it is named";
    SoftwareFrame f;
    TextureCache& tc = f.frame().textures();
    ASSERT_NE(tc.Get(square, 90), nullptr);
    const int made = tc.rasterisations();
    tc.SetCollecting(true);
    for (const ImageAsset* a : named) tc.EnsureSomeSize(*a);
    tc.SetCollecting(false);
    tc.Finish();
    EXPECT_EQ(tc.rasterisations(), made + 1) << "only the image with no raster yet gets one";
    tc.SetAsync(true);
    EXPECT_NE(tc.Get(halves, 300), nullptr) << "drawn at a new size, the raster stands in";
    EXPECT_EQ(tc.pending(), 1) << "while its own size is made on a worker";
    tc.Finish();
    tc.SetAsync(false);
    named.clear();
    TakeNamedArt(named);
    EXPECT_TRUE(named.empty());
}

// A big picture goes up in bands within each frame's upload budget, and arrives whole.
TEST(Art, ABigTextureIsUploadedInBandsOverSeveralFrames) {
    MediaWorld mw;
    mw.dir().Write("art/bands.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="500" viewBox="0 0 1000 500">)"
                                    R"(<rect x="0" y="0" width="1000" height="250" fill="#ff0000"/>)"
                                    R"(<rect x="0" y="250" width="1000" height="250" fill="#0000ff"/></svg>)");
    Entity* root = mw.Build(SpriteEntity(R"(, "sprite": "bands.svg")"));
    const ImageAsset& a = *root->Find("Thing")->GetComponent<SpriteRenderer>()->sprite.asset();
    SoftwareFrame f;
    TextureCache& tc = f.frame().textures();
    tc.SetAsync(true);
    ASSERT_EQ(tc.Get(a, 1000), nullptr);
    for (int ms = 0; ms < 60000 && tc.waitingForUpload() == 0; ++ms) SDL_Delay(1);  // the worker makes it
    ASSERT_EQ(tc.waitingForUpload(), 1);
    int frames = 0;
    const TexInfo* t = nullptr;
    for (; frames < 1000 && !t; ++frames) {
        tc.Upload(0);  // no budget: one band a frame
        t = tc.Get(a, 1000);
    }
    tc.SetAsync(false);
    ASSERT_NE(t, nullptr);
    EXPECT_GE(frames, 8) << "a 2048 x 1024 raster (8 MiB) is not uploaded in one frame";
    SDL_Renderer* r = f.frame().sdl();
    SDL_SetRenderTarget(r, nullptr);
    SDL_Rect dst{0, 0, 200, 100};
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, t->texture, nullptr, &dst);
    auto pixel = [&](int x, int y) {
        Uint32 p = 0;
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &p, 4);
        const Uint8* c = reinterpret_cast<const Uint8*>(&p);
        return std::array<int, 3>{c[0], c[1], c[2]};
    };
    EXPECT_EQ(pixel(100, 10), (std::array<int, 3>{255, 0, 0})) << "the top band";
    EXPECT_EQ(pixel(100, 90), (std::array<int, 3>{0, 0, 255})) << "the bottom band";
}

TEST(Art, BlurredCopiesAreMadeSmallerByTheirRadiusAtAnySize) {
    struct Case {
        int radius, height, shrink;
    } cases[] = {
        {2, 2000, 1},   // too little blur to lose detail
        {5, 2000, 1},   // halved it would be under 3 px
        {6, 300, 2},    // small copies too
        {12, 300, 4},
        {27, 832, 8},   // at most eight times
        {27, 100, 2},   // but never under 32 px tall
        {6, 60, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextureCache::ShrinkFor(c.radius, c.height), c.shrink) << "radius " << c.radius << " at " << c.height;
}

}  // namespace
}  // namespace ts::test
