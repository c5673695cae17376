/*
 * Records a played level into a JSON replay file and plays such a file back in a World. The
 * recorder captures random state, clock, tally and store when a level scene is built, lets the
 * active InputRecording collect events, and writes both with a closing report once a different
 * scene is built or the run is finished. LoadReplay checks a file and rebuilds that data for
 * ReplayPlayer, which restores the start state and then hands out events by frame number through
 * two cursors. Comparing the closing reports field by field shows whether playback went the same
 * way.
 */
#include "app/Replay.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

#include "frontend/MenuReport.h"
#include "frontend/SceneTransition.h"
#include "level/PanelAutopilot.h"
#include "platform/core/Actions.h"
#include "platform/core/InputScript.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefStore.h"

#ifndef TREADSTORM_BUILD_ID
// Used when the build does not define an id. The id is only stored in the replay; LoadReplay reads
// it but does not refuse a file from another build.
#define TREADSTORM_BUILD_ID "unknown"
#endif

namespace ts {

namespace fs = std::filesystem;

const char* BuildId() { return TREADSTORM_BUILD_ID; }

// The world and the menus add their own fields to the object started here. A sceneChangesFrom of 0
// leaves the scene transition part out.
nlohmann::json RunReport(World& world, unsigned long long sceneChangesFrom) {
    nlohmann::json r = nlohmann::json::object();
    r["scene"] = world.activeScene();
    r["frames"] = world.time().frameCount;
    r["gameTime"] = world.time().time;
    r["realTime"] = world.time().unscaledTime;
    world.WriteReport(r);
    WriteMenuReport(world, r);
    if (sceneChangesFrom > 0) SceneTransition::WriteReport(r, sceneChangesFrom);
    return r;
}

namespace {

using K = RecordedEvent::Kind;

// Indexed by the numeric value of RecordedEvent::Kind, both when writing and when loading, so the
// order must match the enum. The files hold the names, so renaming one makes existing replays fail
// with "unknown kind".
constexpr const char* kKindNames[] = {"key", "mouse", "down", "up", "move", "pad", "trigger", "wheel",
                                      "action", "click", "focus", "presented"};
constexpr int kKindCount = static_cast<int>(sizeof kKindNames / sizeof kKindNames[0]);

// Splits playback in two: PreTick injects the kinds accepted here, BeforeTick handles Action and
// Click. Presented is replayed by neither.
bool IsDeviceOrFocus(K k) { return k != K::Action && k != K::Click && k != K::Presented; }
// Write and LoadReplay both ask this whether x and y follow at positions 4 and 5 of an event
// array, so a change here changes the file format.
bool HasPosition(K k) { return k == K::PointerDown || k == K::PointerUp || k == K::PointerMove || k == K::Wheel || k == K::Trigger; }


// LoadReplay reads these keys with at(), so dropping or renaming one makes the file unreadable.
// The accumulator is passed separately because it comes from the World and not from Time.
nlohmann::json ClockJson(const Time& t, double accumulator) {
    return {{"frame", t.frameCount},          {"time", t.time},
            {"unscaledTime", t.unscaledTime}, {"timeScale", t.timeScale},
            {"deltaTime", t.deltaTime},       {"unscaledDeltaTime", t.unscaledDeltaTime},
            {"targetFrameRate", t.targetFrameRate}, {"physicsAccumulator", accumulator}};
}

// Each coin kind becomes an array of name, pickups and coins, which TallyFromJson reads back by
// position.
nlohmann::json TallyJson(const RunTally& t) {
    nlohmann::json kinds = nlohmann::json::array();
    for (size_t i = 0; i < t.coinKindCount && i < RunTally::kMaxCoinKinds; ++i)
        kinds.push_back({t.coinKinds[i].name, t.coinKinds[i].pickups, t.coinKinds[i].coins});
    return {{"coinKinds", kinds},         {"fuelPickups", t.fuelPickups},
            {"hpPickups", t.hpPickups},   {"hpFromPickups", t.hpFromPickups},
            {"ringsRidden", t.ringsRidden}, {"portalsTaken", t.portalsTaken},
            {"gasStationVisits", t.gasStationVisits}, {"coinsSpentOnFuel", t.coinsSpentOnFuel},
            {"coinsSpentOnRepair", t.coinsSpentOnRepair}, {"fuelUps", t.fuelUps},
            {"repairs", t.repairs}, {"damageTaken", t.damageTaken}};
}

// Each upgrade is stored as [line, after, coins, clicks], and CampaignFromJson depends on that
// order. "next" keeps how far the plan had got when the recording began.
nlohmann::json CampaignJson(const CampaignPlan& plan, size_t next) {
    nlohmann::json lines = nlohmann::json::array();
    for (const CampaignPlan::Upgrade& u : plan.upgrades) lines.push_back({u.line, u.after, u.coins, u.clicks});
    return {{"source", plan.source}, {"finish", plan.finishScene}, {"upgrades", lines}, {"next", next}};
}

// A missing field or wrong type throws a JSON exception, which LoadReplay turns into its error
// text. The plan may be half filled by then, which does no harm because LoadReplay passes in a
// local copy.
void CampaignFromJson(const nlohmann::json& j, CampaignPlan* plan, size_t* next) {
    plan->source = j.at("source").get<std::string>();
    plan->finishScene = j.at("finish").get<std::string>();
    plan->upgrades.clear();
    for (const nlohmann::json& l : j.at("upgrades")) {
        CampaignPlan::Upgrade u;
        u.line = l.at(0).get<int>();
        u.after = l.at(1).get<int>();
        u.coins = l.at(2).get<int>();
        u.clicks = l.at(3).get<std::vector<std::string>>();
        // Thrown as a JSON library exception so that the same catch in LoadReplay reports it.
        if (u.clicks.empty()) throw nlohmann::json::other_error::create(501, "a campaign line without buttons", &l);
        plan->upgrades.push_back(std::move(u));
    }
    *next = j.at("next").get<size_t>();
}

nlohmann::json MemoryJson(const PanelAutopilot::Memory& m) {
    return {{"place", m.place},         {"bestDistance", m.bestDistance}, {"bestBossShare", m.bestBossShare},
            {"gameOvers", m.gameOvers}, {"rounds", m.rounds},             {"tried", m.tried},
            {"errand", m.errand},       {"replayLevel", m.replayLevel}};
}

PanelAutopilot::Memory MemoryFromJson(const nlohmann::json& j) {
    PanelAutopilot::Memory m;
    m.place = j.at("place").get<int>();
    m.bestDistance = j.at("bestDistance").get<float>();
    m.bestBossShare = j.at("bestBossShare").get<float>();
    m.gameOvers = j.at("gameOvers").get<int>();
    m.rounds = j.at("rounds").get<int>();
    m.tried = j.at("tried").get<std::vector<int>>();
    m.errand = j.at("errand").get<int>();
    m.replayLevel = j.at("replayLevel").get<int>();
    return m;
}

RunTally TallyFromJson(const nlohmann::json& j) {
    RunTally t;
    for (const nlohmann::json& k : j.at("coinKinds")) {
        // The tally has a fixed array, so kinds beyond its size are dropped instead of being
        // written past the end.
        if (t.coinKindCount >= RunTally::kMaxCoinKinds) break;
        RunTally::CoinKind& c = t.coinKinds[t.coinKindCount++];
        c.name = k.at(0).get<std::string>();
        c.pickups = k.at(1).get<int>();
        c.coins = k.at(2).get<int>();
    }
    t.fuelPickups = j.at("fuelPickups").get<int>();
    t.hpPickups = j.at("hpPickups").get<int>();
    t.hpFromPickups = j.at("hpFromPickups").get<int>();
    t.ringsRidden = j.at("ringsRidden").get<int>();
    t.portalsTaken = j.at("portalsTaken").get<int>();
    t.gasStationVisits = j.at("gasStationVisits").get<int>();
    t.coinsSpentOnFuel = j.at("coinsSpentOnFuel").get<int>();
    t.coinsSpentOnRepair = j.at("coinsSpentOnRepair").get<int>();
    t.fuelUps = j.at("fuelUps").get<int>();
    t.repairs = j.at("repairs").get<int>();
    t.damageTaken = j.value("damageTaken", 0);  // replays recorded before it was counted
    return t;
}

}  // namespace

// ---- recording ------------------------------------------------------------------------------

RunRecorder::RunRecorder(fs::path dataDir, uint64_t seed, bool autopilot, bool windowed)
    : dataDir_(std::move(dataDir)), seed_(seed), autopilot_(autopilot), windowed_(windowed) {}

// Input would otherwise go on being recorded into a destroyed member. The check leaves a recording
// installed by someone else in place.
RunRecorder::~RunRecorder() {
    if (InputRecording::Active() == &input_) InputRecording::SetActive(nullptr);
}

// While paused, no input is collected and scene changes are ignored too. Without a run in progress
// only the flag is kept, and it stops a new recording from starting.
void RunRecorder::Pause(bool paused) {
    paused_ = paused;
    if (recording_) InputRecording::SetActive(paused ? nullptr : &input_);
}

// Combines the captured start with the events so far, in the form LoadReplay would give, while the
// recording itself goes on.
ReplayData RunRecorder::Snapshot(World& w) {
    ReplayData d = start_;
    for (size_t i = 0; i < input_.size(); ++i) {
        RecordedEvent e = input_[i];
        if (e.kind == K::Click) {
            // The recording's own click code has no meaning outside it, so it is replaced by an
            // index into clickNames. The third click gets code 2, even if its name already
            // appeared earlier.
            d.clickNames.emplace_back(input_.ClickName(e));
            e.code = static_cast<int32_t>(d.clickNames.size() - 1);
        }
        d.events.push_back(e);
    }
    // A full buffer means later input may have been lost, so the replay is marked incomplete.
    d.complete = !input_.full();
    d.endFrame = w.time().frameCount;
    d.endedBySceneChange = false;
    d.report = RunReport(w, sceneChangesAtStart_);
    return d;
}

// Decides here, and not at unload, whether a run has ended, because only now is the next scene
// known.
void RunRecorder::OnSceneBuilding(World& w) {
    if (paused_) return;
    if (recording_ && left_) {
        left_ = false;
        if (w.activeScene() == start_.scene) return;  // the same level again: the run goes on
        recording_ = false;
        InputRecording::SetActive(nullptr);
        // Uses the report and frame saved at unload, since the world already belongs to the new
        // scene.
        Write(leftReport_, leftFrame_, true);
    }
    // Reached also right after a run was written, so going straight from one level to another
    // starts the next recording at once. Scenes that are not levels are not recorded.
    if (recording_ || !IsLevelScene(w)) return;
    // Starts from an empty record so that no campaign, memory or store from the previous run is
    // carried over.
    start_ = ReplayData{};
    start_.build = BuildId();
    start_.scene = w.activeScene();
    start_.seed = seed_;
    start_.rngState = Random::Global().state();
    start_.rngIncrement = Random::Global().increment();
    start_.clock = w.time();
    start_.physicsAccumulator = w.physicsAccumulator();
    start_.tally = RunTally::Get();
    start_.autopilot = autopilot_;
    if (const auto* hands = w.GetSystem<PanelAutopilot>(); hands && hands->hasCampaign()) {
        start_.hasCampaign = true;
        start_.campaign = hands->campaign();
        start_.campaignNext = hands->nextUpgrade();
    }
    if (const auto* hands = w.GetSystem<PanelAutopilot>()) start_.autopilotMemory = hands->memory();
    start_.windowed = windowed_;
    // Copied now because the run may change the store; playback needs the values it began with.
    if (Prefs::Installed()) start_.store = Prefs::Get().All();
    sceneChangesAtStart_ = SceneTransition::made();
    // Cleared before it becomes active, so the new run holds no events of the previous one. The
    // previous run must have been written by then.
    input_.Clear();
    InputRecording::SetActive(&input_);
    recording_ = true;
}

// Takes the closing report while the level is still there, and only marks the run as left. If the
// same level is built again, the run continues and this report is replaced at the next unload.
void RunRecorder::OnSceneUnloading(World& w) {
    if (!recording_ || paused_) return;
    leftReport_ = RunReport(w, sceneChangesAtStart_);
    leftFrame_ = w.time().frameCount;
    left_ = true;
}

void RunRecorder::Finish(World& w) {
    if (recording_) End(w, false);
}

// Ends the run with the report and frame of an earlier Snapshot, but Write still takes the events
// from input_. Nothing may have been recorded after the snapshot's frame, for instance because of
// a Pause, or LoadReplay will refuse the file. Clearing the pause lets the next level be recorded.
void RunRecorder::FinishAt(const ReplayData& snapshot) {
    if (!recording_) return;
    recording_ = false;
    paused_ = false;
    InputRecording::SetActive(nullptr);
    Write(snapshot.report, snapshot.endFrame, false);
}

void RunRecorder::End(World& w, bool bySceneChange) {
    recording_ = false;
    InputRecording::SetActive(nullptr);
    Write(RunReport(w, sceneChangesAtStart_), w.time().frameCount, bySceneChange);
}

// Takes the start state from start_ and the events from input_, so both must still belong to the
// run being written.
void RunRecorder::Write(const nlohmann::json& report, uint64_t endFrame, bool bySceneChange) {
    nlohmann::json j;
    j["format"] = "treadstorm-replay";
    j["version"] = kReplayVersion;
    j["build"] = start_.build;
    j["scene"] = start_.scene;
    j["seed"] = start_.seed;
    j["rng"] = {start_.rngState, start_.rngIncrement};
    j["clock"] = ClockJson(start_.clock, start_.physicsAccumulator);
    j["tally"] = TallyJson(start_.tally);
    j["autopilot"] = start_.autopilot;
    // Null stands for no campaign; LoadReplay treats null and an absent key alike.
    j["campaign"] = start_.hasCampaign ? CampaignJson(start_.campaign, start_.campaignNext) : nlohmann::json();
    j["autopilotMemory"] = start_.autopilot ? MemoryJson(start_.autopilotMemory) : nlohmann::json();
    j["windowed"] = start_.windowed;
    nlohmann::json store = nlohmann::json::object();
    for (const PrefEntry& e : start_.store) {
        nlohmann::json v;
        switch (e.type) {
            case PrefType::Int: v = e.intValue; break;
            // JSON has no NaN, so it is dumped as null, and LoadReplay turns a null float back
            // into NaN.
            case PrefType::Float: v = e.floatValue; break;
            case PrefType::Bool: v = e.intValue != 0; break;
            case PrefType::String: v = e.stringValue; break;
        }
        // The type is kept beside the value so that the entry comes back with the same PrefType.
        // The names must be the four that LoadReplay compares with.
        store[e.key] = {{"type", PrefTypeName(e.type)}, {"value", v}};
    }
    j["store"] = std::move(store);
    nlohmann::json events = nlohmann::json::array();
    for (size_t i = 0; i < input_.size(); ++i) {
        const RecordedEvent& e = input_[i];
        // Every event starts with frame and kind. A click adds its button name, a focus event its
        // flag, a presented event nothing, and the rest add code and down, then x and y if
        // HasPosition says so.
        nlohmann::json ev = {e.frame, kKindNames[static_cast<int>(e.kind)]};
        if (e.kind == K::Click) ev.push_back(std::string(input_.ClickName(e)));
        else if (e.kind == K::Focus) ev.push_back(e.down);
        else if (e.kind != K::Presented) {
            ev.push_back(e.code);
            ev.push_back(e.down);
            if (HasPosition(e.kind)) {
                ev.push_back(e.x);
                ev.push_back(e.y);
            }
        }
        events.push_back(std::move(ev));
    }
    j["events"] = std::move(events);
    j["complete"] = !input_.full();
    j["end"] = {{"frame", endFrame}, {"by", bySceneChange ? "scene" : "exit"}};
    j["report"] = report;

    const fs::path dir = dataDir_ / "replays";
    std::error_code ec;
    // An error here is not checked, because opening the file below then fails and is reported
    // there.
    fs::create_directories(dir, ec);
    const std::string base = LocalTimeStamp() + "-" + start_.scene;
    fs::path file;
    // Runs with the same stamp and scene get "-2", "-3" and so on, so an existing replay is not
    // overwritten. An error from exists() counts as a free name and ends the loop.
    for (int n = 1;; ++n) {
        file = dir / (n == 1 ? base + ".json" : base + "-" + std::to_string(n) + ".json");
        if (!fs::exists(file, ec)) break;
    }
    {
        // Written under a ".part" name and renamed when complete, so ListReplays, which takes only
        // ".json", does not pick up a half-written file.
        std::ofstream out(file.string() + ".part", std::ios::binary | std::ios::trunc);
        out << j.dump() << "\n";
        // Closed before the check because buffered data may fail to reach the disk only at this
        // point.
        out.close();
        if (!out) {
            Log::Warning("the replay of this run could not be written to " + file.string());
            fs::remove(file.string() + ".part", ec);
            return;
        }
    }
    fs::rename(file.string() + ".part", file, ec);
    if (ec) {
        Log::Warning("the replay of this run could not be written to " + file.string() + ": " + ec.message());
        return;
    }
    lastFile_ = file;
    Log::Info("replay of the run written to " + file.string());
    std::vector<fs::path> all = ListReplays(dataDir_);
    // The list is newest first, so everything from index kReplaysKept on is the oldest. A file
    // that cannot be removed is left until a later run.
    for (size_t i = kReplaysKept; i < all.size(); ++i) fs::remove(all[i], ec);
}

std::vector<fs::path> ListReplays(const fs::path& dataDir) {
    struct Item {
        fs::path file;
        fs::file_time_type time;
    };
    std::vector<Item> items;
    std::error_code ec;
    // If the folder does not exist, ec is set, the loop does not run and the list is empty. Errors
    // inside the body do not stop the loop, because increment() sets ec anew.
    for (fs::directory_iterator it(dataDir / "replays", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json" || !it->is_regular_file(ec)) continue;
        // If the time cannot be read, the smallest possible time is returned, so the file sorts as
        // the oldest.
        items.push_back({it->path(), fs::last_write_time(it->path(), ec)});
    }
    // Newest first; files with equal times are ordered by descending name, so the result does not
    // depend on directory order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.time != b.time ? a.time > b.time : a.file.filename().string() > b.file.filename().string();
    });
    std::vector<fs::path> out;
    for (Item& i : items) out.push_back(std::move(i.file));
    return out;
}

