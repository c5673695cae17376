// The SQLite store on disk: persistence across reopening, the file's settings, opening a
// damaged or foreign file (moved aside, never deleted), unwritable folders, the data folder.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <random>
#include <regex>
#include <thread>

#include "app/PrefsCommand.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/OpenPrefStore.h"
#include "platform/prefs/SqliteFaults.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/prefs/TempDir.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

// The moved-aside main files (not their -wal/-shm companions).
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    // Names are matched anywhere for ".damaged-", so copies whose stamp is followed by a counter
    // such as "-2" are found too.
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.find(".damaged-") != std::string::npos && !companion) out.push_back(e.path());
    }
    // Directory iteration order is unspecified; sorting gives callers a stable list, ordered by
    // stamp since the names differ only from there on.
    std::sort(out.begin(), out.end());
    return out;
}

// Fills a store with enough data to span many pages, then closes it (checkpointing the WAL).
void WriteSampleStore(const fs::path& dir, int keys) {
    // A failed ASSERT returns from this helper alone, so the calling test goes on and fails later
    // on the missing data.
    std::string msg;
    auto store = OpenPrefStore(dir, &msg);
    ASSERT_TRUE(msg.empty()) << msg;
    for (int i = 0; i < keys; ++i) {
        // Each round stores two keys, so keys = 300 gives 600 entries. With keys = 400 the strings
        // alone take 80,000 bytes, about twenty pages of 4096, which gives the truncation and
        // overwrite cases something to hit.
        store->SetInt("int" + std::to_string(i), i);
        store->SetString("str" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
}

// Looks at the file through its own read-only connection, past the store's code. The first column
// of each row is joined with ";", so rows a and d come back as "a;d". A statement that does not
// prepare yields text starting with "error: ", and a file that does not open yields an empty
// string. The first column must not be NULL, since its text pointer is appended directly.
std::string RawQuery(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (!out.empty()) out += ";";
                out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            }
        } else {
            out = std::string("error: ") + sqlite3_errmsg(db);
        }
        sqlite3_finalize(st);
    }
    // SQLite usually hands out a handle even when the open fails, so it is closed on both paths;
    // closing a null handle does nothing.
    sqlite3_close(db);
    return out;
}

