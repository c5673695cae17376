#pragma once
// The run report's figures per weapon module: shots fired and hits landed, under the name of the
// module the weapon is mounted on ("weapons": {"Cannon": {"shots": 12, "hits": 5}}). Weapons
// that are not part of one of the vehicle's weapon modules (an enemy's gun) report nothing.

#include <nlohmann/json_fwd.hpp>

namespace ts {

class Entity;

class WeaponStats {
public:
    // The weapon module `e` belongs to (itself or an ancestor named after a weapon module), or
    // nullptr.
    static const char* ModuleOf(const Entity& e);
    // Adds shots (and hits, when the weapon can tell) to the module's entry of the report.
    static void Add(nlohmann::json& out, const Entity& e, int shots, int hits, bool countsHits);
    // True for what a shot may land on: enemies, the boss, obstacles, the zombie dog.
    static bool IsTarget(const Entity& e);
};

}  // namespace ts
