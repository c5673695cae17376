// Every boss arena played by the autopilot, headless, with the large body and a full loadout:
// simulated game seconds per wall-clock second on each core in turn (pinned) beside the share of
// the run spent in Box2D's own step (runtime / bare physics), heap allocations
// per frame tick after warm-up (operator new and malloc), and how the fight stood at the end of
// the measured stretch. The first 4 s (the boss's pools and the tank's fill on their first
// ticks, the tank's guns' first shots and impacts) are not counted; then 8 s of the fight are.
// Usage: boss_bench [measured-seconds [arena]] (default 8 s, every arena)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support_run.h"
#include "tests/support/TestProfile.h"

namespace {

void SetUpProfile(ts::PrefStore& s) {
    ts::test::ApplyLevel1Profile(s);
    s.SetInt("P1VehicleType", 3);
    const char* kit[] = {"HandSawDual", "CounterSink", "RocketLauncher", "HailStormer", "LargeTank"};
    for (int i = 0; i < 5; ++i) s.SetString(("P1Slot" + std::to_string(i + 1)).c_str(), kit[i]);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 8.0;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    std::printf("boss arenas, large body, full loadout, autopilot; %d frame ticks after the first 4 s, on each core:\n",
                static_cast<int>(seconds * 300));
    for (int arena = 1; arena <= 5; ++arena) {
        if (only && arena != only) continue;
        bench::HeadlessSetup setup;
        setup.scene = "BossArena" + std::to_string(arena);
        setup.profile = SetUpProfile;
        setup.warmTicks = 1200;  // the first 4 s
        setup.frames = static_cast<int>(seconds * 300);
        std::vector<double> rates, ratios;
        bench::HeadlessRun last;
        double worstAllocs = 0;
        bench::OnEachCore([&](int) {
            last = bench::PlayHeadless(setup);
            rates.push_back(last.gamePerWall);
            ratios.push_back(last.runtimePerStep);
            worstAllocs = std::max(worstAllocs, last.allocsPerTick);
        });
        const bench::Spread r = bench::SpreadOf(rates), q = bench::SpreadOf(ratios);
        const nlohmann::json& rep = last.report;
        std::printf(" BossArena%d: game s per wall s slowest core %.0f, median %.0f (goal: at least 1000); "
                    "runtime / Box2D step median %.2f; allocations per tick worst %.4f (%llu in the last run; goal 0); "
                    "at the end: %s, boss health %.0f\n",
                    arena, r.min, r.median, q.median, worstAllocs, last.allocs,
                    rep.value("outcome", std::string("?")).c_str(),
                    rep.contains("bossHealth") && rep["bossHealth"].is_number() ? rep["bossHealth"].get<double>() : -1.0);
    }
    return 0;
}
