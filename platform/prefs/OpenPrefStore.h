#pragma once
// Opening the game's save store. The game always gets a working store: a damaged save file is
// moved aside (never deleted) and replaced by a fresh one; a data folder that cannot be written
// gives a store in memory. Either way the returned message says what happened, in words a
// player can act on; the caller logs or shows it (this file logs nothing).

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/PrefStore.h"

namespace ts {

inline constexpr const char* kPrefsFileName = "prefs.db";

enum class PrefStoreOpenOutcome {
    Opened,     // the existing save file, as it was
    Created,    // no save file yet (first run): a new one was made
    Recovered,  // the save file was damaged or foreign: moved aside, a new one was made
    InMemory,   // nothing can be saved this session; `message` says why
};

struct PrefStoreOpenResult {
    std::unique_ptr<PrefStore> store;  // never null
    PrefStoreOpenOutcome outcome = PrefStoreOpenOutcome::Opened;
    std::string message;              // empty when all is well
    std::filesystem::path file;       // the save file in use (empty for InMemory)
    std::filesystem::path movedAside;  // where the damaged file went (Recovered only)
};

// Opens (creating the folder if needed) dataDir/prefs.db.
PrefStoreOpenResult OpenPrefStoreIn(const std::filesystem::path& dataDir);

// The same, for callers that only want the store and a message (empty when all is well).
std::unique_ptr<PrefStore> OpenPrefStore(const std::filesystem::path& dataDir, std::string* message);

// Renames file and its -wal/-shm companions to file.damaged-YYYYMMDD-HHMMSS[-N] (local time),
// keeping the three together so the copy can still be opened with sqlite3. Returns the new
// name of the main file, or an empty path and *error when the main file could not be moved.
std::filesystem::path MoveAsideDamaged(const std::filesystem::path& file, std::string* error);

// The same for a -wal/-shm whose main file is missing: they become file.damaged-…-wal/-shm.
// Returns the new base name (without the suffix), or an empty path and *error.
std::filesystem::path MoveAsideOrphans(const std::filesystem::path& file, std::string* error);

}  // namespace ts
