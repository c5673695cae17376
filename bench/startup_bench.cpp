// Start-up and memory of the game as a whole process, side by side with a bare SDL window:
//   - time from start to the first frame on screen in a window (the game run with --frames 1),
//     for "Sandbox" and every level, beside a bare window with an OpenGL renderer: the moment
//     the process says "first frame on screen" (it prints that once it has presented), and the
//     whole run to its exit;
//   - peak memory of 10 s of Level1 and Level5 in a window and of Level1 headless, beside a bare
//     window presenting for the same time.
// Runs alternate between the cases, so that each sees the same machine. Given a second game
// binary (another build, e.g. the one before a change), every game case runs with both, in turn,
// and both figures are printed side by side.
// Needs a display (e.g. xvfb-run -a -s "-screen 0 1920x1080x24").
// Usage: startup_bench [runs] [game binary] [other game binary] (5 runs of the game built beside it)

#include <SDL.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double seconds = 0;       // start to exit
    double firstFrame = -1;   // start to the "first frame on screen" line, -1 when none came
    long peakKiB = 0;
    int status = 0;
};

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Runs a command to its end: wall time, when its stderr said it had shown its first frame, and
// the kernel's peak resident size.
Figures Run(const std::vector<std::string>& args) {
    std::fflush(stdout);  // the child must not print what this process holds
    int err[2];
    if (pipe(err) != 0) return {};
    auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        close(err[0]);
        std::freopen("/dev/null", "w", stdout);
        dup2(err[1], 2);
        close(err[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(err[1]);
    Figures f;
    std::string pending;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(err[0], buf, sizeof buf);
        if (n <= 0) break;
        if (f.firstFrame >= 0) continue;
        pending.append(buf, static_cast<size_t>(n));
        if (pending.find("first frame on screen") != std::string::npos) f.firstFrame = Since(t0);
        else if (pending.size() > 256) pending.erase(0, pending.size() - 256);
    }
    close(err[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    f.seconds = Since(t0);
    f.peakKiB = ru.ru_maxrss;
    f.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return f;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A bare window with the OpenGL renderer, presented `frames` times; says so after the first.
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
        if (i == 0) std::fprintf(stderr, "first frame on screen\n");
    }
    if (r) SDL_DestroyRenderer(r);
    if (w) SDL_DestroyWindow(w);
    SDL_Quit();
    return r ? 0 : 1;
}

struct Case {
    Case(std::string n, std::vector<std::string> a) : name(std::move(n)), args(std::move(a)) {}
    std::string name;
    std::vector<std::string> args;
    std::vector<double> firstFrame, exit, peakKiB;
    int failed = 0;
};

// Every case once a round, `rounds` times (after a warm-up round that is not counted).
void RunRounds(std::vector<Case>& cases, int rounds) {
    for (int round = -1; round < rounds; ++round)
        for (Case& c : cases) {
            Figures f = Run(c.args);
            if (round < 0) continue;
            c.exit.push_back(f.seconds);
            if (f.firstFrame >= 0) c.firstFrame.push_back(f.firstFrame);
            c.peakKiB.push_back(static_cast<double>(f.peakKiB));
            c.failed += f.status != 0 || f.firstFrame < 0;
        }
}

// Every level's length, Level 1 first: the map's level table as the "Map" scene hands it over
// (MapManager's distancePerLevel). Empty, with a message naming the file, when it cannot be read.
std::vector<int> LevelLengths(const std::filesystem::path& mapScene) {
    std::ifstream in(mapScene);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str(), nullptr, false, /*ignore_comments=*/true);
    if (scene.is_object() && scene.contains("entities"))
        for (const nlohmann::json& e : scene["entities"])
            for (const nlohmann::json& c : e.value("components", nlohmann::json::array()))
                if (c.value("type", "") == "MapManager" && c.contains("distancePerLevel") && c["distancePerLevel"].is_array())
                    return c["distancePerLevel"].get<std::vector<int>>();
    std::fprintf(stderr, "startup_bench: %s: no MapManager with the levels' distancePerLevel\n", mapScene.c_str());
    return {};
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
    std::vector<std::string> games = {argc > 2 ? argv[2] : TREADSTORM_BINARY};
    if (argc > 3) games.push_back(argv[3]);
    const std::vector<int> lengths = LevelLengths(std::filesystem::path(TREADSTORM_SOURCE_DIR) / "content" / "scenes" / "Map.json");
    if (lengths.size() < 5) return 2;
    char tmpl[] = "/tmp/startup-bench-XXXXXX";
    const std::string root = mkdtemp(tmpl);
    // A first profile about to play a level, as a player sets it up from the shell; every level
    // open, each in a data folder of its own so that it plays its own length (the map's).
    const char* prefs[][3] = {{"int", "GameInstance", "1"},      {"int", "ActiveProfile", "1"},
                              {"int", "P1VehicleType", "2"},     {"string", "P1Slot1", "HandSawSingle"},
                              {"string", "P1Slot2", "EngineLevel1"}, {"string", "P1Slot3", "NULL"},
                              {"string", "P1Slot4", "MediumTank"}, {"string", "P1Slot5", "NULL"},
                              {"int", "P1FuelValue", "100"},     {"int", "P1HPValue", "120"},
                              {"int", "P1CoinCount", "100"},     {"int", "P1UnlockedLevelsCount", "5"},
                              {"int", "Checkpoint", "0"}};
    auto dataFor = [&](int level) {
        const std::string dir = root + "/level" + std::to_string(level);
        std::filesystem::create_directories(dir);
        for (auto& p : prefs) Run({games[0], "--data-dir", dir, "prefs", "set", p[0], p[1], p[2]});
        Run({games[0], "--data-dir", dir, "prefs", "set", "int", "LevelDestination", std::to_string(lengths[static_cast<size_t>(level - 1)])});
        return dir;
    };
    std::vector<std::string> data;
    for (int level = 1; level <= 5; ++level) data.push_back(dataFor(level));
    const size_t n = games.size();
    auto label = [&](size_t g) { return n == 1 ? std::string() : g == 0 ? std::string("  [this]") : std::string("  [other]"); };

    // Game cases come once per binary, next to each other.
    std::vector<Case> starts;
    starts.emplace_back("bare SDL window + OpenGL renderer", std::vector<std::string>{self, "--bare-window", "1"});
    for (size_t g = 0; g < n; ++g)
        starts.emplace_back("Sandbox" + label(g),
                            std::vector<std::string>{games[g], "--data-dir", data[0], "--scene", "Sandbox", "--frames", "1", "--verbose"});
    for (int level = 1; level <= 5; ++level) {
        const std::string scene = "Level" + std::to_string(level);
        for (size_t g = 0; g < n; ++g)
            starts.emplace_back(scene + label(g),
                                std::vector<std::string>{games[g], "--data-dir", data[static_cast<size_t>(level - 1)], "--scene",
                                                         scene, "--frames", "1", "--verbose"});
    }
    RunRounds(starts, runs);
    std::printf("start-up in a window, median of %d runs after a warm-up (first frame on screen; whole run to exit):\n", runs);
    const double bare = Median(starts.front().firstFrame);
    for (const Case& c : starts) {
        const double m = Median(c.firstFrame);
        std::printf("  %-34s first frame %5.0f ms (%.1fx the bare window), exit %5.0f ms%s\n", c.name.c_str(), m * 1e3,
                    bare > 0 ? m / bare : 0.0, Median(c.exit) * 1e3, c.failed ? "  (some runs failed)" : "");
    }
    std::printf("  goal: the first frame of every level within 400 ms\n");

    const int memRuns = std::max(1, runs / 2);
    std::vector<Case> memory;
    memory.emplace_back("bare SDL window, 600 frames", std::vector<std::string>{self, "--bare-window", "600"});
    for (const char* level : {"Level1", "Level5"})
        for (size_t g = 0; g < n; ++g)
            memory.emplace_back(std::string(level) + " in a window, 10 s" + label(g),
                                std::vector<std::string>{games[g], "--data-dir", data[level[5] == '1' ? 0 : 4], "--scene", level,
                                                         "--seconds", "10", "--autopilot"});
    for (size_t g = 0; g < n; ++g)
        memory.emplace_back("Level1 headless, 10 s" + label(g),
                            std::vector<std::string>{games[g], "--data-dir", data[0], "--scene", "Level1", "--seconds", "10",
                                                     "--autopilot", "--headless"});
    RunRounds(memory, memRuns);
    std::printf("peak memory (resident), median of %d runs:\n", memRuns);
    const double bareKiB = Median(memory.front().peakKiB);
    for (const Case& c : memory) {
        const double m = Median(c.peakKiB);
        std::printf("  %-34s %5.0f MiB  (%.2fx the bare window)\n", c.name.c_str(), m / 1024, bareKiB > 0 ? m / bareKiB : 0.0);
    }
    std::printf("  goal: a level in a window at most 2.5x the bare window; headless unchanged\n");
    std::filesystem::remove_all(root);
    return 0;
}
