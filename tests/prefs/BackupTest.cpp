// Saves that cannot be lost: the daily copies (three kept), restoring one (the store as it was
// kept aside first), and a save file imported only when every key and type is the game's.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "app/PrefsCommand.h"
#include "data/SaveSchema.h"
#include "platform/prefs/OpenPrefStore.h"
#include "platform/prefs/PrefBackup.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/support/Fixture.h"
#include "tests/support/Process.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

// Checks daily copies, restore and save file import, first by calling the functions on a store in
// a temporary folder, then by running the game's own binary. P1CoinCount serves as a marker: the
// tests give it a different value at each stage, and CoinsIn reads it back from a copy to tell
// which stage that copy holds. In the SaveTransfer tests each command is a separate process, so
// state passes from one to the next only through the data folder.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A failed open is recorded with its detail and null is returned; the test is not stopped here.
std::unique_ptr<SqlitePrefStore> OpenIn(const fs::path& dir) {
    SqliteOpenError why;
    std::string detail;
    auto s = SqlitePrefStore::Open(dir / kPrefsFileName, &why, &detail);
    EXPECT_TRUE(s) << detail;
    return s;
}

// What a store file holds, read through its own connection.
int CoinsIn(const fs::path& file) {
    std::vector<PrefEntry> all;
    std::string detail;
    EXPECT_TRUE(SqlitePrefStore::ReadEntries(file, &all, &detail)) << file << ": " << detail;
    for (const PrefEntry& e : all)
        if (e.key == "P1CoinCount") return static_cast<int>(e.intValue);
    // Stands for a missing key; no test here stores a negative count, so it cannot pass for a real
    // one.
    return -1;
}

// Matches part of the name, as the copies kept aside have a varying ending. Directory order is
// unspecified, so callers check the number of files before they take the first.
std::vector<fs::path> FilesWith(const fs::path& dir, const std::string& part) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(part) != std::string::npos) out.push_back(e.path());
    return out;
}

TEST(DailyBackup, OneCopyADayTheNewestThreeKeptAnEmptyStoreNeverCopied) {
    // Declared before the store, so it is destroyed after it and the folder outlasts the open
    // database.
    test::TempDir dir;
    auto store = OpenIn(dir.path());
    std::string err;
    EXPECT_EQ(MakeDailyBackup(*store, dir.path(), "20270101", &err), DailyBackupResult::NothingToKeep);
    EXPECT_FALSE(fs::exists(BackupDir(dir.path()))) << "an empty store pushes no good copy out";

    // The gaps are deliberate input: copies are counted, not calendar days. After 20270109 the
    // three left are 20270109, 20270105 and 20270104.
    const std::vector<std::string> days = {"20270101", "20270102", "20270104", "20270105", "20270109"};
    for (size_t i = 0; i < days.size(); ++i) {
        store->SetInt("P1CoinCount", static_cast<int>(100 + i));
        ASSERT_EQ(MakeDailyBackup(*store, dir.path(), days[i], &err), DailyBackupResult::Made) << err;
        // Later the same day: the morning's copy stays as it was.
        store->SetInt("P1CoinCount", 999);
        // The store holds 999 by now, so a second copy that replaced the first would show up in
        // the CoinsIn check below.
        EXPECT_EQ(MakeDailyBackup(*store, dir.path(), days[i], &err), DailyBackupResult::AlreadyToday);
        std::vector<BackupInfo> list = ListBackups(dir.path());
        // Grows 1, 2, 3 and then stays at the limit. The ASSERT also keeps k no larger than i,
        // without which the unsigned i - k below would wrap.
        ASSERT_EQ(list.size(), std::min<size_t>(i + 1, kBackupsKept));
        for (size_t k = 0; k < list.size(); ++k) {
            EXPECT_EQ(list[k].day, days[i - k]) << "newest first";
            // On the last day, i = 4, the copies must hold 104, 103 and 102 from newest to oldest.
            EXPECT_EQ(CoinsIn(list[k].file), static_cast<int>(100 + i - k)) << list[k].file;
            EXPECT_EQ(SqlitePrefStore::CheckStoreFile(list[k].file), "");
        }
    }
    // A copy is a plain file: no WAL or partial file left beside it.
    for (const auto& e : fs::directory_iterator(BackupDir(dir.path())))
        EXPECT_TRUE(e.path().extension() == ".db") << e.path();
}

