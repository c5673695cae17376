#include "app/Game.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/ContentCheck.h"
#include "app/GameRegistry.h"
#include "app/Options.h"
#include "app/PrefsCommand.h"
#include "app/Replay.h"
#include "app/Runtime.h"
#include "frontend/MenuReport.h"
#include "level/CampaignPlan.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/InputScript.h"
#include "platform/core/Log.h"
#include "platform/core/Presenter.h"
#include "platform/core/World.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/OpenPrefStore.h"
#include "platform/prefs/PrefBackup.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace fs = std::filesystem;

namespace ts {

static fs::path ExecutableDir() {
    std::error_code ec;
    // The link resolves to the real binary, so content is still found when the game is started
    // through a symlink. An error yields an empty path.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

fs::path DefaultContentDir() {
    std::error_code ec;
    fs::path dir = ExecutableDir();
    // A folder counts only if it holds project.json. The empty check matters because "content"
    // joined to an empty path would be looked up in the current directory.
    for (const fs::path& p : {dir / "content", dir / ".." / "share" / "treadstorm" / "content"})
        if (!dir.empty() && fs::is_regular_file(p / "project.json", ec)) return p;
#ifdef TREADSTORM_CONTENT_DIR
    return fs::path(TREADSTORM_CONTENT_DIR);
#else
    return dir / "content";
#endif
}

constexpr double kCampaignLimit = 21600.0;

static int UsageError(const std::string& msg) {
    std::fprintf(stderr, "treadstorm: %s\n", msg.c_str());
    return 2;
}

static bool WriteReport(const std::string& file, const nlohmann::json& r, std::string* error) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        *error = "cannot write the report to " + file;
        return false;
    }
    out << r.dump(2) << "\n";
    out.close();
    if (!out) {
        *error = "cannot write the report to " + file;
        return false;
    }
    return true;
}

