/*
 * Maps tag names to small ids and back through one table for the whole process. An id is the
 * name's index in `names`, and entries are never removed, so an id keeps its meaning for the whole
 * run.
 */
#include "platform/core/Ids.h"

#include <deque>
#include <unordered_map>

namespace ts {
namespace {
// A deque keeps its elements in place when it grows at the end, so references returned by Name
// stay valid.
struct TagTable {
    std::unordered_map<std::string, TagId> ids;
    std::deque<std::string> names{"Untagged"};
};
TagTable& Table() {
    static TagTable t;
    return t;
}
}  // namespace

TagId TagNames::Intern(std::string_view name) {
    if (name.empty() || name == "Untagged") return kUntagged;
    auto& t = Table();
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    TagId id = static_cast<TagId>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

TagId TagNames::Find(std::string_view name) {
    if (name.empty()) return kUntagged;
    auto& t = Table();
    // Linear over a few dozen short strings: no allocation, fast enough for event handlers.
    for (size_t i = 1; i < t.names.size(); ++i)
        if (t.names[i] == name) return static_cast<TagId>(i);
    return kUntagged;
}

// An unknown id reads as "Untagged".
const std::string& TagNames::Name(TagId id) {
    auto& t = Table();
    return id < t.names.size() ? t.names[id] : t.names[0];
}

}  // namespace ts
