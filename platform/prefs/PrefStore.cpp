#include "platform/prefs/PrefStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace ts {

const char* PrefTypeName(PrefType t) {
    switch (t) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::Bool: return "bool";
        case PrefType::String: return "string";
    }
    return "unknown";
}

namespace {
PrefStore* g_installed = nullptr;
}  // namespace

PrefStore& Prefs::Get() {
    if (g_installed) return *g_installed;
    // Reaching here is a wiring fault (no store installed before a scene ran). A process-wide
    // memory store keeps the game running instead of crashing; nothing it holds is saved.
    static MemoryPrefStore fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("Prefs::Get() called before a store was installed; using a memory store (nothing is saved)");
    }
    return fallback;
}

void Prefs::Install(PrefStore* store) { g_installed = store; }

bool Prefs::Installed() { return g_installed != nullptr; }

}  // namespace ts