// ---- loading --------------------------------------------------------------------------------

bool LoadReplay(const fs::path& file, ReplayData* out, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = file.string() + ": " + what;
        return false;
    };
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return fail("not a replay file (no such file)");
    // The limit is 64 MiB, or 67108864 bytes, checked before the text is read into memory. If the
    // size cannot be read, file_size gives the largest value, which is refused here as well.
    if (fs::file_size(file, ec) > (size_t(64) << 20)) return fail("too large for a replay");
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::json j;
    // Parsing has its own try block because only a parse error carries a byte position; faults in
    // the content are caught by the second one.
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return fail("not a replay file (broken JSON at byte " + std::to_string(e.byte) + ")");
    }
    try {
        if (!j.is_object() || j.value("format", "") != "treadstorm-replay") return fail("not a replay file");
        // The version must match exactly. Fields added within a version are therefore read as
        // optional below.
        if (j.at("version").get<int>() != kReplayVersion)
            return fail("replay version " + j.at("version").dump() + " (this build plays " + std::to_string(kReplayVersion) + ")");
        // Filled locally and moved to *out only after all checks, so a failed load leaves the
        // caller's data unchanged.
        ReplayData d;
        d.build = j.at("build").get<std::string>();
        d.scene = j.at("scene").get<std::string>();
        d.seed = j.at("seed").get<uint64_t>();
        d.rngState = j.at("rng").at(0).get<uint64_t>();
        d.rngIncrement = j.at("rng").at(1).get<uint64_t>();
        const nlohmann::json& c = j.at("clock");
        d.clock.frameCount = c.at("frame").get<uint64_t>();
        d.clock.time = c.at("time").get<double>();
        d.clock.unscaledTime = c.at("unscaledTime").get<double>();
        d.clock.timeScale = c.at("timeScale").get<float>();
        d.clock.deltaTime = c.at("deltaTime").get<float>();
        d.clock.unscaledDeltaTime = c.at("unscaledDeltaTime").get<float>();
        d.clock.targetFrameRate = c.at("targetFrameRate").get<int>();
        d.physicsAccumulator = c.at("physicsAccumulator").get<double>();
        d.tally = TallyFromJson(j.at("tally"));
        d.autopilot = j.at("autopilot").get<bool>();
        // Replays recorded before campaigns were kept have no "campaign".
        if (auto c = j.find("campaign"); c != j.end() && !c->is_null()) {
            CampaignFromJson(*c, &d.campaign, &d.campaignNext);
            d.hasCampaign = true;
        }
        // Replays recorded before the autopilot remembered its game overs have none.
        if (auto m = j.find("autopilotMemory"); m != j.end() && !m->is_null()) d.autopilotMemory = MemoryFromJson(*m);
        d.windowed = j.at("windowed").get<bool>();
        d.complete = j.at("complete").get<bool>();
        // Entries arrive sorted by key, as the JSON object keeps them, and not in the order the
        // store listed them.
        for (auto it = j.at("store").begin(); it != j.at("store").end(); ++it) {
            PrefEntry e;
            e.key = it.key();
            const std::string type = it.value().at("type").get<std::string>();
            const nlohmann::json& v = it.value().at("value");
            if (type == "int") e.type = PrefType::Int, e.intValue = v.get<int64_t>();
            else if (type == "float") e.type = PrefType::Float, e.floatValue = v.is_null() ? NAN : v.get<double>();
            else if (type == "bool") e.type = PrefType::Bool, e.intValue = v.get<bool>() ? 1 : 0;
            else if (type == "string") e.type = PrefType::String, e.stringValue = v.get<std::string>();
            else return fail("store key '" + e.key + "': unknown type '" + type + "'");
            d.store.push_back(std::move(e));
        }
        // Starts at the frame of the saved clock, so no event can precede the run. Frames may
        // repeat but not go back: after frame 120, another 120 passes and 119 fails. The player
        // needs this order because its cursors only move forward.
        uint64_t last = d.clock.frameCount;
        size_t index = 0;
        for (const nlohmann::json& ev : j.at("events")) {
            ++index;
            const std::string where = "event " + std::to_string(index);
            RecordedEvent e;
            e.frame = ev.at(0).get<uint64_t>();
            if (e.frame < last) return fail(where + ": frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(last));
            last = e.frame;
            const std::string kind = ev.at(1).get<std::string>();
            int k = 0;
            while (k < kKindCount && kind != kKindNames[k]) ++k;
            if (k == kKindCount) return fail(where + ": unknown kind '" + kind + "'");
            e.kind = static_cast<K>(k);
            if (e.kind == K::Click) {
                // The size before the push is the index the name is about to get.
                e.code = static_cast<int32_t>(d.clickNames.size());
                d.clickNames.push_back(ev.at(2).get<std::string>());
            } else if (e.kind == K::Focus) {
                e.down = ev.at(2).get<bool>();
            } else if (e.kind != K::Presented) {
                e.code = ev.at(2).get<int32_t>();
                e.down = ev.at(3).get<bool>();
                if (HasPosition(e.kind)) {
                    e.x = ev.at(4).get<float>();
                    e.y = ev.at(5).get<float>();
                }
            }
            d.events.push_back(e);
        }
        d.endFrame = j.at("end").at("frame").get<uint64_t>();
        d.endedBySceneChange = j.at("end").at("by").get<std::string>() == "scene";
        // An event in the last frame itself is accepted: with the last event at 500, an end of 500
        // passes and 499 fails.
        if (d.endFrame < last) return fail("the run ends at frame " + std::to_string(d.endFrame) + ", before its last event");
        d.report = j.at("report");
        *out = std::move(d);
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("not a replay file (") + e.what() + ")");
    }
    return true;
}

