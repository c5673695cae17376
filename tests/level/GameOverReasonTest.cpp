// The game-over panel's reason, from a real vehicle's end: a wreck with no health left, a death
// with health left (a dead zone: the vehicle fell), or an empty tank while it still drives. The
// wreck's health chip reads empty instead of the full health it had. A tank that drops far below
// the last ground it touched, where no dead zone waits (through the street, or past its end),
// has fallen too: its run ends instead of falling for ever.

#include <gtest/gtest.h>

#include "tests/vehicle/VehicleFixture.h"

namespace ts::test {
namespace {

class GameOverReasonTest : public VehicleTest {};

TEST_F(GameOverReasonTest, TheRunsEndIsNamed) {
    enum class End { Killed, RanDry, DroppedOut };
    struct Case { const char* what; int health; End end; const char* reason; };
    const Case cases[] = {
        {"killed at no health", 0, End::Killed, "wrecked"},
        {"killed with health left", 120, End::Killed, "fell"},
        {"tank ran dry", 120, End::RanDry, "fuel"},
        {"dropped out of the world", 120, End::DroppedOut, "fell"},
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
        if (c.end == End::Killed) vc->PlayerDeath();
        else if (c.end == End::RanDry) VehicleController::currentFuelValue = 0.5f;
        else vc->rb->SetPosition(vc->rb->position() - Vec2{0, vc->fallOutDepth + 5});
        Run(0.5f);
        EXPECT_STREQ(gm->outcome(), "gameOver");
        EXPECT_STREQ(gm->gameOverReason(), c.reason);
    }
}

}  // namespace
}  // namespace ts::test
