// How long the garage takes to show: from asking for "VehicleAssemblyScene" to its first frame
// presented, in a window (its art rasterised and uploaded before that frame) and headless. Each
// run is a fresh process of this bench (nothing cached from an earlier run), on a profile with a
// full large tank so every slot has a module to copy.
// Needs a display for the windowed figure (e.g. xvfb-run -a -s "-screen 0 1920x1080x24").
// Usage: garage_bench [runs]  (default 5)

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace {

using Clock = std::chrono::steady_clock;

void SetUpProfile(ts::PrefStore& s) {
    s.SetInt("ActiveProfile", 1);
    s.SetInt("P1VehicleType", 3);
    s.SetInt("P1CoinCount", 900);
    s.SetInt("PlayTimeShop", 5);
    const char* slots[] = {"HandSawDual", "EngineLevel2", "ToasterGun", "EngineLevel3", "LargeTank"};
    for (int i = 0; i < 5; ++i) s.SetString("P1Slot" + std::to_string(i + 1), slots[i]);
}

// One cold load in this process: milliseconds to the end of the first frame (load included).
double Once(bool headless) {
    ts::MemoryPrefStore store;
    SetUpProfile(store);
    ts::Prefs::Install(&store);
    double ms = -1;
    {
        ts::RuntimeConfig rc;
        const char* content = std::getenv("GARAGE_BENCH_CONTENT");  // another content folder to compare
        rc.contentDir = content ? std::filesystem::path(content) : ts::DefaultContentDir();
        rc.headless = headless;
        ts::Runtime rt(rc);
        std::string err;
        if (!rt.StartPresenter(&err)) {
            std::fprintf(stderr, "cannot start the presenter: %s\n", err.c_str());
        } else {
            std::vector<double> frames;
            frames.reserve(4);
            ts::RunLimits lim;
            lim.frames = 1;
            lim.frameTimes = &frames;
            const auto t0 = Clock::now();
            rt.world().LoadScene("VehicleAssemblyScene");
            const auto t1 = Clock::now();
            rt.Run(lim);
            ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (std::getenv("GARAGE_BENCH_SPLIT"))
                std::fprintf(stderr, "    load %.1f ms, first frame %.1f ms\n",
                             std::chrono::duration<double, std::milli>(t1 - t0).count(),
                             frames.empty() ? -1.0 : frames[0] * 1e3);
        }
    }
    ts::Prefs::Install(nullptr);
    return ms;
}

// The same in a child process, so each run starts cold.
double Fresh(bool headless) {
    int fd[2];
    if (pipe(fd) != 0) return -1;
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        double ms = Once(headless);
        if (write(fd[1], &ms, sizeof ms) != sizeof ms) _exit(1);
        _exit(0);
    }
    close(fd[1]);
    double ms = -1;
    if (read(fd[0], &ms, sizeof ms) != sizeof ms) ms = -1;
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ms;
}

void Report(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("  %-9s median %6.1f ms, best %6.1f ms, worst %6.1f ms (goal: under 400 ms)\n", what, v[v.size() / 2],
                v.front(), v.back());
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("VehicleAssemblyScene, request to first frame, %d cold runs each:\n", runs);
    std::vector<double> headless, windowed;
    for (int i = 0; i < runs; ++i) headless.push_back(Fresh(true));
    Report("headless", headless);
    if (!std::getenv("DISPLAY")) {
        std::printf("  windowed: skipped (no DISPLAY; run under xvfb-run)\n");
        return 0;
    }
    for (int i = 0; i < runs; ++i) windowed.push_back(Fresh(false));
    Report("windowed", windowed);
    return 0;
}
