#pragma once
// The clock of scene changes. A change asked for through a SceneLoader shows the loading screen
// first; the load itself runs on the tick after the request, with a window or without one, so a
// run takes the same ticks whether or not anything is drawn. In a window the runtime presents
// the frame with the loading screen before it runs that tick (the simulation waits for it, on
// real time), so the player sees the loading screen within one frame of the tap.
// The presenter reports each presented frame; the first frame of the new scene closes the
// change, and its figures (milliseconds of wall time from the request to the loading screen on
// screen, to the new scene built, and to its first frame presented) are logged. The run's report
// lists the changes without the figures: the same seed and input give the same report.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ts {

struct SceneChange {
    std::string from, to;
    double loadingShownMs = -1;  // -1: no frame was presented (headless)
    double builtMs = -1;
    double firstFrameMs = -1;
};

class World;

// Adds the system that tells SceneTransition when a new scene has been built.
void InstallSceneTransitions(World& world);

class SceneTransition {
public:
    using Clock = std::chrono::steady_clock;

    // A change was asked for at this tick.
    static void Requested(std::string_view from, std::string_view to, unsigned long long tick);
    // Whether the load may run now: a tick has passed since the request.
    static bool ReadyToLoad(unsigned long long tick);
    static bool pending() { return state_ == State::Requested; }
    // Requests made since the start; it only grows (a window presents one frame for each).
    static unsigned long long requests() { return requests_; }
    // The loader has asked the world for the new scene (built at the end of this tick).
    static void Loading();
    // The new scene has been built (the transition system's scene-loaded hook).
    static void Built();
    // The presenter calls this after every frame it puts on screen.
    static void FramePresented();
    // Frames put on screen so far (0 headless).
    static unsigned long long framesPresented() { return presented_; }

    // The last kMaxKept changes, oldest first; made() counts every change since the start, so
    // change number n (from 0) is changes()[n - (made() - changes().size())] while it is kept.
    static constexpr size_t kMaxKept = 64;
    static const std::vector<SceneChange>& changes() { return changes_; }
    static unsigned long long made() { return made_; }
    // True while the scene being built is the last change's (the loader asked for it).
    static bool loading() { return state_ == State::Loading; }
    // "sceneChanges": the kept changes from change number `from` on.
    static void WriteReport(nlohmann::json& out, unsigned long long from = 0);
    static void Reset();
    // Forgets the changes after the first n made (a playback's own, once it is over).
    static void KeepFirst(unsigned long long n);

private:
    enum class State { Idle, Requested, Loading, Built };
    static State state_;
    static Clock::time_point requestedAt_;
    static unsigned long long requestTick_;
    static unsigned long long presented_;
    static std::vector<SceneChange> changes_;
    static unsigned long long made_;
    static unsigned long long requests_;
};

}  // namespace ts
