// "Level1" played by the autopilot: headless, simulated game seconds per wall-clock second on
// each core of the machine in turn (pinned), beside the share of the run spent in Box2D's own step
// (runtime / bare physics), and heap allocations per frame tick after the first 10 s (operator
// new and malloc); then windowed (needs a display, e.g. Xvfb), frame times with vsync on and off
// beside a bare SDL clear-and-present loop under the same setting.
// With --levels, instead: each of "Level1" .. "Level5" headless on the current core, the same
// figures per level and the process's resident memory after each (one runtime per level, as
// the game loads one level scene after another).
// With --loadout starter|armed: one headless run of that loadout on the current core (for a
// profiler).
// With --windowed SCENE, only the windowed frame times, of that scene ("Level1" .. "Level5", or
// a front-end scene such as "StoryScene", "HomeScene", "Map"); every windowed run also prints
// the CPU time of all threads per frame and what its longest frames held, phase by phase.
// Usage: level_bench [headless-seconds] [--levels | --loadout starter|armed | --windowed SCENE] (default 60)

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "bench/support_run.h"
#include "level/RunTally.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "tests/support/TestProfile.h"

namespace {

using bench::Seconds;

// The Level 1 test profile, on a level long enough that 70 s of driving stays before the first
// checkpoint (a gas station stops time), with a full medium tank so that the run does not go dry,
// and the sound on; armed: the large body with five weapons instead (saws, slugs, rockets, hail,
// a cannon).
void SetUpProfile(ts::PrefStore& s, bool armed = false) {
    ts::test::ApplyLevel1Profile(s);
    if (armed) {
        s.SetInt("P1VehicleType", 3);
        const char* kit[] = {"HandSawDual", "CounterSink", "RocketLauncher", "HailStormer", "Cannon"};
        for (int i = 0; i < 5; ++i) s.SetString(("P1Slot" + std::to_string(i + 1)).c_str(), kit[i]);
    }
    s.SetInt("LevelDestination", 40000);
    s.SetInt("P1FuelValue", 150);
    s.SetInt("AudioConfigured", 1);
    s.SetFloat("sfxVolume", 1.0f);
    s.SetFloat("musicVolume", 1.0f);
}

struct Percentiles {
    double median = 0, p99 = 0, max = 0, min = 0;
};

Percentiles Of(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], v.back(), v.front()};
}

// One headless run of `scene` with the autopilot: the first 10 s, then `seconds` measured; in a
// child process unless `here`.
bench::HeadlessRun HeadlessOnce(double seconds, bool armed, const char* scene = "Level1", bool here = false) {
    bench::HeadlessSetup setup;
    setup.scene = scene;
    setup.profile = [armed](ts::PrefStore& s) { SetUpProfile(s, armed); };
    setup.warmTicks = 3000;
    setup.frames = static_cast<int>(seconds * 300);
    return here ? bench::PlayHeadlessHere(setup) : bench::PlayHeadless(setup);
}

double Displacement(const bench::HeadlessRun& r) { return r.report.value("currentDisplacement", 0.0); }
// The tank's height at the end: far below the street (under -50) it fell out of the level, and
// the run measured a fall, not a drive.
double Height(const bench::HeadlessRun& r) {
    auto v = r.report.find("vehicle");
    return v != r.report.end() && v->is_object() ? v->value("y", 0.0) : 0.0;
}
const char* FellOut(const bench::HeadlessRun& r) { return Height(r) < -50 ? " (FELL below the street)" : ""; }
std::string Outcome(const bench::HeadlessRun& r) { return r.report.value("outcome", std::string("?")); }

