#pragma once
// Interned names: tags and layers are compared as small integers on the hot path.

#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

using TagId = uint16_t;
constexpr TagId kUntagged = 0;

class TagNames {
public:
    // Returns the id of a tag, interning it on first use ("Untagged" and "" are 0).
    static TagId Intern(std::string_view name);
    // The id of a tag already known, or kUntagged when never interned (no allocation).
    static TagId Find(std::string_view name);
    static const std::string& Name(TagId id);
};

struct EntityId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live entity
    constexpr bool operator==(const EntityId&) const = default;
    constexpr bool Valid() const { return generation != 0; }
};

}  // namespace ts
