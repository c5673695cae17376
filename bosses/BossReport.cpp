/*
 * Fills in a boss's entry in the run report from its components, and counts living enemies by
 * walking the entity tree down from each root.
 */
#include "bosses/BossReport.h"

#include <nlohmann/json.hpp>

#include "bosses/BossHealth.h"
#include "bosses/BossMovement.h"
#include "enemies/Obstacle.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace ts {

namespace {
int CountIn(const Entity& e) {
    // An inactive entity ends the walk here, since everything beneath it is inactive too.
    if (!e.activeInHierarchy()) return 0;
    int n = 0;
    if (const Obstacle* o = e.GetComponent<Obstacle>(); o && o->isMovingEnemy && !o->isDead()) ++n;
    for (const Entity* c : e.children()) n += CountIn(*c);
    return n;
}
}  // namespace

int CountLivingEnemies(const World& world) {
    int n = 0;
    for (const Entity* root : world.roots())
        if (root) n += CountIn(*root);
    return n;
}

void WriteBossReport(const Entity& boss, const World& world, nlohmann::json& out) {
    const BossHealth* health = boss.GetComponentInChildren<BossHealth>(true);
    std::string name = boss.name();
    if (health && !health->reportName.empty()) name = health->reportName;
    const char* state = "fighting";
    // Death is tested before activity, so a killed boss that has been switched off reads "dead",
    // not "waiting".
    if (health && health->isDead()) state = "dead";
    else if (!boss.activeInHierarchy()) state = "waiting";
    else if (const auto* m = boss.GetComponentInChildren<BossMovement>()) state = m->state();
    else if (const auto* s2 = boss.GetComponentInChildren<BossStage2Behavior>()) state = s2->state();
    else if (const auto* s4 = boss.GetComponentInChildren<BossStage4Behavior>()) state = s4->state();
    // Assigning by key replaces only these three entries; others already in `out` stay.
    out["name"] = name;
    out["state"] = state;
    out["enemiesAlive"] = CountLivingEnemies(world);
}

}  // namespace ts
