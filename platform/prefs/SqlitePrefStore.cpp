/*
 * Stores typed key-value pairs in an SQLite file, one table per value type. Open checks the file,
 * switches it to WAL, proves that it can be written and prepares the statements that the getters
 * and setters then reuse on one connection. Setters run one transaction each and report failures
 * through the log and a counter, not to the caller. The connection is opened without SQLite's
 * mutex, so two threads must not use a store at once. Whole-store copies in both directions go
 * through SQLite's backup interface, while checking or listing a file without a store uses a
 * separate read-only connection.
 */
#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/prefs/SqliteFaults.h"

namespace ts {

namespace sqlite {
void DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
}  // namespace sqlite

namespace {

// The order must match PrefType: its numeric value indexes this array and the statement arrays,
// and AllSql writes the index into each row.
constexpr const char* kTables[4] = {"pref_int", "pref_float", "pref_bool", "pref_string"};
constexpr int kBusyTimeoutMs = 2000;
constexpr int kMaxLoggedFailures = 20;

// Column declarations per table, in PrefType order. Float values may be NULL: SQLite stores a
// NaN as NULL, and NULL reads back as NaN, so a float round-trips like in the memory store.
constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS pref_int(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS pref_float(key TEXT PRIMARY KEY NOT NULL, value REAL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS pref_bool(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS pref_string(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;";

// Resets a statement when a read leaves scope, so no read transaction stays open.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        if (stmt) sqlite3_reset(stmt);
    }
};

// Sorts a result code into the reason given to the caller. The low byte is the primary code: the
// extended code 1544 (read-only directory) masks to 8, SQLITE_READONLY. Anything not listed, such
// as an I/O error or a full disk, becomes CannotOpen.
SqliteOpenError Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return SqliteOpenError::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SqliteOpenError::InUse;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return SqliteOpenError::ReadOnly;
        default: return SqliteOpenError::CannotOpen;
    }
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    s += " (code ";
    s += std::to_string(rc);
    s += ")";
    return s;
}

// Runs one statement and collects the first column of every row as text.
int QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    sqlite::StmtPtr stmt(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        if (rows) rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, int64_t* out) {
    std::vector<std::string> rows;
    int rc = QueryColumn(db, sql, &rows);
    if (rc == SQLITE_OK) *out = rows.empty() ? 0 : std::strtoll(rows[0].c_str(), nullptr, 10);
    return rc;
}

std::string Join(const std::vector<std::string>& rows, size_t max) {
    std::string s;
    for (size_t i = 0; i < rows.size() && i < max; ++i) {
        if (i) s += "; ";
        s += rows[i];
    }
    if (rows.size() > max) s += "; ...";
    return s;
}

// Checks that an existing, non-empty database carries our schema. Returns an empty string when
// it does, otherwise what is wrong.
std::string SchemaProblem(sqlite3* db, int64_t appId, int64_t version, const std::vector<std::string>& tables) {
    if (appId != SqlitePrefStore::kApplicationId) {
        return appId == 0 ? "it is an SQLite database of another program (no Treadstorm application id)"
                          : "it is an SQLite database of another program (application id " + std::to_string(appId) + ")";
    }
    if (version > SqlitePrefStore::kSchemaVersion) {
        return "it was written by a newer version of the game (schema " + std::to_string(version) + ", this build reads " +
               std::to_string(SqlitePrefStore::kSchemaVersion) + ")";
    }
    if (version != SqlitePrefStore::kSchemaVersion) return "unknown schema version " + std::to_string(version);
    for (const char* table : kTables) {
        if (std::find(tables.begin(), tables.end(), table) == tables.end()) return std::string("table ") + table + " is missing";
        // pk is the column's position in the primary key, counted from 1, or 0 when outside it:
        // hence key:1 and value:0. Declared types are not compared, and tables beyond the four are
        // allowed.
        std::string sql = std::string("SELECT name || ':' || pk FROM pragma_table_info('") + table + "') ORDER BY cid";
        std::vector<std::string> cols;
        int rc = QueryColumn(db, sql.c_str(), &cols);
        if (rc != SQLITE_OK) return std::string("cannot read the columns of ") + table + ": " + ErrorText(db, rc);
        if (cols != std::vector<std::string>{"key:1", "value:0"}) {
            return std::string("table ") + table + " has unexpected columns (" + Join(cols, 8) + ")";
        }
    }
    return {};
}

// SELECT key, type index, value over the four tables, ordered by key.
std::string AllSql() {
    // The 1 in ORDER BY means the first column, the key, and applies to the whole union; the
    // literal 0 to 3 tells EntryFromRow which type the row has.
    std::string all;
    for (int t = 0; t < 4; ++t) {
        all += (t ? " UNION ALL " : "") + std::string("SELECT key, ") + std::to_string(t) + ", value FROM " + kTables[t];
    }
    return all + " ORDER BY 1";
}

PrefEntry EntryFromRow(sqlite3_stmt* stmt) {
    PrefEntry e;
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // Using the byte count keeps a key with a zero byte in it whole. It is read after the text,
    // because asking for the text may convert the value and change its length.
    e.key.assign(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    e.type = static_cast<PrefType>(std::clamp(sqlite3_column_int(stmt, 1), 0, 3));
    switch (e.type) {
        case PrefType::Int:
        case PrefType::Bool: e.intValue = sqlite3_column_int64(stmt, 2); break;
        case PrefType::Float:
            // NULL has to be tested first, since sqlite3_column_double turns it into 0.0.
            e.floatValue = sqlite3_column_type(stmt, 2) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                                        : sqlite3_column_double(stmt, 2);
            break;
        case PrefType::String: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            e.stringValue.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
            break;
        }
    }
    return e;
}

}  // namespace

const char* SqliteOpenErrorName(SqliteOpenError e) {
    switch (e) {
        case SqliteOpenError::None: return "none";
        case SqliteOpenError::Damaged: return "damaged";
        case SqliteOpenError::Unrecognized: return "unrecognized";
        case SqliteOpenError::InUse: return "in use";
        case SqliteOpenError::ReadOnly: return "read-only";
        case SqliteOpenError::CannotOpen: return "cannot open";
    }
    return "unknown";
}

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path) : path_(std::move(path)) {}

