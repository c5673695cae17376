#pragma once
// The headless run the benchmarks share: a scene played by the autopilot from a profile set up
// in a store in memory, a warm-up that is not counted, then frame ticks measured for wall time,
// game time, time inside Box2D's step and heap allocations, each run in a fresh child process;
// and that run once on each core of the machine in turn (pinned). Include once per benchmark (it counts allocations through
// bench/support_alloc.h).

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "bench/support_alloc.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace bench {

inline double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct HeadlessSetup {
    std::string scene;
    std::function<void(ts::PrefStore&)> profile;
    int warmTicks = 3000;  // frame ticks played before anything is counted
    int frames = 18000;    // frame ticks measured
    uint64_t seed = 7;
};

struct HeadlessRun {
    double gamePerWall = 0;     // simulated game seconds per wall-clock second
    double runtimePerStep = 0;  // wall time of the ticks / time inside Box2D's step
    double allocsPerTick = 0;
    unsigned long long allocs = 0;
    nlohmann::json report;  // the world's report at the end of the measured ticks
};

// With TS_PERF_CTL naming the control fifo of `perf record -D -1 --control fifo:FIFO`, a profile
// holds the measured ticks only (not the load, the warm-up or the teardown).
inline void TellProfiler(const char* command) {
    const char* fifo = std::getenv("TS_PERF_CTL");
    if (!fifo || !*fifo) return;
    if (std::FILE* f = std::fopen(fifo, "w")) {
        std::fprintf(f, "%s\n", command);
        std::fclose(f);
    }
}

inline HeadlessRun PlayHeadlessHere(const HeadlessSetup& setup) {
    HeadlessRun out;
    ts::MemoryPrefStore store;
    if (setup.profile) setup.profile(store);
    ts::Prefs::Install(&store);
    {
        ts::RuntimeConfig rc;
        rc.contentDir = ts::DefaultContentDir();
        rc.headless = true;
        rc.autopilot = true;
        rc.seed = setup.seed;
        ts::Runtime rt(rc);
        ts::World& w = rt.world();
        w.LoadScene(setup.scene);
        for (int i = 0; i < setup.warmTicks; ++i) w.Tick();
        auto* physics = w.GetSystem<ts::PhysicsSystem>();
        const double step0 = physics ? physics->StepSeconds() : 0;
        const double game0 = w.time().time;
        const auto a0 = g_allocations.load();
        TellProfiler("enable");
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < setup.frames; ++i) w.Tick();
        const double wall = Seconds(std::chrono::steady_clock::now() - t0);
        TellProfiler("disable");
        out.allocs = g_allocations.load() - a0;
        const double inStep = physics ? physics->StepSeconds() - step0 : 0;
        const double game = w.time().time - game0;
        w.WriteReport(out.report);
        out.gamePerWall = wall > 0 ? game / wall : 0;
        out.runtimePerStep = inStep > 0 ? wall / inStep : 0;
        out.allocsPerTick = setup.frames > 0 ? static_cast<double>(out.allocs) / setup.frames : 0;
    }
    ts::Prefs::Install(nullptr);
    return out;
}

// PlayHeadlessHere in a child process of its own: what one run leaves behind in the game's
// statics (seen: every second run with the large body in one process played the medium tank)
// cannot reach the next, and every run starts as the first does.
inline HeadlessRun PlayHeadless(const HeadlessSetup& setup) {
    int fds[2];
    if (pipe(fds) != 0) return PlayHeadlessHere(setup);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return PlayHeadlessHere(setup);
    }
    if (child == 0) {
        close(fds[0]);
        const HeadlessRun r = PlayHeadlessHere(setup);
        const std::string text = nlohmann::json{{"gamePerWall", r.gamePerWall},
                                                {"runtimePerStep", r.runtimePerStep},
                                                {"allocsPerTick", r.allocsPerTick},
                                                {"allocs", r.allocs},
                                                {"report", r.report}}
                                     .dump();
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buf[65536];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    HeadlessRun out;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || j.is_discarded()) {
        std::fprintf(stderr, "bench: the run of %s in a child process failed\n", setup.scene.c_str());
        return out;
    }
    out.gamePerWall = j.value("gamePerWall", 0.0);
    out.runtimePerStep = j.value("runtimePerStep", 0.0);
    out.allocsPerTick = j.value("allocsPerTick", 0.0);
    out.allocs = j.value("allocs", 0ull);
    out.report = j.value("report", nlohmann::json::object());
    return out;
}

// The cores this process may run on.
inline std::vector<int> AllowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof(set), &set);
    std::vector<int> cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) cores.push_back(c);
    return cores;
}

// Calls f(core) pinned to each allowed core in turn, then lets the process run anywhere again.
template <class F>
void OnEachCore(F&& f) {
    cpu_set_t original;
    CPU_ZERO(&original);
    sched_getaffinity(0, sizeof(original), &original);
    for (int core : AllowedCores()) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        sched_setaffinity(0, sizeof(one), &one);
        f(core);
    }
    sched_setaffinity(0, sizeof(original), &original);
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

inline Spread SpreadOf(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

}  // namespace bench
