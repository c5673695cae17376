#pragma once
// The boss's part of a level's run report: what it is called, what it is doing and how many of
// the street's enemies are still about.
//
//   "boss": {"name": "Boss_Level1", "x": .., "y": .., "active": true, "state": "charging",
//            "enemiesAlive": 3}
//
// `state` comes from the boss's movement or attack component: "cruising", "charging",
// "jumping", "backing" (ground boss), "path1" / "path2" (flying boss), "waking", "idle", "skill"
// (rocket boss), "fighting" for a boss with none of them, "waiting" before it comes out and
// "dead" once killed.

#include <nlohmann/json_fwd.hpp>

namespace ts {

class Entity;
class World;

// Adds name, state and enemiesAlive to `out` (an object) for the boss entity `boss`.
void WriteBossReport(const Entity& boss, const World& world, nlohmann::json& out);

// Living enemies (an Obstacle with isMovingEnemy, active and not dead) anywhere in the world.
int CountLivingEnemies(const World& world);

}  // namespace ts
