#pragma once
// The persistent key-value store that carries everything that outlives a scene.
// Keys are case-sensitive; each value type has its own table and a key lives in one table
// at a time (writing a key with another type moves it). Every write is durable when it returns.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

enum class PrefType { Int, Float, Bool, String };

const char* PrefTypeName(PrefType t);  // "int", "float", "bool", "string"

struct PrefEntry {
    std::string key;
    PrefType type = PrefType::Int;
    int64_t intValue = 0;  // Int and Bool
    double floatValue = 0.0;
    std::string stringValue;
};

class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual int GetInt(std::string_view key, int def = 0) = 0;
    virtual float GetFloat(std::string_view key, float def = 0.0f) = 0;
    virtual bool GetBool(std::string_view key, bool def = false) = 0;
    virtual std::string GetString(std::string_view key, std::string_view def = {}) = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes everything written so far safe on disk (called on quit, pause and focus loss).
    virtual void Flush() = 0;
    // Every key with its type and value, sorted by key.
    virtual std::vector<PrefEntry> All() = 0;
};

// The store the game uses. Installed by the app (or a test) before any scene loads.
class Prefs {
public:
    static PrefStore& Get();
    static void Install(PrefStore* store);
    static bool Installed();
};

}  // namespace ts
