/*
 * Opens the saved-progress store in a folder and comes back with a usable store whatever goes
 * wrong, falling back to one in memory with a message for the player. OpenPrefStoreIn first
 * settles what can be seen on disk: the folder, the kind of file, stray logs and write permission.
 * It then lets SQLite open the file and picks a recovery from the reported error. Unusable files
 * are renamed, not deleted, and this must succeed before a new file is created at the same path.
 */
#include "platform/prefs/OpenPrefStore.h"

#include <chrono>
#include <ctime>
#include <thread>
#include <system_error>
#include <utility>

#include "platform/core/LocalTime.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PathExists.h"
#include "platform/prefs/SqliteFaults.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace ts {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotSaved = "Progress will not be saved this session.";
// Counts the first open too, so there are at most two retries.
constexpr int kOpenAttempts = 3;

// Appends to the full file name, as SQLite does for its companions: "a.db" becomes "a.db-wal".
fs::path WithSuffix(const fs::path& p, const std::string& suffix) { return fs::path(p.string() + suffix); }

// Builds the fallback result. Without a store given it starts empty; callers that could still read
// the old entries pass a store filled with them.
PrefStoreOpenResult InMemory(std::string message, std::unique_ptr<PrefStore> store = nullptr) {
    PrefStoreOpenResult r;
    r.store = store ? std::move(store) : std::make_unique<MemoryPrefStore>();
    r.outcome = PrefStoreOpenOutcome::InMemory;
    r.message = std::move(message);
    return r;
}

}  // namespace

// Renames the save file and then its companions to one shared new name, so that SQLite still finds
// the log beside the kept file. Returns the new path, or an empty path if a rename failed.
fs::path MoveAsideDamaged(const fs::path& file, std::string* error) {
    const std::string base = file.string() + ".damaged-" + LocalTimeStamp();
    fs::path target;
    for (int n = 1;; ++n) {
        target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        // The name must be free for the companions as well, since a rename can replace an earlier
        // kept log. Names are tried as base, base-2, base-3 and so on.
        if (!PathExists(target) && !PathExists(WithSuffix(target, "-wal")) && !PathExists(WithSuffix(target, "-shm"))) break;
    }
    std::error_code ec;
    // The main file goes first: if this fails, nothing has moved yet and the set is still
    // together.
    fs::rename(file, target, ec);
    if (ec) {
        if (error) *error = ec.message();
        return {};
    }
    for (const char* companion : {"-wal", "-shm"}) {
        fs::path from = WithSuffix(file, companion);
        if (!PathExists(from)) continue;
        fs::rename(from, WithSuffix(target, companion), ec);
        if (ec) {
            // A -wal left behind would be replayed into the new file; the caller must not
            // create one beside it.
            if (error) *error = "moved " + file.filename().string() + " but not its " + companion + " file: " + ec.message();
            return {};
        }
    }
    return target;
}

// Variant for companions whose save file is gone. The returned path is only the shared stem, with
// no file of that exact name; the caller adds the suffix to name the log that was kept.
fs::path MoveAsideOrphans(const fs::path& file, std::string* error) {
    const std::string base = file.string() + ".damaged-" + LocalTimeStamp();
    fs::path target;
    for (int n = 1;; ++n) {
        target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        if (!PathExists(target) && !PathExists(WithSuffix(target, "-wal")) && !PathExists(WithSuffix(target, "-shm"))) break;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        fs::path from = WithSuffix(file, companion);
        if (!PathExists(from)) continue;
        std::error_code ec;
        fs::rename(from, WithSuffix(target, companion), ec);
        if (ec) {
            if (error) *error = ec.message();
            return {};
        }
    }
    return target;
}