SqlitePrefStore::~SqlitePrefStore() = default;

// Goes from reading to writing: open, integrity, identity, journal mode, a trial transaction, then
// the statements. A failure returns nullptr with a reason, and the half-built store closes its
// connection on the way out.
std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::filesystem::path& file, SqliteOpenError* why,
                                                       std::string* detail) {
    auto fail = [&](SqliteOpenError e, std::string text) -> std::unique_ptr<SqlitePrefStore> {
        if (why) *why = e;
        if (detail) *detail = std::move(text);
        return nullptr;
    };
    if (why) *why = SqliteOpenError::None;
    if (detail) detail->clear();

    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(file));
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.string().c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, SqliteVfsName());
    store->db_.reset(raw);  // a failed open still hands back a handle that must be closed
    if (rc != SQLITE_OK) return fail(Classify(rc), ErrorText(raw, rc));
    sqlite3* db = raw;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file has passed the checks, closing must not checkpoint a WAL into it: a
    // damaged file is moved aside exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::vector<std::string> check;
    // Damage shows in two ways: an error code when the file is not a readable database, or rows of
    // findings in place of the single "ok".
    rc = QueryColumn(db, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return fail(Classify(rc), ErrorText(db, rc));
    if (check != std::vector<std::string>{"ok"}) return fail(SqliteOpenError::Damaged, "integrity check: " + Join(check, 5));

    int64_t appId = 0, version = 0;
    std::vector<std::string> tables;
    if ((rc = QueryInt(db, "PRAGMA application_id", &appId)) != SQLITE_OK ||
        (rc = QueryInt(db, "PRAGMA user_version", &version)) != SQLITE_OK ||
        (rc = QueryColumn(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                          &tables)) != SQLITE_OK) {
        return fail(Classify(rc), ErrorText(db, rc));
    }
    // An empty or newly created file has neither ids nor tables. A file with no application id but
    // one table is not fresh, and SchemaProblem refuses it as another program's.
    const bool fresh = appId == 0 && version == 0 && tables.empty();
    if (!fresh) {
        std::string problem = SchemaProblem(db, appId, version, tables);
        if (!problem.empty()) return fail(SqliteOpenError::Unrecognized, problem);
    }

    std::vector<std::string> mode;
    // Comes after the identity check because the switch to WAL is recorded in the file itself, and
    // another program's database must not be converted.
    rc = QueryColumn(db, "PRAGMA journal_mode = WAL", &mode);
    if (rc != SQLITE_OK) return fail(Classify(rc), ErrorText(db, rc));
    // SQLite can answer with the mode it kept instead of an error, so the reply has to be
    // compared.
    if (mode != std::vector<std::string>{"wal"}) {
        Log::Warning("prefs: WAL mode unavailable for " + file.string() + " (journal mode " + Join(mode, 1) +
                     "); writes stay durable but slower");
    }
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);

    // Creating the schema (or, for an existing file, rewriting its version number) is a real
    // write transaction: it proves at open time that the game will be able to save.
    std::string setup = std::string("BEGIN IMMEDIATE;") + (fresh ? kSchemaSql : "") +
                        "PRAGMA application_id = " + std::to_string(kApplicationId) +
                        ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
    char* err = nullptr;
    rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string text = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        // sqlite3_exec stops at the first failing statement, which may leave the transaction open.
        // If BEGIN itself failed, this rollback fails too and its result is ignored.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        SqliteOpenError e = Classify(rc);
        // The file has already been read, so a reason with no class of its own, a full disk for
        // example, is reported as ReadOnly. A lock held elsewhere stays InUse.
        return fail(e == SqliteOpenError::CannotOpen ? SqliteOpenError::ReadOnly : e,
                    "cannot write: " + text + " (code " + std::to_string(rc) + ")");
    }
    // The file is accepted: from here on, closing may fold the WAL into it again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::string text;
    if (!store->Prepare(&text)) return fail(SqliteOpenError::CannotOpen, text);
    return store;
}

