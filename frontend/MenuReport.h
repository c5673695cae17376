#pragma once
// What the headless report adds in a scene that is not a level (story, home, garage, map):
// "activeProfile", the profile's "coinCount", "vehicleType" and "slots" (the module name of each
// of its body's slots), and "openPanel", the name of the panel the keys work on (null when
// none). Every report also lists the run's scene changes (from, to).

#include <nlohmann/json_fwd.hpp>

namespace ts {

class World;

bool IsLevelScene(const World& world);
void WriteMenuReport(const World& world, nlohmann::json& out);

}  // namespace ts