// The inner scope destroys the first store before the second open, so the values read back must
// come from the file and not from a live connection.
TEST(SqlitePrefStore, EverythingPersistsAcrossReopening) {
    test::TempDir dir;
    {
        PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
        EXPECT_EQ(r.outcome, PrefStoreOpenOutcome::Created);
        EXPECT_TRUE(r.message.empty());
        EXPECT_EQ(r.file, dir / "prefs.db");
        r.store->SetInt("ActiveProfile", 2);
        r.store->SetFloat("musicVolume", 0.75f);
        r.store->SetBool("P2GameStarted", true);
        r.store->SetString("P2Slot1", "Cannon");
        // The same key is written under two types. The later write has to remove the int row,
        // because each type has its own table and both rows could otherwise exist side by side.
        r.store->SetInt("moved", 1);
        r.store->SetString("moved", "now a string");
        // no Flush: closing is enough, and the durability test covers not even closing
    }
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    EXPECT_EQ(r.outcome, PrefStoreOpenOutcome::Opened);
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(r.store->GetInt("ActiveProfile"), 2);
    // 0.75 has an exact binary form, so comparing floats with == is sound here.
    EXPECT_EQ(r.store->GetFloat("musicVolume"), 0.75f);
    EXPECT_TRUE(r.store->GetBool("P2GameStarted"));
    EXPECT_EQ(r.store->GetString("P2Slot1"), "Cannon");
    // The default of -1 coming back shows that the int under this key is gone; a leftover row
    // would give 1.
    EXPECT_EQ(r.store->GetInt("moved", -1), -1);
    EXPECT_EQ(r.store->GetString("moved"), "now a string");
    // Six writes, but "moved" was written twice, which leaves five keys.
    EXPECT_EQ(r.store->All().size(), 5u);
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

TEST(SqlitePrefStore, FileIsWalWithOneTablePerTypeAndOurIds) {
    test::TempDir dir;
    {
        std::string msg;
        auto store = OpenPrefStore(dir.path(), &msg);
        store->SetInt("a", 1);
        store->SetFloat("b", 1);
        store->SetBool("c", true);
        store->SetString("d", "x");
        // These queries run while the store is still open. In WAL mode a reader can work beside
        // the open connection and sees its committed writes before any checkpoint.
        EXPECT_EQ(RawQuery(dir / "prefs.db", "PRAGMA journal_mode"), "wal");
        EXPECT_EQ(RawQuery(dir / "prefs.db", "SELECT name FROM sqlite_schema WHERE type='table' ORDER BY name"),
                  "pref_bool;pref_float;pref_int;pref_string");
        EXPECT_EQ(RawQuery(dir / "prefs.db", "SELECT key FROM pref_int UNION ALL SELECT key FROM pref_string"), "a;d");
        EXPECT_EQ(RawQuery(dir / "prefs.db", "PRAGMA user_version"), "1");
        EXPECT_EQ(RawQuery(dir / "prefs.db", "PRAGMA application_id"), std::to_string(SqlitePrefStore::kApplicationId));
        // OpenPrefStore hands back the base type and can fall back to a memory store, so the cast
        // also proves that the SQLite store was chosen before its own methods are called.
        auto* sqlite = dynamic_cast<SqlitePrefStore*>(store.get());
        ASSERT_NE(sqlite, nullptr);
        EXPECT_EQ(sqlite->CheckIntegrity(), "ok");
        EXPECT_EQ(sqlite->FailedWrites(), 0);
        // Truncating the log needs other readers to be finished with it; each RawQuery has closed
        // its connection by now. The store itself stays open, which keeps the -wal file in place
        // to be measured, as closing the last connection would normally delete it.
        store->Flush();
        EXPECT_EQ(fs::file_size(dir / "prefs.db-wal"), 0u);  // checkpoint(TRUNCATE)
    }
}

TEST(SqlitePrefStore, KeysWrittenByAnotherConnectionAreSeenAtOnce) {
    // `treadstorm prefs set` may run while the game is open: there is no cache to go stale.
    test::TempDir dir;
    std::string msg;
    // Two separate connections to one file, both kept open, stand in for the running game and the
    // command line.
    auto game = OpenPrefStore(dir.path(), &msg);
    auto shell = OpenPrefStore(dir.path(), &msg);
    ASSERT_TRUE(msg.empty()) << msg;
    shell->SetInt("P1CoinCount", 999);
    EXPECT_EQ(game->GetInt("P1CoinCount"), 999);
}

// --- Damaged files ---------------------------------------------------------------------

struct RecoveryCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique in the list.
    const char* name;
    // Gets an empty folder and must leave a prefs.db in it that the open path refuses as a save
    // file; the test reads that file straight afterwards.
    std::function<void(const fs::path& dir)> damage;
};

