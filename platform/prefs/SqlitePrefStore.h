#pragma once
// The PrefStore on an SQLite file. One table per value type (pref_int, pref_float, pref_bool,
// pref_string), each keyed by case-sensitive text. The file runs in WAL mode with
// synchronous=NORMAL: a write is committed to the WAL before it returns, so it survives the
// process being killed right after; Flush() checkpoints the WAL into the main file and makes
// everything safe against power loss as well. Every operation has its own prepared statement.
//
// Opening does not repair anything: a damaged or foreign file makes Open() fail with a reason.
// OpenPrefStore (OpenPrefStore.h) is what the app calls; it moves such a file aside.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ts {

namespace sqlite {
struct DbCloser {
    void operator()(sqlite3* db) const;
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const;
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;
}  // namespace sqlite

// Why an SQLite file could not be opened as a store.
enum class SqliteOpenError {
    None,
    Damaged,       // not a database, or it fails the integrity check
    Unrecognized,  // a healthy database, but not (this version of) our schema
    InUse,         // locked by another process for longer than the busy timeout
    ReadOnly,      // readable, but a write transaction fails (permissions, read-only medium)
    CannotOpen,    // anything else: missing folder, a directory in the way, I/O error
};

const char* SqliteOpenErrorName(SqliteOpenError e);

class SqlitePrefStore final : public PrefStore {
public:
    static constexpr int kSchemaVersion = 1;     // PRAGMA user_version
    static constexpr int kApplicationId = 0x54534452;  // PRAGMA application_id, "TSDR"

    // Opens the file, creating it (and the schema) when it does not exist or is empty.
    // On failure returns nullptr, sets *why and, when given, *detail to a readable reason.
    static std::unique_ptr<SqlitePrefStore> Open(const std::filesystem::path& file, SqliteOpenError* why,
                                                 std::string* detail);
    ~SqlitePrefStore() override;

    // Reads every entry of a store file through a read-only connection, without creating,
    // checking or changing anything (for showing progress when the file cannot be written).
    static bool ReadEntries(const std::filesystem::path& file, std::vector<PrefEntry>* out, std::string* detail);

    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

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
    void Flush() override;
    std::vector<PrefEntry> All() override;

    const std::filesystem::path& Path() const { return path_; }
    // Runs PRAGMA integrity_check; returns "ok" or the problems found.
    std::string CheckIntegrity();
    // Writes that failed since opening (each one is also logged; the game keeps running).
    int FailedWrites() const { return failedWrites_; }

    // Copies the whole store into a new file `dest` with SQLite's backup interface (a
    // consistent snapshot, whatever the WAL holds). The copy is made beside `dest` and renamed
    // into place, so `dest` is either absent or complete. False with *error on failure.
    bool CopyTo(const std::filesystem::path& dest, std::string* error);
    // Replaces the whole content of this store by that of the store file `src`, in one
    // transaction through the backup interface: afterwards every read sees `src`'s keys, and
    // a failure part way leaves the store as it was. `src` must pass CheckStoreFile.
    bool ReplaceFrom(const std::filesystem::path& src, std::string* error);
    // Checks, read-only and without changing anything, that `file` is a healthy store of this
    // schema. Empty when it is, otherwise what is wrong.
    static std::string CheckStoreFile(const std::filesystem::path& file);

private:
    explicit SqlitePrefStore(std::filesystem::path path);

    bool Prepare(std::string* detail);
    // Removes the key from the other three tables and upserts it into `type`'s table, in one
    // transaction. `bind` binds the value as parameter 2 of the upsert.
    template <typename Bind>
    void Write(std::string_view key, PrefType type, Bind&& bind);
    sqlite3_stmt* FindRow(PrefType type, std::string_view key);
    bool Exec(sqlite3_stmt* stmt);
    void Rollback();
    void ReportFailure(const char* what, std::string_view key);

    std::filesystem::path path_;
    sqlite::DbPtr db_;  // declared first: destroyed after the statements
    sqlite::StmtPtr get_[4];
    sqlite::StmtPtr upsert_[4];
    sqlite::StmtPtr delete_[4];
    sqlite::StmtPtr clear_[4];
    sqlite::StmtPtr has_;
    sqlite::StmtPtr all_;
    sqlite::StmtPtr begin_;
    sqlite::StmtPtr commit_;
    sqlite::StmtPtr rollback_;
    sqlite::StmtPtr checkpoint_;
    int failedWrites_ = 0;
};

}  // namespace ts
