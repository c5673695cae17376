// Materials: shared and own instances, and what each named parameter does to the picture.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/SpriteGeometry.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/render/MediaFixture.h"

namespace ts::test {
namespace {

// One 2 x 2 unit sprite at the origin with the given extra renderer fields.
Entity* OneSprite(MediaWorld& mw, const std::string& fields, const char* sprite = "square.svg") {
    // The text in fields lands right after the size array inside the component object, so it must
    // be empty or start with a comma and be balanced JSON. Content errors thrown by Build pass
    // through to the caller, which ContentErrorsNameTheField relies on.
    return mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera +
                    R"(, {"name": "S", "components": [{"type": "SpriteRenderer", "sprite": ")" + sprite +
                    R"(", "size": [2, 2])" + fields + "}]}]}");
}

// Reads the frame at a world point, valid under kCamera's scale and for points within the 1920 x
// 1080 picture. For example (-0.5, 0) becomes pixel (915, 540).
Color At(const CapturedImage& img, float wx, float wy) {
    int x, y;
    WorldToPixel(wx, wy, &x, &y);
    return img.Pixel(x, y);
}

TEST(Material, SharedChangesReachEverySpriteUntilOneTakesItsOwnInstance) {
    MediaWorld mw;
    // The file must be there before Build, because building the renderers resolves the name
    // "Tint".
    mw.dir().Write("materials/Tint.json", R"({"colors": {"_Color": "#ff0000"}})");
    Entity* root = mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera +
                            R"(, {"name": "A", "position": [-2, 0], "components": [{"type": "SpriteRenderer",
                                  "sprite": "square.svg", "material": "Tint"}]},
                               {"name": "B", "position": [2, 0], "components": [{"type": "SpriteRenderer",
                                  "sprite": "square.svg", "material": "Tint"}]}]})");
    auto* a = root->Find("A")->GetComponent<SpriteRenderer>();
    auto* b = root->Find("B")->GetComponent<SpriteRenderer>();
    // Both renderers must hold the same object, not equal copies: the next step changes it through
    // A and expects B to follow.
    ASSERT_EQ(a->sharedMaterial(), b->sharedMaterial());
    // Declared after the world, because the constructor attaches its renderer to the media system
    // that the world installs. Destruction runs in reverse, so the renderer is detached before the
    // world goes.
    SoftwareFrame f;
    CapturedImage img = f.Draw(mw.world());
    EXPECT_TRUE(Near(At(img, -2, 0), {1, 0, 0}));
    EXPECT_TRUE(Near(At(img, 2, 0), {1, 0, 0}));

    a->sharedMaterial()->SetColor("_Color", {0, 1, 0});  // like a tree swaying with all the others
    img = f.Draw(mw.world());
    EXPECT_TRUE(Near(At(img, -2, 0), {0, 1, 0}));
    EXPECT_TRUE(Near(At(img, 2, 0), {0, 1, 0}));

    // Asking for material() is what splits A off. From then on its sharedMaterial() returns the
    // new instance, so the pointers differ and B keeps the green set before.
    a->material().SetColor("_Color", {0, 0, 1});  // its own copy from now on
    EXPECT_NE(a->sharedMaterial(), b->sharedMaterial());
    img = f.Draw(mw.world());
    EXPECT_TRUE(Near(At(img, -2, 0), {0, 0, 1}));
    EXPECT_TRUE(Near(At(img, 2, 0), {0, 1, 0}));
    EXPECT_EQ(b->sharedMaterial()->GetColor("_Color"), (Color{0, 1, 0}));
}

