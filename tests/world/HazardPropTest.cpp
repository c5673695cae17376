// The roaming enemy pool, swaying trees and the one-shot props that show, hide, destroy or
// detach an entity after a delay.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/enemies/CombatFixture.h"
#include "world/DynamicObstacleController.h"
#include "world/SegmentHandler.h"
#include "world/Tree.h"

namespace ts::test {
namespace {

// Builds props from JSON, ticks them at 300 ticks to a second and checks what became of their
// entities. The pool tests announce a row of spawn points through the static
// SegmentHandler::DogReposition event, then look at which enemies are active and where. The delay
// tests check on both sides of the moment a prop is due, so acting too early fails as well as
// acting too late.
class HazardPropTest : public CombatTest {
protected:
    // `chance` runs from 0 (no point gets an enemy) to 1 (each point does while enemies last). The
    // tick comes before the return because callers read spawnedDoggies at once.
    DynamicObstacleController* Pool(float chance, int size = 12) {
        Entity* e = Build(R"({"name": "Roamers", "components": [{"type": "DynamicObstacleController",
            "dogTemplate": "SandboxCrate", "spawnedDogsAmount": )" + std::to_string(size) +
                          R"(, "enemySpawnAmount": )" + std::to_string(chance) + "}]}");
        Ticks(1);
        return e->GetComponent<DynamicObstacleController>();
    }
    // `n` spawn points along y = 1 starting at x0, one unit apart.
    SpawnPointList Points(int n, float x0) {
        SpawnPointList out;
        for (int i = 0; i < n; ++i)
            out.push_back(Build(R"({"name": "P", "position": [)" + std::to_string(x0 + i) + ", 1]}"));
        return out;
    }
    int Placed(const DynamicObstacleController& c) const {
        int n = 0;
        for (auto& d : c.spawnedDoggies) n += d->activeSelf();
        return n;
    }
};

TEST_F(HazardPropTest, ThePoolIsMadeOnceHiddenAndNumbered) {
    DynamicObstacleController* c = Pool(1, 5);
    ASSERT_EQ(c->spawnedDoggies.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        Entity* d = c->spawnedDoggies[static_cast<size_t>(i)].get();
        EXPECT_EQ(d->name(), "Crate" + std::to_string(i));
        EXPECT_EQ(d->parent(), &c->entity());
        EXPECT_FALSE(d->activeSelf());
        EXPECT_NEAR(d->position().x, 20, 1e-4f);
        EXPECT_NEAR(d->position().y, 5, 1e-4f);
    }
}

// With a pool of 12, 15 points leave the last three without an enemy, and 4 points leave eight
// enemies hidden. Only chances 0 and 1 are used, so the counts don't hang on a random draw.
TEST_F(HazardPropTest, SpawnPointsGetEnemiesByChanceUpToThePoolSize) {
    struct Case {
        float chance;
        int points, placed;
    } cases[] = {{0, 12, 0}, {1, 12, 12}, {1, 15, 12}, {1, 4, 4}};
    for (const Case& c : cases) {
        SetUp();
        DynamicObstacleController* pool = Pool(c.chance);
        SpawnPointList pts = Points(c.points, 0);
        SegmentHandler::DogReposition.Invoke(pts);
        EXPECT_EQ(Placed(*pool), c.placed) << "chance " << c.chance << ", " << c.points << " points";
        for (int i = 0; i < c.placed; ++i)
            EXPECT_NEAR(pool->spawnedDoggies[static_cast<size_t>(i)]->position().x, static_cast<float>(i), 1e-4f);
    }
}

TEST_F(HazardPropTest, EnemyIServesSpawnPointIAndADisabledPoolListensToNothing) {
    DynamicObstacleController* pool = Pool(1, 3);
    SegmentHandler::DogReposition.Invoke(Points(2, 0));
    SegmentHandler::DogReposition.Invoke(Points(1, 50));  // the next segment moves enemy 0 on
    // Enemy 0 goes from 0 to 50 while enemy 1 stays at 1, as the second list has no point for it.
    EXPECT_NEAR(pool->spawnedDoggies[0]->position().x, 50, 1e-4f);
    EXPECT_NEAR(pool->spawnedDoggies[1]->position().x, 1, 1e-4f);
    EXPECT_EQ(pool->cachedSpawnPoints.size(), 1u);
    pool->SetEnabled(false);
    SegmentHandler::DogReposition.Invoke(Points(3, 100));
    // Enemy 2 is the one to watch: the earlier lists had two points at most, so it is still hidden
    // and only this call could have shown it.
    EXPECT_FALSE(pool->spawnedDoggies[2]->activeSelf());
    pool->SetEnabled(true);
    SegmentHandler::DogReposition.Invoke(Points(3, 100));
    EXPECT_TRUE(pool->spawnedDoggies[2]->activeSelf());
}

TEST_F(HazardPropTest, TreesSwayTogetherThroughTheirSharedMaterial) {
    Entity* a = Build(R"({"name": "A", "components": [{"type": "SpriteRenderer", "size": [1, 1], "material": "TreeSway"}, {"type": "Tree"}]})");
    Build(R"({"name": "B", "components": [{"type": "SpriteRenderer", "size": [1, 1], "material": "TreeSway"}, {"type": "Tree"}]})");
    Ticks(37);
    // The sway follows from world time alone, so two trees on one material agree instead of adding
    // up. At 0.5 s it is -sin(2.5) * 0.15, about -0.09.
    float expect = -std::sin(static_cast<float>(world->time().time) * 5) * 0.15f;
    EXPECT_NEAR(a->GetComponent<Tree>()->changedValue, expect, 1e-4f);
    EXPECT_NEAR(a->GetComponent<SpriteRenderer>()->sharedMaterial()->GetFloat("_WorldGrassUV_WindDirection_1"), expect, 1e-4f);
    EXPECT_NE(expect, 0);
}

TEST_F(HazardPropTest, OneShotPropsActAfterTheirDelayInScaledTime) {
    struct Case {
        const char* label;
        std::string component;
        float delay;
        enum { Shows, Hides, Goes } effect;
    } cases[] = {
        {"delayed show", R"({"type": "DelayActive", "ObjectToActive": "Late", "TimeToActive": 0.5})", 0.5f, Case::Shows},
        {"self disable", R"({"type": "SelfDisable", "DisableTime": 1})", 1, Case::Hides},
        {"self destroyer", R"({"type": "SelfDestroyer", "TimetToDestroy": 0.5})", 0.5f, Case::Goes},
        {"self destruct, default", R"({"type": "SelfDestruct"})", 4, Case::Goes},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.label);
        Entity* e = Build(R"({"name": "Prop", "components": [)" + c.component +
                          R"(], "children": [{"name": "Late", "active": false}]})");
        Entity* late = e->Find("Late");
        // Kept apart from the pointer, since in the Goes cases `e` must not be read once the
        // entity is destroyed.
        EntityId id = e->id();
        auto done = [&] {
            switch (c.effect) {
                case Case::Shows: return late->activeSelf();
                case Case::Hides: return !e->activeSelf();
                case Case::Goes: return !world->IsAlive(id);
            }
            return false;
        };
        Ticks(1);
        world->SetTimeScale(0);  // a panel holds the game: nothing happens
        // Longer than the whole delay, so a timer on unscaled time would fire here. For 0.5 s: 180
        // ticks held, then 140 with nothing done, then 20 more that cross the 150 due.
        Ticks(static_cast<int>(c.delay * 300) + 30);
        EXPECT_FALSE(done());
        world->SetTimeScale(1);
        Ticks(static_cast<int>(c.delay * 300) - 10);
        EXPECT_FALSE(done());
        Ticks(20);
        EXPECT_TRUE(done());
    }
}

