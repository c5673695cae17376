// Sharing and the testers' captures through the game binary, headless: the share writes the
// frame with its branded panel into the data folder and says where it went; the camera capture
// writes "LevelPassed.png" and "ShareHighScore.png" and gives the camera back to the screen.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/Fixture.h"
#include "tests/support/Process.h"

namespace ts::test {
namespace {

// A red panel is the branded frame; the camera clears to blue.
const char* kShareScene = R"json({"entities": [
  {"name": "Camera", "components": [{"type": "Camera", "backgroundColor": "#0000ffff"},
                                    {"type": "TestScreenshotScript", "screenshotPanel": "/Canvas/Panel",
                                     "keyboardTrigger": false}]},
  {"name": "Sharer", "components": [{"type": "ScreenshotHandler", "screenshotPanel": "/Canvas/Panel",
                                     "levelTextHeader": "/Canvas/Panel/Header", "imagePath": "ShareHighScore.png",
                                     "sharedNotice": "/Canvas/Notice", "sharedNoticeText": "/Canvas/Notice"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}], "children": [
    {"name": "Share", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
                                     {"type": "Image", "color": "#00000000", "raycastTarget": true},
                                     {"type": "Button", "onClick": [{"target": "/Sharer",
                                       "component": "ScreenshotHandler", "method": "TakeScreenshot"}]}]},
    {"name": "Capture", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
                                       {"type": "Image", "color": "#00000000", "raycastTarget": true},
                                       {"type": "Button", "onClick": [{"target": "/Camera",
                                         "component": "TestScreenshotScript", "method": "TakeScreenshot"}]}]},
    {"name": "Panel", "active": false, "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}, {"type": "Image", "color": "#ff0000ff"}],
     "children": [{"name": "Header", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"}]}]},
    {"name": "Notice", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [1800, 80]},
                                                      {"type": "Text", "text": ""}]}]}]})json";

// Runs the game on a content folder holding just the project file and the rig scene above, then
// reads pixels back from the PNGs it wrote. Red means the panel was drawn, blue means only the
// camera's clear colour was.
class ShareTest : public ::testing::Test {
protected:
    ShareTest() {
        // The shipped project file is copied in, so the rig runs under the game's own project
        // settings.
        std::ifstream project(ContentDir() / "project.json");
        dir.Write("content/project.json", std::string(std::istreambuf_iterator<char>(project), {}));
        dir.Write("content/scenes/ShareRig.json", kShareScene);
    }
    // A script must be done within the 1.5 seconds of the run. Shots has the form "time:file", as
    // in "1.0:after.png", and the file is looked for in the data folder.
    ProcessResult Play(const std::string& script, const std::string& shots = "") {
        const auto input = dir.Write("input.txt", script);
        std::vector<std::string> args = {Binary(), "--content", (dir.path() / "content").string(), "--data-dir",
                                         data.string(), "--headless", "--scene", "ShareRig", "--seconds", "1.5",
                                         "--input", input.string(), "--verbose"};
        if (!shots.empty()) args.insert(args.end(), {"--screenshot", shots});
        return test::Run(args);
    }
    // The colour at a point of a PNG given as fractions of its size (r, g, b), or -1s.
    std::array<int, 3> At(const std::filesystem::path& png, double fx, double fy) {
        // A missing or unreadable picture gives -1s, which equal no real colour, so the comparison
        // in the test fails instead of the helper crashing.
        SDL_Surface* s = IMG_Load(png.string().c_str());
        if (!s) return {-1, -1, -1};
        // In RGBA32 the bytes lie in memory as r, g, b, a on any machine, so the indexing below
        // holds whatever format the PNG was loaded in.
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        // Fractions must stay below 1: at 0.25 a picture 1920 wide gives x = 480, but 1.0 would
        // give 1920, one past the last pixel.
        const int x = static_cast<int>(c->w * fx), y = static_cast<int>(c->h * fy);
        // The pitch is the length of a row in bytes and may include padding, so rows are stepped
        // by it and not by width times 4.
        const auto* p = static_cast<const uint8_t*>(c->pixels) + y * c->pitch + x * 4;
        std::array<int, 3> rgb{p[0], p[1], p[2]};
        SDL_FreeSurface(c);
        return rgb;
    }
    std::array<int, 3> Middle(const std::filesystem::path& png) { return At(png, 0.5, 0.5); }

    // Must stay declared before the data path, which is initialised from it.
    TempDir dir;
    std::filesystem::path data = dir.path() / "data";
};

// The panel starts inactive and covers the whole canvas, so a red middle proves that it was
// switched on for the picture.
TEST_F(ShareTest, TheShareSavesTheFrameWithItsPanelAndSaysWhere) {
    // The screen is shot half a second after the click, when the panel should be hidden again.
    ProcessResult r = Play("0.5 click Share\n", "1.0:after.png");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto shared = data / "ShareHighScore.png";
    ASSERT_TRUE(std::filesystem::exists(shared)) << r.out;
    // The later check looks at a quarter of the way in because the notice is 1800 by 80 on a 1920
    // by 1080 canvas: it covers the middle but not the point at 480, 270, which the panel would
    // turn red.
    EXPECT_EQ(Middle(shared), (std::array<int, 3>{255, 0, 0})) << "the panel is in the shared picture";
    // (The middle of the screen now says where the picture went.)
    EXPECT_EQ(At(data / "after.png", 0.25, 0.25), (std::array<int, 3>{0, 0, 255})) << "and gone again afterwards";
    EXPECT_NE(r.out.find("shared image saved to " + shared.string()), std::string::npos) << r.out;
}

// The capture script is given the same panel, yet both pictures must be blue in the middle: they
// hold the camera's view without the panel.
TEST_F(ShareTest, TheCameraCaptureWritesBothFilesAndGivesTheCameraBack) {
    ProcessResult r = Play("0.5 click Capture\n", "1.2:after.png");
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* name : {"LevelPassed.png", "ShareHighScore.png"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(data / name)) << r.out;
        EXPECT_EQ(Middle(data / name), (std::array<int, 3>{0, 0, 255})) << "what the camera draws";
    }
    // This shot is taken 0.7 seconds after the click, so it shows what the screen draws once the
    // capture is over.
    EXPECT_EQ(Middle(data / "after.png"), (std::array<int, 3>{0, 0, 255})) << "the screen has its camera again";
    EXPECT_NE(r.out.find("Screen shot taken"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace ts::test
