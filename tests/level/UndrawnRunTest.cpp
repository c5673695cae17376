// A headless run draws no frames, and what only shows on screen is then not worked out each tick:
// the run must play exactly as one whose frames are drawn, every figure and the random stream
// alike.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "platform/core/Random.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestProfile.h"

namespace ts::test {
namespace {

struct Played {
    nlohmann::json report;
    uint32_t nextRandom = 0;  // the shared random stream, drawn once after the run
};

// Level 1 from the test profile with the autopilot, 40 s of game time on a level too long to
// reach a checkpoint (a gas station stops the drive).
Played PlayLevelOne(int body, bool armed, bool drawn) {
    TempDir dir;
    MemoryPrefStore store;
    ApplyLevel1Profile(store);
    store.SetInt("P1VehicleType", body);
    if (armed) {
        const char* kit[] = {"HandSawDual", "CounterSink", "RocketLauncher", "HailStormer", "Cannon"};
        for (int i = 0; i < 5; ++i) store.SetString(("P1Slot" + std::to_string(i + 1)).c_str(), kit[i]);
    }
    store.SetInt("LevelDestination", 40000);
    store.SetInt("P1FuelValue", 150);
    Prefs::Install(&store);
    Played out;
    {
        RuntimeConfig rc;
        rc.contentDir = ContentDir();
        rc.dataDir = dir.path();
        rc.headless = true;
        rc.autopilot = true;
        rc.seed = 3;
        Runtime rt(rc);
        rt.world().SetFramesDrawn(drawn);
        rt.world().LoadScene("Level1");
        rt.world().RunFrames(40 * 300);
        rt.world().WriteReport(out.report);
        out.nextRandom = Random::Global().NextU32();
    }
    Prefs::Install(nullptr);
    return out;
}

TEST(UndrawnRunTest, ALevelPlaysTheSameWhetherItsFramesAreDrawnOrNot) {
    struct Case {
        int body;
        bool armed;
    };
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE("body " + std::to_string(c.body) + (c.armed ? ", five weapons" : ", starter kit"));
        const Played drawn = PlayLevelOne(c.body, c.armed, true);
        const Played undrawn = PlayLevelOne(c.body, c.armed, false);
        EXPECT_GT(drawn.report.value("currentDisplacement", 0.0), 200.0) << "the run drove on";
        EXPECT_EQ(drawn.report.dump(), undrawn.report.dump());
        EXPECT_EQ(drawn.nextRandom, undrawn.nextRandom);
    }
}

}  // namespace
}  // namespace ts::test