// Prepares each statement once for the life of the store. After a failure it goes on with the rest
// but keeps the first message.
bool SqlitePrefStore::Prepare(std::string* detail) {
    sqlite3* db = db_.get();
    auto prep = [&](sqlite::StmtPtr& out, const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        if (rc != SQLITE_OK && detail && detail->empty()) *detail = "prepare '" + sql + "': " + ErrorText(db, rc);
        return rc == SQLITE_OK;
    };
    bool ok = true;
    std::string has = "SELECT 1 FROM (";
    for (int t = 0; t < 4; ++t) {
        const std::string table = kTables[t];
        ok &= prep(get_[t], "SELECT value FROM " + table + " WHERE key = ?1");
        ok &= prep(upsert_[t], "INSERT INTO " + table + "(key, value) VALUES(?1, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        ok &= prep(delete_[t], "DELETE FROM " + table + " WHERE key = ?1");
        ok &= prep(clear_[t], "DELETE FROM " + table);
        has += (t ? " UNION ALL " : "") + std::string("SELECT key FROM ") + table + " WHERE key = ?1";
    }
    ok &= prep(has_, has + ") LIMIT 1");
    ok &= prep(all_, AllSql());
    // IMMEDIATE takes the write lock at the start: with another writer active the transaction
    // fails here, after the busy timeout, and not halfway through.
    ok &= prep(begin_, "BEGIN IMMEDIATE");
    ok &= prep(commit_, "COMMIT");
    ok &= prep(rollback_, "ROLLBACK");
    ok &= prep(checkpoint_, "PRAGMA wal_checkpoint(TRUNCATE)");
    return ok;
}

// The reset ends the statement, so that it can be bound and run again and holds no transaction
// open. Bindings survive a reset, so statements with parameters are bound anew before each run.
bool SqlitePrefStore::Exec(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void SqlitePrefStore::Rollback() {
    // Some errors, a full disk among them, can make SQLite roll back by itself; autocommit is then
    // on again and a second ROLLBACK would just fail.
    if (!sqlite3_get_autocommit(db_.get())) Exec(rollback_.get());
}

// Must be called before Rollback: the text comes from sqlite3_errmsg, which describes the
// connection's latest call.
void SqlitePrefStore::ReportFailure(const char* what, std::string_view key) {
    ++failedWrites_;
    // Counting goes on past the limit. Failures 1 to 20 are logged, the 20th with the closing
    // note; from the 21st on they are just counted.
    if (failedWrites_ > kMaxLoggedFailures) return;
    std::string msg = std::string("prefs: ") + what + " failed";
    if (!key.empty()) msg += " for key '" + std::string(key) + "'";
    msg += ": " + std::string(sqlite3_errmsg(db_.get())) + " (" + path_.string() + ")";
    if (failedWrites_ == kMaxLoggedFailures) msg += "; further failures are not logged";
    Log::Error(msg);
}

// Puts the key into one table and takes it out of the other three in a single transaction. If "x"
// is an Int and is written as a String, its pref_int row is deleted and a pref_string row
// inserted. A failure in between rolls back to the Int, so the key does not end up in both tables
// or in neither.
template <typename Bind>
void SqlitePrefStore::Write(std::string_view key, PrefType type, Bind&& bind) {
    const int t = static_cast<int>(type);
    if (!Exec(begin_.get())) return ReportFailure("write (begin)", key);
    for (int other = 0; other < 4; ++other) {
        if (other == t) continue;
        sqlite3_stmt* del = delete_[other].get();
        // SQLITE_STATIC makes no copy: the key's characters must stay valid until the statement
        // has run, so the caller's buffer has to outlive this call.
        sqlite3_bind_text(del, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!Exec(del)) {
            ReportFailure("write (move from another type)", key);
            return Rollback();
        }
    }
    sqlite3_stmt* up = upsert_[t].get();
    sqlite3_bind_text(up, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    bind(up);
    if (!Exec(up)) {
        ReportFailure("write", key);
        return Rollback();
    }
    // A commit that fails can leave the transaction open, and the next BEGIN would then fail too.
    if (!Exec(commit_.get())) {
        ReportFailure("write (commit)", key);
        Rollback();
    }
}

// On a hit the statement comes back still standing on its row, and the caller must reset it, which
// the getters leave to ResetOnExit. On a miss or an error it is already reset and the result is
// nullptr, so to a getter a failed read looks like an absent key.
sqlite3_stmt* SqlitePrefStore::FindRow(PrefType type, std::string_view key) {
    sqlite3_stmt* stmt = get_[static_cast<int>(type)].get();
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return stmt;
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE && failedWrites_ < kMaxLoggedFailures) {
        Log::Error("prefs: read of '" + std::string(key) + "' failed: " + sqlite3_errmsg(db_.get()));
    }
    return nullptr;
}

int SqlitePrefStore::GetInt(std::string_view key, int def) {
    ResetOnExit row{FindRow(PrefType::Int, key)};
    if (!row.stmt) return def;
    // A 64-bit value in the file may not fit an int: 3000000000 comes back as 2147483647 and not
    // as a wrapped negative.
    return static_cast<int>(std::clamp<int64_t>(sqlite3_column_int64(row.stmt, 0), std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

float SqlitePrefStore::GetFloat(std::string_view key, float def) {
    ResetOnExit row{FindRow(PrefType::Float, key)};
    if (!row.stmt) return def;
    if (sqlite3_column_type(row.stmt, 0) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(row.stmt, 0));
}

bool SqlitePrefStore::GetBool(std::string_view key, bool def) {
    ResetOnExit row{FindRow(PrefType::Bool, key)};
    if (!row.stmt) return def;
    return sqlite3_column_int64(row.stmt, 0) != 0;
}

std::string SqlitePrefStore::GetString(std::string_view key, std::string_view def) {
    ResetOnExit row{FindRow(PrefType::String, key)};
    if (!row.stmt) return std::string(def);
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row.stmt, 0));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row.stmt, 0))) : std::string();
}

