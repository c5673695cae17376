// Headless frame ticks of a scene of 200 dynamic bodies, side by side with bare Box2D stepping the
// same bodies the same number of physics steps; and heap allocations per frame tick in steady
// state. Usage: runtime_bench [seconds-of-game-time] (default 60).

#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "bench/support_alloc.h"
#include "platform/core/ContentLoader.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace {

// The layout makes kBodies / kColumns = 10 rows, so kBodies should stay a multiple of kColumns for
// the top row to be full.
constexpr int kBodies = 200;
constexpr int kColumns = 20;

// One body's start position and shape. SceneJson and RunBareBox2D both build from this list, which
// is what makes their timings comparable.
struct BodySpec {
    float x, y;
    bool circle;
};

// Lays the bodies out row by row, with odd rows shifted by 0.3 so they don't stack in straight
// columns. For i = 25, column 5 of row 1 gives x = -9.5 + 5 + 0.3 = -4.2 and y = 1.0 + 1.1 = 2.1,
// and 25 % 3 = 1 makes it a box. Spacing of at least 1.0 keeps the 0.6 wide shapes from
// overlapping at the start.
std::vector<BodySpec> Layout() {
    std::vector<BodySpec> v;
    for (int i = 0; i < kBodies; ++i)
        v.push_back({-9.5f + static_cast<float>(i % kColumns) * 1.0f + (i / kColumns % 2) * 0.3f,
                     1.0f + static_cast<float>(i / kColumns) * 1.1f, i % 3 == 0});
    return v;
}

// The ground: a wide bowl, so bodies keep sliding together instead of resting apart.
const float kGround[][2] = {{-14, 12}, {-12, 2}, {-6, 0}, {0, -0.5f}, {6, 0}, {12, 2}, {14, 12}};

// Describes the ground and bodies as scene data for the runtime. Friction and density are not
// given here, while RunBareBox2D sets them explicitly, so a change to shapes, positions or
// sleeping must be made in both places.
nlohmann::json SceneJson() {
    nlohmann::json root = {{"name", "BenchRoot"}};
    nlohmann::json children = nlohmann::json::array();
    nlohmann::json pts = nlohmann::json::array();
    for (auto& p : kGround) pts.push_back({p[0], p[1]});
    // The JSON library turns a brace list of pairs that each start with a string into an object,
    // and other lists into arrays. The extra outer braces therefore make "components" an array
    // holding one object.
    children.push_back({{"name", "Ground"}, {"components", {{{"type", "EdgeCollider"}, {"points", pts}}}}});
    int i = 0;
    for (const BodySpec& b : Layout()) {
        nlohmann::json shape = b.circle ? nlohmann::json{{"type", "CircleCollider"}, {"radius", 0.3}}
                                        : nlohmann::json{{"type", "BoxCollider"}, {"size", {0.6, 0.6}}};
        children.push_back({{"name", "Body" + std::to_string(i++)},
                            {"position", {b.x, b.y}},
                            {"components",
                             {{{"type", "RigidBody"}, {"bodyType", "dynamic"}, {"sleepingAllowed", false}}, shape}}});
    }
    root["children"] = children;
    return root;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Returns the wall time of the last `steps` steps only; building the world and the warmSteps
// before them stay outside the clock.
double RunBareBox2D(int warmSteps, int steps) {
    b2World world(b2Vec2(0, -9.81f));
    b2BodyDef gd;
    b2Body* ground = world.CreateBody(&gd);
    // Each neighbouring pair of points becomes one edge, so the 7 points give 6 edges. Writing the
    // bound as i + 1 keeps the second point inside the array.
    for (size_t i = 0; i + 1 < std::size(kGround); ++i) {
        b2EdgeShape e;
        e.SetTwoSided(b2Vec2(kGround[i][0], kGround[i][1]), b2Vec2(kGround[i + 1][0], kGround[i + 1][1]));
        b2FixtureDef fd;
        fd.shape = &e;
        fd.friction = 0.4f;
        // Box2D clones the shape in CreateFixture, so the local edge may go out of scope after
        // each pass.
        ground->CreateFixture(&fd);
    }
    for (const BodySpec& b : Layout()) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(b.x, b.y);
        // Matches "sleepingAllowed" false in the scene: a sleeping pile would cost almost nothing
        // to step and make the timing meaningless.
        bd.allowSleep = false;
        b2Body* body = world.CreateBody(&bd);
        b2PolygonShape box;
        // SetAsBox takes half extents, so 0.3 gives a box of 0.6 by 0.6.
        box.SetAsBox(0.3f, 0.3f);
        b2CircleShape circle;
        circle.m_radius = 0.3f;
        b2FixtureDef fd;
        // The casts give both branches the common base pointer type, which the conditional
        // operator can't find by itself for two sibling classes.
        fd.shape = b.circle ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&box);
        fd.density = 1;
        fd.friction = 0.4f;
        body->CreateFixture(&fd);
    }
    for (int s = 0; s < warmSteps; ++s) world.Step(0.02f, 8, 3);
    auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < steps; ++s) world.Step(0.02f, 8, 3);
    return Seconds(std::chrono::steady_clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    // atof gives 0 for text that isn't a number, so such an argument ends up at the default of 60
    // as well.
    double gameSeconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (gameSeconds <= 0) gameSeconds = 60.0;
    // 300 ticks per game second and one physics step per 6 ticks make 50 steps of 0.02 s each. The
    // default 60 s gives 18000 ticks and 3000 steps.
    const int frames = static_cast<int>(gameSeconds * 300);
    const int steps = frames / 6;

    // Declared before the runtime, so the store is destroyed after it.
    ts::MemoryPrefStore store;
    ts::Prefs::Install(&store);
    ts::RuntimeConfig rc;
    rc.contentDir = ts::DefaultContentDir();
    rc.headless = true;
    ts::Runtime rt(rc);
    ts::World& w = rt.world();
    w.content().BuildFromJson(SceneJson(), "bench", nullptr);

    // Warm up (bodies settle, buffers reach their size), then time.
    for (int i = 0; i < 600; ++i) w.Tick();
    // Taken after the warm-up and compared right after the timed loop, so neither scene building
    // nor the bare Box2D run counts towards the allocations.
    auto a0 = bench::g_allocations.load();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) w.Tick();
    double runtimeSec = Seconds(std::chrono::steady_clock::now() - t0);
    auto allocs = bench::g_allocations.load() - a0;

    // The bare run gets the same warm-up of 100 steps so both measure settled piles.
    double bareSec = RunBareBox2D(100, steps);

    std::printf("bodies: %d, game time: %.0f s, frame ticks: %d, physics steps: %d\n", kBodies, gameSeconds, frames,
                steps);
    std::printf("runtime:    %.3f s wall, %.0f frame ticks per second\n", runtimeSec, frames / runtimeSec);
    std::printf("bare Box2D: %.3f s wall for the same physics steps\n", bareSec);
    std::printf("ratio runtime / bare physics: %.3f (goal: at most 1.25)\n", runtimeSec / bareSec);
    std::printf("heap allocations per frame tick in steady state: %.4f (%llu over %d ticks; goal: 0)\n",
                static_cast<double>(allocs) / frames, static_cast<unsigned long long>(allocs), frames);
    // The installed pointer refers to a local of main, so it is cleared before the store goes
    // away.
    ts::Prefs::Install(nullptr);
    return 0;
}