void Headless(double seconds) {
    std::printf("headless Level1 with the autopilot, %d frame ticks after the first 10 s, on each core in turn:\n",
                static_cast<int>(seconds * 300));
    for (bool armed : {false, true}) {
        std::printf(" %s:\n", armed ? "large body, five weapons" : "starter loadout");
        std::vector<double> rates, ratios;
        bench::HeadlessRun last;
        bench::OnEachCore([&](int core) {
            last = HeadlessOnce(seconds, armed);
            rates.push_back(last.gamePerWall);
            ratios.push_back(last.runtimePerStep);
            std::printf("  core %2d: %6.0f game s per wall s, runtime / Box2D step %.2f, %.4f allocations per tick, "
                        "driven %.0f, %s, height %.0f%s\n",
                        core, last.gamePerWall, last.runtimePerStep, last.allocsPerTick, Displacement(last),
                        Outcome(last).c_str(), Height(last), FellOut(last));
        });
        bench::Spread r = bench::SpreadOf(rates), q = bench::SpreadOf(ratios);
        std::printf("  simulated game seconds per wall-clock second: slowest core %.0f, median %.0f (goal: at least 1000 on every core)\n",
                    r.min, r.median);
        std::printf("  runtime / Box2D step of the same runs: median %.2f, worst %.2f\n", q.median, q.max);
        std::printf("  heap allocations per frame tick (new and malloc): %.4f (%llu in the last run; goal: 0)\n",
                    last.allocsPerTick, last.allocs);
        std::printf("  run at the end: displacement %.0f, outcome %s\n", Displacement(last), Outcome(last).c_str());
    }
}

// One loadout on the current core only, for a profiler: the same figures as above.
void HeadlessHere(double seconds, bool armed) {
    bench::HeadlessRun r = HeadlessOnce(seconds, armed, "Level1", true);  // in this process, for a profiler
    std::printf("%s: %.0f game s per wall s, runtime / Box2D step %.2f, %.4f allocations per tick, "
                "displacement %.0f, outcome %s, height %.0f%s\n",
                armed ? "large body, five weapons" : "starter loadout", r.gamePerWall, r.runtimePerStep,
                r.allocsPerTick, Displacement(r), Outcome(r).c_str(), Height(r), FellOut(r));
}

// The whole of Level 1 as the test profile plays it (1000 long, a fresh profile): the autopilot
// drives through the tutorial and the three gas stations (each reloads the scene) to the boss.
// Allocations are counted per tick after the first 10 s, apart from the ticks that load a scene
// and the 2 s after each load, when the new scene's pools are still being filled.
void ThroughTheGasStations() {
    ts::MemoryPrefStore store;
    ts::test::ApplyLevel1Profile(store);
    ts::Prefs::Install(&store);
    ts::RunTally::Get().Reset();  // in case anything in this process picked things up before
    double wall = 0, game = 0;
    unsigned long long steadyAllocs = 0, allAllocs = 0, drivingAllocs = 0;
    int steadyTicks = 0, ticks = 0, loads = 0, drivingTicks = 0;
    bool boss = false;
    std::string outcome;
    {
        ts::RuntimeConfig rc;
        rc.contentDir = ts::DefaultContentDir();
        rc.headless = true;
        rc.autopilot = true;
        rc.seed = 7;
        ts::Runtime rt(rc);
        ts::World& w = rt.world();
        bool loaded = false;
        w.OnSceneLoad([&loaded] { loaded = true; });
        w.LoadScene("Level1");
        loaded = false;
        int settle = 3000;  // the first 10 s
        const int limit = 400 * 300;
        auto t0 = std::chrono::steady_clock::now();
        for (; ticks < limit; ++ticks) {
            const double g0 = w.time().time;
            auto a0 = bench::g_allocations.load();
            w.Tick();
            const auto used = bench::g_allocations.load() - a0;
            game += w.time().time - g0;
            allAllocs += used;
            if (loaded) {
                loaded = false;
                ++loads;
                settle = 600;
            } else if (settle > 0) {
                --settle;
            } else {
                steadyAllocs += used;
                ++steadyTicks;
                if (w.time().timeScale >= 1) {  // driving: no panel holds the game, no slow motion
                    drivingAllocs += used;
                    ++drivingTicks;
                }
            }
            nlohmann::json r;
            if (ticks % 300 == 0) {
                w.WriteReport(r);
                if (r.value("isReachedBoss", false)) {
                    boss = true;
                    outcome = r.value("outcome", std::string("?"));
                    break;
                }
            }
        }
        wall = Seconds(std::chrono::steady_clock::now() - t0);
        nlohmann::json r;
        w.WriteReport(r);
        std::printf("through the gas stations: Level1 (1000 long) from a fresh profile with the autopilot:\n");
        std::printf("  %s after %d frame ticks, %d scene reloads, %d gas-station visits, coins from pickups %d\n",
                    boss ? "reached the boss" : "did NOT reach the boss", ticks, loads,
                    r.value("gasStationVisits", 0), r["coinsCollected"].value("coins", 0));
    }
    ts::Prefs::Install(nullptr);
    std::printf("  simulated game seconds per wall-clock second: %.0f (scaled game time %.1f s in %.3f s)\n",
                wall > 0 ? game / wall : 0.0, game, wall);
    std::printf("  heap allocations per tick after the first 10 s, outside scene loads: %.4f (%llu over %d ticks; "
                "all ticks: %llu)\n",
                steadyTicks ? static_cast<double>(steadyAllocs) / steadyTicks : 0.0, steadyAllocs, steadyTicks, allAllocs);
    std::printf("  of them while driving (time at normal speed, no panel up): %.4f (%llu over %d ticks)\n",
                drivingTicks ? static_cast<double>(drivingAllocs) / drivingTicks : 0.0, drivingAllocs, drivingTicks);
    (void)outcome;
}