// The visible fraction is the negated offset held to 0..1: -0.75 shows the lower three quarters,
// -1.7 the whole sprite, and 0 or above nothing.
TEST(Material, FillOffsetShowsTheFractionFromTheBottom) {
    struct Case {
        float offset;
        // On a sprite from y = -1 to 1 these heights are the fractions 0.1, 0.55 and 0.9 from the
        // bottom. With offset -0.5 the middle probe at 0.55 is therefore just hidden.
        bool low, mid, high;  // visible at y = -0.8, 0.1 (just above the middle), 0.8
    } cases[] = {
        {-1, true, true, true}, {-1.7f, true, true, true}, {-0.5f, true, false, false},
        {-0.75f, true, true, false}, {0, false, false, false}, {0.4f, false, false, false},
    };
    for (const auto& c : cases) {
        // A new world for each offset keeps the previous case's sprite out of the picture.
        MediaWorld mw;
        OneSprite(mw, R"(, "material": {"floats": {"OffsetUV_Y_1": )" + std::to_string(c.offset) + "}}");
        SoftwareFrame f;
        CapturedImage img = f.Draw(mw.world());
        // A white sprite on a black background makes the red channel alone enough to tell shown
        // from hidden.
        auto lit = [&](float y) { return At(img, 0, y).r > 0.5f; };
        EXPECT_EQ(lit(-0.8f), c.low) << "offset " << c.offset;
        EXPECT_EQ(lit(0.1f), c.mid) << "offset " << c.offset;
        EXPECT_EQ(lit(0.8f), c.high) << "offset " << c.offset;
    }
}

TEST(Material, TintFlatColourAndFlip) {
    {
        MediaWorld mw;  // renderer colour x material tint
        // #808080 is 128/255, about 0.502, so red times tint lands within Near's tolerance of 0.5.
        OneSprite(mw, R"(, "color": "#ff0000", "material": {"colors": {"_Color": "#808080"}})");
        SoftwareFrame f;
        EXPECT_TRUE(Near(At(f.Draw(mw.world()), 0, 0), {0.5f, 0, 0}));
    }
    {
        MediaWorld mw;  // the silhouette filled with the colour, whatever the image's colours
        // The image has a red and a green half. Multiplying either by blue would give black, so
        // blue on both sides shows that the image's own colours are dropped.
        OneSprite(mw, R"(, "color": "#0000ff", "material": {"shader": "Sprites/FlatColor"})", "halves.svg");
        SoftwareFrame f;
        CapturedImage img = f.Draw(mw.world());
        EXPECT_TRUE(Near(At(img, -0.5f, 0), {0, 0, 1}));
        EXPECT_TRUE(Near(At(img, 0.5f, 0), {0, 0, 1}));
    }
    {
        MediaWorld mw;
        OneSprite(mw, R"(, "flipX": true)", "halves.svg");
        SoftwareFrame f;
        CapturedImage img = f.Draw(mw.world());
        // The halves meet at x = 0 and the sprite is 2 units wide, so the probes at -0.5 and 0.5
        // sit in the middle of each half, away from filtering at the seam.
        EXPECT_TRUE(Near(At(img, -0.5f, 0), {0, 1, 0})) << "green half now on the left";
        EXPECT_TRUE(Near(At(img, 0.5f, 0), {1, 0, 0}));
    }
}

TEST(Material, BlurSpreadsPastTheEdgeAndGlowLightsTheRim) {
    MediaWorld mw;
    Entity* root = mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera +
                            R"(, {"name": "Sharp", "position": [-3, 0], "components": [{"type": "SpriteRenderer",
                                  "sprite": "square.svg", "size": [2, 2]}]},
                               {"name": "Soft", "position": [3, 0], "components": [{"type": "SpriteRenderer",
                                  "sprite": "square.svg", "size": [2, 2],
                                  "material": {"floats": {"_BlurHQ_Intensity_1": 3}}}]},
                               {"name": "Glow", "position": [0, 3], "components": [{"type": "SpriteRenderer",
                                  "sprite": "square.svg", "size": [2, 2], "color": "#404040",
                                  "material": {"floats": {"_InnerGlowHQ_Size_1": 5}}}]}]})");
    (void)root;
    SoftwareFrame f;
    CapturedImage img = f.Draw(mw.world());
    // Measured from a sprite's centre: 1 unit is half its width, and kCamera shows 90 pixels per
    // unit. The sprites stand far enough apart that a probe this close to one edge does not reach
    // a neighbour.
    const float outside = 1.0f + 4.0f / 90;  // 4 screen pixels past the right edge
    EXPECT_LT(At(img, -3 + outside, 0).r, 0.02f) << "a hard edge without blur";
    EXPECT_GT(At(img, 3 + outside, 0).r, 0.05f) << "the blur reaches past the edge";
    EXPECT_LT(At(img, 3 + 0.97f, 0).r, 0.9f) << "and softens the inside of it";
    EXPECT_GT(At(img, 3, 0).r, 0.95f) << "the middle stays solid";
    // The rim probe lies 0.07 units, about 6 pixels, inside the right edge. The renderer colour
    // #404040 is about 0.25, which leaves room for the glow to brighten it.
    const Color rim = At(img, 0.93f, 3), middle = At(img, 0, 3);
    EXPECT_NEAR(middle.r, 0.25f, 0.05f) << "no glow deep inside";
    EXPECT_GT(rim.r, middle.r + 0.2f) << "the glow lights the inside of the edge";
}

