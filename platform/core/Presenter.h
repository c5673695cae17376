#pragma once
// What shows the world to the player: the window, the renderer, audio output and device input.
// Headless, the same presenter draws nothing to a window but can still capture a frame.

#include <memory>
#include <string>

namespace ts {

class World;

// Where the last frame drawn in a window spent its time, in ms (benchmarks read it to name what
// a long frame held).
struct FrameTimings {
    double gatherMs = 0;     // a new scene's art gathered and waited for
    double uploadMs = 0;     // finished rasters turned into textures
    double rasterNowMs = 0;  // small rasters made on this thread because nothing could stand in
    double textMs = 0;       // labels rasterised (their string or size changed)
    double drawMs = 0;       // the whole frame's drawing, the above included
    double presentMs = 0;    // handing the frame to the display
    int uploads = 0;         // textures made from finished rasters
    int rastersNow = 0;      // rasters made on this thread
    int texts = 0;           // labels rasterised
};

struct PresenterConfig {
    bool headless = false;
    bool fullscreen = false;
    std::string dataDir;  // screenshots and shared images go here
};

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual bool Init(World& world, const PresenterConfig& config, std::string* error) = 0;
    // Handles window and device events; false once the player closed the window.
    virtual bool PumpEvents(World& world) = 0;
    // Draws the current frame (and presents it when there is a window).
    virtual void Render(World& world) = 0;
    // Draws the current frame into a PNG file; false with *error on failure.
    virtual bool Screenshot(World& world, const std::string& file, std::string* error) = 0;
    // A message for the player (say, that progress cannot be saved), shown over the game in a
    // window for a few seconds of real time. Headless it is only logged.
    virtual void ShowNotice(const std::string& text) { (void)text; }
    // Whether presenting a frame waits for the display's refresh (on by default; headless
    // there is nothing to wait for). False when the renderer cannot change it.
    virtual bool SetVSync(bool on) { (void)on; return false; }
    // The timings of the last frame drawn in a window (all zero headless).
    virtual FrameTimings lastFrameTimings() const { return {}; }
};

// The media layer's presenter. Without one (a build with no media) this returns nullptr.
std::unique_ptr<Presenter> CreatePresenter();

}  // namespace ts
