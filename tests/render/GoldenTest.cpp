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
    const PictureDiff diff = ComparePictures(shot, want);
    const int off = diff.off, worst = diff.worst, total = diff.total;
    if (!diff.Within()) {
        std::string err;
        shot.Save(testing::TempDir() + "/media-actual.png", ImageFormat::PNG, &err);
        ADD_FAILURE() << off << " of " << total << " pixels differ (worst by " << worst << "/255); the frame is in "
                      << testing::TempDir() << "/media-actual.png";
    }
}

}  // namespace
}  // namespace ts::test
