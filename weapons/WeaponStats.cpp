/*
 * Adds up shots and hits for the run report, and decides by tag what counts as a target. Figures
 * are filed under the nearest weapon module found by walking from the weapon's entity up through
 * its parents.
 */
#include "weapons/WeaponStats.h"

#include <nlohmann/json.hpp>

#include "data/Module.h"
#include "platform/core/Entity.h"

namespace ts {

const char* WeaponStats::ModuleOf(const Entity& e) {
    for (const Entity* p = &e; p; p = p->parent())
        if (auto m = ModuleFromName(p->name()))
            if (CategoryOf(*m) == ModuleCategory::Weapon) return NameOf(*m);
    return nullptr;
}

void WeaponStats::Add(nlohmann::json& out, const Entity& e, int shots, int hits, bool countsHits) {
    const char* module = ModuleOf(e);
    if (!module) return;
    nlohmann::json& entry = out["weapons"][module];
    if (!entry.is_object()) entry = nlohmann::json::object();
    // Adds to what is already there, so 12 shots from one weapon and 5 from another on the same
    // module give 17.
    entry["shots"] = entry.value("shots", 0) + shots;
    if (countsHits) entry["hits"] = entry.value("hits", 0) + hits;
}

bool WeaponStats::IsTarget(const Entity& e) {
    static const TagId enemy = Tags::Intern("Enemy");
    static const TagId boss = Tags::Intern("Boss");
    static const TagId obstacle = Tags::Intern("Obstacle");
    static const TagId zombie = Tags::Intern("Zombie");
    return e.CompareTag(enemy) || e.CompareTag(boss) || e.CompareTag(obstacle) || e.CompareTag(zombie);
}

}  // namespace ts
