#pragma once
// The saved-data schema as a table: every key the game keeps in the save store and its type.
// `prefs import` checks a save file against it key by key; `prefs export` writes these keys.
// A new saved key goes here as well as into SaveKeys.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace ts {

struct SavedKey {
    std::string key;
    PrefType type;
};

// Every key of the schema (global, level lengths, settings, then profiles 1..3 in saved order).
const std::vector<SavedKey>& SavedKeys();

// The type the game keeps `key` as; nullopt for a key that is not part of the saved data.
std::optional<PrefType> SavedKeyType(std::string_view key);

}  // namespace ts
