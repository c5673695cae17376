// Headless frame ticks of a scene of 50 to 800 dynamic bodies, each side by side with bare Box2D
// stepping the same bodies (same shapes, masses, friction and damping) the same number of physics
// steps: the two runs alternate for a few rounds and the medians are compared. Also heap
// allocations per frame tick in steady state (operator new and malloc).
// Usage: runtime_bench [seconds-of-game-time [rounds [bodies...]]] (default 60 s, 3 rounds,
// 50 100 200 400 800 bodies).

#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "bench/support_run.h"
#include "platform/core/ContentLoader.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace {

// Measures what the runtime adds on top of the physics engine by playing one scene twice. Layout
// decides where each body starts, and both SceneJson, which describes the scene for the runtime,
// and RunBareBox2D, which builds it by hand, read from it, so a change to shapes, friction or
// damping in one has to be repeated in the other. For each body count main runs the pair once a
// round, then prints medians, the worst pair and the allocations.
constexpr int kColumns = 20;

struct BodySpec {
    float x, y;
    bool circle;
};

// Fills rows of kColumns from the bottom up, odd rows shifted by 0.3 so that bodies do not stack
// in straight columns; every third body is a circle. Body 21 is column 1 of row 1: x = -9.5 + 1 +
// 0.3 = -8.2, y = 1 + 1.1 = 2.1, and a circle since 21 % 3 is 0.
std::vector<BodySpec> Layout(int bodies) {
    std::vector<BodySpec> v;
    for (int i = 0; i < bodies; ++i)
        v.push_back({-9.5f + static_cast<float>(i % kColumns) * 1.0f + (i / kColumns % 2) * 0.3f,
                     1.0f + static_cast<float>(i / kColumns) * 1.1f, i % 3 == 0});
    return v;
}

// The ground: a wide bowl, so bodies keep sliding together instead of resting apart.
const float kGround[][2] = {{-14, 12}, {-12, 2}, {-6, 0}, {0, -0.5f}, {6, 0}, {12, 2}, {14, 12}};

nlohmann::json SceneJson(int bodies) {
    nlohmann::json root = {{"name", "BenchRoot"}};
    nlohmann::json children = nlohmann::json::array();
    nlohmann::json pts = nlohmann::json::array();
    for (auto& p : kGround) pts.push_back({p[0], p[1]});
    children.push_back({{"name", "Ground"}, {"components", {{{"type", "EdgeCollider"}, {"points", pts}}}}});
    int i = 0;
    for (const BodySpec& b : Layout(bodies)) {
        // Radius 0.3 and size 0.6 match the bare run, where SetAsBox takes half extents of 0.3.
        nlohmann::json shape = b.circle ? nlohmann::json{{"type", "CircleCollider"}, {"radius", 0.3}}
                                        : nlohmann::json{{"type", "BoxCollider"}, {"size", {0.6, 0.6}}};
        children.push_back({{"name", "Body" + std::to_string(i++)},
                            {"position", {b.x, b.y}},
                            {"components",
                             {{{"type", "RigidBody"},
                               {"bodyType", "dynamic"},
                               {"useAutoMass", true},
                               {"angularDrag", 0},
                               {"sleepingAllowed", false}},
                              shape}}});
    }
    root["children"] = children;
    return root;
}

using bench::Seconds;

// Returns the wall time of the counted steps alone; building the world and the warm-up stay
// outside the clock.
double RunBareBox2D(int bodies, int warmSteps, int steps) {
    b2World world(b2Vec2(0, -9.81f));
    b2BodyDef gd;
    b2Body* ground = world.CreateBody(&gd);
    // Seven points give six edges, hence the stop one short of the end.
    for (size_t i = 0; i + 1 < std::size(kGround); ++i) {
        b2EdgeShape e;
        e.SetTwoSided(b2Vec2(kGround[i][0], kGround[i][1]), b2Vec2(kGround[i + 1][0], kGround[i + 1][1]));
        b2FixtureDef fd;
        fd.shape = &e;
        fd.friction = 0.4f;
        ground->CreateFixture(&fd);
    }
    for (const BodySpec& b : Layout(bodies)) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(b.x, b.y);
        // Sleeping is off in both runs: a settled pile would otherwise drop out of the solver and
        // the steps would cost next to nothing.
        bd.allowSleep = false;
        b2Body* body = world.CreateBody(&bd);
        b2PolygonShape box;
        box.SetAsBox(0.3f, 0.3f);
        b2CircleShape circle;
        circle.m_radius = 0.3f;
        b2FixtureDef fd;
        fd.shape = b.circle ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&box);
        fd.density = 1;
        fd.friction = 0.4f;
        // CreateFixture clones the shape, so box and circle may go out of scope with each pass.
        body->CreateFixture(&fd);
    }
    for (int s = 0; s < warmSteps; ++s) world.Step(0.02f, 8, 3);
    auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < steps; ++s) world.Step(0.02f, 8, 3);
    return Seconds(std::chrono::steady_clock::now() - t0);
}

