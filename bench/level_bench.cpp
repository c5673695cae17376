// "Level1" played by the autopilot: headless, simulated game seconds per wall-clock second and heap
// allocations per frame tick after the first 10 s; then windowed (needs a display, e.g. Xvfb),
// the median and 99th-percentile frame time beside a bare SDL clear-and-present loop.
// Usage: level_bench [headless-seconds] (default 60)

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "bench/support_alloc.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A fresh profile 1 with the medium body, an engine and a tank, about to play Level1.
void SetUpProfile(ts::PrefStore& s) {
    s.SetInt("GameInstance", 1);
    s.SetInt("ActiveProfile", 1);
    s.SetInt("P1VehicleType", 2);
    s.SetBool("P1ProfileActivation", true);
    s.SetString("P1Slot1", "HandSawSingle");
    s.SetString("P1Slot2", "EngineLevel1");
    s.SetString("P1Slot3", "NULL");
    s.SetString("P1Slot4", "MediumTank");
    s.SetString("P1Slot5", "NULL");
    s.SetInt("P1FuelValue", 150);
    s.SetInt("P1HPValue", 120);
    s.SetInt("P1CoinCount", 100);
    s.SetInt("P1UnlockedLevelsCount", 1);
    // Long enough that 70 s of driving stays before the first checkpoint (a gas station stops time).
    s.SetInt("LevelDestination", 40000);
    s.SetInt("Checkpoint", 0);
    s.SetInt("AudioConfigured", 1);
    s.SetFloat("sfxVolume", 1.0f);
    s.SetFloat("musicVolume", 1.0f);
}

struct Percentiles {
    double median = 0, p99 = 0, max = 0;
};

Percentiles Of(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], v.back()};
}

void Headless(double seconds) {
    ts::MemoryPrefStore store;
    SetUpProfile(store);
    ts::Prefs::Install(&store);
    {
        ts::RuntimeConfig rc;
        rc.contentDir = ts::DefaultContentDir();
        rc.headless = true;
        rc.autopilot = true;
        rc.seed = 7;
        ts::Runtime rt(rc);
        ts::World& w = rt.world();
        w.LoadScene("Level1");
        for (int i = 0; i < 3000; ++i) w.Tick();  // the first 10 s
        const int frames = static_cast<int>(seconds * 300);
        double game0 = w.time().time;
        auto a0 = bench::g_allocations.load();
        auto m0 = bench::g_mallocs.load();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) w.Tick();
        double wall = Seconds(std::chrono::steady_clock::now() - t0);
        auto allocs = bench::g_allocations.load() - a0;
        auto mallocs = bench::g_mallocs.load() - m0;
        double game = w.time().time - game0;
        nlohmann::json report;
        w.WriteReport(report);
        std::printf("headless Level1 with the autopilot, %d frame ticks after the first 10 s:\n", frames);
        std::printf("  simulated game seconds per wall-clock second: %.0f (%.1f game s in %.3f wall s; goal: at least 200)\n",
                    game / wall, game, wall);
        std::printf("  heap allocations per frame tick: %.4f (%llu in all, %llu of them direct malloc calls; goal: 0)\n",
                    static_cast<double>(allocs) / frames, static_cast<unsigned long long>(allocs),
                    static_cast<unsigned long long>(mallocs));
        std::printf("  run at the end: displacement %.0f, outcome %s, checkpoint %s\n",
                    report.value("currentDisplacement", 0.0), report.value("outcome", std::string("?")).c_str(),
                    report.contains("checkpoint") ? report["checkpoint"].dump().c_str() : "?");
    }
    ts::Prefs::Install(nullptr);
}

Percentiles BareLoop(int frames) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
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

void Windowed() {
    if (!std::getenv("DISPLAY")) {
        std::printf("windowed: skipped (no DISPLAY; run under xvfb-run)\n");
        return;
    }
    ts::MemoryPrefStore store;
    SetUpProfile(store);
    ts::Prefs::Install(&store);
    std::vector<double> times;
    times.reserve(100000);
    const char* driver = "?";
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
        rt.world().LoadScene("Level1");
        ts::RunLimits lim;
        lim.seconds = 12.0;
        lim.frameTimes = &times;
        rt.Run(lim);
        driver = SDL_GetCurrentVideoDriver();
    }
    ts::Prefs::Install(nullptr);
    // Leave out the first two seconds (loading, textures made on first use).
    size_t skip = std::min(times.size(), static_cast<size_t>(120));
    std::vector<double> steady(times.begin() + static_cast<long>(skip), times.end());
    Percentiles game = Of(steady);
    Percentiles bare = BareLoop(static_cast<int>(std::max<size_t>(steady.size(), 300)));
    std::printf("windowed (%s), %zu frames:\n", driver ? driver : "?", steady.size());
    std::printf("  Level1:             median %.2f ms, 99th percentile %.2f ms, longest %.1f ms\n", game.median * 1e3,
                game.p99 * 1e3, game.max * 1e3);
    std::printf("  bare clear+present: median %.2f ms, 99th percentile %.2f ms, longest %.1f ms\n", bare.median * 1e3,
                bare.p99 * 1e3, bare.max * 1e3);
    if (bare.median > 0)
        std::printf("  ratio Level1 / bare: median %.2f, 99th percentile %.2f\n", game.median / bare.median,
                    game.p99 / bare.p99);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (seconds <= 0) seconds = 60.0;
    Headless(seconds);
    Windowed();
    return 0;
}