// CPU time of the whole process (every thread), in seconds.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

Percentiles BareLoop(int frames, bool vsync) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames && r; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 120, 190, 240, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        times.push_back(Seconds(std::chrono::steady_clock::now() - t0));
    }
    if (r) SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Of(times);
}

void Windowed(bool vsync, const std::string& scene = "Level1") {
    if (!std::getenv("DISPLAY")) {
        std::printf("windowed: skipped (no DISPLAY; run under xvfb-run)\n");
        return;
    }
    // The game asks for vsync; the hint overrides that for the run without it.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, vsync ? "1" : "0");
    ts::MemoryPrefStore store;
    SetUpProfile(store);
    store.SetInt("P1UnlockedLevelsCount", 5);  // every level open, so any of them can be played
    ts::Prefs::Install(&store);
    std::vector<double> times;
    times.reserve(100000);
    std::vector<ts::FramePhases> phases;
    phases.reserve(100000);
    const char* driver = "?";
    double cpuPerFrameMs = 0;
    {
        ts::RuntimeConfig rc;
        rc.contentDir = ts::DefaultContentDir();
        rc.headless = false;
        rc.autopilot = true;
        rc.seed = 7;
        ts::Runtime rt(rc);
        std::string err;
        if (!rt.StartPresenter(&err)) {
            std::printf("windowed: cannot start (%s)\n", err.c_str());
            return;
        }
        rt.world().LoadScene(scene);
        ts::RunLimits lim;
        lim.seconds = 12.0;
        lim.frameTimes = &times;
        lim.framePhases = &phases;
        const double cpu0 = CpuSeconds();
        rt.Run(lim);
        cpuPerFrameMs = (CpuSeconds() - cpu0) * 1e3 / static_cast<double>(std::max<size_t>(1, times.size()));
        driver = SDL_GetCurrentVideoDriver();
    }
    ts::Prefs::Install(nullptr);
    if (times.size() < 3) return;
    std::vector<double> steady(times.begin() + 1, times.end());  // every frame after the first
    int over = 0;
    for (double t : steady) over += t > 1.0 / 60;
    Percentiles game = Of(steady);
    Percentiles bare = BareLoop(static_cast<int>(std::max<size_t>(steady.size(), 300)), vsync);
    std::printf("windowed (%s), %s, vsync %s, %zu frames:\n", driver ? driver : "?", scene.c_str(), vsync ? "on" : "off",
                times.size());
    std::printf("  first frames: %.1f ms, %.1f ms; CPU time of every thread (the driver's too) per frame: %.1f ms; "
                "after them:\n",
                times[0] * 1e3, times[1] * 1e3, cpuPerFrameMs);
    std::printf("  %-19s median %.2f ms, 99th percentile %.2f ms, longest %.1f ms, %d over 16.7 ms\n",
                (scene + ":").c_str(), game.median * 1e3, game.p99 * 1e3, game.max * 1e3, over);
    std::printf("  bare clear+present: median %.2f ms, 99th percentile %.2f ms, longest %.1f ms\n", bare.median * 1e3,
                bare.p99 * 1e3, bare.max * 1e3);
    if (bare.median > 0)
        std::printf("  %s 99th percentile / bare median: %.2f (goal with vsync: at most 2)\n", scene.c_str(),
                    game.p99 / bare.median);
    // Where the longest frames fall (frame 0 is the scene's first).
    std::vector<size_t> order(times.size() - 1);
    for (size_t i = 0; i < order.size(); ++i) order[i] = i + 1;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return times[a] > times[b]; });
    std::printf("  longest frames after the first:");
    for (size_t i = 0; i < std::min<size_t>(5, order.size()); ++i) std::printf(" #%zu %.1f ms", order[i], times[order[i]] * 1e3);
    std::printf("\n");
    if (phases.size() != times.size()) return;
    // What the typical frame and the long ones held: ticks, a scene's art gathered, uploads,
    // rasters made on the render thread, labels rasterised, the rest of the drawing, the present.
    auto medianOf = [&](auto field) {
        std::vector<double> v;
        v.reserve(phases.size());
        for (size_t i = 1; i < phases.size(); ++i) v.push_back(field(phases[i]));
        return Of(std::move(v)).median;
    };
    std::printf("  median frame: %.1f ticks in %.2f ms, drawing %.2f ms, present %.2f ms\n",
                medianOf([](const ts::FramePhases& p) { return static_cast<double>(p.ticks); }),
                medianOf([](const ts::FramePhases& p) { return p.ticksMs; }),
                medianOf([](const ts::FramePhases& p) { return p.render.drawMs; }),
                medianOf([](const ts::FramePhases& p) { return p.render.presentMs; }));
    auto describe = [&](size_t i) {
        const ts::FramePhases& p = phases[i];
        const ts::FrameTimings& r = p.render;
        std::printf("    #%zu %.1f ms: events %.1f, %d ticks %.1f (longest %.1f%s), gather %.1f, %d uploads %.1f, "
                    "%d rasters now %.1f, %d labels %.1f, drawing %.1f in all, present %.1f\n",
                    i, times[i] * 1e3, p.eventsMs, p.ticks, p.ticksMs, p.longestTickMs, p.sceneLoaded ? ", scene load" : "",
                    r.gatherMs, r.uploads, r.uploadMs, r.rastersNow, r.rasterNowMs, r.texts, r.textMs, r.drawMs, r.presentMs);
    };
    std::printf("  the first frame and the longest after it, phase by phase (ms):\n");
    describe(0);
    for (size_t i = 0; i < std::min<size_t>(over > 5 ? static_cast<size_t>(over) : 5, std::min<size_t>(12, order.size())); ++i)
        describe(order[i]);
}