TEST(Material, SwayShearsTheTopAndKeepsTheBottom) {
    SpriteQuad q;
    q.size = {2, 4};
    // The pivot at the bottom centre puts the quad at x -1 to 1 and y 0 to 4, so the bottom row is
    // at height 0 and has nothing to shift it.
    q.pivot = {0.5f, 0};
    q.sway = 0.25f;
    SpriteVertex v[kMaxSpriteVertices];
    int idx[kMaxSpriteIndices], ni = 0;
    // Vertices come in left and right pairs from the bottom row up, so row r starts at v[2 * r],
    // and each band between two rows takes two triangles, or 6 indices. The top moves by 0.25 x 4
    // = 1 unit, the middle row by 0.25.
    int n = BuildSpriteQuad(q, v, idx, &ni);
    ASSERT_EQ(n, 2 * (kSwayRows + 1));
    EXPECT_EQ(ni, 6 * kSwayRows);
    EXPECT_FLOAT_EQ(v[0].position.x, -1);  // bottom row unmoved
    EXPECT_FLOAT_EQ(v[1].position.x, 1);
    EXPECT_FLOAT_EQ(v[n - 2].position.x, -1 + 0.25f * 4);  // top row moved by sway x height
    EXPECT_FLOAT_EQ(v[n - 1].position.x, 1 + 0.25f * 4);
    EXPECT_FLOAT_EQ(v[n - 1].position.y, 4);
    // The stem bends: the middle row moves a quarter as far as the top.
    EXPECT_FLOAT_EQ(v[kSwayRows].position.x - (-1), 0.25f * 4 * 0.25f);

    q.sway = 0;
    n = BuildSpriteQuad(q, v, idx, &ni);
    EXPECT_EQ(n, 4) << "no sway: one plain quad";
}