void SqlitePrefStore::SetInt(std::string_view key, int value) {
    Write(key, PrefType::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}

void SqlitePrefStore::SetFloat(std::string_view key, float value) {
    Write(key, PrefType::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, static_cast<double>(value)); });
}

void SqlitePrefStore::SetBool(std::string_view key, bool value) {
    Write(key, PrefType::Bool, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value ? 1 : 0); });
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    Write(key, PrefType::String, [value](sqlite3_stmt* s) {
        // The lambda holds a view, not a copy; Write runs the statement before SetString returns,
        // so the characters are still there.
        sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

bool SqlitePrefStore::HasKey(std::string_view key) {
    sqlite3_stmt* stmt = has_.get();
    ResetOnExit guard{stmt};
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // An error counts as absent and is not logged.
    return sqlite3_step(stmt) == SQLITE_ROW;
}

// Clears the four tables in one transaction, so a failure in a later table brings back the rows of
// the earlier ones.
void SqlitePrefStore::DeleteAll() {
    if (!Exec(begin_.get())) return ReportFailure("delete all (begin)", {});
    for (auto& clear : clear_) {
        if (!Exec(clear.get())) {
            ReportFailure("delete all", {});
            return Rollback();
        }
    }
    if (!Exec(commit_.get())) {
        ReportFailure("delete all (commit)", {});
        Rollback();
    }
}

void SqlitePrefStore::Flush() {
    sqlite3_stmt* stmt = checkpoint_.get();
    ResetOnExit guard{stmt};
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) {
        ReportFailure("flush (checkpoint)", {});
    } else if (sqlite3_column_int(stmt, 0) != 0) {
        // Another connection (say `treadstorm prefs dump`) kept a read open; every write is
        // already durable in the WAL, the next flush completes the checkpoint.
        Log::Info("prefs: checkpoint incomplete, another reader holds the file");
    }
}

std::vector<PrefEntry> SqlitePrefStore::All() {
    std::vector<PrefEntry> out;
    sqlite3_stmt* stmt = all_.get();
    ResetOnExit guard{stmt};
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) out.push_back(EntryFromRow(stmt));
    // The rows read before the error are still returned, so the list may be short.
    if (rc != SQLITE_DONE) Log::Error("prefs: listing keys failed: " + std::string(sqlite3_errmsg(db_.get())));
    return out;
}