// Carries nothing but the parameter. Its tests run under the suite name Files/Recovery, which
// keeps them apart from the plain Recovery tests further down.
class Recovery : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(Recovery, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    test::TempDir dir;
    const fs::path file = dir / "prefs.db";
    GetParam().damage(dir.path());
    // Read after the damage and before the open, so it holds the exact bytes that the moved copy
    // must still have.
    const std::string before = test::ReadFile(file);

    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    ASSERT_EQ(r.outcome, PrefStoreOpenOutcome::Recovered) << r.message;
    ASSERT_NE(r.store, nullptr);
    EXPECT_EQ(r.file, file);

    // The old bytes are kept, unchanged, beside the new file, under a dated name.
    const std::vector<fs::path> copies = DamagedCopies(dir.path());
    // Must stop the test on failure, as copies[0] is read next.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], r.movedAside);
    // The pattern ends right after the time: in a fresh folder no other copy can hold the stamp,
    // so no counter is expected.
    EXPECT_TRUE(std::regex_match(r.movedAside.filename().string(), std::regex(R"(prefs\.db\.damaged-\d{8}-\d{6})")))
        << r.movedAside;
    EXPECT_EQ(test::ReadFile(r.movedAside), before);

    // The message says what happened and where the old file went.
    EXPECT_NE(r.message.find(r.movedAside.string()), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("new, empty save file"), std::string::npos) << r.message;

    // The fresh store works and persists.
    EXPECT_TRUE(r.store->All().empty());
    r.store->SetInt("GameInstance", 1);
    // Closes the new store before the second open, which must find a healthy file: outcome Opened,
    // the value present and still a single damaged copy.
    r.store.reset();
    PrefStoreOpenResult again = OpenPrefStoreIn(dir.path());
    EXPECT_EQ(again.outcome, PrefStoreOpenOutcome::Opened) << again.message;
    EXPECT_EQ(again.store->GetInt("GameInstance"), 1);
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Recovery,
    ::testing::Values(
        RecoveryCase{"RandomBytes",
                     [](const fs::path& dir) {
                         // The fixed seed produces the same 16384 bytes on each run, so a failure
                         // can be repeated.
                         std::mt19937 rng(7);
                         std::string bytes(16384, '\0');
                         for (char& c : bytes) c = static_cast<char>(rng());
                         test::WriteFile(dir / "prefs.db", bytes);
                     }},
        RecoveryCase{"TextFile",
                     [](const fs::path& dir) { test::WriteFile(dir / "prefs.db", "ActiveProfile=1\nPlayTime=3\n"); }},
        RecoveryCase{"TruncatedDatabase",
                     [](const fs::path& dir) {
                         WriteSampleStore(dir, 400);
                         // The first page survives, so the file still starts like a valid database
                         // but is shorter than the page count its header records.
                         fs::resize_file(dir / "prefs.db", fs::file_size(dir / "prefs.db") / 2);
                     }},
        RecoveryCase{"TruncatedInsideHeader",
                     [](const fs::path& dir) {
                         WriteSampleStore(dir, 10);
                         // An SQLite header is 100 bytes long, so 50 bytes keep the opening
                         // signature and lose the rest.
                         fs::resize_file(dir / "prefs.db", 50);
                     }},
        RecoveryCase{"OverwrittenPage",
                     [](const fs::path& dir) {
                         WriteSampleStore(dir, 400);
                         std::string bytes = test::ReadFile(dir / "prefs.db");
                         // Overwrites bytes 12288 to 16383, the fourth page at a page size of
                         // 4096, and leaves the header alone, so a look at the header does not
                         // reveal the damage. The pattern is the low byte of i * 31: 0, 31, 62 and
                         // so on, wrapping from 248 to 23. The size check keeps the loop inside a
                         // shorter file.
                         for (size_t i = 4096 * 3; i < 4096 * 4 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
                         test::WriteFile(dir / "prefs.db", bytes);
                     }},
        RecoveryCase{"ForeignDatabase",
                     [](const fs::path& dir) {
                         // A well-formed database with somebody else's table: nothing is broken,
                         // so it can be told from a save file only by what it contains.
                         sqlite3* db = nullptr;
                         sqlite3_open((dir / "prefs.db").c_str(), &db);
                         sqlite3_exec(db, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES(1,'x');",
                                      nullptr, nullptr, nullptr);
                         sqlite3_close(db);
                     }},
        RecoveryCase{"NewerSchemaVersion",
                     [](const fs::path& dir) {
                         WriteSampleStore(dir, 3);
                         sqlite3* db = nullptr;
                         sqlite3_open((dir / "prefs.db").c_str(), &db);
                         // The store writes version 1. Raising it to 9 leaves the data intact, yet
                         // the file has to be moved aside rather than used under a layout this
                         // code does not know.
                         sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr);
                         sqlite3_close(db);
                     }}),
    [](const ::testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });

