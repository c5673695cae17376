// The picture of a fixed scene, compared with a stored one within a tolerance.
//
// The fixture (tests/render/fixtures/golden.json) uses the real art and shows every material,
// sliced, filled and radial images, text with outline and shadow, and a world canvas.
// To regenerate the golden image after an intended change of the look:
//   TREADSTORM_UPDATE_GOLDEN=1 ./test_render --gtest_filter=Golden.*
// then look at tests/render/golden/media.png before committing it.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/render/Camera.h"
#include "tests/render/MediaFixture.h"

namespace ts::test {
namespace {

// Averages 2 x 2 blocks: the comparison looks at the picture, not at single pixels of
// antialiasing.
CapturedImage HalfSize(const CapturedImage& in) {
    int w = in.width() / 2, h = in.height() / 2;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float c[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    Color p = in.Pixel(2 * x + dx, 2 * y + dy);
                    c[0] += p.r; c[1] += p.g; c[2] += p.b; c[3] += p.a;
                }
            uint8_t* o = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            for (int k = 0; k < 4; ++k) o[k] = static_cast<uint8_t>(c[k] / 4 * 255 + 0.5f);
        }
    return CapturedImage(s);
}

TEST(Golden, MediaFixtureLooksAsStored) {
    std::ifstream in(SourceDir() / "tests/render/fixtures/golden.json");
    ASSERT_TRUE(in);
    std::stringstream ss;
    ss << in.rdbuf();
    Actions::ReleaseAll();
    Input::Reset();
    CameraImpulses::Clear();
    World world(ContentDir());
    InstallMediaSystem(world);
    world.content().BuildFromJson(nlohmann::json::parse(ss.str(), nullptr, true, true), "golden.json", nullptr);
    world.RunFrames(3);
    SoftwareFrame frame;
    CapturedImage shot = HalfSize(frame.Draw(world));
    ASSERT_FALSE(shot.empty());

    const auto golden = SourceDir() / "tests/render/golden/media.png";
    if (std::getenv("TREADSTORM_UPDATE_GOLDEN")) {
        std::string err;
        ASSERT_TRUE(shot.Save(golden, ImageFormat::PNG, &err)) << err;
        GTEST_SKIP() << "wrote " << golden;
    }
    SDL_Surface* g = IMG_Load(golden.c_str());
    ASSERT_NE(g, nullptr) << "no golden image; see the comment at the top of this file";
    CapturedImage want(SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(g);
    ASSERT_EQ(want.width(), shot.width());
    ASSERT_EQ(want.height(), shot.height());
    // Per pixel: a channel may differ by 10/255 (rasteriser and filtering details); at most
    // 0.5% of the pixels may differ more, and none by more than half the range.
    int off = 0, worst = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            Color a = shot.Pixel(x, y), b = want.Pixel(x, y);
            int d = static_cast<int>(255 * std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) + 0.5f);
            worst = std::max(worst, d);
            if (d > 10) ++off;
        }
    const int total = shot.width() * shot.height();
    if (off > total / 200 || worst > 128) {
        std::string err;
        shot.Save(testing::TempDir() + "/media-actual.png", ImageFormat::PNG, &err);
        ADD_FAILURE() << off << " of " << total << " pixels differ (worst by " << worst << "/255); the frame is in "
                      << testing::TempDir() << "/media-actual.png";
    }
}

}  // namespace
}  // namespace ts::test
