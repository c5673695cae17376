#pragma once
// The Tags enumeration (not store keys). Code that needs a tag string converts the
// value to its name, e.g. NameOf(Tags::Player) is "Player".

#include <optional>
#include <string_view>

namespace ts {

enum class Tags : int { Ground = 0, Ramp = 1, Player = 2, Fuel = 3, Segment = 4, Obstacle = 5, Zombie = 6 };
inline constexpr int kTagsCount = 7;

const char* NameOf(Tags t);  // "" when out of range
std::optional<Tags> TagsFromName(std::string_view name);

}  // namespace ts