// Resident memory of this process, in MiB (from /proc/self/statm).
double ResidentMiB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long size = 0, resident = 0;
    if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
    std::fclose(f);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void AcrossLevels(double seconds) {
    std::printf("headless, the autopilot, %d frame ticks after the first 10 s of each level (starter loadout):\n",
                static_cast<int>(seconds * 300));
    std::printf("  resident before the first level: %.1f MiB\n", ResidentMiB());
    for (const char* scene : {"Level1", "Level2", "Level3", "Level4", "Level5"}) {
        bench::HeadlessRun r = HeadlessOnce(seconds, false, scene, true);  // in this process, for its memory
        std::printf("  %s: %.0f game s per wall s, %.4f allocations per tick (%llu in %d), %.0f driven, %s; resident "
                    "after: %.1f MiB\n",
                    scene, r.gamePerWall, r.allocsPerTick, r.allocs, static_cast<int>(seconds * 300), Displacement(r),
                    Outcome(r).c_str(), ResidentMiB());
    }
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 60.0;
    bool levels = false;
    std::string loadout, windowedScene;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--levels") levels = true;
        else if (a == "--loadout" && i + 1 < argc) loadout = argv[++i];
        else if (a == "--windowed" && i + 1 < argc) windowedScene = argv[++i];
        else seconds = std::atof(argv[i]);
    }
    if (!windowedScene.empty()) {
        Windowed(true, windowedScene);
        Windowed(false, windowedScene);
        return 0;
    }
    if (seconds <= 0) seconds = 60.0;
    if (levels) {
        AcrossLevels(seconds);
        return 0;
    }
    if (!loadout.empty()) {
        if (loadout != "starter" && loadout != "armed") {
            std::fprintf(stderr, "level_bench: --loadout takes starter or armed, not '%s'\n", loadout.c_str());
            return 2;
        }
        HeadlessHere(seconds, loadout == "armed");
        return 0;
    }
    Headless(seconds);
    ThroughTheGasStations();
    Windowed(true);
    Windowed(false);
    return 0;
}