// ---- playing back ---------------------------------------------------------------------------

ReplayPlayer::ReplayPlayer(const ReplayData* data) { Start(data); }

// Keeps the pointer and not a copy, so the data must outlive the playback. With null the player
// does nothing and finished() stays false.
void ReplayPlayer::Start(const ReplayData* data) {
    data_ = data;
    pre_ = in_ = 0;
    ended_ = left_ = false;
    endReport_ = nlohmann::json();
}

// Playback is over when the recorded scene was left for another one or when the clock reaches the
// recorded last frame, whichever comes first.
bool ReplayPlayer::finished(const World& w) const {
    return data_ && (ended_ || w.time().frameCount >= data_->endFrame);
}

// Belongs at the point where the recorder captured this state, the building of the scene; random
// draws made between the two would shift all that follow. Store, campaign and autopilot memory are
// not restored here.
void ReplayPlayer::RestoreStart(World& w) {
    if (!data_) return;
    Random::Global().SetState(data_->rngState, data_->rngIncrement);
    w.time() = data_->clock;
    w.SetPhysicsAccumulator(data_->physicsAccumulator);
    RunTally::Get() = data_->tally;
    Actions::SetFrame(data_->clock.frameCount);
}

// Expects the frame counter not to have advanced yet: at frame count 99 it injects device events
// stamped 100. BeforeTick then plays the actions and clicks stamped 100 once the counter says 100.
void ReplayPlayer::PreTick(World& w) {
    if (!data_) return;
    const uint64_t next = w.time().frameCount + 1;
    const auto& ev = data_->events;
    // Each cursor walks the whole list and passes over the events that the other one handles.
    // Events from frames already gone are skipped, not injected late.
    for (; pre_ < ev.size() && ev[pre_].frame <= next; ++pre_) {
        const RecordedEvent& e = ev[pre_];
        if (e.frame == next && IsDeviceOrFocus(e.kind)) Input::InjectRecorded(e);
    }
}

