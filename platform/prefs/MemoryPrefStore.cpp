/*
 * Keeps typed preferences in an ordered map from key to entry. Getters go through Find, which also
 * checks the type, and setters go through Slot, which blanks the entry before the one matching
 * value is written.
 */
#include "platform/prefs/MemoryPrefStore.h"

#include <algorithm>
#include <limits>

namespace ts {

MemoryPrefStore::MemoryPrefStore(const std::vector<PrefEntry>& entries) {
    // When a key is repeated, the last entry wins.
    for (const PrefEntry& e : entries) entries_[e.key] = e;
}

const PrefEntry* MemoryPrefStore::Find(std::string_view key, PrefType type) const {
    auto it = entries_.find(key);
    // A key held under another type counts as missing, so the getter returns its default.
    if (it == entries_.end() || it->second.type != type) return nullptr;
    return &it->second;
}

// Replaces whatever the key held, under any type, with a blank entry of this type.
PrefEntry& MemoryPrefStore::Slot(std::string_view key, PrefType type) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), PrefEntry{}).first;
    PrefEntry& e = it->second;
    // Blanking drops the value of the former type. It wipes the key too, so that is copied back
    // from the map.
    e = PrefEntry{};
    e.key = it->first;
    e.type = type;
    return e;
}

int MemoryPrefStore::GetInt(std::string_view key, int def) {
    const PrefEntry* e = Find(key, PrefType::Int);
    if (!e) return def;
    // Loaded entries may exceed the range of int: 3000000000 reads as 2147483647 instead of
    // wrapping.
    return static_cast<int>(std::clamp<int64_t>(e->intValue, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

float MemoryPrefStore::GetFloat(std::string_view key, float def) {
    const PrefEntry* e = Find(key, PrefType::Float);
    return e ? static_cast<float>(e->floatValue) : def;
}

bool MemoryPrefStore::GetBool(std::string_view key, bool def) {
    const PrefEntry* e = Find(key, PrefType::Bool);
    return e ? e->intValue != 0 : def;
}

std::string MemoryPrefStore::GetString(std::string_view key, std::string_view def) {
    const PrefEntry* e = Find(key, PrefType::String);
    return e ? e->stringValue : std::string(def);
}

void MemoryPrefStore::SetInt(std::string_view key, int value) { Slot(key, PrefType::Int).intValue = value; }

void MemoryPrefStore::SetFloat(std::string_view key, float value) {
    Slot(key, PrefType::Float).floatValue = value;
}

void MemoryPrefStore::SetBool(std::string_view key, bool value) {
    Slot(key, PrefType::Bool).intValue = value ? 1 : 0;
}

void MemoryPrefStore::SetString(std::string_view key, std::string_view value) {
    Slot(key, PrefType::String).stringValue.assign(value);
}

// Looks at the key alone, so this can be true while a getter of another type returns its default.
bool MemoryPrefStore::HasKey(std::string_view key) { return entries_.find(key) != entries_.end(); }

void MemoryPrefStore::DeleteAll() { entries_.clear(); }

std::vector<PrefEntry> MemoryPrefStore::All() {
    std::vector<PrefEntry> out;
    out.reserve(entries_.size());
    // The map's order gives the sorting by key, and the entries are copies that later writes do
    // not change.
    for (const auto& [key, e] : entries_) out.push_back(e);
    return out;
}

}  // namespace ts
