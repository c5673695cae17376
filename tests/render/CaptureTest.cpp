// Screen capture into the data folder: PNG and JPG, refused names, failed writes, camera
// capture into a render texture.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/render/MediaFixture.h"

namespace ts::test {
namespace {

namespace fs = std::filesystem;

// Draws a red square on black with the software renderer and checks what ScreenCapture saves,
// refuses or reports. CaptureWorld points it at a temporary folder; a good request is served
// during the next tick, while a bad name is answered inside the call itself. The data folder is
// static state, so the destructor clears it for the next test. The file tests load the result back
// or count folder entries, and the last two tests take the image directly, without a file.
const char* kRedSquare = R"(, {"name": "S", "components": [{"type": "SpriteRenderer", "sprite": "square.svg",
                              "size": [2, 2], "color": "#ff0000"}]})";

// Member order matters: SoftwareFrame hands its renderer to the media system that MediaWorld
// installs, so mw comes first. Destruction runs backwards, which detaches the frame while the
// world still exists.
struct CaptureWorld {
    MediaWorld mw;
    TempDir data;
    SoftwareFrame frame;
    CaptureWorld() {
        ScreenCapture::SetDataDir(data.path());
        // kRedSquare begins with a comma and therefore has to follow kCamera in the child list.
        mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera + kRedSquare + "]}");
    }
    ~CaptureWorld() { ScreenCapture::SetDataDir({}); }
    CaptureResult Capture(const std::string& name) {
        CaptureResult out;
        out.error = "never called";
        // The callback writes to a local by reference, so it must run within the one tick below.
        // If it does not, the text set above shows up in the failure message.
        ScreenCapture::CaptureScreenshot(name, [&](const CaptureResult& r) { out = r; });
        mw.Tick();
        return out;
    }
};

// Counts direct entries, so a subfolder is one whatever it holds. A folder that cannot be opened
// gives 0 instead of an exception.
size_t FilesIn(const fs::path& dir) {
    size_t n = 0;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec)) (void)e, ++n;
    return n;
}