struct RuntimeRun {
    double seconds = 0, allocsPerTick = 0;
};

// The store is installed before the runtime is built and outlives it; the inner block destroys the
// runtime before the store is uninstalled.
RuntimeRun RunRuntime(int bodies, int frames) {
    RuntimeRun r;
    ts::MemoryPrefStore store;
    ts::Prefs::Install(&store);
    {
        ts::RuntimeConfig rc;
        rc.contentDir = ts::DefaultContentDir();
        rc.headless = true;
        ts::Runtime rt(rc);
        ts::World& w = rt.world();
        w.content().BuildFromJson(SceneJson(bodies), "bench", nullptr);
        // Warm up (bodies settle, buffers reach their size), then time.
        for (int i = 0; i < 600; ++i) w.Tick();
        // The counter covers the whole process, so anything added between its two readings that
        // allocates is charged to the ticks.
        auto a0 = bench::g_allocations.load();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) w.Tick();
        r.seconds = Seconds(std::chrono::steady_clock::now() - t0);
        r.allocsPerTick = static_cast<double>(bench::g_allocations.load() - a0) / frames;
    }
    ts::Prefs::Install(nullptr);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    double gameSeconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (gameSeconds <= 0) gameSeconds = 60.0;
    int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    if (rounds <= 0) rounds = 3;
    std::vector<int> counts;
    // Arguments that are not positive numbers are dropped; if none remain, the default counts are
    // used.
    for (int i = 3; i < argc; ++i)
        if (int n = std::atoi(argv[i]); n > 0) counts.push_back(n);
    if (counts.empty()) counts = {50, 100, 200, 400, 800};
    // 300 frame ticks make a game second and six of them one physics step of 0.02 s: 60 s gives
    // 18000 ticks and 3000 steps, and the 600 warm-up ticks equal the bare run's 100 steps.
    const int frames = static_cast<int>(gameSeconds * 300);
    std::printf("game time: %.0f s, frame ticks: %d, physics steps: %d per run; %d rounds, runtime and bare Box2D "
                "alternating, medians\n",
                gameSeconds, frames, frames / 6, rounds);
    std::printf("%8s %14s %14s %10s %10s %16s\n", "bodies", "runtime s", "bare Box2D s", "ratio", "worst", "allocs per tick");
    for (int bodies : counts) {
        std::vector<double> runtime, bare, ratios;
        double allocs = 0;
        for (int round = 0; round < rounds; ++round) {
            RuntimeRun r = RunRuntime(bodies, frames);
            // The bare run gets the same warm-up of 100 steps so both measure settled piles.
            const double b = RunBareBox2D(bodies, 100, frames / 6);
            runtime.push_back(r.seconds);
            bare.push_back(b);
            ratios.push_back(r.seconds / b);
            // Keeps the highest round rather than a median, so allocations in a single round still
            // show.
            allocs = std::max(allocs, r.allocsPerTick);
        }
        const bench::Spread rt = bench::SpreadOf(runtime), bx = bench::SpreadOf(bare), q = bench::SpreadOf(ratios);
        // The ratio column divides the two medians, which may come from different rounds; only the
        // worst column uses the ratios of runs made side by side.
        std::printf("%8d %14.3f %14.3f %10.3f %10.3f %16.4f\n", bodies, rt.median, bx.median, rt.median / bx.median,
                    q.max, allocs);
    }
    std::printf("ratio: median runtime / median bare; worst: the highest ratio of one round's pair\n");
    std::printf("goal: ratio at most 1.10 at 200 bodies; allocations 0\n");
    return 0;
}
