#pragma once
// One running game: the world with its systems and the presenter. The binary, the tests and the
// benchmarks all drive scenes through this.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/ReportFolder.h"
#include "app/Replay.h"
#include "platform/core/InputScript.h"
#include "platform/core/Presenter.h"
#include "platform/core/World.h"

namespace ts {

struct CampaignPlan;

std::filesystem::path DefaultContentDir();

struct RuntimeConfig {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    bool headless = true;
    bool fullscreen = false;
    bool autopilot = false;
    std::vector<InputEvent> events;
    // Record every level run into dataDir/replays (the game does; tests choose).
    bool recordRuns = false;
    // Play this recording back instead of taking input (it must outlive the runtime).
    const ReplayData* replay = nullptr;
    // The autopilot's upgrade path through a campaign (with autopilot; kept by the caller).
    const CampaignPlan* campaign = nullptr;
    // Not empty: every scene visit's report goes into this folder (ReportFolder).
    std::filesystem::path reportDir;
};

// Where one windowed frame's time went (a benchmark names what its long frames held).
struct FramePhases {
    double eventsMs = 0;       // window events and settings
    double ticksMs = 0;        // every fixed tick run before the frame
    double longestTickMs = 0;  // the slowest of them
    int ticks = 0;
    bool sceneLoaded = false;  // a scene load ran in one of them
    FrameTimings render;       // drawing and presenting
};

struct RunLimits {
    std::optional<double> seconds;   // real game time
    std::optional<uint64_t> frames;
    std::vector<Screenshot> screenshots;
    // When set, the wall time of every rendered frame (events, ticks and drawing) is appended;
    // reserve it beforehand so measuring does not allocate.
    std::vector<double>* frameTimes = nullptr;
    // The same frames' phases, when set (reserved beforehand too).
    std::vector<FramePhases>* framePhases = nullptr;
};

class Runtime {
public:
    explicit Runtime(const RuntimeConfig& config);
    ~Runtime();

    World& world() { return *world_; }
    Presenter* presenter() { return presenter_.get(); }
    std::string FirstScene();

    // Opens the window (or the headless renderer); a build without media runs without one.
    bool StartPresenter(std::string* error);
    // Runs until the limits are met or the window is closed; returns the exit status.
    int Run(const RunLimits& limits);
    // Ends the run under way: a level run being recorded is written out.
    void Finish();

    RunRecorder* recorder() { return recorder_; }
    // The --report-dir writer, or null.
    ReportFolder* reportFolder() { return reportFolder_; }
    // The player of a --replay run (null in a game that records).
    ReplayPlayer* replayPlayer() { return config_.replay ? player_ : nullptr; }
    bool watching() const { return watching_; }

private:
    RuntimeConfig config_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Presenter> presenter_;
    // "Watch replay": the run so far plays back in the game, on a copy of its save, and the
    // game goes on from where it was asked.
    void AfterTick();
    // The player's settings (frame rate, vsync, control bindings), re-read on every scene load
    // and whenever a settings screen changes one.
    void ApplySettings();
    int frameCap_ = 60;
    uint32_t settingsLoads_ = ~0u;
    unsigned settingsRevision_ = ~0u;
    void StartWatching();
    void StopWatching();
    // Plays the recording on, undrawn, up to this frame or its end.
    void PlayUndrawn(uint64_t untilFrame);
    std::optional<LookBack> look_;  // the stretch being looked back at, while watching one

    RunRecorder* recorder_ = nullptr;   // owned by the world
    ReportFolder* reportFolder_ = nullptr;  // owned by the world
    ReplayPlayer* player_ = nullptr;    // owned by the world
    bool watching_ = false;
    std::unique_ptr<ReplayData> watched_;
    std::unique_ptr<PrefStore> watchStore_;
    PrefStore* savedStore_ = nullptr;
    unsigned long long changesBeforeWatching_ = 0;
};

}  // namespace ts