TEST(RestoreBackup, GoesBackToTheCopyAndKeepsTheStoreAsItWas) {
    test::TempDir dir;
    auto store = OpenIn(dir.path());
    store->SetInt("P1CoinCount", 40);
    store->SetString("P1Slot1", "HandSawSingle");
    std::string err;
    ASSERT_EQ(MakeDailyBackup(*store, dir.path(), "20270101", &err), DailyBackupResult::Made) << err;
    store->SetInt("P1CoinCount", 7);
    store->SetString("P1Slot1", "NULL");
    // A key the copy does not have. Writing the copy's values over the store would leave it
    // behind, so its absence later shows that the whole content was replaced.
    store->SetBool("P1CannonUnlocked", true);

    fs::path kept;
    ASSERT_TRUE(RestoreBackup(*store, dir.path(), ListBackups(dir.path())[0].file, &kept, &err)) << err;
    // The running store sees the copy at once: the key written after it is gone too.
    EXPECT_EQ(store->GetInt("P1CoinCount"), 40);
    EXPECT_EQ(store->GetString("P1Slot1"), "HandSawSingle");
    EXPECT_FALSE(store->HasKey("P1CannonUnlocked"));
    store->SetInt("P1HPValue", 120);  // and goes on saving
    ASSERT_FALSE(kept.empty());
    EXPECT_NE(kept.filename().string().find("prefs.db.before-restore-"), std::string::npos) << kept;
    // 7 is the count from just before the restore, not the 40 that came back.
    EXPECT_EQ(CoinsIn(kept), 7);
    // Closes the store so that the next open reads from disk: both the restored count and the
    // value saved after the restore must have reached the file.
    store.reset();
    auto again = OpenIn(dir.path());
    EXPECT_EQ(again->GetInt("P1CoinCount"), 40);
    EXPECT_EQ(again->GetInt("P1HPValue"), 120);
}

TEST(RestoreBackup, AFileThatIsNotOurStoreChangesNothing) {
    test::TempDir dir;
    auto store = OpenIn(dir.path());
    store->SetInt("P1CoinCount", 55);
    // Three ways to be refused: bytes that are no SQLite database, a valid database with a foreign
    // table, and a path where no file exists.
    dir.Write("junk.db", std::string(4096, 'x'));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / "foreign.db").string().c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    for (const char* name : {"junk.db", "foreign.db", "missing.db"}) {
        fs::path kept;
        std::string err;
        EXPECT_FALSE(RestoreBackup(*store, dir.path(), dir.path() / name, &kept, &err)) << name;
        EXPECT_NE(err.find(name), std::string::npos) << err;
        EXPECT_EQ(store->GetInt("P1CoinCount"), 55) << name;
    }
    // So the file has to be judged before the running store is copied aside.
    EXPECT_TRUE(FilesWith(dir.path(), "before-restore").empty()) << "a refused restore keeps nothing aside";
}

