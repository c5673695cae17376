#pragma once
// A world over a small temporary content folder with the media system installed, and a
// software renderer on a surface to draw it (no display needed).

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/capture/Capture.h"
#include "platform/core/Actions.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/input/ActionRouter.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/MediaSystem.h"
#include "tests/support/Fixture.h"

namespace ts::test {

// A white square with a hard edge, 100 x 100 (one world unit at the default pixelsPerUnit).
inline const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<rect x="0" y="0" width="100" height="100" fill="#ffffff"/></svg>)";
// Left half red, right half green: shows flips and silhouettes.
inline const char* kHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/><rect x="50" y="0" width="50" height="100" fill="#00ff00"/></svg>)";

class MediaWorld {
public:
    MediaWorld() {
        dir_.Write("project.json", R"({"layers": ["Default", "Ground", "Hidden"],
                                       "sortingLayers": ["Back", "Default", "Front"]})");
        dir_.Write("art/square.svg", kSquareSvg);
        dir_.Write("art/halves.svg", kHalvesSvg);
        dir_.Write("art/broken.svg", "this is not an svg");
        dir_.Write("art/empty.svg", "");
        dir_.Write("art/unsized.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)");
        dir_.Write("art/empty.png", "");
        Actions::ReleaseAll();
        ActionRouter::ReleaseAll();
        Input::Reset();
        CameraImpulses::Clear();
        world_ = std::make_unique<World>(dir_.path());
        InstallMediaSystem(*world_);
    }
    ~MediaWorld() {
        world_.reset();
        Actions::ReleaseAll();
        Input::Reset();
    }

    World& world() { return *world_; }
    const TempDir& dir() const { return dir_; }
    Entity* Build(const std::string& json) {
        return world_->content().BuildFromJson(nlohmann::json::parse(json), "test.json", nullptr);
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) world_->Tick();
    }

private:
    TempDir dir_;
    std::unique_ptr<World> world_;
};

// The software renderer drawing into a 1920 x 1080 surface, as the headless game does.
class SoftwareFrame {
public:
    SoftwareFrame() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::kWidth, Screen::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        frame_ = std::make_unique<FrameRenderer>(renderer_, false);
        if (MediaSystem* m = MediaSystem::Get()) m->SetFrameRenderer(frame_.get(), true);
    }
    ~SoftwareFrame() {
        if (MediaSystem* m = MediaSystem::Get()) m->SetFrameRenderer(nullptr, false);
        frame_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    CapturedImage Draw(World& w) {
        frame_->DrawFrame(w);
        std::string err;
        return frame_->ReadFrame(&err);
    }
    FrameRenderer& frame() { return *frame_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
};

// A camera at the origin showing 12 world units of height: 90 screen pixels per unit, the
// world origin at the screen centre (960, 540).
inline const char* kCamera =
    R"({"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 6,
        "backgroundColor": "#000000"}]})";

// The screen pixel (y from the top) of a world point under kCamera.
inline void WorldToPixel(float wx, float wy, int* px, int* py) {
    *px = static_cast<int>(960 + wx * 90);
    *py = static_cast<int>(540 - wy * 90);
}

// Averages 2 x 2 blocks: picture comparisons look at the picture, not at single pixels of
// antialiasing.
inline CapturedImage HalfSize(const CapturedImage& in) {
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

// The golden-image tolerance, on half-size pictures of the same size: a channel may differ by
// 10/255 (rasteriser and filtering details); at most 0.5% of the pixels may differ more, and none
// by more than half the range.
struct PictureDiff {
    int off = 0, worst = 0, total = 0;
    bool Within() const { return total > 0 && off <= total / 200 && worst <= 128; }
};
inline PictureDiff ComparePictures(const CapturedImage& a, const CapturedImage& b) {
    PictureDiff d;
    if (a.width() != b.width() || a.height() != b.height()) return d;
    d.total = a.width() * a.height();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color p = a.Pixel(x, y), q = b.Pixel(x, y);
            int v = static_cast<int>(255 * std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)}) + 0.5f);
            d.worst = std::max(d.worst, v);
            if (v > 10) ++d.off;
        }
    return d;
}

inline bool Near(Color a, Color b, float tol = 0.06f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

}  // namespace ts::test
