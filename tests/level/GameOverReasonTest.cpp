// The game-over panel's reason, from a real vehicle's end: a wreck with no health left, a death
// with health left (a dead zone: the vehicle fell), or an empty tank while it still drives. The
// wreck's health chip reads empty instead of the full health it had.

#include <gtest/gtest.h>

#include "tests/vehicle/VehicleFixture.h"

namespace ts::test {
namespace {

class GameOverReasonTest : public VehicleTest {};

TEST_F(GameOverReasonTest, TheRunsEndIsNamed) {
    struct Case { const char* what; int health; bool dies; const char* reason; };
    const Case cases[] = {
        {"killed at no health", 0, true, "wrecked"},
        {"killed with health left", 120, true, "fell"},
        {"tank ran dry", 120, false, "fuel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        GameManager* gm = Level();
        Profile(1, 2);
        Ground();
        Spawn();
        Run(0.5f);
        VehicleController::setCurrentHealth(c.health);
        if (c.dies) vc->PlayerDeath();
        else VehicleController::currentFuelValue = 0.5f;
        Run(0.5f);
        EXPECT_STREQ(gm->outcome(), "gameOver");
        EXPECT_STREQ(gm->gameOverReason(), c.reason);
    }
}

}  // namespace
}  // namespace ts::test