PrefStoreOpenResult OpenPrefStoreIn(const fs::path& dataDir) {
    if (dataDir.empty()) {
        return InMemory(std::string("No folder for saved games could be found (HOME is not set). ") + kNotSaved);
    }
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    // The return value of create_directories is no guide, being false for a folder that already
    // exists; the error code and this check decide instead.
    if (ec || !fs::is_directory(dataDir, ec)) {
        return InMemory("The folder for saved games, " + dataDir.string() + ", cannot be created (" +
                        (ec ? ec.message() : std::string("a file is in the way")) + "). " + kNotSaved);
    }
    const fs::path file = dataDir / kPrefsFileName;
    // A folder or device under this name is left alone, as neither opening nor moving it aside
    // would be right.
    if (PathExists(file) && !fs::is_regular_file(file, ec)) {
        return InMemory("The save file " + file.string() + " is not a regular file. " + kNotSaved);
    }
    // Taken before SQLite can create the file. It later tells Opened from Created and decides
    // whether retrying or reading old entries makes sense.
    const bool existed = PathExists(file);

    // A -wal or -shm without its save file belongs to a file that is gone (or was moved away by
    // hand): SQLite would throw it away, or replay it into a fresh file. Keep it aside instead.
    std::string orphanNote;
    if (!existed && (PathExists(WithSuffix(file, "-wal")) || PathExists(WithSuffix(file, "-shm")))) {
        // With both companions present the message names the -wal, the one that holds saved data;
        // the -shm is only its index.
        const std::string suffix = PathExists(WithSuffix(file, "-wal")) ? "-wal" : "-shm";
        std::string moveError;
        fs::path kept = MoveAsideOrphans(file, &moveError);
        if (kept.empty()) {
            return InMemory("The save log " + file.string() + suffix + " was found without its save file and could not " +
                            "be moved aside (" + moveError + "). It was left untouched. " + kNotSaved);
        }
        orphanNote = "The save log " + file.string() + suffix + " was found without its save file; it was kept as " +
                     kept.string() + suffix + ". A new, empty save file was started.";
    }

    const bool fileReadOnly = existed && !SqliteCanWrite(file.c_str());
    // The folder counts too, because SQLite has to create its companions beside the file. A new
    // file skips both checks and leaves any trouble to Open.
    const bool folderReadOnly = existed && !SqliteCanWrite(dataDir.c_str());
    if (fileReadOnly || folderReadOnly) {
        // Read it without a write connection: nothing is created beside a file that cannot be
        // written (companions made here would be read-only too, and block saving later).
        std::vector<PrefEntry> entries;
        std::string readError;
        // If even reading fails there is no return here: the normal open below runs and supplies
        // the reason.
        if (SqlitePrefStore::ReadEntries(file, &entries, &readError)) {
            return InMemory("The save file " + file.string() + " cannot be written (" +
                                (fileReadOnly ? "the file" : "its folder") +
                                " is read-only). Your saved progress was loaded, but changes will not be saved this "
                                "session.",
                            std::make_unique<MemoryPrefStore>(entries));
        }
    } else if (existed) {
        // Companions left read-only by an earlier session on a read-only file would make this
        // writable file fail to save; give them the owner's write permission back.
        for (const char* companion : {"-wal", "-shm"}) {
            fs::path c = WithSuffix(file, companion);
            if (PathExists(c) && !SqliteCanWrite(c.c_str())) {
                std::error_code pec;
                // Adds the one bit and keeps the others. A failure is ignored on purpose, since
                // the open that follows will report a file it cannot use.
                fs::permissions(c, fs::perms::owner_write, fs::perm_options::add, pec);
            }
        }
    }

    SqliteOpenError why = SqliteOpenError::None;
    std::string detail;
    std::unique_ptr<SqlitePrefStore> store = SqlitePrefStore::Open(file, &why, &detail);
    // An I/O error at open can be passing (a busy network folder, a disk waking up): try again
    // before giving up on the file.
    for (int attempt = 1; !store && why == SqliteOpenError::CannotOpen && existed && attempt < kOpenAttempts; ++attempt) {
        // Waits 50 ms, then 100 ms. Each attempt refreshes the error, so a retry that finds the
        // file damaged ends the loop and is handled as damage below.
        std::this_thread::sleep_for(std::chrono::milliseconds(50 * attempt));
        store = SqlitePrefStore::Open(file, &why, &detail);
    }
    if (store) {
        PrefStoreOpenResult r;
        r.store = std::move(store);
        r.outcome = existed ? PrefStoreOpenOutcome::Opened : PrefStoreOpenOutcome::Created;
        r.file = file;
        // Empty unless stray logs were moved, which happens only when there was no save file; the
        // note therefore comes only with Created.
        r.message = orphanNote;
        return r;
    }

    switch (why) {
        case SqliteOpenError::Damaged:
        case SqliteOpenError::Unrecognized: {
            std::string moveError;
            // No new file may be opened unless this worked: the bad file would still be in the
            // way, or its old log could be replayed into the new one.
            fs::path aside = MoveAsideDamaged(file, &moveError);
            const std::string problem = (why == SqliteOpenError::Damaged ? "is damaged (" : "cannot be used (") + detail + ")";
            if (aside.empty()) {
                return InMemory("The save file " + file.string() + " " + problem + " and could not be moved aside (" +
                                moveError + "). It was left untouched. " + kNotSaved);
            }
            SqliteOpenError why2 = SqliteOpenError::None;
            std::string detail2;
            // The path is free now, so this starts an empty file. It gets a single attempt and its
            // own error variables, keeping the first problem for the message.
            std::unique_ptr<SqlitePrefStore> fresh = SqlitePrefStore::Open(file, &why2, &detail2);
            const std::string kept = "The old file was kept as " + aside.string() + ".";
            if (!fresh) {
                return InMemory("The save file " + file.string() + " " + problem + ". " + kept +
                                " A new save file could not be created (" + detail2 + "). " + kNotSaved);
            }
            PrefStoreOpenResult r;
            r.store = std::move(fresh);
            r.outcome = PrefStoreOpenOutcome::Recovered;
            r.file = file;
            // Lets the caller find the old file without parsing the message.
            r.movedAside = aside;
            r.message = "The save file " + file.string() + " " + problem + ", so saved progress could not be loaded. " +
                        kept + " A new, empty save file was started.";
            return r;
        }
        case SqliteOpenError::ReadOnly: {
            // Show the player's progress even though nothing new can be kept.
            std::vector<PrefEntry> entries;
            std::string readError;
            // Reached when the permission checks passed but SQLite still refused to write, or when
            // the earlier read failed. If reading fails here, the general message at the end is
            // used.
            if (SqlitePrefStore::ReadEntries(file, &entries, &readError)) {
                return InMemory("The save file " + file.string() + " cannot be written (" + detail +
                                    "). Your saved progress was loaded, but changes will not be saved this session.",
                                std::make_unique<MemoryPrefStore>(entries));
            }
            break;
        }
        case SqliteOpenError::InUse:
            // The file is neither read nor moved, because another program is working with it.
            return InMemory("The save file " + file.string() +
                            " is locked by another program (is Treadstorm already running?). " + kNotSaved);
        case SqliteOpenError::CannotOpen: {
            // Still failing: show what can be read, and say that nothing will be kept.
            std::vector<PrefEntry> entries;
            std::string readError;
            // A file that did not exist before has no progress to show, so it goes straight to the
            // general message.
            if (existed && SqlitePrefStore::ReadEntries(file, &entries, &readError)) {
                return InMemory("The save file " + file.string() + " could not be opened for writing (" + detail +
                                    "). Your saved progress was loaded read-only, but changes will not be saved this "
                                    "session.",
                                std::make_unique<MemoryPrefStore>(entries));
            }
            break;
        }
        case SqliteOpenError::None:
            break;
    }
    // Shared end for the cases that break out above. It reports the detail from opening the file,
    // not the error from the attempt to read it.
    return InMemory("The save file " + file.string() + " cannot be " + (why == SqliteOpenError::ReadOnly ? "written" : "opened") +
                    " (" + detail + "). " + kNotSaved);
}

std::unique_ptr<PrefStore> OpenPrefStore(const fs::path& dataDir, std::string* message) {
    PrefStoreOpenResult r = OpenPrefStoreIn(dataDir);
    // The message is overwritten even on success, usually with an empty string, so callers can
    // test it for something to show. The outcome and paths are dropped; use OpenPrefStoreIn when
    // they matter.
    if (message) *message = std::move(r.message);
    // The explicit move is needed: a member of a local is not moved implicitly on return, and a
    // unique_ptr cannot be copied.
    return std::move(r.store);
}

}  // namespace ts
