#pragma once
// A PrefStore held in memory: the same semantics as the SQLite store (typed, case-sensitive
// keys, a key lives under one type at a time, All() sorted by key bytes) but nothing outlives
// the object. Used by tests and as the fallback when the data folder cannot be written.

#include <map>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace ts {

class MemoryPrefStore final : public PrefStore {
public:
    MemoryPrefStore() = default;
    // Starts with these entries (for example what could still be read from a read-only file).
    explicit MemoryPrefStore(const std::vector<PrefEntry>& entries);

    int GetInt(std::string_view key, int def = 0) override;
    float GetFloat(std::string_view key, float def = 0.0f) override;
    bool GetBool(std::string_view key, bool def = false) override;
    std::string GetString(std::string_view key, std::string_view def = {}) override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override {}
    std::vector<PrefEntry> All() override;

private:
    const PrefEntry* Find(std::string_view key, PrefType type) const;
    PrefEntry& Slot(std::string_view key, PrefType type);

    std::map<std::string, PrefEntry, std::less<>> entries_;
};

}  // namespace ts
