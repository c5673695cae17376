#include "app/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/GameRegistry.h"
#include "data/Settings.h"
#include "platform/prefs/PrefStore.h"
#include "frontend/SceneTransition.h"
#include "level/PanelAutopilot.h"
#include "platform/Registration.h"
#include "platform/anim/AnimAudioRegistration.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Actions.h"
#include "platform/core/InputRecording.h"
#include "platform/core/Random.h"
#include "platform/input/ActionRouter.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/MediaSystem.h"

namespace ts {

Runtime::Runtime(const RuntimeConfig& config) : config_(config) {
    RegisterAllComponents();
    Random::Global().Seed(config.seed);
    // A session starts with nothing held: a run played before it in the same process (a test's,
    // a benchmark's) would otherwise hand it a held flip, and a seeded run would go another way.
    Actions::ReleaseAll();
    ActionRouter::ReleaseAll();
    Input::Reset();
    world_ = std::make_unique<World>(config.contentDir);
    // Headless, no frame is drawn unless the run asks for screenshots (Run).
    world_->SetFramesDrawn(!config.headless);
    // The player comes first, where a script's input goes in: it stands in for it during a
    // replay, and is idle otherwise (until a run is watched in the game).
    player_ = &world_->AddSystem<ReplayPlayer>(config.replay);
    if (!config.replay) world_->AddSystem<InputScriptSystem>(config.events);
    // Before the recorder, which takes the tally a run starts with.
    world_->AddSystem<RunTallyKeeper>(config.replay ? config.replay->scene : std::string());
    InstallPhysicsSystem(*world_);
    InstallMediaSystems(*world_);
    // Headless, sounds keep time without being decoded: no one hears them.
    AudioDevice::SetDecoding(!config.headless);
    InstallAudioSystem(*world_, config.headless);
    if (config.autopilot) InstallAutopilot(*world_);
    // A replay of a campaign's run follows the plan from where its run was.
    const CampaignPlan* plan = config.replay && config.replay->hasCampaign ? &config.replay->campaign : config.campaign;
    if (config.autopilot && plan)
        if (auto* hands = world_->GetSystem<PanelAutopilot>())
            hands->SetCampaign(*plan, config.replay && config.replay->hasCampaign ? config.replay->campaignNext : 0);
    if (config.autopilot && config.replay)
        if (auto* hands = world_->GetSystem<PanelAutopilot>()) hands->SetMemory(config.replay->autopilotMemory);
    if (!config.reportDir.empty()) reportFolder_ = &world_->AddSystem<ReportFolder>(config.reportDir);
    InstallSceneTransitions(*world_);
    if (config.recordRuns && !config.replay)
        recorder_ = &world_->AddSystem<RunRecorder>(config.dataDir, config.seed, config.autopilot, !config.headless);
    player_->RestoreStart(*world_);
    // A --replay plays only what its run did: the window's own keys, taps and focus changes
    // stay out of it, so watching it in a window cannot change it.
    if (config.replay) Input::BlockDevices(true);
}

void Runtime::PlayUndrawn(uint64_t untilFrame) {
    while (!player_->finished(*world_) && world_->time().frameCount < untilFrame) {
        player_->PreTick(*world_);
        world_->Tick();
    }
}

void Runtime::StartWatching() {
    World& w = *world_;
    if (!recorder_ || !recorder_->recording() || watching_) {
        Log::Warning("watch replay: no run is being recorded");
        return;
    }
    watched_ = std::make_unique<ReplayData>(recorder_->Snapshot(w));
    const LookBack* look = ReplayRequest::asked();
    look_ = look ? std::optional<LookBack>(*look) : std::nullopt;
    recorder_->Pause(true);
    // The playback runs on the save as the run began, in memory; the real one waits untouched.
    savedStore_ = &Prefs::Get();
    watchStore_ = std::make_unique<MemoryPrefStore>(watched_->store);
    Prefs::Install(watchStore_.get());
    Input::Reset();
    Actions::ReleaseAll();
    Input::BlockDevices(true);
    ReplayRequest::SetWatching(true);
    watching_ = true;
    changesBeforeWatching_ = SceneTransition::made();
    player_->Start(watched_.get());
    player_->RestoreStart(w);
    w.LoadScene(watched_->scene);
    if (look_) {
        // Up to the look's first frame at once, undrawn; from there it plays slowly.
        PlayUndrawn(look_->from);
        ReplayRequest::SetLooking(true);
        Log::Info("looking back at ticks " + std::to_string(look_->from) + " to " + std::to_string(look_->to) + ": " +
                  look_->caption);
        return;
    }
    if (presenter_ && !config_.headless) presenter_->ShowNotice("Your run so far. Press any key or tap to skip to the end.");
    Log::Info("watching the run so far (" + std::to_string(watched_->endFrame - watched_->clock.frameCount) + " ticks)");
}

void Runtime::StopWatching() {
    World& w = *world_;
    // Back where the player asked: the same tick, the same state, the real save.
    nlohmann::json now = RunReport(w);
    nlohmann::json want = watched_->report;
    now.erase("sceneChanges");
    want.erase("sceneChanges");
    if (std::string d = ReportDifference(want, now); !d.empty())
        Log::Warning("watch replay: the playback did not end where the run was (" + d + "); the run goes on from the playback's end");
    player_->Start(nullptr);
    SceneTransition::KeepFirst(changesBeforeWatching_);  // the playback's reloads were not the player's
    Prefs::Install(savedStore_);
    watchStore_.reset();
    Input::BlockDevices(false);
    Input::Reset();
    Actions::ReleaseAll();
    ReplayRequest::SetWatching(false);
    ReplayRequest::Take();  // the playback pressed WATCH REPLAY again on its last tick
    watching_ = false;
    recorder_->Pause(false);
    watched_.reset();
    look_.reset();
}

void Runtime::ApplySettings() {
    if (settingsLoads_ == MediaSystem::SceneLoads() && settingsRevision_ == SettingsRevision::Current()) return;
    settingsLoads_ = MediaSystem::SceneLoads();
    settingsRevision_ = SettingsRevision::Current();
    PrefStore& prefs = Prefs::Get();
    ApplyControlBindings(prefs);
    frameCap_ = FrameRateCap(prefs.GetInt(keys::FrameRateMode, 0));
    FrameRenderer::SetScreenTextScale(prefs.GetBool(keys::LargeText, false) ? kLargeTextScale : 1.0f);
    if (presenter_ && !config_.headless) presenter_->SetVSync(!prefs.GetBool(keys::VSyncOff, false));
}

void Runtime::AfterTick() {
    if (watching_) {
        // The player skips to the end, or the look has shown its stretch: the rest of the
        // playback runs at once, undrawn.
        const bool lookDone = look_ && world_->time().frameCount >= look_->to;
        if (Input::TakeBlockedPress() || lookDone) {
            ReplayRequest::SetLooking(false);
            PlayUndrawn(~0ull);
        }
        if (player_->finished(*world_)) StopWatching();
        else ReplayRequest::Take();
        return;
    }
    if (ReplayRequest::Take() && !config_.replay) StartWatching();
}

void Runtime::Finish() {
    if (recorder_ && watching_ && watched_) recorder_->FinishAt(*watched_);
    else if (recorder_) recorder_->Finish(*world_);
}

Runtime::~Runtime() {
    if (config_.replay) Input::BlockDevices(false);
    if (watching_) {
        // Quit while a run was being watched: the real save comes back before anything else.
        Prefs::Install(savedStore_);
        Input::BlockDevices(false);
        ReplayRequest::SetWatching(false);
        watching_ = false;
    }
    presenter_.reset();
    world_.reset();
    AudioDevice::SetDecoding(true);
}

std::string Runtime::FirstScene() {
    const auto& p = world_->content().Project();
    // The lookup is on a const object, where indexing a missing key is undefined, so the contains
    // test must come first.
    if (p.contains("firstScene") && p["firstScene"].is_string()) return p["firstScene"].get<std::string>();
    return "Sandbox";
}

bool Runtime::StartPresenter(std::string* error) {
    presenter_ = CreatePresenter();
    // No presenter is not an error: Run checks for null wherever it would use one.
    if (!presenter_) return true;
    PresenterConfig pc;
    pc.headless = config_.headless;
    pc.fullscreen = config_.fullscreen;
    pc.dataDir = config_.dataDir.string();
    return presenter_->Init(*world_, pc, error);
}

int Runtime::Run(const RunLimits& limits) {
    World& w = *world_;
    std::vector<Screenshot> shots = limits.screenshots;
    std::sort(shots.begin(), shots.end(), [](const Screenshot& a, const Screenshot& b) { return a.time < b.time; });
    size_t nextShot = 0;
    int status = 0;
    // The autopilot's panel hands, if the run has them (systems are all added with the runtime).
    const PanelAutopilot* hands = w.GetSystem<PanelAutopilot>();
    auto done = [&] {
        if (limits.frames && w.time().frameCount >= *limits.frames) return true;
        if (limits.seconds && w.time().unscaledTime + 1e-9 >= *limits.seconds) return true;
        if (config_.replay && player_->finished(w)) return true;
        if (hands && (hands->gaveUp() || (config_.campaign && hands->campaignFinished()))) return true;
        return false;
    };
    auto takeShots = [&] {
        while (nextShot < shots.size() && w.time().unscaledTime + 1e-9 >= shots[nextShot].time) {
            std::string err;
            if (!presenter_) {
                Log::Error("screenshot " + shots[nextShot].file + ": this build has no renderer");
                status = 1;
            } else if (!presenter_->Screenshot(w, shots[nextShot].file, &err)) {
                Log::Error("screenshot " + shots[nextShot].file + ": " + err);
                status = 1;
            }
            ++nextShot;
        }
    };

    // A picture asked for past the end of the run is a failure, not a silent success; so is an
    // autopilot that gave up.
    auto missedShots = [&] {
        if (hands && hands->gaveUp()) status = 1;
        for (size_t i = nextShot; i < shots.size(); ++i) {
            char buf[96];
            std::snprintf(buf, sizeof buf, " at %g s was not taken: the run ended at %g s", shots[i].time,
                          w.time().unscaledTime);
            Log::Error("screenshot " + shots[i].file + buf);
            status = 1;
        }
        return status;
    };

    if (config_.headless) {
        // The screenshots show every frame as a window would have drawn it.
        if (!shots.empty()) w.SetFramesDrawn(true);
        takeShots();
        while (!done()) {
            if (presenter_ && !presenter_->PumpEvents(w)) break;
            ApplySettings();
            player_->PreTick(w);
            w.Tick();
            AfterTick();
            takeShots();
        }
        return missedShots();
    }

    // Windowed: as many fixed ticks as real time allows, then one render. The player's frame
    // rate and vsync settings pace the rendering only; the ticks stay on their fixed clock.
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    double lag = 0;
    uint32_t drawnLoads = MediaSystem::SceneLoads() + 1;  // the first frame is a new scene's
    uint32_t tickedLoads = drawnLoads;  // and the scene has had no tick yet
    unsigned long long shownRequests = SceneTransition::requests();
    while (!done()) {
        auto frameStart = clock::now();
        ApplySettings();
        if (presenter_ && !presenter_->PumpEvents(w)) break;
        auto now = clock::now();
        FramePhases phases;
        phases.eventsMs = std::chrono::duration<double, std::milli>(now - frameStart).count();
        // A look back plays its stretch slowly: fewer ticks for the same real time.
        const LookBack* look = ReplayRequest::looking();
        lag += std::chrono::duration<double>(now - last).count() * (look ? look->rate : 1.0);
        last = now;
        if (lag > 0.25) lag = 0.25;  // after a stall, don't try to catch up for seconds
        const double tick = w.time().TickSeconds();
        // A new scene gets its first tick (where its components start and its pools fill)
        // before its first frame, which then shows it whole, and the frame after it is not
        // held up by that tick.
        while ((lag >= tick || tickedLoads != MediaSystem::SceneLoads()) && !done()) {
            const uint32_t loads = MediaSystem::SceneLoads();
            tickedLoads = loads;
            const auto tickStart = clock::now();
            player_->PreTick(w);
            w.Tick();
            AfterTick();
            takeShots();
            const double tickMs = std::chrono::duration<double, std::milli>(clock::now() - tickStart).count();
            phases.ticksMs += tickMs;
            phases.longestTickMs = std::max(phases.longestTickMs, tickMs);
            ++phases.ticks;
            lag = std::max(0.0, lag - tick);
            if (SceneTransition::requests() != shownRequests) {
                // A scene change was asked for: the loading screen goes on screen before the
                // next tick, which loads the scene (as headless, on the tick after the request);
                // the simulation waits for that frame.
                shownRequests = SceneTransition::requests();
                if (SceneTransition::pending()) break;
            }
            if (MediaSystem::SceneLoads() != loads) {
                phases.sceneLoaded = true;
                // A new scene: its first tick, then its first frame, and the time its build
                // took is not made up in a burst of ticks.
                lag = 0;
                last = clock::now();
            } else if (loads != drawnLoads) {
                break;  // the first tick of a scene not drawn yet
            }
        }
        if (presenter_) {
            const uint32_t loadsNow = MediaSystem::SceneLoads();
            presenter_->Render(w);
            if (loadsNow != drawnLoads) {
                // Nor is the wait for a new scene's art in its first frame.
                drawnLoads = loadsNow;
                last = clock::now();
            }
            SceneTransition::FramePresented();
        }
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Frame times measure the work of a frame, not the wait for the next one.
        if (limits.frameTimes) limits.frameTimes->push_back(std::chrono::duration<double>(clock::now() - frameStart).count());
        if (limits.framePhases) {
            if (presenter_) phases.render = presenter_->lastFrameTimings();
            limits.framePhases->push_back(phases);
        }
        if (frameCap_ > 0) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / frameCap_));
    }
    return missedShots();
}

}  // namespace ts
