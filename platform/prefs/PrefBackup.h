#pragma once
// Copies of the save store that a player can go back to. Once a day, when the game starts, the
// store is copied (SQLite's backup interface: a consistent snapshot) to
// DATA_DIR/backups/prefs-YYYYMMDD.db; the three newest copies are kept. Restoring a copy, and
// importing a save, first keep the store as it is beside it (prefs.db.before-restore-… /
// prefs.db.before-import-…), which are never deleted by the game.

#include <filesystem>
#include <string>
#include <vector>

namespace ts {

class SqlitePrefStore;

inline constexpr int kBackupsKept = 3;

struct BackupInfo {
    std::filesystem::path file;
    std::string day;  // "YYYYMMDD"
};

// The folder of the daily copies.
std::filesystem::path BackupDir(const std::filesystem::path& dataDir);

// The daily copies, newest first (only files named prefs-YYYYMMDD.db count).
std::vector<BackupInfo> ListBackups(const std::filesystem::path& dataDir);

// Today's date as "YYYYMMDD", local time.
std::string TodayStamp();

enum class DailyBackupResult { Made, AlreadyToday, NothingToKeep, Failed };

// Makes `day`'s copy unless there is one, then removes the copies beyond the newest three. An
// empty store is not copied: a store started afresh (a damaged file moved aside) must not push
// the good copies out. On Failed, *error says why (the game goes on without a copy).
DailyBackupResult MakeDailyBackup(SqlitePrefStore& store, const std::filesystem::path& dataDir, const std::string& day,
                                  std::string* error);

// Copies the store, as it is now, to DATA_DIR/prefs.db.<why>-YYYYMMDD-HHMMSS (-2, -3 … when
// taken). Returns the file, or empty with *error.
std::filesystem::path KeepStoreAside(SqlitePrefStore& store, const std::filesystem::path& dataDir, const std::string& why,
                                     std::string* error);

// Replaces the store's content with the copy `backup`, after checking the copy and keeping the
// current store aside (*keptAs). Nothing changes when any step fails (*error says which).
bool RestoreBackup(SqlitePrefStore& store, const std::filesystem::path& dataDir, const std::filesystem::path& backup,
                   std::filesystem::path* keptAs, std::string* error);

}  // namespace ts
