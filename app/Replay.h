#pragma once
// Replays of level runs. While a level runs, RunRecorder keeps what went into it: the seed and
// the build, the clock, the random generator and the save store as the level began, and every
// input (InputRecording). When the run ends (the level is left, or the game quits) it writes
// DATA_DIR/replays/YYYYMMDD-HHMMSS-LEVEL.json with the run's report; the last ten are kept.
// `treadstorm --replay FILE` plays such a file back on a store in memory (the player's save is
// never touched) and ends where the run ended, with the same report.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/CampaignPlan.h"
#include "level/PanelAutopilot.h"
#include "level/RunTally.h"
#include "platform/core/InputRecording.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace ts {

inline constexpr int kReplaysKept = 10;
inline constexpr int kReplayVersion = 1;

// The build this binary is (the source revision it was made from).
const char* BuildId();

// The report of the run so far: scene, frames, clocks, every component's figures and the menu
// figures; the scene changes from change number `sceneChangesFrom` on (SceneTransition::made()
// counts them; the last 64 are kept).
nlohmann::json RunReport(World& world, unsigned long long sceneChangesFrom = 0);

// The first place where two reports differ ("" when they do not).
std::string ReportDifference(const nlohmann::json& want, const nlohmann::json& got);

struct ReplayData {
    std::string build;
    std::string scene;
    uint64_t seed = 1;
    uint64_t rngState = 0, rngIncrement = 1;
    Time clock;
    double physicsAccumulator = 0;
    RunTally tally;  // the run's pickups so far (they outlive the level's reloads)
    bool autopilot = false;
    // A --campaign run: the plan the autopilot followed, and its next line as the level began
    // (the game-over panel's MAP, the garage's clicks and the map's PLAY come from it).
    bool hasCampaign = false;
    CampaignPlan campaign;
    size_t campaignNext = 0;
    // What the autopilot's hands remembered of earlier game overs (runs without a plan).
    PanelAutopilot::Memory autopilotMemory;
    bool windowed = false;
    bool complete = true;  // false: the input buffer filled up during the run
    std::vector<PrefEntry> store;
    std::vector<RecordedEvent> events;
    std::vector<std::string> clickNames;  // by RecordedEvent::code for Click events
    uint64_t endFrame = 0;
    bool endedBySceneChange = false;
    nlohmann::json report;
};

// Reads a replay file; false with "FILE: what" in *error.
bool LoadReplay(const std::filesystem::path& file, ReplayData* out, std::string* error);

// The replays in DATA_DIR/replays, newest first.
std::vector<std::filesystem::path> ListReplays(const std::filesystem::path& dataDir);

class RunRecorder : public System {
public:
    RunRecorder(std::filesystem::path dataDir, uint64_t seed, bool autopilot, bool windowed);
    ~RunRecorder() override;

    void OnSceneBuilding(World& w) override;
    void OnSceneUnloading(World& w) override;
    // The game is quitting: a run under way ends here.
    void Finish(World& w);
    // The game quits while the run is being watched: the run ends where watching began.
    void FinishAt(const ReplayData& snapshot);

    bool recording() const { return recording_; }
    // The run so far as a recording that ends now (for watching it in the game).
    ReplayData Snapshot(World& w);
    // While the run is watched, nothing is recorded and scene changes are not the run's.
    void Pause(bool paused);
    const std::filesystem::path& lastFile() const { return lastFile_; }

private:
    void End(World& w, bool bySceneChange);
    void Write(const nlohmann::json& report, uint64_t endFrame, bool bySceneChange);

    std::filesystem::path dataDir_;
    uint64_t seed_;
    bool autopilot_, windowed_;
    InputRecording input_;
    bool recording_ = false;
    bool paused_ = false;
    ReplayData start_;
    unsigned long long sceneChangesAtStart_ = 0;
    std::filesystem::path lastFile_;
    // The level's figures as it was left; a reload of the same level (a gas station, RESTART)
    // goes on with the same run, another scene ends it with these.
    nlohmann::json leftReport_;
    uint64_t leftFrame_ = 0;
    bool left_ = false;
};

class ReplayPlayer : public System {
public:
    // Idle without data; Start() hands it a recording (kept by the caller) or takes it away.
    explicit ReplayPlayer(const ReplayData* data = nullptr);
    void Start(const ReplayData* data);
    bool active() const { return data_ != nullptr; }
    // The recording has been played to where its run ended.
    bool finished(const World& w) const;

    // Sets the clock and the random generator as the run began (before its scene is loaded).
    void RestoreStart(World& w);
    // Before each tick: focus changes and device events of the coming tick.
    void PreTick(World& w);
    // The script's actions and taps, at the moment the script gave them.
    void BeforeTick(World& w) override;
    void OnSceneUnloading(World& w) override;
    void OnSceneBuilding(World& w) override;

    bool ended() const { return ended_; }
    // The report where the replay ended (the level's last tick, before it was left).
    const nlohmann::json& endReport() const { return endReport_; }
    // Where the replay's report differs from the run's ("" when it does not).
    std::string Divergence(const nlohmann::json& report) const;

private:
    const ReplayData* data_ = nullptr;
    size_t pre_ = 0, in_ = 0;
    bool ended_ = false;
    bool left_ = false;
    nlohmann::json endReport_;
};

}  // namespace ts
