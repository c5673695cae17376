// A headless screenshot (the software renderer drawing into a surface) shows the screen UI as the
// window's frame (the OpenGL renderer) does, within the golden-image tolerance: the media
// fixture's screen canvas (sliced, filled and radial images, text, a slider, a list), and panels
// as large as the game's biggest, whose centres are the largest pieces a frame draws.
// Needs a display (CI runs the tests under Xvfb); without one the test is skipped.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/render/MediaFixture.h"

namespace ts::test {
namespace {

// The window's renderer, drawing the frame into its canvas texture as a capture in a window does.
class WindowFrame {
public:
    WindowFrame() {
        // Video stays up for the rest of the test process: taking it down unloads the GL driver,
        // which leaves a few of its buffers behind each time it is loaded again.
        static const bool videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!videoUp) return;
        window_ = SDL_CreateWindow("capture paths", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
        if (!window_) return;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        if (!renderer_) return;
        frame_ = std::make_unique<FrameRenderer>(renderer_, true);
        if (MediaSystem* m = MediaSystem::Get()) m->SetFrameRenderer(frame_.get(), false);
    }
    ~WindowFrame() {
        if (MediaSystem* m = MediaSystem::Get()) m->SetFrameRenderer(nullptr, false);
        frame_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    bool ok() const { return frame_ != nullptr; }
    CapturedImage Draw(World& w) {
        frame_->DrawFrame(w);
        std::string err;
        return frame_->ReadFrame(&err);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
};

std::string File(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Sliced panels of the gas-station and pause sizes, with a bar and a label on them.
const char* kBackdropCamera = R"({"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera",
    "orthographicSize": 6, "backgroundColor": "#5a8fb8"}]})";

const char* kPanels = R"({"name": "Panels", "children": [
  {"name": "UI", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}], "children": [
    {"name": "Big", "components": [{"type": "RectTransform", "sizeDelta": [1200, 800]},
      {"type": "Image", "sprite": "ui/level/panel.svg", "imageType": "Sliced", "border": [40, 40, 40, 40]}],
     "children": [
      {"name": "Small", "position": [-200, 60], "components": [{"type": "RectTransform", "sizeDelta": [700, 500]},
        {"type": "Image", "sprite": "ui/level/panel.svg", "imageType": "Sliced", "border": [40, 40, 40, 40],
         "color": "#ffd28a"}]},
      {"name": "Bar", "position": [250, -250], "components": [{"type": "RectTransform", "sizeDelta": [500, 60]},
        {"type": "Image", "sprite": "ui/level/bar_fill.svg", "imageType": "Filled", "fillMethod": "Horizontal",
         "fillAmount": 0.6, "color": "#47d16a"}]},
      {"name": "Label", "position": [250, 300], "components": [{"type": "RectTransform", "sizeDelta": [500, 90]},
        {"type": "Text", "text": "GAS STATION", "fontSize": 60, "outlineWidth": 4, "outlineColor": "#0d1724"}]}]}]}]})";

// The media fixture's screen canvas over a plain background (its world is left out: rotated and
// moving world sprites are sampled differently by the two renderers).
nlohmann::json MediaUI() {
    nlohmann::json j = nlohmann::json::parse(File(SourceDir() / "tests/render/fixtures/golden.json"), nullptr, true, true);
    auto& kids = j["children"];
    for (auto it = kids.begin(); it != kids.end();)
        it = (*it)["name"] == "World" ? kids.erase(it) : it + 1;
    kids.push_back(nlohmann::json::parse(kBackdropCamera));
    return j;
}

nlohmann::json Panels() {
    nlohmann::json j = nlohmann::json::parse(kPanels);
    j["children"].push_back(nlohmann::json::parse(kBackdropCamera));
    return j;
}

TEST(CapturePaths, AHeadlessShotMatchesTheWindowsFrame) {
    struct Case {
        const char* name;
        nlohmann::json json;
    } cases[] = {{"media", MediaUI()}, {"panels", Panels()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actions::ReleaseAll();
        Input::Reset();
        CameraImpulses::Clear();
        World world(ContentDir());
        InstallMediaSystem(world);
        world.content().BuildFromJson(c.json, c.name, nullptr);
        world.RunFrames(3);
        CapturedImage headless;
        {
            SoftwareFrame frame;
            headless = HalfSize(frame.Draw(world));
        }
        CapturedImage windowed;
        {
            WindowFrame frame;
            if (!frame.ok()) GTEST_SKIP() << "no display for a window: " << SDL_GetError();
            windowed = HalfSize(frame.Draw(world));
        }
        ASSERT_FALSE(headless.empty());
        ASSERT_FALSE(windowed.empty());
        const PictureDiff d = ComparePictures(headless, windowed);
        if (!d.Within()) {
            std::string err;
            const std::string base = testing::TempDir() + "/capture-" + c.name;
            headless.Save(base + "-headless.png", ImageFormat::PNG, &err);
            windowed.Save(base + "-window.png", ImageFormat::PNG, &err);
            ADD_FAILURE() << d.off << " of " << d.total << " pixels differ (worst by " << d.worst << "/255); see "
                          << base << "-*.png";
        }
    }
}

}  // namespace
}  // namespace ts::test