void ReplayPlayer::BeforeTick(World& w) {
    if (!data_) return;
    const uint64_t now = w.time().frameCount;
    const auto& ev = data_->events;
    for (; in_ < ev.size() && ev[in_].frame <= now; ++in_) {
        const RecordedEvent& e = ev[in_];
        if (e.frame != now) continue;
        if (e.kind == K::Action) {
            // Any code other than kJumpAction is played as "flip".
            const char* name = e.code == kJumpAction ? "jump" : "flip";
            if (e.down) Actions::Press(name);
            else Actions::Release(name);
        } else if (e.kind == K::Click) {
            const std::string& name = data_->clickNames[static_cast<size_t>(e.code)];
            // A button that is not found or does not accept the tap only logs a warning; playback
            // goes on, and the effect may show up in the report comparison.
            Entity* target = w.FindByName(name);
            if (!target || !InputScriptSystem::ClickHandler() || !InputScriptSystem::ClickHandler()(*target))
                Log::Warning("replay: no button '" + name + "' to tap at frame " + std::to_string(now));
        }
    }
}

// Mirrors the recorder: the report is taken while the level still exists, and OnSceneBuilding
// decides whether that was the end.
void ReplayPlayer::OnSceneUnloading(World& w) {
    if (!data_ || ended_ || w.activeScene() != data_->scene) return;
    endReport_ = RunReport(w);
    left_ = true;
}