TEST_F(HazardPropTest, ASelfDisabledCopyCountsFromItsNewActivation) {
    Entity* e = Build(R"({"name": "Puff", "components": [{"type": "SelfDisable", "DisableTime": 1}]})");
    Ticks(150);
    e->SetActive(false);  // returned early
    e->SetActive(true);   // and handed out again
    // Now 350 ticks after the first activation but 200 after the second: a call left over from the
    // first would have hidden it at 300. The next 120 ticks reach 320, past the second one's due
    // time.
    Ticks(200);
    EXPECT_TRUE(e->activeSelf()) << "the first activation's call is gone";
    Ticks(120);
    EXPECT_FALSE(e->activeSelf());
}

TEST_F(HazardPropTest, NullParentLeavesItsParentWhereItStands) {
    Entity* parent = Build(R"({"name": "Wreck", "position": [3, 2], "children": [{"name": "Smoke", "position": [1, 1],
        "components": [{"type": "NullParent"}]}]})");
    Entity* smoke = parent->Find("Smoke");
    Ticks(1);
    EXPECT_EQ(smoke->parent(), nullptr);
    // The parent's (3, 2) plus the local (1, 1) gives (4, 3); detaching with the local values kept
    // would move it to (1, 1).
    EXPECT_NEAR(smoke->position().x, 4, 1e-4f);
    EXPECT_NEAR(smoke->position().y, 3, 1e-4f);
    world->Destroy(parent);
    Ticks(1);
    EXPECT_TRUE(world->IsAlive(smoke->id()));
}

}  // namespace
}  // namespace ts::test