TEST(Capture, WritesTheFrameAsPngAndJpgIntoTheDataFolder) {
    CaptureWorld w;
    // The upper-case extension checks that the format is chosen without regard to case.
    for (const char* name : {"LevelPassed.png", "ShareHighScore.JPG"}) {
        CaptureResult r = w.Capture(name);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(fs::path(r.path), w.data.path() / name);
        SDL_Surface* s = IMG_Load(r.path.c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        // Both formats are converted to one pixel layout before reading. The converted surface
        // passes to img, and the loaded one is freed here.
        CapturedImage img(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(s);
        EXPECT_EQ(img.width(), 1920);
        EXPECT_EQ(img.height(), 1080);
        // The square covers x 870 to 1050 and y 450 to 630. The wide tolerance leaves room for JPG
        // loss.
        EXPECT_TRUE(Near(img.Pixel(960, 540), {1, 0, 0}, 0.1f)) << name;
        EXPECT_TRUE(Near(img.Pixel(100, 100), {0, 0, 0}, 0.1f)) << name;
    }
    EXPECT_EQ(FilesIn(w.data.path()), 2u);
}

TEST(Capture, RefusesNamesThatAreNotPlainImageNames) {
    CaptureWorld w;
    for (const char* name : {"../escape.png", "sub/dir.png", "/tmp/abs.png", "back\\slash.png", "shot.bmp", "",
                             ".png", "noext", "c:drive.png"}) {
        bool called = false;
        CaptureResult r;
        ScreenCapture::CaptureScreenshot(name, [&](const CaptureResult& x) { called = true; r = x; });
        EXPECT_TRUE(called) << "refused at once: " << name;
        EXPECT_FALSE(r.ok) << name;
        EXPECT_NE(r.error.find("refused"), std::string::npos) << r.error;
    }
    EXPECT_FALSE(ScreenCapture::pending());
    // The tick after the refusals would write a file if a refused name had been queued all the
    // same.
    w.mw.Tick();
    EXPECT_EQ(FilesIn(w.data.path()), 0u);
}

TEST(Capture, AFailedWriteReportsAndLeavesNothingBehind) {
    CaptureWorld w;
    // The data folder is a file: nothing can be written under it.
    fs::path blocker = w.data.Write("not-a-folder", "x");
    ScreenCapture::SetDataDir(blocker);
    CaptureResult r = w.Capture("shot.png");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("shot.png"), std::string::npos) << r.error;
    EXPECT_FALSE(ScreenCapture::pending());
    // A read-only folder (as on a phone's app bundle) fails the same way, unless we are root.
    fs::path ro = w.data.path() / "readonly";
    fs::create_directories(ro);
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    ScreenCapture::SetDataDir(ro);
    r = w.Capture("shot.png");
    // Root ignores the permission bits, so the write may succeed and leave a file; the empty
    // folder is checked after a failure alone.
    if (!r.ok) {
        EXPECT_EQ(FilesIn(ro), 0u) << "no half-written file";
    }
    // Removing entries from a folder needs write permission on it, so it is given back before
    // cleanup.
    fs::permissions(ro, fs::perms::owner_all);
    // Nothing is held: the next capture into a good folder works.
    ScreenCapture::SetDataDir(w.data.path());
    r = w.Capture("after.png");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(FilesIn(w.data.path()), 3u);  // the blocker, the read-only folder, after.png
}

// A world whose frames are not drawn each tick (a headless run) leaves its background where it
// was; a frame drawn after all shows it where it follows the camera: here pinned to the screen.
TEST(Capture, AFrameDrawnInAnUndrawnWorldShowsTheBackgroundCaughtUp) {
    MediaWorld mw;
    mw.world().SetFramesDrawn(false);
    SoftwareFrame frame;
    mw.Build(std::string(R"({"name": "Root", "children": [)") + kCamera +
             R"(, {"name": "Sky", "components": [{"type": "ParallaxLayer", "factor": [1, 1]}], "children": [)" +
             R"({"name": "Sun", "components": [{"type": "SpriteRenderer", "sprite": "square.svg", "size": [2, 2],
                 "color": "#ff0000"}]}]}]})");
    Entity* cam = mw.world().FindByName("Root")->Find("Cam");
    cam->SetPosition(Vec3{4, 0, -10});
    mw.Tick(3);
    EXPECT_EQ(mw.world().FindByName("Root")->Find("Sky")->position().x, 0) << "not followed while undrawn";
    const CapturedImage img = frame.Draw(mw.world());
    EXPECT_TRUE(Near(img.Pixel(960, 540), {1, 0, 0}, 0.1f)) << "the sun at the centre of the view";
    EXPECT_TRUE(Near(img.Pixel(600, 540), {0, 0, 0}, 0.1f)) << "not where the layer stood";
}

TEST(Capture, WithoutARendererItSaysSo) {
    MediaWorld mw;
    std::string err;
    // No SoftwareFrame was made in this test, so the media system has no renderer to read from.
    CapturedImage img = ScreenCapture::CaptureFrame(mw.world(), &err);
    EXPECT_TRUE(img.empty());
    EXPECT_NE(err.find("no renderer"), std::string::npos);
}

TEST(Capture, ACameraDrawsIntoARenderTextureAndEncodesAsPng) {
    CaptureWorld w;
    Camera* cam = Camera::main();
    RenderTexture target(320, 180);
    std::string err;
    CapturedImage img = ScreenCapture::RenderCamera(w.mw.world(), *cam, target, &err);
    ASSERT_FALSE(img.empty()) << err;
    EXPECT_EQ(img.width(), 320);
    // 180 pixels for 12 units is 15 per unit, so the square spans x 145 to 175 and y 75 to 105.
    EXPECT_TRUE(Near(img.Pixel(160, 90), {1, 0, 0}, 0.1f));
    EXPECT_TRUE(Near(img.Pixel(5, 5), {0, 0, 0}, 0.1f));
    EXPECT_EQ(cam->targetTexture, nullptr) << "the camera goes back to the screen";
    std::vector<uint8_t> png;
    ASSERT_TRUE(img.EncodePNG(png, &err)) << err;
    // A PNG file opens with an 8-byte signature whose second to fourth bytes are the letters
    // checked below.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');

    // A camera pointed at a texture draws there at the end of each headless tick, then reports.
    int posts = 0;
    cam->targetTexture = &target;
    cam->onPostRender = [&](Camera&) { ++posts; };
    w.mw.Tick();
    EXPECT_EQ(posts, 1);
    // target and posts are locals that die before the world does, so the camera must let go of
    // both.
    cam->targetTexture = nullptr;
    cam->onPostRender = nullptr;
}

}  // namespace
}  // namespace ts::test
