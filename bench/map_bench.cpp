// How long the world map takes to show its first frame: from the scene load being asked for to
// the first frame drawn, in a window (art rasterised on worker threads, as players see it) and
// headless (every raster made before the frame), when the game opens on the map and when a level
// hands over to it. Goal: under 400 ms.
// Needs a display for the window figures (e.g. xvfb-run -a -s "-screen 0 1920x1080x24").
// Usage: map_bench [runs]   (5 by default)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"

namespace {

using clock_type = std::chrono::steady_clock;

void Profile(ts::PrefStore& s) {
    s.SetInt("GameInstance", 1);
    s.SetInt("ActiveProfile", 1);
    s.SetBool("P1ProfileActivation", true);
    s.SetInt("P1VehicleType", 2);
    s.SetString("P1Slot1", "HandSawSingle");
    s.SetString("P1Slot2", "EngineLevel1");
    s.SetString("P1Slot4", "MediumTank");
    s.SetInt("P1FuelValue", 100);
    s.SetInt("P1HPValue", 120);
    s.SetInt("P1CoinCount", 100);
    s.SetInt("P1UnlockedLevelsCount", 1);
    s.SetInt("P1UnlockedCheckpointsCount", 2);
    s.SetInt("LevelDestination", 1000);
}

// Milliseconds from asking for "Map" to the end of its first drawn frame; `from` is run first.
double FirstFrame(bool headless, const char* from) {
    ts::MemoryPrefStore store;
    Profile(store);
    ts::Prefs::Install(&store);
    double ms = -1;
    {
        ts::RuntimeConfig rc;
        rc.contentDir = TREADSTORM_SOURCE_DIR "/content";
        rc.dataDir = std::filesystem::temp_directory_path();
        rc.headless = headless;
        ts::Runtime rt(rc);
        std::string err;
        if (!rt.StartPresenter(&err)) {
            std::fprintf(stderr, "map_bench: %s\n", err.c_str());
            ts::Prefs::Install(nullptr);
            return -1;
        }
        ts::World& w = rt.world();
        uint64_t frames = 0;
        if (from) {
            w.LoadScene(from);
            frames = 60;
            ts::RunLimits warm;
            warm.frames = frames;
            rt.Run(warm);
        }
        std::vector<double> frameTimes;
        frameTimes.reserve(16);
        ts::RunLimits one;
        one.frames = w.time().frameCount + 1;
        one.frameTimes = &frameTimes;
        const auto t0 = clock_type::now();
        w.LoadScene("Map");
        rt.Run(one);
        ms = std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
    }
    ts::Prefs::Install(nullptr);
    return ms;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 5;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    struct Case {
        const char* name;
        bool headless;
        const char* from;
    };
    std::vector<Case> cases = {{"headless, the game opens on the map", true, nullptr},
                               {"headless, Level1 hands over to the map", true, "Level1"}};
    if (std::getenv("DISPLAY")) {
        cases.push_back({"window, the game opens on the map", false, nullptr});
        cases.push_back({"window, Level1 hands over to the map", false, "Level1"});
    } else {
        std::printf("(no DISPLAY: the window figures are skipped; run under xvfb-run for them)\n");
    }
    std::printf("the map's first frame, median of %d runs after a first one:\n", runs);
    for (const Case& c : cases) {
        const double cold = FirstFrame(c.headless, c.from);
        std::vector<double> t;
        for (int i = 0; i < runs; ++i) t.push_back(FirstFrame(c.headless, c.from));
        std::printf("  %-44s %7.1f ms  (worst %.1f ms; first in the process %.1f ms)\n", c.name, Median(t),
                    *std::max_element(t.begin(), t.end()), cold);
    }
    std::printf("  goal: under 400 ms\n");
    return 0;
}
