/*
 * Converts tags to their names and back through one table whose order must follow the Tags enum.
 */
#include "data/Tags.h"

namespace ts {

namespace {
constexpr const char* kNames[kTagsCount] = {"Ground", "Ramp", "Player", "Fuel", "Segment", "Obstacle", "Zombie"};
}  // namespace

const char* NameOf(Tags t) {
    const int i = static_cast<int>(t);
    return i >= 0 && i < kTagsCount ? kNames[i] : "";
}

// Matches exactly, so "player" gives nullopt.
std::optional<Tags> TagsFromName(std::string_view name) {
    for (int i = 0; i < kTagsCount; ++i) {
        if (name == kNames[i]) return static_cast<Tags>(i);
    }
    return std::nullopt;
}

}  // namespace ts