TEST(SaveFile, EveryKeyAndTypeIsCheckedAndTheFaultNamesTheKey) {
    struct Case {
        const char* text;
        const char* message;  // part of the error
    };
    // The number cases sit just past what the type can hold: 4294967296 is 2^32, which would wrap
    // to 0 in 32 bits, and 1e39 is over the largest float, about 3.4e38. Key names are matched by
    // case, so p1CoinCount is unknown.
    const std::vector<Case> bad = {
        {"", "broken JSON"},
        {"{\"P1CoinCount\": {\"type\": \"int\", \"value\": 3}", "broken JSON"},
        {"[1, 2]", "not a save file"},
        {"{}", "holds no keys"},
        {R"({"P1CoinCount": {"type": "int", "value": 3}, "Cheats": {"type": "int", "value": 1}})", "key 'Cheats' is not part"},
        {R"({"p1CoinCount": {"type": "int", "value": 3}})", "key 'p1CoinCount' is not part"},
        {R"({"P4CoinCount": {"type": "int", "value": 3}})", "key 'P4CoinCount'"},
        {R"({"P1CoinCount": {"type": "string", "value": "3"}})", "key 'P1CoinCount' is kept as int"},
        {R"({"P1CoinCount": {"type": "int", "value": 3.5}})", "key 'P1CoinCount': 3.5 is not a 32-bit int"},
        {R"({"P1CoinCount": {"type": "int", "value": 4294967296}})", "key 'P1CoinCount'"},
        {R"({"P1CoinCount": {"type": "int", "value": "3"}})", "key 'P1CoinCount'"},
        {R"({"P1CoinCount": 3})", "key 'P1CoinCount': expected"},
        {R"({"P1CoinCount": {"type": "int", "value": 3, "extra": 1}})", "key 'P1CoinCount': expected"},
        {R"({"sfxVolume": {"type": "float", "value": 1e39}})", "key 'sfxVolume'"},
        {R"({"sfxVolume": {"type": "float", "value": null}})", "key 'sfxVolume'"},
        {R"({"P2GameStarted": {"type": "bool", "value": 1}})", "key 'P2GameStarted': 1 is not true or false"},
        {R"({"P3Slot2": {"type": "string", "value": 7}})", "key 'P3Slot2'"},
        {R"({"FlipToggle": {"type": "int", "value": 1}})", "key 'FlipToggle' is kept as bool"},
    };
    for (const Case& c : bad) {
        std::string err;
        EXPECT_FALSE(ParseSaveFile(c.text, "save.json", nullptr, &err)) << c.text;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.text << " -> " << err;
        // rfind with position 0 can match only at the very start, so this checks that the message
        // begins with the file's name.
        EXPECT_EQ(err.rfind("save.json: ", 0), 0u) << err;
    }
    std::vector<PrefEntry> good;
    std::string err;
    // The accepted edges: -2147483648 is the lowest 32-bit int, and a float key may be written as
    // a whole number.
    ASSERT_TRUE(ParseSaveFile(R"({"P1CoinCount": {"type": "int", "value": -2147483648},
                                  "sfxVolume": {"type": "float", "value": 1},
                                  "P1Slot1": {"type": "string", "value": "Cannon"},
                                  "VSyncOff": {"type": "bool", "value": true}})",
                              "save.json", &good, &err))
        << err;
    ASSERT_EQ(good.size(), 4u);
    // Every key the schema lists has exactly one type.
    for (const SavedKey& k : SavedKeys()) EXPECT_EQ(SavedKeyType(k.key), k.type) << k.key;
}

class SaveTransfer : public ::testing::Test {
protected:
    test::TempDir data;
    // Puts the binary and the data folder in front, so {"prefs", "dump"} runs as the binary,
    // --data-dir, the folder, prefs, dump.
    test::ProcessResult Game(std::vector<std::string> args) {
        args.insert(args.begin(), {test::Binary(), "--data-dir", data.path().string()});
        return test::Run(args);
    }
    std::string Dump() { return Game({"prefs", "dump"}).out; }
};