namespace {

// file: URI for sqlite3_open_v2 with SQLITE_OPEN_URI; everything but unreserved characters and
// '/' is percent-encoded.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char buf[4];
            // A space becomes %20, and '?' becomes %3F, as it would otherwise start the query. The
            // buffer holds '%', two digits and the ending zero.
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            uri += buf;
        }
    }
    return uri + query;
}

int ReadAllFrom(const std::string& name, int flags, std::vector<PrefEntry>* out, std::string* detail) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, SqliteVfsName());
    sqlite::DbPtr db(raw);
    sqlite3_stmt* st = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(raw, AllSql().c_str(), -1, &st, nullptr);
    sqlite::StmtPtr stmt(st);
    if (rc == SQLITE_OK) {
        // A second attempt must not add to the rows of a failed first one.
        out->clear();
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) out->push_back(EntryFromRow(st));
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK && detail) *detail = ErrorText(raw, rc);
    return rc;
}

}  // namespace

bool SqlitePrefStore::ReadEntries(const std::filesystem::path& file, std::vector<PrefEntry>* out, std::string* detail) {
    std::vector<PrefEntry> entries;
    // Without a -wal beside it the main file holds everything (the last session quit cleanly):
    // immutable mode reads it alone and creates no -shm, which in a read-only place would be
    // left behind read-only and block saving later. With a -wal, a plain read-only connection
    // sees what it holds; immutable mode is the last resort (a read-only folder, no -shm).
    std::error_code ec;
    const bool hasWal = std::filesystem::exists(file.string() + "-wal", ec);
    const std::string immutable = FileUri(file, "?immutable=1");
    const int immutableFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const bool ok = hasWal ? (ReadAllFrom(file.string(), SQLITE_OPEN_READONLY, &entries, detail) == SQLITE_OK ||
                              ReadAllFrom(immutable, immutableFlags, &entries, detail) == SQLITE_OK)
                           : ReadAllFrom(immutable, immutableFlags, &entries, detail) == SQLITE_OK;
    if (!ok) return false;
    if (out) *out = std::move(entries);
    return true;
}

