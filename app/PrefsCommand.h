#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/PrefStore.h"

namespace ts {

// `prefs dump`, `prefs get KEY`, `prefs set TYPE KEY VALUE`, `prefs export FILE`,
// `prefs import FILE`, `prefs backups`, `prefs restore [N|FILE]`. Returns the exit status.
// dataDir is where copies kept aside go.
int RunPrefsCommand(PrefStore& store, const std::filesystem::path& dataDir, const std::vector<std::string>& args);

// A save file (the `prefs dump` / `prefs export` format) checked against the saved-data
// schema: every key must be one the game keeps, with its type and a value of that type. On
// the first fault returns false with *error naming the key (or where the JSON is broken).
bool ParseSaveFile(const std::string& text, const std::string& fileLabel, std::vector<PrefEntry>* out, std::string* error);

// The schema keys of the store as a save file; keys outside the schema are left out and
// listed in *skipped.
nlohmann::json SaveFileJson(PrefStore& store, std::vector<std::string>* skipped);

}  // namespace ts
