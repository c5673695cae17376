/*
 * Makes, lists and restores copies of the save store inside the data folder. The file names carry
 * the state: the day is read back from the name, so listing, the once-a-day test and pruning need
 * no index. Copying and replacing are left to SqlitePrefStore. Restoring checks the backup, sets
 * the current store aside and then replaces its content, in that order.
 */
#include "platform/prefs/PrefBackup.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <system_error>

#include "platform/core/LocalTime.h"
#include "platform/prefs/PathExists.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace ts {

namespace fs = std::filesystem;

namespace {

// "prefs-YYYYMMDD.db" -> "YYYYMMDD", else "".
std::string DayOf(const std::string& name) {
    // The 17 characters are 6 for "prefs-", 8 for the day from index 6, and 3 for ".db" at index
    // 14. The digits are not tested as a calendar date.
    if (name.size() != 17 || name.compare(0, 6, "prefs-") != 0 || name.compare(14, 3, ".db") != 0) return {};
    std::string day = name.substr(6, 8);
    for (char c : day)
        if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    return day;
}

}  // namespace

fs::path BackupDir(const fs::path& dataDir) { return dataDir / "backups"; }

std::string TodayStamp() { return LocalTimeStamp("%Y%m%d"); }

std::vector<BackupInfo> ListBackups(const fs::path& dataDir) {
    std::vector<BackupInfo> out;
    std::error_code ec;
    for (fs::directory_iterator it(BackupDir(dataDir), ec), end; !ec && it != end; it.increment(ec)) {
        std::string day = DayOf(it->path().filename().string());
        if (!day.empty() && it->is_regular_file(ec)) out.push_back({it->path(), day});
    }
    // Every day here has eight digits, so comparing the text compares the dates.
    std::sort(out.begin(), out.end(), [](const BackupInfo& a, const BackupInfo& b) { return a.day > b.day; });
    return out;
}

DailyBackupResult MakeDailyBackup(SqlitePrefStore& store, const fs::path& dataDir, const std::string& day,
                                  std::string* error) {
    const fs::path dir = BackupDir(dataDir);
    const fs::path file = dir / ("prefs-" + day + ".db");
    if (PathExists(file)) return DailyBackupResult::AlreadyToday;
    if (store.All().empty()) return DailyBackupResult::NothingToKeep;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create the backup folder " + dir.string() + ": " + ec.message();
        return DailyBackupResult::Failed;
    }
    if (!store.CopyTo(file, error)) return DailyBackupResult::Failed;
    std::vector<BackupInfo> all = ListBackups(dataDir);
    // The list is newest first, so index 3 is the fourth newest: with four copies, one goes. A
    // failed removal does not change the result.
    for (size_t i = kBackupsKept; i < all.size(); ++i) fs::remove(all[i].file, ec);
    return DailyBackupResult::Made;
}

fs::path KeepStoreAside(SqlitePrefStore& store, const fs::path& dataDir, const std::string& why, std::string* error) {
    const std::string base = (dataDir / ("prefs.db." + why + "-" + LocalTimeStamp())).string();
    fs::path target;
    // A taken name gets -2, then -3, so an earlier copy made in the same second is kept.
    for (int n = 1;; ++n) {
        target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        if (!PathExists(target)) break;
    }
    if (!store.CopyTo(target, error)) return {};
    return target;
}

bool RestoreBackup(SqlitePrefStore& store, const fs::path& dataDir, const fs::path& backup, fs::path* keptAs,
                   std::string* error) {
    if (std::string problem = SqlitePrefStore::CheckStoreFile(backup); !problem.empty()) {
        if (error) *error = "the backup " + backup.string() + " cannot be used: " + problem;
        return false;
    }
    // Without a copy of the current store the replacement is not attempted.
    fs::path aside = KeepStoreAside(store, dataDir, "before-restore", error);
    if (aside.empty()) return false;
    if (keptAs) *keptAs = aside;
    return store.ReplaceFrom(backup, error);
}

}  // namespace ts