// A sprite covers only the part of its image that holds something, wherever its flips put it,
// and samples the same part of the texture there.
TEST(Material, ACroppedQuadCoversOnlyTheImagesVisiblePart) {
    // Crops count y down from the top while local y points up. Crop (0.25, 0.5) to (1, 1) gives x
    // from -1 + 0.25 x 2 = -0.5 to 1 and y from 2 - 0.5 x 4 = 0 down to -2. A flip mirrors that
    // box about the centre.
    struct Case {
        bool flipX, flipY;
        Rect crop;             // of the image, top left origin
        Rect local;            // where it lands, in local units (size 2 x 4 about the centre)
    } cases[] = {
        {false, false, {{0, 0}, {1, 1}}, {{-1, -2}, {1, 2}}},
        {false, false, {{0.25f, 0.5f}, {1, 1}}, {{-0.5f, -2}, {1, 0}}},  // the right 3/4 of the bottom half
        {true, false, {{0.25f, 0.5f}, {1, 1}}, {{-1, -2}, {0.5f, 0}}},
        {false, true, {{0.25f, 0.5f}, {1, 1}}, {{-0.5f, 0}, {1, 2}}},
        {true, true, {{0, 0}, {0.5f, 0.25f}}, {{0, -2}, {1, -1}}},
    };
    for (const Case& c : cases) {
        SpriteQuad q;
        q.size = {2, 4};
        q.flipX = c.flipX;
        q.flipY = c.flipY;
        q.crop = c.crop;
        SpriteVertex v[kMaxSpriteVertices];
        int idx[kMaxSpriteIndices], ni = 0;
        ASSERT_EQ(BuildSpriteQuad(q, v, idx, &ni), 4);
        // Both boxes start as the first vertex, so the loop can grow them without sentinel values.
        Rect box{v[0].position, v[0].position}, uv{v[0].uv, v[0].uv};
        for (int i = 0; i < 4; ++i) {
            box = {{std::min(box.min.x, v[i].position.x), std::min(box.min.y, v[i].position.y)},
                   {std::max(box.max.x, v[i].position.x), std::max(box.max.y, v[i].position.y)}};
            uv = {{std::min(uv.min.x, v[i].uv.x), std::min(uv.min.y, v[i].uv.y)}, {std::max(uv.max.x, v[i].uv.x), std::max(uv.max.y, v[i].uv.y)}};
            // Each corner samples the image where an uncropped quad would have at that point.
            const float u = (v[i].position.x + 1) / 2, t = (v[i].position.y + 2) / 4;
            // Here u runs from the left and t from the bottom, while texture v runs from the top,
            // hence 1 - t without a flip. With flipX the corner at x = -1 has u = 0 and samples
            // the image's right edge, 1.
            EXPECT_FLOAT_EQ(v[i].uv.x, c.flipX ? 1 - u : u);
            EXPECT_FLOAT_EQ(v[i].uv.y, c.flipY ? t : 1 - t);
        }
        EXPECT_TRUE(box.min == c.local.min && box.max == c.local.max)
            << c.flipX << c.flipY << ": " << box.min.x << "," << box.min.y << " .. " << box.max.x << "," << box.max.y;
        // Flips change which corner gets which coordinate, not the region sampled, so the range
        // equals the crop in all cases.
        EXPECT_TRUE(uv.min == c.crop.min && uv.max == c.crop.max);
    }
    SpriteQuad empty;
    empty.crop = {{0, 0}, {0, 0}};
    SpriteVertex v[kMaxSpriteVertices];
    int idx[kMaxSpriteIndices], ni = 0;
    EXPECT_EQ(BuildSpriteQuad(empty, v, idx, &ni), 0) << "an image with nothing in it draws nothing";
}

TEST(Material, ContentErrorsNameTheField) {
    MediaWorld mw;
    struct Case {
        const char* fields;
        const char* mentions;
    } cases[] = {
        {R"(, "material": {"shader": "Sprites/Chrome"})", "unknown shader"},
        {R"(, "material": {"floatz": {}})", "unknown material key"},
        {R"(, "material": "NoSuchMaterial")", "no material \"NoSuchMaterial\""},
        {R"(, "material": {"floats": {"_BlurHQ_Intensity_1": "lots"}})", "expected float"},
    };
    // One world serves all cases, since each build is expected to throw and nothing is drawn.
    // ADD_FAILURE does not stop the test, so an accepted case still lets the later ones run.
    for (const auto& c : cases) {
        try {
            OneSprite(mw, c.fields);
            ADD_FAILURE() << "accepted " << c.fields;
        } catch (const ContentError& e) {
            std::string m = e.what();
            // "test.json" is the source name that MediaWorld::Build passes to the loader. The
            // message must carry it together with the component's field and the specific
            // complaint, so that an author can find the mistake.
            EXPECT_NE(m.find("test.json"), std::string::npos) << m;
            EXPECT_NE(m.find("SpriteRenderer.material"), std::string::npos) << m;
            EXPECT_NE(m.find(c.mentions), std::string::npos) << m;
        }
    }
}

}  // namespace
}  // namespace ts::test