void ReplayPlayer::OnSceneBuilding(World& w) {
    // Building the same scene again is a restart within the run, so playback continues and a later
    // unload replaces endReport_.
    if (data_ && left_ && w.activeScene() != data_->scene) ended_ = true;
    left_ = false;
}

namespace {
// Objects are searched key by key, while arrays and plain values are compared whole. With
// {"a":{"b":1}} wanted and {"a":{"b":2}} found, the text is "a.b was 1 in the run, 2 now".
void FirstDifference(const nlohmann::json& want, const nlohmann::json& got, const std::string& path, std::string* out) {
    if (!out->empty() || want == got) return;
    if (want.is_object() && got.is_object()) {
        for (auto it = want.begin(); it != want.end(); ++it) {
            const std::string p = path.empty() ? it.key() : path + "." + it.key();
            // Checked first because [] on a const object requires the key to exist.
            if (!got.contains(it.key())) {
                *out = p + " is missing";
                return;
            }
            FirstDifference(it.value(), got[it.key()], p, out);
        }
        // Keys found only in the new report are looked at last, and only if nothing else differed.
        for (auto it = got.begin(); it != got.end() && out->empty(); ++it)
            if (!want.contains(it.key())) *out = (path.empty() ? it.key() : path + "." + it.key()) + " was not in the run";
        return;
    }
    *out = (path.empty() ? std::string("the report") : path) + " was " + want.dump() + " in the run, " + got.dump() + " now";
}
}  // namespace

// An empty string means the two reports are equal.
std::string ReportDifference(const nlohmann::json& want, const nlohmann::json& got) {
    std::string d;
    FirstDifference(want, got, "", &d);
    return d;
}

// Also empty when no replay is loaded, so that alone does not prove a match.
std::string ReplayPlayer::Divergence(const nlohmann::json& report) const {
    std::string d;
    if (data_) FirstDifference(data_->report, report, "", &d);
    return d;
}

}  // namespace ts
