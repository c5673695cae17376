// Steady-state play allocates nothing: the level controller's frame tick with a moving vehicle,
// changing HUD figures, speed mode and a combo; and the whole "Level1" scene in the runtime.

#include <gtest/gtest.h>

#include <memory>

#include "app/Runtime.h"
#include "level/GameManager.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/AllocCounter.h"
#include "tests/support/Headless.h"
#include "tests/support/TestProfile.h"

namespace ts::test {
namespace {

class LevelAllocationTest : public LevelFixture {
protected:
    // The shipped "Level1" in the runtime, from the Level 1 test profile in memory on a level too
    // long to reach a checkpoint, 2 s under way.
    std::unique_ptr<Runtime> StartLevelOne() {
        ApplyLevel1Profile(store);
        store.SetInt("LevelDestination", 100000);
        store.SetInt("PlayTime", 3);  // past the gameplay tutorial, which stops the drive to teach
        RuntimeConfig rc = HeadlessConfig(dir.path());
        auto rt = std::make_unique<Runtime>(rc);
        rt->world().LoadScene("Level1");
        rt->world().RunFrames(600);
        return rt;
    }
};

TEST_F(LevelAllocationTest, TheLevelControllersFrameTickAllocatesNothing) {
    Profile(1, 100000, 0);
    Load("Level1");
    gm->AddCombo();
    gm->AddCombo();
    float x = 0;
    auto drive = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            x += 0.13f;  // every figure on the HUD changes every tick
            DriveTo(x);
            VehicleController::currentFuelValue -= 0.001f;
            Tick();
        }
    };
    drive(300);  // warm up: labels, first layouts, the combo title
    const unsigned long long before = AllocationCount();
    drive(600);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_GT(gm->currentDisplacement, 100);
}

TEST_F(LevelAllocationTest, LevelOneRunsWithoutAllocatingOnceUnderWay) {
    std::unique_ptr<Runtime> rt = StartLevelOne();
    // malloc too (where it can be counted): SDL, Box2D and the C library count as much as new.
    const unsigned long long before = HeapAllocationCount();
    rt->world().RunFrames(300);
    const unsigned long long made = HeapAllocationCount() - before;
    ASSERT_NE(GameManager::current, nullptr);
    EXPECT_GT(GameManager::current->currentDisplacement, 20);
    EXPECT_EQ(made, 0u) << "allocations in 300 ticks of Level1";
}

// A death allocates nothing either, through to its game-over panel: the wreck comes out of the
// level's pool, made at load; the panel's buttons ask for scenes the loader already knows, and its
// navigator was sized with the scene.
TEST_F(LevelAllocationTest, ADeathInLevelOneAllocatesNothing) {
    std::unique_ptr<Runtime> rt = StartLevelOne();
    ASSERT_NE(GameManager::current, nullptr);
    VehicleController* vc = GameManager::current->vehicleController.get();
    ASSERT_NE(vc, nullptr);
    const unsigned long long before = HeapAllocationCount();
    vc->PlayerDeath();
    rt->world().RunFrames(900);  // the wreck drops and smokes, and the game-over panel comes up
    const unsigned long long made = HeapAllocationCount() - before;
    EXPECT_TRUE(vc->playerDead);
    EXPECT_EQ(made, 0u) << "allocations in the three seconds after a death";
}

}  // namespace
}  // namespace ts::test