int RunApp(int argc, char** argv) {
    Options opt;
    ParseResult pr = ParseOptions(argc, argv, opt);
    if (!pr.ok) return UsageError(pr.error);
    if (opt.help) {
        std::fputs(HelpText(), stdout);
        return 0;
    }
    Log::SetVerbose(opt.verbose);

    fs::path contentDir = opt.contentDir.empty() ? DefaultContentDir() : fs::path(opt.contentDir);
    if (opt.checkContent) {
        // Checking content never opens the save store.
        if (std::string problem = ContentFolderProblem(contentDir); !problem.empty()) return UsageError(problem);
        return RunContentCheck(contentDir);
    }

    fs::path dataDir = opt.dataDir.empty() ? DefaultDataDir() : fs::path(opt.dataDir);
    {
        // The log opens before the store, so what the store has to say reaches the log file too.
        std::error_code dirEc;
        if (!dataDir.empty()) fs::create_directories(dataDir, dirEc);
        if (!dataDir.empty() && fs::is_directory(dataDir, dirEc)) Log::OpenFile((dataDir / "treadstorm.log").string());
    }
    // A replay plays on a copy of the save as its run began, in memory: the player's own save
    // is never opened.
    ReplayData replay;
    if (!opt.replayFile.empty()) {
        std::string err;
        if (!LoadReplay(opt.replayFile, &replay, &err)) return UsageError(err);
        if (replay.build != BuildId())
            Log::Warning("the replay " + opt.replayFile + " was recorded by build " + replay.build + ", this is " + BuildId() +
                         ": it may play out differently");
        if (!replay.complete) Log::Warning("the replay " + opt.replayFile + " is incomplete: the run had more input than it could keep");
    }
    PrefStoreOpenResult opened = opt.replayFile.empty() ? OpenPrefStoreIn(dataDir) : PrefStoreOpenResult{};
    if (!opt.replayFile.empty()) {
        opened.store = std::make_unique<MemoryPrefStore>(replay.store);
        opened.outcome = PrefStoreOpenOutcome::InMemory;
    }
    std::unique_ptr<PrefStore> store = std::move(opened.store);
    if (!opened.message.empty()) Log::Warning(opened.message);
    Prefs::Install(store.get());
    struct Uninstall {
        ~Uninstall() { Prefs::Install(nullptr); }
    } uninstall;

    if (opt.prefsCommand) {
        // A change that would only reach a store in memory is a failure, not a silent success.
        if (opened.outcome == PrefStoreOpenOutcome::InMemory && !opt.prefsArgs.empty() &&
            (opt.prefsArgs[0] == "set" || opt.prefsArgs[0] == "import" || opt.prefsArgs[0] == "restore")) {
            std::fprintf(stderr, "treadstorm: nothing saved: the save store could not be opened for writing\n");
            return 1;
        }
        return RunPrefsCommand(*store, dataDir, opt.prefsArgs);
    }
    if (std::string problem = ContentFolderProblem(contentDir); !problem.empty()) return UsageError(problem);

    // Once a day the save store is copied aside before the game touches it.
    if (auto* sqlite = opt.replayFile.empty() ? dynamic_cast<SqlitePrefStore*>(store.get()) : nullptr) {
        std::string err;
        if (MakeDailyBackup(*sqlite, dataDir, TodayStamp(), &err) == DailyBackupResult::Failed)
            Log::Warning("no backup of the save store today: " + err);
    }

    std::vector<InputEvent> events;
    if (!opt.inputFile.empty()) {
        std::string text, err;
        if (!ReadInputScript(opt.inputFile, &text, &err)) return UsageError(err);
        if (!ParseInputScript(text, opt.inputFile, events, &err)) return UsageError(err);
    }

    // A relative screenshot file goes into the data folder, beside the game's own captures.
    std::vector<Screenshot> shots = opt.screenshots;
    for (Screenshot& s : shots)
        if (fs::path(s.file).is_relative()) s.file = (dataDir / s.file).string();
    // A picture asked for after the run has ended would silently never be taken.
    std::optional<double> runLength = opt.seconds;
    // Headless runs stop by themselves: after 10 s, or a campaign when it is over (at the latest
    // after six hours of its clock, so a campaign that stalls still ends).
    if (!runLength && !opt.frames && opt.headless && opt.replayFile.empty())
        runLength = opt.campaignFile.empty() ? 10.0 : kCampaignLimit;
    for (const Screenshot& s : shots) {
        if (runLength && s.time > *runLength + 1e-9) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "--screenshot at %g s is past the end of the run (%g s)", s.time, *runLength);
            return UsageError(buf);
        }
    }

    CampaignPlan campaign;
    if (!opt.campaignFile.empty()) {
        std::string err;
        if (!CampaignPlan::Load(opt.campaignFile, &campaign, &err)) return UsageError(err);
    }
    // The report folder holds this run's visits only: numbered files of an earlier run would be
    // taken for this one's.
    if (!opt.reportDir.empty()) {
        std::error_code ec;
        fs::create_directories(opt.reportDir, ec);
        if (!fs::is_directory(opt.reportDir, ec)) return UsageError("--report-dir: cannot make the folder " + opt.reportDir);
        for (const fs::directory_entry& e : fs::directory_iterator(opt.reportDir, ec)) {
            const std::string name = e.path().filename().string();
            if (name.size() > 3 && name[0] >= '0' && name[0] <= '9' && e.path().extension() == ".json")
                return UsageError("--report-dir: " + opt.reportDir + " already holds reports (" + name +
                                  "); give an empty or new folder");
        }
    }

    RuntimeConfig rc;
    rc.contentDir = contentDir;
    rc.dataDir = dataDir;
    rc.seed = opt.seed;
    rc.headless = opt.headless;
    rc.fullscreen = opt.fullscreen;
    rc.autopilot = opt.autopilot;
    rc.events = std::move(events);
    rc.recordRuns = opt.replayFile.empty();
    if (!opt.campaignFile.empty()) rc.campaign = &campaign;
    rc.reportDir = opt.reportDir;
    if (!opt.replayFile.empty()) {
        rc.replay = &replay;
        rc.seed = replay.seed;
        rc.autopilot = replay.autopilot;
    }

    try {
        Runtime rt(rc);
        std::string scene = !opt.replayFile.empty() ? replay.scene : opt.scene.empty() ? rt.FirstScene() : opt.scene;
        if (!rt.world().SceneExists(scene)) return UsageError("no scene '" + scene + "'");
        std::string err;
        if (!rt.StartPresenter(&err)) {
            std::fprintf(stderr, "treadstorm: %s\n", err.c_str());
            return 1;
        }
        // What the store said at open (progress kept aside, changes not saved) is for the
        // player too, not only for the log.
        if (!opened.message.empty() && rt.presenter()) rt.presenter()->ShowNotice(opened.message);
        rt.world().LoadScene(scene);

        RunLimits lim;
        lim.seconds = opt.seconds;
        lim.frames = opt.frames;
        if (opt.headless && !opt.seconds && !opt.frames && opt.replayFile.empty()) lim.seconds = runLength;
        lim.screenshots = shots;
        int status = rt.Run(lim);
        ReplayPlayer* player = rt.replayPlayer();
        const nlohmann::json report = player && player->ended() ? player->endReport() : RunReport(rt.world());
        if (ReportFolder* folder = rt.reportFolder()) {
            folder->Finish(rt.world());
            if (folder->failed()) {
                std::fprintf(stderr, "treadstorm: some reports could not be written to %s (see the log)\n", opt.reportDir.c_str());
                status = status ? status : 1;
            }
        }
        rt.Finish();
        if (!opt.reportFile.empty() && !WriteReport(opt.reportFile, report, &err)) {
            std::fprintf(stderr, "treadstorm: %s\n", err.c_str());
            status = status ? status : 1;
        }
        if (player) {
            if (std::string d = player->Divergence(report); !d.empty()) {
                std::fprintf(stderr, "treadstorm: the replay %s went another way than its run: %s\n", opt.replayFile.c_str(),
                             d.c_str());
                status = status ? status : 1;
            }
        }
        store->Flush();
        return status;
    } catch (const ContentError& e) {
        std::fprintf(stderr, "treadstorm: content error: %s\n", e.what());
        store->Flush();
        return 1;
    } catch (const std::exception& e) {
        // Never a silent abort: what went wrong goes to the player and the log, progress is flushed.
        Log::Error(std::string("unexpected error: ") + e.what());
        store->Flush();
        return 1;
    }
}

}  // namespace ts
