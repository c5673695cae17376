// Replays of level runs: a run with jumps, flips, a gas station and a death played back from its
// file gives the run's report exactly; a replay that goes another way says so; a run in a window
// and a headless one are the same run; the last ten are kept; recording input allocates nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "app/Replay.h"
#include "platform/core/InputRecording.h"
#include "platform/input/Input.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/support/AllocCounter.h"
#include "tests/support/Fixture.h"
#include "tests/support/GameBinaryTest.h"
#include "tests/support/Process.h"
#include "tests/support/TestProfile.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

// A tally's figures, to compare and print.
nlohmann::json TallyOf(const RunTally& t) {
    nlohmann::json j;
    t.Write(j);
    return j;
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Level 1 from the start with 18 fuel (seed 1): the tank reaches the first gas station with
// little left, leaves without filling up, and runs dry before the second.
const char* kRunScript =
    "1.0 jump\n"
    "2.0 flip-down\n"
    "2.9 flip-up\n"
    "4.0 jump\n"
    "14.0 click Repair\n"
    "15.5 click Leave\n"
    "17.5 jump\n"
    "18.5 flip-down\n"
    "19.4 flip-up\n"
    "23.0 jump\n";

class ReplayTest : public ::testing::Test {
protected:
    test::TempDir data;
    void SetUp() override { Profile(data.path()); }
    // The Level 1 test profile with 18 fuel, in `dir`.
    static void Profile(const fs::path& dir) {
        for (const test::ProfileSetting& s : test::ReadProfile(test::Level1ProfilePath()))
            ASSERT_EQ(test::Run({test::Binary(), "--data-dir", dir.string(), "prefs", "set", s.type, s.key, s.value}).status, 0);
        ASSERT_EQ(test::Run({test::Binary(), "--data-dir", dir.string(), "prefs", "set", "int", "P1FuelValue", "18"}).status, 0);
    }
    test::ProcessResult Game(std::vector<std::string> args) {
        args.insert(args.begin(), {test::Binary(), "--data-dir", data.path().string()});
        return test::Run(args);
    }
    // The same in a window on an X server of its own (windows sharing one take each other's
    // focus, and a window without it pauses the run). The sanitizers' leak check is off: SDL
    // loads and unloads the GL driver, which keeps a few bytes it cannot name.
    static test::ProcessResult Windowed(const fs::path& dir, std::vector<std::string> args) {
        args.insert(args.begin(), {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", test::Binary(), "--data-dir", dir.string()});
        return test::Run(args, "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0");
    }
    std::vector<fs::path> Replays() { return ListReplays(data.path()); }
};

TEST_F(ReplayTest, ARunWithJumpsFlipsAGasStationAndADeathPlaysBackToTheSameReport) {
    const fs::path script = data.Write("run.txt", kRunScript);
    const fs::path runReport = data.path() / "run.json", replayReport = data.path() / "replay.json";
    ASSERT_EQ(Game({"--scene", "Level1", "--headless", "--seconds", "40", "--input", script.string(), "--report",
                    runReport.string()})
                  .status,
              0);
    const nlohmann::json run = nlohmann::json::parse(Slurp(runReport));
    // The run is what the test says it is.
    EXPECT_EQ(run["outcome"], "gameOver");
    EXPECT_EQ(run["gameOverReason"], "fuel");
    ASSERT_EQ(run["sceneChanges"].size(), 1u) << "the gas station's reload";
    EXPECT_GT(run["currentDisplacement"].get<double>(), 250.0);

    std::vector<fs::path> files = Replays();
    ASSERT_EQ(files.size(), 1u);
    ReplayData rec;
    std::string err;
    ASSERT_TRUE(LoadReplay(files[0], &rec, &err)) << err;
    EXPECT_EQ(rec.scene, "Level1");
    EXPECT_EQ(rec.build, BuildId());
    EXPECT_EQ(rec.endFrame, 12000u);
    EXPECT_FALSE(rec.endedBySceneChange);
    EXPECT_LT(fs::file_size(files[0]), 16u * 1024) << "a few KB";
    EXPECT_EQ(rec.clickNames, (std::vector<std::string>{"Repair", "Leave"}));
    int flipPresses = 0;
    for (const RecordedEvent& e : rec.events)
        flipPresses += e.kind == RecordedEvent::Kind::Action && e.code == kFlipAction && e.down;
    EXPECT_EQ(flipPresses, 2);
    EXPECT_EQ(rec.report, run);

    const std::string saveBefore = Game({"prefs", "dump"}).out;
    test::ProcessResult r = Game({"--replay", files[0].string(), "--headless", "--report", replayReport.string()});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(Slurp(replayReport), Slurp(runReport)) << "byte for byte";
    EXPECT_EQ(Game({"prefs", "dump"}).out, saveBefore) << "a replay never touches the save";
    EXPECT_EQ(Replays().size(), 1u) << "a replay is not recorded again";
}

TEST_F(ReplayTest, ARunEndedByLeavingTheLevelStopsThereAndADifferentRunIsCaughtOut) {
    const fs::path script = data.Write("run.txt", std::string(kRunScript) + "30.0 click GameOverMap\n");
    ASSERT_EQ(Game({"--scene", "Level1", "--headless", "--seconds", "35", "--input", script.string()}).status, 0);
    std::vector<fs::path> files = Replays();
    ASSERT_EQ(files.size(), 1u) << "the reload at the gas station is the same run";
    ReplayData rec;
    std::string err;
    ASSERT_TRUE(LoadReplay(files[0], &rec, &err)) << err;
    EXPECT_TRUE(rec.endedBySceneChange);
    EXPECT_EQ(rec.report["scene"], "Level1");
    EXPECT_EQ(rec.report["outcome"], "gameOver");
    ASSERT_EQ(rec.report["sceneChanges"].size(), 2u);
    EXPECT_EQ(rec.report["sceneChanges"][1]["to"], "Map");

    const fs::path out = data.path() / "replay.json";
    test::ProcessResult r = Game({"--replay", files[0].string(), "--headless", "--report", out.string()});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(nlohmann::json::parse(Slurp(out)), rec.report);

    // The same file without the gas station's CONTINUE: the replay ends elsewhere and says so.
    nlohmann::json j = nlohmann::json::parse(Slurp(files[0]));
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& ev : j["events"])
        if (!(ev[1] == "click" && ev[2] == "Leave")) kept.push_back(ev);
    j["events"] = kept;
    const fs::path changed = data.Write("changed.json", j.dump());
    r = Game({"--replay", changed.string(), "--headless"});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("went another way"), std::string::npos) << r.out;

    // Files that are not replays are refused with their name.
    for (const char* text : {"", "{\"format\": \"treadstorm-replay\", \"version\": 1}", "[1]"}) {
        const fs::path bad = data.Write("bad.json", text);
        r = Game({"--replay", bad.string(), "--headless"});
        EXPECT_EQ(r.status, 2) << text << ": " << r.out;
        EXPECT_NE(r.out.find("bad.json"), std::string::npos) << r.out;
    }
    EXPECT_EQ(Game({"--replay", files[0].string(), "--seconds", "3"}).status, 2);
}

TEST_F(ReplayTest, WatchingTheRunFromTheGameOverPanelComesBackToThePanelAsItWas) {
    // The same run twice, once with a look at its replay from the game-over panel before MAP.
    test::TempDir other;
    Profile(other.path());
    const std::string plain = std::string(kRunScript) + "32.0 click GameOverMap\n";
    const std::string watched = std::string(kRunScript) + "28.0 click GameOverReplay\n32.0 click GameOverMap\n";
    const fs::path plainReport = other.path() / "plain.json", watchedReport = data.path() / "watched.json";
    test::ProcessResult a = test::Run({test::Binary(), "--data-dir", other.path().string(), "--scene", "Level1", "--headless",
                                       "--seconds", "34", "--input", other.Write("in.txt", plain).string(), "--report",
                                       plainReport.string()});
    ASSERT_EQ(a.status, 0) << a.out;
    test::ProcessResult b = Game({"--scene", "Level1", "--headless", "--seconds", "34", "--input",
                                  data.Write("in.txt", watched).string(), "--report", watchedReport.string(), "--verbose"});
    ASSERT_EQ(b.status, 0) << b.out;
    EXPECT_NE(b.out.find("watching the run so far"), std::string::npos) << b.out;
    EXPECT_EQ(b.out.find("did not end where the run was"), std::string::npos) << b.out;
    // Back at the panel exactly as it was: MAP then leads to the same map with the same save.
    EXPECT_EQ(nlohmann::json::parse(Slurp(watchedReport)), nlohmann::json::parse(Slurp(plainReport)));
    EXPECT_EQ(Game({"prefs", "dump"}).out,
              test::Run({test::Binary(), "--data-dir", other.path().string(), "prefs", "dump"}).out);
    // And the run with the look in the middle still replays from its file (the replay skips the look).
    std::vector<fs::path> files = Replays();
    ASSERT_EQ(files.size(), 1u);
    test::ProcessResult r = Game({"--replay", files[0].string(), "--headless"});
    EXPECT_EQ(r.status, 0) << r.out;
}

// A window puts the loading screen on screen before a scene loads, yet the load comes on the
// tick after the request as it does headless: a run in a window and a headless run of the same
// seed and input are one run across the pause panel's RESTART, and each one's file replays to
// the same report the other way (the windowed one headless, the headless one in a window).
TEST_F(ReplayTest, AWindowedAndAHeadlessRunAreTheSameRunAcrossASceneChange) {
    const std::string script = data.Write("restart.txt",
                                          "0.5 jump\n1.0 key Escape\n1.5 click PauseRestart\n"
                                          "2.2 jump\n2.6 flip-down\n3.2 flip-up\n").string();
    test::TempDir window;
    Profile(window.path());
    const std::vector<std::string> run = {"--scene", "Level1", "--seconds", "5", "--seed", "5", "--input", script};
    const fs::path headlessReport = data.path() / "headless.json", windowReport = window.path() / "window.json";
    std::vector<std::string> args = run;
    args.insert(args.end(), {"--headless", "--report", headlessReport.string()});
    ASSERT_EQ(Game(args).status, 0);
    args = run;
    args.insert(args.end(), {"--report", windowReport.string()});
    test::ProcessResult r = Windowed(window.path(), args);
    ASSERT_EQ(r.status, 0) << r.out;

    const nlohmann::json headless = nlohmann::json::parse(Slurp(headlessReport));
    ASSERT_EQ(headless["sceneChanges"].size(), 1u) << "the pause panel's RESTART";
    EXPECT_GT(headless["currentDisplacement"].get<double>(), 30.0) << "the restarted level was driven";
    EXPECT_EQ(ReportDifference(headless, nlohmann::json::parse(Slurp(windowReport))), "");

    const std::vector<fs::path> windowFiles = ListReplays(window.path());
    ASSERT_EQ(windowFiles.size(), 1u);
    const fs::path fromWindow = data.path() / "from_window.json", fromHeadless = window.path() / "from_headless.json";
    r = Game({"--replay", windowFiles[0].string(), "--headless", "--report", fromWindow.string()});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(nlohmann::json::parse(Slurp(fromWindow)), headless);
    r = Windowed(window.path(), {"--replay", Replays().at(0).string(), "--report", fromHeadless.string()});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(nlohmann::json::parse(Slurp(fromHeadless)), headless);
}

TEST_F(ReplayTest, TheLastTenRunsAreKept) {
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(Game({"--scene", "Level1", "--headless", "--frames", std::to_string(30 + i)}).status, 0);
    std::vector<fs::path> files = Replays();
    ASSERT_EQ(files.size(), 10u);
    ReplayData newest;
    std::string err;
    ASSERT_TRUE(LoadReplay(files[0], &newest, &err)) << err;
    EXPECT_EQ(newest.endFrame, 41u);
    // Outside a level nothing is recorded.
    ASSERT_EQ(Game({"--scene", "Sandbox", "--headless", "--frames", "5"}).status, 0);
    EXPECT_EQ(Replays().size(), 10u);
}

// One process plays the map and level after level under the autopilot (each level shortened to
// 400 and started at its third checkpoint, with the full loadout, so the boss comes at once):
// every level's run replays from its file alone to its run's report, whatever the process played
// before it (the physics world, the driver's memory and the camera's shake start afresh in each
// scene), and the last run's report is the session's own. Each run's tally starts from nothing
// (and goes on through the level's reloads); each visit's report in the report folder lists the
// visit's own scene changes, not the session's.
class SessionReplayTest : public test::GameBinaryTest {};

TEST_F(SessionReplayTest, EveryLevelOfASessionReplaysToItsRunsReportAndEachRunAndVisitReportsItsOwn) {
    FreshProfile({{"int", "LevelDestination", "400"},   {"int", "Checkpoint", "300"},
                  {"int", "P1UnlockedCheckpointsCount", "3"}, {"int", "PlayTime", "3"},
                  {"int", "P1VehicleType", "3"},      {"string", "P1Slot1", "HandSawDual"},
                  {"string", "P1Slot2", "CounterSink"}, {"string", "P1Slot3", "RocketLauncher"},
                  {"string", "P1Slot4", "HailStormer"}, {"string", "P1Slot5", "LargeTank"}});
    const fs::path folder = dir.path() / "visits";
    const nlohmann::json session = PlayScene("Map", 300, {"--autopilot", "--seed", "5", "--report-dir", folder.string()});
    ASSERT_TRUE(session.is_object());

    std::vector<fs::path> files = ListReplays(data);
    std::reverse(files.begin(), files.end());  // oldest first
    std::set<std::string> levels;
    ReplayData last;
    for (const fs::path& f : files) {
        ReplayData rec;
        std::string err;
        ASSERT_TRUE(LoadReplay(f, &rec, &err)) << err;
        levels.insert(rec.scene);
        EXPECT_EQ(TallyOf(rec.tally), TallyOf(RunTally{})) << f.filename() << ": a run starts with nothing picked up";
        const fs::path out = dir.path() / "replayed.json";
        test::ProcessResult r = test::Run({test::Binary(), "--data-dir", (dir.path() / "replay-data").string(),
                                           "--replay", f.string(), "--headless", "--report", out.string()});
        EXPECT_EQ(r.status, 0) << f.filename() << ": " << r.out;
        EXPECT_EQ(nlohmann::json::parse(Slurp(out)), rec.report) << f.filename();
        last = std::move(rec);
    }
    EXPECT_TRUE(levels.count("Level1") && levels.count("Level2") && levels.count("Level3"))
        << "the session should reach Level 3; it played " << files.size() << " runs";
    // The session ended in its last run: that run's report is the session's from the run's start.
    nlohmann::json tail = session;
    const nlohmann::json& all = session["sceneChanges"];
    const size_t own = last.report["sceneChanges"].size();
    ASSERT_GE(all.size(), own);
    tail["sceneChanges"] = nlohmann::json(std::vector<nlohmann::json>(all.end() - static_cast<long>(own), all.end()));
    EXPECT_EQ(last.report, tail);
    EXPECT_FALSE(last.endedBySceneChange);

    // The visits: 01-Map.json, 02-Level1.json, ...; each with the change that led into it and
    // the one that left it; a reload goes on with its run's tally.
    std::vector<fs::path> visits;
    for (const auto& e : fs::directory_iterator(folder)) visits.push_back(e.path());
    std::sort(visits.begin(), visits.end());
    ASSERT_GE(visits.size(), 6u);
    nlohmann::json before;
    for (size_t i = 0; i < visits.size(); ++i) {
        const nlohmann::json v = nlohmann::json::parse(Slurp(visits[i]));
        const nlohmann::json& changes = v["sceneChanges"];
        const std::string name = visits[i].filename().string();
        ASSERT_EQ(changes.size(), i == 0 || i + 1 == visits.size() ? 1u : 2u) << name << ": " << changes.dump();
        if (i > 0) {
            EXPECT_EQ(changes.front()["to"], v["scene"]) << name;
        }
        if (i + 1 < visits.size()) {
            EXPECT_EQ(changes.back()["from"], v["scene"]) << name;
        }
        if (i > 0 && before["scene"] == v["scene"] && v.contains("coinsCollected")) {
            EXPECT_GE(v["coinsCollected"]["pickups"].get<int>(), before["coinsCollected"]["pickups"].get<int>())
                << name << ": a reload goes on with the run's tally";
        }
        before = v;
    }
}

// A campaign run whose plan sends the autopilot from the game-over panel's MAP to the garage:
// the replay follows the same plan from the same line, so it leaves through MAP too (without the
// plan the autopilot would press CHECKPOINT); the next run starts at the plan's next line.
TEST_F(SessionReplayTest, ACampaignRunLeftThroughTheGameOverPanelsMapReplaysWithItsPlan) {
    FreshProfile({{"int", "PlayTime", "3"}, {"int", "Checkpoint", "750"}, {"int", "P1UnlockedCheckpointsCount", "3"},
                  {"int", "P1FuelValue", "4"}});  // dry soon after the start
    const fs::path plan = dir.Write("plan.txt", "finish Level5\n0 0 SlotButton1 HandSawSingle SelectButton\n");
    PlayScene("Level1", 60, {"--autopilot", "--campaign", plan.string()});
    std::vector<fs::path> files = ListReplays(data);
    ASSERT_EQ(files.size(), 2u) << "the run left through MAP, and the one after the garage";
    std::reverse(files.begin(), files.end());
    for (size_t i = 0; i < files.size(); ++i) {
        ReplayData rec;
        std::string err;
        ASSERT_TRUE(LoadReplay(files[i], &rec, &err)) << err;
        ASSERT_TRUE(rec.hasCampaign);
        EXPECT_EQ(rec.campaign.finishScene, "Level5");
        ASSERT_EQ(rec.campaign.upgrades.size(), 1u);
        EXPECT_EQ(rec.campaign.upgrades[0].clicks, (std::vector<std::string>{"SlotButton1", "HandSawSingle", "SelectButton"}));
        EXPECT_EQ(rec.campaignNext, i) << "the line was taken between the runs";
        if (i == 0) {
            EXPECT_TRUE(rec.endedBySceneChange);
            EXPECT_EQ(rec.report["outcome"], "gameOver");
            ASSERT_EQ(rec.report["sceneChanges"].size(), 1u);
            EXPECT_EQ(rec.report["sceneChanges"][0]["to"], "Map");
        }
        const fs::path out = dir.path() / "replayed.json";
        test::ProcessResult r = test::Run({test::Binary(), "--data-dir", (dir.path() / "replay-data").string(),
                                           "--replay", files[i].string(), "--headless", "--report", out.string()});
        EXPECT_EQ(r.status, 0) << files[i].filename() << ": " << r.out;
        EXPECT_EQ(nlohmann::json::parse(Slurp(out)), rec.report) << files[i].filename();
    }
}

TEST(InputRecordingTest, RecordingDeviceEventsAllocatesNothingAndAFullBufferSaysSo) {
    InputRecording rec(256, 64);
    InputRecording::SetActive(&rec);
    Input::Reset();
    test::CountAllocations count;
    for (uint64_t f = 1; f <= 100; ++f) {
        Input::InjectKey("Space", f % 2 == 1);
        Input::InjectPointerMove(0, Vec2{static_cast<float>(f), 3.0f});
        Input::BeginTick(f);
    }
    rec.AddClick(101, "Leave");
    const long allocations = count.count();
    InputRecording::SetActive(nullptr);
    if (test::CountsMalloc()) {
        EXPECT_EQ(allocations, 0);
    }
    ASSERT_EQ(rec.size(), 201u);
    EXPECT_EQ(rec[0].kind, RecordedEvent::Kind::Key);
    EXPECT_EQ(rec[1].kind, RecordedEvent::Kind::PointerMove);
    EXPECT_EQ(rec[199].x, 100.0f);
    EXPECT_EQ(rec.ClickName(rec[200]), "Leave");
    EXPECT_FALSE(rec.full());
    for (int i = 0; i < 100; ++i) rec.Add(RecordedEvent{});
    EXPECT_TRUE(rec.full());
    EXPECT_EQ(rec.size(), 256u);
    Input::Reset();
}

TEST(InputRecordingTest, WhileARunIsWatchedOnlyTheRecordingReachesTheGameAndAPressAsksToSkip) {
    Input::Reset();
    Input::BlockDevices(true);
    Input::InjectKey("Space", true);
    Input::InjectPointerMove(0, Vec2{5, 5});
    RecordedEvent recorded;
    recorded.kind = RecordedEvent::Kind::Key;
    recorded.code = Input::KeyCode("J");
    recorded.down = true;
    Input::InjectRecorded(recorded);
    Input::BeginTick(1);
    EXPECT_FALSE(Input::GetKey("Space")) << "the device's own press is dropped";
    EXPECT_TRUE(Input::GetKey("J")) << "the recording's goes through";
    EXPECT_TRUE(Input::TakeBlockedPress());
    EXPECT_FALSE(Input::TakeBlockedPress()) << "asked once";
    Input::InjectPointerMove(0, Vec2{9, 9});
    EXPECT_FALSE(Input::TakeBlockedPress()) << "moving the mouse is no request";
    Input::BlockDevices(false);
    Input::InjectKey("Space", true);
    Input::BeginTick(2);
    EXPECT_TRUE(Input::GetKey("Space"));
    Input::Reset();
}

}  // namespace
}  // namespace ts