// The table-driven test checks the wording common to the recoveries; this one checks that the
// reason itself reaches the player.
TEST(Recovery, MessageSaysWhyForANewerSchema) {
    test::TempDir dir;
    WriteSampleStore(dir.path(), 1);
    sqlite3* db = nullptr;
    sqlite3_open((dir / "prefs.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    EXPECT_EQ(r.outcome, PrefStoreOpenOutcome::Recovered);
    EXPECT_NE(r.message.find("newer version"), std::string::npos) << r.message;
}

TEST(Recovery, CompanionFilesMoveWithTheDamagedFile) {
    test::TempDir dir;
    // The main file is no database, and its companions hold plain text that can be recognised
    // after the move.
    test::WriteFile(dir / "prefs.db", std::string(5000, 'z'));
    test::WriteFile(dir / "prefs.db-wal", "old wal bytes");
    test::WriteFile(dir / "prefs.db-shm", "old shm bytes");
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    ASSERT_EQ(r.outcome, PrefStoreOpenOutcome::Recovered) << r.message;
    EXPECT_EQ(test::ReadFile(r.movedAside), std::string(5000, 'z'));
    // The log must be moved along untouched: it may hold writes that never reached the main file,
    // so a copy without it could be incomplete.
    EXPECT_EQ(test::ReadFile(r.movedAside.string() + "-wal"), "old wal bytes");
    // The -shm is SQLite's index of the WAL, rebuilt by any open; it moves along, its bytes may not.
    EXPECT_TRUE(fs::exists(r.movedAside.string() + "-shm"));
    // The new store may have a log of its own under this name, so the test compares content
    // instead of expecting the file to be absent.
    EXPECT_NE(test::ReadFile(dir / "prefs.db-wal"), "old wal bytes");
    r.store->SetInt("a", 1);
    EXPECT_EQ(r.store->GetInt("a"), 1);
}

TEST(Recovery, SecondDamageInTheSameSecondGetsACounter) {
    test::TempDir dir;
    const fs::path file = dir / "prefs.db";
    // Occupy the names of this second and the next two, so the move lands on a taken stamp.
    const std::time_t now = std::time(nullptr);
    // The clock may tick between here and the move. With now, now + 1 and now + 2 all taken, the
    // move meets a used name in any of those three seconds.
    for (int d = 0; d < 3; ++d) {
        std::time_t t = now + d;
        std::tm tm{};
        // The stamps have to be built in local time with the same format as the real ones, or the
        // names would not collide.
        localtime_r(&t, &tm);
        char buf[32];
        std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
        test::WriteFile(file.string() + ".damaged-" + buf, "earlier");
    }
    test::WriteFile(file, "not a database, and long enough to be read as a header......................");
    std::string error;
    // Called directly instead of through an open, so no new store is created and the original path
    // must be empty afterwards.
    const fs::path aside = MoveAsideDamaged(file, &error);
    ASSERT_FALSE(aside.empty()) << error;
    // The first name that collides gets the suffix -2; the unsuffixed file counts as number one.
    EXPECT_TRUE(std::regex_match(aside.filename().string(), std::regex(R"(prefs\.db\.damaged-\d{8}-\d{6}-2)"))) << aside;
    EXPECT_FALSE(fs::exists(file));
    // Three files planted above plus the one just moved. Their content is checked too, because a
    // plain rename on POSIX silently replaces an existing target.
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 4u);
    for (const fs::path& p : DamagedCopies(dir.path())) {
        if (p != aside) {
            EXPECT_EQ(test::ReadFile(p), "earlier");
        }
    }
}

// Guards against false alarms: the checks made while opening must accept a healthy file of many
// pages.
TEST(Recovery, HealthyStoreWithDataIsNotMovedAside) {
    test::TempDir dir;
    WriteSampleStore(dir.path(), 300);
    const std::string before = test::ReadFile(dir / "prefs.db");
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    EXPECT_EQ(r.outcome, PrefStoreOpenOutcome::Opened);
    EXPECT_TRUE(r.message.empty()) << r.message;
    EXPECT_TRUE(r.movedAside.empty());
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    EXPECT_EQ(r.store->GetInt("int299"), 299);
    // 300 rounds of one int and one string each.
    EXPECT_EQ(r.store->All().size(), 600u);
}

// SQLite treats an empty file as a valid, empty database, so there is nothing to rescue. Whether
// the outcome is Opened or Created is left open here.
TEST(Recovery, ZeroLengthFileIsAnEmptyStore) {
    test::TempDir dir;
    test::WriteFile(dir / "prefs.db", "");
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    EXPECT_NE(r.outcome, PrefStoreOpenOutcome::Recovered);
    EXPECT_NE(r.outcome, PrefStoreOpenOutcome::InMemory);
    EXPECT_TRUE(r.message.empty()) << r.message;
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    r.store->SetBool("x", true);
    EXPECT_TRUE(r.store->GetBool("x"));
}

TEST(Recovery, PlainOpenReportsDamageWithoutTouchingTheFile) {
    test::TempDir dir;
    test::WriteFile(dir / "prefs.db", std::string(8192, '\x5a'));
    SqliteOpenError why = SqliteOpenError::None;
    std::string detail;
    // Open only classifies the problem and returns null; moving the file is left to the caller, so
    // the bytes must be unchanged and no log may appear.
    EXPECT_EQ(SqlitePrefStore::Open(dir / "prefs.db", &why, &detail), nullptr);
    EXPECT_EQ(why, SqliteOpenError::Damaged) << detail;
    EXPECT_FALSE(detail.empty());
    EXPECT_EQ(test::ReadFile(dir / "prefs.db"), std::string(8192, '\x5a'));
    EXPECT_FALSE(fs::exists(dir / "prefs.db-wal"));
}

// --- Folders that cannot hold a store ---------------------------------------------------

void ExpectMemoryFallback(const PrefStoreOpenResult& r, const std::string& mustMention) {
    // Stops this helper before the store is dereferenced; the calling test still continues.
    ASSERT_NE(r.store, nullptr);
    EXPECT_EQ(r.outcome, PrefStoreOpenOutcome::InMemory);
    // The outcome is only a label, so the cast confirms that the store really is the in-memory
    // one.
    EXPECT_NE(dynamic_cast<MemoryPrefStore*>(r.store.get()), nullptr);
    EXPECT_NE(r.message.find("will not be saved"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(mustMention), std::string::npos) << r.message;
    // The fallback must work as a normal store for the session. This adds a key to the caller's
    // store, so tests that check loaded values do so independently of P1CoinCount.
    r.store->SetInt("P1CoinCount", 5);
    EXPECT_EQ(r.store->GetInt("P1CoinCount"), 5);
}

TEST(Unwritable, FolderBelowAFileFallsBackToMemory) {
    test::TempDir dir;
    test::WriteFile(dir / "blocker", "a file, not a folder");
    // A path below a regular file cannot be created by any user, root included, so this case needs
    // no injected permissions.
    const fs::path target = dir / "blocker" / "treadstorm";
    ExpectMemoryFallback(OpenPrefStoreIn(target), target.string());
}

TEST(Unwritable, DataFolderThatIsAFileFallsBackToMemory) {
    test::TempDir dir;
    // Here the data folder's own name is taken by a file, which must be neither replaced nor
    // changed.
    test::WriteFile(dir / "treadstorm", "x");
    ExpectMemoryFallback(OpenPrefStoreIn(dir / "treadstorm"), "treadstorm");
    EXPECT_EQ(test::ReadFile(dir / "treadstorm"), "x");
}

TEST(Unwritable, SaveFileThatIsAFolderIsLeftAloneAndMemoryIsUsed) {
    test::TempDir dir;
    // The inner folder makes any move or removal visible: a folder in the save file's place is not
    // a damaged database.
    fs::create_directories(dir / "prefs.db" / "inner");
    ExpectMemoryFallback(OpenPrefStoreIn(dir.path()), "prefs.db");
    EXPECT_TRUE(fs::is_directory(dir / "prefs.db" / "inner"));
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

// An empty path is what DataDirFrom returns when neither variable is usable, so the message has to
// name HOME as the thing to set.
TEST(Unwritable, NoFolderAtAllFallsBackToMemory) { ExpectMemoryFallback(OpenPrefStoreIn(fs::path()), "HOME"); }

// Permission bits are honoured as for an ordinary user, also when the tests run as root.
struct InjectedFaults {
    // Registered by address, so a test can change a field halfway through and the next operation
    // sees it. The object has to outlive the stores that use it; declaring it first in a test
    // ensures that, as locals are destroyed in reverse order.
    SqliteFaults faults;
    InjectedFaults() {
        faults.honourPermissions = true;
        SetSqliteFaults(&faults);
    }
    // Runs before the member is destroyed, so no pointer to a dead object stays registered for the
    // next test.
    ~InjectedFaults() { SetSqliteFaults(nullptr); }
};

TEST(Unwritable, ReadOnlyFolderFallsBackToMemory) {
    InjectedFaults seam;
    test::TempDir dir;
    fs::create_directories(dir / "ro");
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    PrefStoreOpenResult r = OpenPrefStoreIn(dir / "ro");
    // Restored straight after the open, before any check can end the test, so that the folder can
    // be cleaned up.
    fs::permissions(dir / "ro", fs::perms::owner_all);
    ExpectMemoryFallback(r, "prefs.db");
}

TEST(Unwritable, ReadOnlySaveFileIsLoadedIntoMemoryAndLeftAlone) {
    InjectedFaults seam;
    test::TempDir dir;
    WriteSampleStore(dir.path(), 5);
    const std::string before = test::ReadFile(dir / "prefs.db");
    fs::permissions(dir / "prefs.db", fs::perms::owner_read);
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    fs::permissions(dir / "prefs.db", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(r.message.find("progress was loaded"), std::string::npos) << r.message;
    // Comes from the copy in memory: the values were read from the file although it could not be
    // written.
    EXPECT_EQ(r.store->GetInt("int4"), 4);  // progress stays visible for the session
    ExpectMemoryFallback(r, "prefs.db");
    // The helper above has just set a key, so equal bytes also show that session writes stay out
    // of the file.
    EXPECT_EQ(test::ReadFile(dir / "prefs.db"), before);
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    // Nothing is made beside it: companions would inherit its read-only mode and block saving
    // once the file is writable again.
    r.store.reset();
    EXPECT_FALSE(fs::exists(dir / "prefs.db-wal"));
    EXPECT_FALSE(fs::exists(dir / "prefs.db-shm"));
}

TEST(Unwritable, ReadOnlyCompanionsLeftByAnEarlierSessionDoNotBlockSaving) {
    InjectedFaults seam;
    test::TempDir dir;
    WriteSampleStore(dir.path(), 5);
    for (const char* c : {"prefs.db-wal", "prefs.db-shm"}) {
        // WriteSampleStore has closed its store, so these empty, read-only files take the places
        // of companions that a new session would need to write.
        test::WriteFile(dir / c, "");
        fs::permissions(dir / c, fs::perms::owner_read | fs::perms::group_read);
    }
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    EXPECT_EQ(r.outcome, PrefStoreOpenOutcome::Opened) << r.message;
    r.store->SetInt("int0", 42);
    r.store.reset();
    // A fresh open proves that 42 reached the disk and was not merely held by a memory fallback.
    EXPECT_EQ(OpenPrefStoreIn(dir.path()).store->GetInt("int0"), 42);
}

TEST(Unwritable, PassingOpenErrorsAreRetriedAndLastingOnesLoadTheFileReadOnly) {
    InjectedFaults seam;
    test::TempDir dir;
    WriteSampleStore(dir.path(), 5);
    seam.faults.failOpens = 1;  // one I/O error, then the disk answers
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    EXPECT_EQ(r.outcome, PrefStoreOpenOutcome::Opened) << r.message;
    EXPECT_EQ(r.store->GetInt("int4"), 4);
    // The old store must be closed first: in the assignment below, the new open runs before the
    // previous result is replaced, so both would overlap.
    r.store.reset();

    // The faults cover the three attempts at opening for writing; the read-only open that follows
    // them must then succeed, which the value of int4 confirms.
    seam.faults.failOpens = 3;  // every attempt to open for writing fails
    r = OpenPrefStoreIn(dir.path());
    EXPECT_EQ(r.outcome, PrefStoreOpenOutcome::InMemory);
    EXPECT_EQ(r.store->GetInt("int4"), 4) << "the session still shows the saved progress";
    EXPECT_NE(r.message.find("loaded read-only"), std::string::npos) << r.message;
    EXPECT_TRUE(DamagedCopies(dir.path()).empty()) << "an I/O error is not damage";
}

TEST(Recovery, AWriteAheadLogWithoutItsSaveFileIsKeptAside) {
    test::TempDir dir;
    test::WriteFile(dir / "prefs.db-wal", "frames of a save file that is gone");
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    // The store counts as newly created, yet the message is not empty: the player is told about
    // the orphaned log even though no save file was damaged.
    ASSERT_EQ(r.outcome, PrefStoreOpenOutcome::Created) << r.message;
    EXPECT_NE(r.message.find("without its save file"), std::string::npos) << r.message;
    // DamagedCopies leaves out names ending in -wal, so the kept log has to be searched for by
    // hand.
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().ends_with("-wal") &&
            e.path().filename().string().find(".damaged-") != std::string::npos)
            kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(test::ReadFile(kept[0]), "frames of a save file that is gone");
    EXPECT_NE(r.message.find(kept[0].string()), std::string::npos) << r.message;
}

TEST(Unwritable, ASetThatCannotBeWrittenExitsNonZero) {
    InjectedFaults seam;
    test::TempDir dir;
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());
    ASSERT_EQ(r.outcome, PrefStoreOpenOutcome::Created) << r.message;
    // The same command succeeds first, so the later exit code of 1 can only come from the full
    // disk.
    EXPECT_EQ(RunPrefsCommand(*r.store, dir.path(), {"set", "int", "P1CoinCount", "5"}), 0);
    seam.faults.diskFull = true;
    EXPECT_EQ(RunPrefsCommand(*r.store, dir.path(), {"set", "int", "P1CoinCount", "6"}), 1);
    // Lifted before the read, so the check concerns what the failed write left behind and not the
    // fault itself.
    seam.faults.diskFull = false;
    EXPECT_EQ(r.store->GetInt("P1CoinCount"), 5) << "the failed write was rolled back";
}

TEST(Unwritable, ReadOnlyFolderWithASaveFileFallsBackToMemory) {
    InjectedFaults seam;
    test::TempDir dir;
    fs::create_directories(dir / "ro");
    WriteSampleStore(dir / "ro", 5);
    // The save file itself stays writable, but a WAL database needs its -wal and -shm files beside
    // it, and this folder does not let them be created.
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    PrefStoreOpenResult r = OpenPrefStoreIn(dir / "ro");
    fs::permissions(dir / "ro", fs::perms::owner_all);
    EXPECT_NE(r.message.find("progress was loaded"), std::string::npos) << r.message;
    EXPECT_EQ(r.store->GetInt("int4"), 4);
    ExpectMemoryFallback(r, "prefs.db");
    EXPECT_TRUE(DamagedCopies(dir / "ro").empty());
}

TEST(InUse, FileLockedByAnotherWriterIsNotTreatedAsDamage) {
    test::TempDir dir;
    WriteSampleStore(dir.path(), 5);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &other), SQLITE_OK);
    // On a WAL database this holds the write lock while readers may still get in, so the open
    // below fails for want of that lock and not because of the file's content.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    PrefStoreOpenResult r = OpenPrefStoreIn(dir.path());  // waits out the busy timeout (2 s)
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(r.outcome, PrefStoreOpenOutcome::InMemory);
    EXPECT_NE(r.message.find("locked"), std::string::npos) << r.message;
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    // With the lock gone the same file opens and still holds its data, so the fallback did it no
    // harm.
    EXPECT_EQ(OpenPrefStoreIn(dir.path()).store->GetInt("int4"), 4);
}

