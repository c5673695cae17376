// Start-up and memory of the game as a whole process, side by side with a bare SDL window:
//   - time from start to the first frame presented in a window (the game run with --frames 1),
//     for "Sandbox" and "Level1", beside a bare window with an OpenGL renderer;
//   - peak memory of 10 s of Level1 in a window and headless, beside a bare window presenting
//     for the same time.
// Needs a display (e.g. xvfb-run -a -s "-screen 0 1920x1080x24").
// Usage: startup_bench [runs] [game binary] (5 runs of the game built beside it)

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Figures {
    double seconds = 0;
    long peakKiB = 0;
    int status = 0;
};

// Runs a command to its end: wall time and the kernel's peak resident size.
Figures Run(const std::vector<std::string>& args, bool quiet = true) {
    std::fflush(stdout);  // the child must not print what this process holds
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        if (quiet) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
        }
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    Figures f;
    f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    f.peakKiB = ru.ru_maxrss;
    f.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return f;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A bare window with the OpenGL renderer, presented `frames` times.
int BareWindow(int frames) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    for (int i = 0; i < frames && r; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 120, 190, 240, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    }
    if (r) SDL_DestroyRenderer(r);
    if (w) SDL_DestroyWindow(w);
    SDL_Quit();
    return r ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--bare-window") return BareWindow(std::atoi(argv[2]));
    if (!std::getenv("DISPLAY")) {
        std::printf("skipped: no DISPLAY (run under xvfb-run)\n");
        return 0;
    }
    const int runs = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 5;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string game = argc > 2 ? argv[2] : TREADSTORM_BINARY;
    char tmpl[] = "/tmp/startup-bench-XXXXXX";
    const std::string data = mkdtemp(tmpl);
    // A first profile about to play Level1, as a player sets it up from the shell.
    const char* prefs[][3] = {{"int", "GameInstance", "1"},      {"int", "ActiveProfile", "1"},
                              {"int", "P1VehicleType", "2"},     {"string", "P1Slot1", "HandSawSingle"},
                              {"string", "P1Slot2", "EngineLevel1"}, {"string", "P1Slot3", "NULL"},
                              {"string", "P1Slot4", "MediumTank"}, {"string", "P1Slot5", "NULL"},
                              {"int", "P1FuelValue", "100"},     {"int", "P1HPValue", "120"},
                              {"int", "P1CoinCount", "100"},     {"int", "P1UnlockedLevelsCount", "1"},
                              {"int", "LevelDestination", "1000"}, {"int", "Checkpoint", "0"}};
    for (auto& p : prefs) Run({game, "--data-dir", data, "prefs", "set", p[0], p[1], p[2]});

    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const std::vector<Case> starts = {
        {"bare SDL window + OpenGL renderer", {self, "--bare-window", "1"}},
        {"Sandbox, first frame", {game, "--data-dir", data, "--scene", "Sandbox", "--frames", "1"}},
        {"Level1, first frame", {game, "--data-dir", data, "--scene", "Level1", "--frames", "1"}},
    };
    std::printf("start-up to the first frame in a window, median of %d runs after a warm-up:\n", runs);
    double bare = 0;
    for (const Case& c : starts) {
        Run(c.args);
        std::vector<double> t;
        int failed = 0;
        for (int i = 0; i < runs; ++i) {
            Figures f = Run(c.args);
            t.push_back(f.seconds);
            failed += f.status != 0;
        }
        double m = Median(t);
        if (bare == 0) bare = m;
        std::printf("  %-36s %7.0f ms  (%.1fx the bare window%s)\n", c.name, m * 1e3, m / bare,
                    failed ? ", some runs failed" : "");
    }
    std::printf("  goal: Level1 within 400 ms\n");

    const std::vector<Case> memory = {
        {"bare SDL window, 600 frames", {self, "--bare-window", "600"}},
        {"Level1 in a window, 10 s", {game, "--data-dir", data, "--scene", "Level1", "--seconds", "10", "--autopilot"}},
        {"Level1 headless, 10 s", {game, "--data-dir", data, "--scene", "Level1", "--seconds", "10", "--autopilot", "--headless"}},
    };
    std::printf("peak memory (resident), median of %d runs:\n", std::max(1, runs / 2));
    double bareKiB = 0;
    for (const Case& c : memory) {
        std::vector<double> kib;
        for (int i = 0; i < std::max(1, runs / 2); ++i) kib.push_back(static_cast<double>(Run(c.args).peakKiB));
        double m = Median(kib);
        if (bareKiB == 0) bareKiB = m;
        std::printf("  %-36s %7.0f MiB  (%.2fx the bare window)\n", c.name, m / 1024, m / bareKiB);
    }
    std::printf("  goal: the window at most 2.5x the bare window; headless unchanged\n");
    std::filesystem::remove_all(data);
    return 0;
}
