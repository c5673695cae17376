#pragma once
// What shows the world to the player: the window, the renderer, audio output and device input.
// Headless, the same presenter draws nothing to a window but can still capture a frame.

#include <memory>
#include <string>

namespace ts {

class World;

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
};

// The media layer's presenter. Without one (a build with no media) this returns nullptr.
std::unique_ptr<Presenter> CreatePresenter();

}  // namespace ts