// --- Data folder ------------------------------------------------------------------------

TEST(DataDir, FollowsXdgThenHome) {
    EXPECT_EQ(DataDirFrom("/xdg", "/home/u"), fs::path("/xdg/treadstorm"));
    EXPECT_EQ(DataDirFrom(nullptr, "/home/u"), fs::path("/home/u/.local/share/treadstorm"));
    // An empty variable counts as unset, and so does the relative path on the next line; both fall
    // through to HOME.
    EXPECT_EQ(DataDirFrom("", "/home/u"), fs::path("/home/u/.local/share/treadstorm"));
    EXPECT_EQ(DataDirFrom("relative/xdg", "/home/u"), fs::path("/home/u/.local/share/treadstorm"));
    EXPECT_EQ(DataDirFrom(nullptr, nullptr), fs::path());
    // A relative HOME is refused as well. The empty path that results is the input of the
    // NoFolderAtAll test above.
    EXPECT_EQ(DataDirFrom(nullptr, "relative"), fs::path());
}

TEST(DataDir, DefaultUsesTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/ts-xdg-test", 1);
    EXPECT_EQ(DefaultDataDir(), fs::path("/tmp/ts-xdg-test/treadstorm"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataDir().filename(), "treadstorm");
    EXPECT_TRUE(DefaultDataDir().is_absolute());
    // Put back only if it was set before; otherwise the unsetenv above has already restored the
    // starting state.
    if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace ts