// Makes the same tests as Open over a read-only connection, and returns an empty string for a
// usable file. An empty file, which Open takes as fresh, is refused here: its application id is 0,
// which SchemaProblem rejects.
std::string SqlitePrefStore::CheckStoreFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "it is not a file";
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, SqliteVfsName());
    sqlite::DbPtr db(raw);
    if (rc != SQLITE_OK) return ErrorText(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    std::vector<std::string> check;
    if ((rc = QueryColumn(raw, "PRAGMA quick_check", &check)) != SQLITE_OK) return ErrorText(raw, rc);
    if (check != std::vector<std::string>{"ok"}) return "integrity check: " + Join(check, 5);
    int64_t appId = 0, version = 0;
    std::vector<std::string> tables;
    if ((rc = QueryInt(raw, "PRAGMA application_id", &appId)) != SQLITE_OK ||
        (rc = QueryInt(raw, "PRAGMA user_version", &version)) != SQLITE_OK ||
        (rc = QueryColumn(raw, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                          &tables)) != SQLITE_OK) {
        return ErrorText(raw, rc);
    }
    return SchemaProblem(raw, appId, version, tables);
}

namespace {

// Runs a backup from `from`'s main database into `to`'s, all pages in one step (one
// transaction on the destination).
int RunBackup(sqlite3* to, sqlite3* from) {
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (!b) return sqlite3_errcode(to);
    int rc = sqlite3_backup_step(b, -1);
    // Finish has to run after a failed step too, as it frees the backup. If the step reached
    // SQLITE_DONE, finish's own result decides; otherwise the step's error is returned.
    const int fin = sqlite3_backup_finish(b);
    if (rc == SQLITE_DONE) rc = fin;
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

// Builds the copy as dest.part and renames it when complete, so a failure midway leaves no partial
// file under the final name.
bool SqlitePrefStore::CopyTo(const std::filesystem::path& dest, std::string* error) {
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return false;
    };
    const std::filesystem::path part = dest.string() + ".part";
    std::error_code ec;
    std::filesystem::remove(part, ec);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(part.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             SqliteVfsName());
    sqlite::DbPtr out(raw);
    if (rc == SQLITE_OK) rc = RunBackup(raw, db_.get());
    // The copy is a plain file of its own: no WAL beside it once it is closed.
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    std::string text = rc == SQLITE_OK ? std::string() : ErrorText(raw, rc);
    // Closed before the rename, so that SQLite has finished with the file under its old name.
    out.reset();
    if (rc != SQLITE_OK) {
        std::filesystem::remove(part, ec);
        return fail("cannot copy the save store to " + dest.string() + ": " + text);
    }
    std::filesystem::rename(part, dest, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return fail("cannot write " + dest.string() + ": " + ec.message());
    }
    return true;
}

// Copies src over the store's own database through the open connection, so the store object stays
// usable. The destination must have no read in progress, which is one reason why the read methods
// reset their statements. A backup that fails partway is rolled back, leaving the old content.
bool SqlitePrefStore::ReplaceFrom(const std::filesystem::path& src, std::string* error) {
    if (std::string problem = CheckStoreFile(src); !problem.empty()) {
        if (error) *error = src.string() + " is not a usable save store: " + problem;
        return false;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(src.string().c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, SqliteVfsName());
    sqlite::DbPtr in(raw);
    if (rc == SQLITE_OK) rc = RunBackup(db_.get(), raw);
    if (rc != SQLITE_OK) {
        if (error) *error = "cannot read the save store from " + src.string() + ": " + ErrorText(db_.get(), rc);
        ++failedWrites_;
        return false;
    }
    // Moves the new content from the WAL into the main file. A failure here is reported by Flush
    // and does not change the result.
    Flush();
    return true;
}

// Runs the full check, slower than the quick_check used when opening. A sound store gives "ok",
// unlike CheckStoreFile, whose good answer is an empty string; at most 20 findings are listed.
std::string SqlitePrefStore::CheckIntegrity() {
    std::vector<std::string> rows;
    int rc = QueryColumn(db_.get(), "PRAGMA integrity_check", &rows);
    if (rc != SQLITE_OK) return ErrorText(db_.get(), rc);
    return Join(rows, 20);
}

}  // namespace ts