TEST_F(SaveTransfer, ExportImportRoundTripAndARefusedImportLosesNothing) {
    ASSERT_EQ(Game({"prefs", "set", "int", "P1CoinCount", "321"}).status, 0);
    ASSERT_EQ(Game({"prefs", "set", "string", "P1Slot2", "EngineLevel1"}).status, 0);
    ASSERT_EQ(Game({"prefs", "set", "float", "musicVolume", "0.25"}).status, 0);
    // The set command takes a key outside the schema, which gives the export something to leave
    // out and name.
    ASSERT_EQ(Game({"prefs", "set", "int", "NotOurs", "1"}).status, 0);
    const fs::path file = data.path() / "save.json";
    test::ProcessResult ex = Game({"prefs", "export", file.string()});
    ASSERT_EQ(ex.status, 0) << ex.out;
    EXPECT_NE(ex.out.find("left out 'NotOurs'"), std::string::npos) << ex.out;
    const std::string exported = ReadFile(file);
    EXPECT_EQ(exported.find("NotOurs"), std::string::npos);

    // Progress made after the export...
    ASSERT_EQ(Game({"prefs", "set", "int", "P1CoinCount", "5"}).status, 0);
    // Absent from the export, so the later import has to remove it and not just overwrite the
    // count.
    ASSERT_EQ(Game({"prefs", "set", "bool", "P1CannonUnlocked", "true"}).status, 0);
    const std::string before = Dump();

    // ...is never touched by a file the game would not have written.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"bad-type.json", R"({"P1CoinCount": {"type": "float", "value": 1}})"},
        {"bad-key.json", R"({"P1CoinCount": {"type": "int", "value": 1}, "Godmode": {"type": "bool", "value": true}})"},
        {"bad-json.json", "{\"P1CoinCount\": "},
    };
    // bad-key.json opens with a valid count of 1, so an import that wrote entries as it read them
    // would leave 1 in place of 5 and change the dump.
    for (const auto& [name, text] : refused) {
        data.Write(name, text);
        test::ProcessResult r = Game({"prefs", "import", (data.path() / name).string()});
        EXPECT_EQ(r.status, 1) << name << ": " << r.out;
        EXPECT_NE(r.out.find("nothing imported"), std::string::npos) << r.out;
        EXPECT_EQ(Dump(), before) << name;
    }
    EXPECT_NE(Game({"prefs", "import", (data.path() / "bad-key.json").string()}).out.find("'Godmode'"), std::string::npos);
    EXPECT_EQ(Game({"prefs", "import", (data.path() / "nope.json").string()}).status, 1);
    // A refused import stops before it keeps a copy of the store aside.
    EXPECT_TRUE(FilesWith(data.path(), "before-import").empty());

    // The export comes back whole, and what was there is kept aside.
    test::ProcessResult im = Game({"prefs", "import", file.string()});
    ASSERT_EQ(im.status, 0) << im.out;
    nlohmann::json now = nlohmann::json::parse(Dump());
    // Compared as parsed JSON, so layout does not matter. Equality also means that NotOurs and
    // P1CannonUnlocked are gone: an import replaces the store and does not merge into it.
    EXPECT_EQ(now, nlohmann::json::parse(exported));
    std::vector<fs::path> kept = FilesWith(data.path(), "prefs.db.before-import-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(CoinsIn(kept[0]), 5);
    EXPECT_TRUE(FilesWith(data.path(), "importing").empty());
}

TEST_F(SaveTransfer, TheGameCopiesTheStoreOnStartAndRestoreGoesBackToIt) {
    ASSERT_EQ(Game({"prefs", "set", "int", "P1CoinCount", "77"}).status, 0);
    // The store already holds a value, yet there is no copy to go back to: prefs set makes none,
    // and the game run below does.
    EXPECT_NE(Game({"prefs", "restore"}).out.find("nothing restored"), std::string::npos);
    ASSERT_EQ(Game({"--headless", "--scene", "Sandbox", "--frames", "2"}).status, 0);
    std::vector<BackupInfo> list = ListBackups(data.path());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].day, TodayStamp());
    EXPECT_NE(Game({"prefs", "backups"}).out.find(list[0].file.string()), std::string::npos);

    ASSERT_EQ(Game({"prefs", "set", "int", "P1CoinCount", "3"}).status, 0);
    // Copies are numbered from 1, the newest first, as in ListBackups.
    test::ProcessResult r = Game({"prefs", "restore", "1"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(Game({"prefs", "get", "P1CoinCount"}).out, "77\n");
    std::vector<fs::path> kept = FilesWith(data.path(), "prefs.db.before-restore-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(CoinsIn(kept[0]), 3);
    // Only one daily copy exists, and the store kept aside by the first restore does not count as
    // a second.
    EXPECT_EQ(Game({"prefs", "restore", "2"}).status, 1);
}

}  // namespace
}  // namespace ts
