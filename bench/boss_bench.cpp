// Every boss arena played by the autopilot, headless, with the large body and a full loadout:
// simulated game seconds per wall-clock second on each core in turn (pinned), heap allocations
// per frame tick after warm-up (operator new and malloc), and how the fight stood at the end of
// the measured stretch. The first 4 s (the boss's pools and the tank's fill on their first
// ticks, the tank's guns' first shots and impacts) are not counted; then 8 s of the fight are.
// Usage: boss_bench [measured-seconds [arena]] (default 8 s, every arena)

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "bench/support_alloc.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "tests/support/TestProfile.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void SetUpProfile(ts::PrefStore& s) {
    ts::test::ApplyLevel1Profile(s);
    s.SetInt("P1VehicleType", 3);
    const char* kit[] = {"HandSawDual", "CounterSink", "RocketLauncher", "HailStormer", "LargeTank"};
    for (int i = 0; i < 5; ++i) s.SetString(("P1Slot" + std::to_string(i + 1)).c_str(), kit[i]);
}

struct Run {
    double gamePerWall = 0, allocsPerTick = 0, bossHealth = 0;
    unsigned long long allocs = 0;
    std::string outcome;
};

Run Once(int arena, double seconds) {
    Run out;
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
        w.LoadScene("BossArena" + std::to_string(arena));
        for (int i = 0; i < 1200; ++i) w.Tick();  // the first 4 s
        const int frames = static_cast<int>(seconds * 300);
        const double game0 = w.time().time;
        const auto a0 = bench::g_allocations.load();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) w.Tick();
        const double wall = Seconds(std::chrono::steady_clock::now() - t0);
        out.allocs = bench::g_allocations.load() - a0;
        const double game = w.time().time - game0;
        nlohmann::json report;
        w.WriteReport(report);
        out.gamePerWall = game / wall;
        out.allocsPerTick = static_cast<double>(out.allocs) / frames;
        out.outcome = report.value("outcome", std::string("?"));
        out.bossHealth = report["bossHealth"].is_number() ? report["bossHealth"].get<double>() : -1;
    }
    ts::Prefs::Install(nullptr);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 8.0;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    cpu_set_t original;
    CPU_ZERO(&original);
    sched_getaffinity(0, sizeof(original), &original);
    std::vector<int> cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &original)) cores.push_back(c);
    std::printf("boss arenas, large body, full loadout, autopilot; %d frame ticks after the first 4 s, on each core:\n",
                static_cast<int>(seconds * 300));
    for (int arena = 1; arena <= 5; ++arena) {
        if (only && arena != only) continue;
        std::vector<double> rates;
        Run last;
        double worstAllocs = 0;
        for (int core : cores) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(core, &one);
            sched_setaffinity(0, sizeof(one), &one);
            last = Once(arena, seconds);
            rates.push_back(last.gamePerWall);
            worstAllocs = std::max(worstAllocs, last.allocsPerTick);
        }
        sched_setaffinity(0, sizeof(original), &original);
        std::sort(rates.begin(), rates.end());
        std::printf(" BossArena%d: game s per wall s slowest core %.0f, median %.0f (goal: at least 1000); "
                    "allocations per tick worst %.4f (%llu in the last run; goal 0); at the end: %s, boss health %.0f\n",
                    arena, rates.front(), rates[rates.size() / 2], worstAllocs, last.allocs, last.outcome.c_str(),
                    last.bossHealth);
    }
    return 0;
}
