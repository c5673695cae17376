/*
 * Each setter appends a Write to one shared list and then forwards to the in-memory store, so a
 * read returns the new value while the list keeps the order. Reads, HasKey and All are forwarded
 * without a trace. Both members are public, so a test can seed inner directly and keep the seeding
 * out of writes.
 */
#pragma once
// A PrefStore decorator that records every write (in order) before passing it to a memory
// store, so tests can check which keys an operation writes, with which values, in which order.

#include <string>
#include <vector>

#include "platform/prefs/MemoryPrefStore.h"

namespace ts::test {

struct Write {
    std::string type;  // "int", "float", "bool", "string", "deleteAll"
    std::string key;
    std::string value;
    // Compares all three strings, so a whole list of expected writes can be checked with one
    // EXPECT_EQ.
    bool operator==(const Write&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Write& w) {
    return os << w.type << " " << w.key << " = " << w.value;
}

class RecordingPrefStore final : public PrefStore {
public:
    int GetInt(std::string_view key, int def = 0) override { return inner.GetInt(key, def); }
    float GetFloat(std::string_view key, float def = 0.0f) override { return inner.GetFloat(key, def); }
    bool GetBool(std::string_view key, bool def = false) override { return inner.GetBool(key, def); }
    std::string GetString(std::string_view key, std::string_view def = {}) override { return inner.GetString(key, def); }

    void SetInt(std::string_view key, int value) override {
        writes.push_back({"int", std::string(key), std::to_string(value)});
        inner.SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        // std::to_string prints six decimals, so 0.5f is recorded as "0.500000"; expected values
        // must be spelled that way.
        writes.push_back({"float", std::string(key), std::to_string(value)});
        inner.SetFloat(key, value);
    }
    void SetBool(std::string_view key, bool value) override {
        writes.push_back({"bool", std::string(key), value ? "true" : "false"});
        inner.SetBool(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        writes.push_back({"string", std::string(key), std::string(value)});
        inner.SetString(key, value);
    }
    bool HasKey(std::string_view key) override { return inner.HasKey(key); }
    void DeleteAll() override {
        // Earlier entries stay in the list, so it also shows what was written before the wipe.
        writes.push_back({"deleteAll", "", ""});
        inner.DeleteAll();
    }
    // Neither recorded nor forwarded, so writes cannot show whether a flush was asked for.
    void Flush() override {}
    std::vector<PrefEntry> All() override { return inner.All(); }

    MemoryPrefStore inner;
    std::vector<Write> writes;
};

}  // namespace ts::test
