// The toaster's bread: it goes back to its pool when it hits, or after its lifetime.

#include <gtest/gtest.h>

#include "enemies/ZombieController.h"
#include "tests/enemies/CombatFixture.h"
#include "world/BreadBehavior.h"

namespace ts::test {
namespace {

// Bread is built with a one-second lifetime and no gravity, then watched until its entity turns
// inactive, either by timeout or by hitting a dog.
class BreadTest : public CombatTest {
protected:
    Entity* Bread(float x, float vx) {
        return Build(R"({"name": "Bread", "position": [)" + std::to_string(x) + R"(, 0], "components": [
            {"type": "RigidBody", "gravityScale": 0, "velocity": [)" + std::to_string(vx) + R"(, 0]},
            {"type": "BoxCollider", "size": [0.3, 0.3]},
            {"type": "BreadBehavior", "activeDuration": 1, "DamageAmount": 4}]})");
    }
};

TEST_F(BreadTest, BreadThatHitsNothingGoesAfterItsLifetime) {
    Entity* b = Bread(0, 0);
    // At 300 ticks a second, 290 falls just short of the one-second activeDuration and 310 just
    // past it.
    Ticks(290);
    EXPECT_TRUE(b->activeSelf());
    Ticks(20);
    EXPECT_FALSE(b->activeSelf());
    b->SetActive(true);  // fired again: a fresh lifetime
    // Counted from the reactivation, 200 ticks are inside the new second and 320 outside it.
    Ticks(200);
    EXPECT_TRUE(b->activeSelf());
    Ticks(120);
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(BreadTest, BreadThatHitsADogHurtsItAndGoesAtOnce) {
    Entity* dog = Build(R"({"name": "Dog", "tag": "Zombie", "position": [2, 0], "components": [{"type": "RigidBody", "gravityScale": 0},
        {"type": "BoxCollider", "size": [1, 1]}, {"type": "ZombieController", "maxDogHP": 10, "moveSpeed": 0}]})");
    Entity* b = Bread(0, 20);
    // The gap is 2 - 0.5 - 0.15 = 1.35 units, which 20 units per second closes in about 0.07 s.
    Steps(10);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FLOAT_EQ(dog->GetComponent<ZombieController>()->currentDogHealth, 6);
}

}  // namespace
}  // namespace ts::test
