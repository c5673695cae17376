/*
 * Carries out the prefs subcommands on a store the caller has already opened, and returns the
 * process's exit status. Reading, setting and exporting work through the PrefStore interface,
 * while import and restore need the SQLite store because they replace the save as a whole. Export
 * and import share one JSON format: SaveFileJson builds it and ParseSaveFile checks it, both
 * asking SavedKeyType which keys belong to the save and of what type. Import and restore keep the
 * present save aside and name that copy when they succeed.
 */
#include "app/PrefsCommand.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "data/SaveSchema.h"
#include "platform/prefs/PrefBackup.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace ts {

// A bool is held in intValue, so it is turned back into true or false here; otherwise it would
// print as a number. The null after the switch covers a type value outside the four cases.
static nlohmann::json ValueJson(const PrefEntry& e) {
    switch (e.type) {
        case PrefType::Int: return e.intValue;
        case PrefType::Float: return e.floatValue;
        case PrefType::Bool: return e.intValue != 0;
        case PrefType::String: return e.stringValue;
    }
    return nullptr;
}

// For a command that is put wrongly: status 2 and a reminder of the syntax. Refused below is for a
// well-formed command that could not be carried out, with status 1.
static int Usage(const char* what) {
    std::fprintf(stderr,
                 "treadstorm: %s (prefs dump | prefs get KEY | prefs set int|float|bool|string KEY VALUE | "
                 "prefs export FILE | prefs import FILE | prefs backups | prefs restore [N|FILE])\n",
                 what);
    return 2;
}

static int Refused(const std::string& what) {
    std::fprintf(stderr, "treadstorm: %s\n", what.c_str());
    return 1;
}

namespace fs = std::filesystem;

// 1 << 20 is 1048576 bytes. A file of exactly that size is still read, since the test is for
// larger.
constexpr size_t kMaxSaveFileBytes = 1 << 20;

// All or nothing: entries gather in a local vector and reach `out` after the last key has passed,
// so a refused file leaves `out` as it was. The first fault ends the check. `file` serves the
// messages alone, since the text is already read; `out` and `error` may each be null.
bool ParseSaveFile(const std::string& text, const std::string& file, std::vector<PrefEntry>* out, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = file + ": " + what;
        return false;
    };
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return fail(std::string("not a save file (broken JSON at byte ") + std::to_string(e.byte) + ")");
    }
    if (!j.is_object()) return fail("not a save file (expected {\"KEY\": {\"type\": T, \"value\": V}, ...})");
    if (j.empty()) return fail("holds no keys");
    std::vector<PrefEntry> entries;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        const std::string where = "key '" + key + "'";
        // The expected type comes from the save's schema, and the file's own "type" must agree
        // with it. A file cannot therefore bring in an unknown key or change the type of a known
        // one.
        std::optional<PrefType> want = SavedKeyType(key);
        if (!want) return fail(where + " is not part of the saved data");
        // Two members, both names present: together these rule out extra fields as well as missing
        // ones.
        if (!v.is_object() || v.size() != 2 || !v.contains("type") || !v.contains("value"))
            return fail(where + ": expected {\"type\": T, \"value\": V}");
        if (!v["type"].is_string() || v["type"].get<std::string>() != PrefTypeName(*want))
            return fail(where + " is kept as " + PrefTypeName(*want) + ", the file says " + v["type"].dump());
        const nlohmann::json& value = v["value"];
        PrefEntry e;
        e.key = key;
        e.type = *want;
        switch (*want) {
            case PrefType::Int: {
                // is_number_integer holds for signed and unsigned values alike, but not for 5.0,
                // which is refused. Unsigned values are compared as uint64_t because reading a
                // huge one as int64_t could wrap: 18446744073709551615 would become -1 and pass
                // the range test.
                const bool isInt = value.is_number_integer();
                const bool inRange = isInt && (value.is_number_unsigned() ? value.get<uint64_t>() <= INT_MAX
                                                                         : value.get<int64_t>() >= INT_MIN &&
                                                                               value.get<int64_t>() <= INT_MAX);
                if (!inRange) return fail(where + ": " + value.dump() + " is not a 32-bit int");
                e.intValue = value.get<int64_t>();
                break;
            }
            case PrefType::Float: {
                // Anything that is not a number becomes NAN, so the finite test below refuses it
                // with the same message. The second half of that test catches numbers that fit a
                // double but not a float, such as 1e39.
                const double d = value.is_number() ? value.get<double>() : NAN;
                if (!std::isfinite(d) || !std::isfinite(static_cast<float>(d)))
                    return fail(where + ": " + value.dump() + " is not a finite float");
                e.floatValue = static_cast<float>(d);
                break;
            }
            case PrefType::Bool:
                // Stricter than "prefs set", which also takes 1 and 0 for a bool.
                if (!value.is_boolean()) return fail(where + ": " + value.dump() + " is not true or false");
                e.intValue = value.get<bool>() ? 1 : 0;
                break;
            case PrefType::String:
                if (!value.is_string()) return fail(where + ": " + value.dump() + " is not a string");
                e.stringValue = value.get<std::string>();
                break;
        }
        entries.push_back(std::move(e));
    }
    if (out) *out = std::move(entries);
    return true;
}

// Leaves out entries whose key is not in the schema or whose stored type differs from it, because
// ParseSaveFile would refuse the whole file over one of them. Their names go to `skipped` when the
// caller passes a list; with null they are dropped without a word.
nlohmann::json SaveFileJson(PrefStore& store, std::vector<std::string>* skipped) {
    nlohmann::json out = nlohmann::json::object();
    for (const PrefEntry& e : store.All()) {
        std::optional<PrefType> want = SavedKeyType(e.key);
        if (!want || *want != e.type) {
            if (skipped) skipped->push_back(e.key);
            continue;
        }
        out[e.key] = {{"type", PrefTypeName(e.type)}, {"value", ValueJson(e)}};
    }
    return out;
}

static bool ReadSmallFile(const std::string& file, std::string* text, std::string* error) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        *error = "cannot read " + file + ": not a file";
        return false;
    }
    // The size is tested before anything is read, so a huge file is not pulled into memory. If the
    // size cannot be had, file_size returns the largest uintmax_t, which this test refuses as
    // well.
    if (fs::file_size(file, ec) > kMaxSaveFileBytes) {
        *error = file + " is larger than 1 MiB: not a save file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot read " + file;
        return false;
    }
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes to FILE.part and renames it over FILE at the end, so a write that fails halfway leaves an
// existing FILE untouched. Both names are in the same folder, which keeps the rename within one
// file system.
static int Export(PrefStore& store, const std::string& file) {
    std::vector<std::string> skipped;
    nlohmann::json j = SaveFileJson(store, &skipped);
    for (const std::string& k : skipped)
        std::fprintf(stderr, "treadstorm: left out '%s': not part of the saved data\n", k.c_str());
    const std::string part = file + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        // The replace handler puts U+FFFD in place of bytes that are not valid UTF-8; the default
        // handler would throw and end the export.
        out << j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        // Closed before the test because buffered output may fail to reach the disk only at this
        // point.
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(part, ec);
            return Refused("cannot write " + file);
        }
    }
    std::error_code ec;
    fs::rename(part, file, ec);
    if (ec) {
        fs::remove(part, ec);
        return Refused("cannot write " + file + ": " + ec.message());
    }
    std::printf("exported %zu keys to %s\n", j.size(), file.c_str());
    return 0;
}

// The file is read and checked in full before anything is created in the data folder, so a bad
// file costs nothing. The live store is not written before ReplaceFrom, and each failure up to
// there returns with status 1.
static int Import(SqlitePrefStore& store, const fs::path& dataDir, const std::string& file) {
    std::string text, err;
    if (!ReadSmallFile(file, &text, &err)) return Refused("nothing imported: " + err);
    std::vector<PrefEntry> entries;
    if (!ParseSaveFile(text, file, &entries, &err)) return Refused("nothing imported: " + err);
    // The file's keys go into a store of their own first; that whole store then replaces the
    // save in one transaction, after the save as it was has been kept aside.
    const fs::path scratch = dataDir / "prefs.db.importing";
    std::error_code ec;
    // An import that was cut short may have left its scratch store behind, and its keys would then
    // mix with this file's. The -wal and -shm names are SQLite's side files and have to go with
    // the database. Removing a file that does not exist is not an error.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(scratch.string() + suffix, ec);
    {
        // The inner scope ends the life of `incoming` before ReplaceFrom is given the scratch
        // file.
        SqliteOpenError why;
        std::string detail;
        std::unique_ptr<SqlitePrefStore> incoming = SqlitePrefStore::Open(scratch, &why, &detail);
        if (!incoming) return Refused("nothing imported: cannot make " + scratch.string() + ": " + detail);
        // The narrowing casts lose no range: ParseSaveFile has already refused ints beyond 32 bits
        // and floats that are not finite.
        for (const PrefEntry& e : entries) {
            switch (e.type) {
                case PrefType::Int: incoming->SetInt(e.key, static_cast<int>(e.intValue)); break;
                case PrefType::Float: incoming->SetFloat(e.key, static_cast<float>(e.floatValue)); break;
                case PrefType::Bool: incoming->SetBool(e.key, e.intValue != 0); break;
                case PrefType::String: incoming->SetString(e.key, e.stringValue); break;
            }
        }
        incoming->Flush();
        // The setters' calls give no result to test, so the store's failure counter stands in for
        // one. The store was opened just above for this import, which is why the count is compared
        // with zero.
        if (incoming->FailedWrites() != 0) {
            // The store is let go first, so its files are no longer in use when they are removed.
            incoming.reset();
            for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(scratch.string() + suffix, ec);
            return Refused("nothing imported: writing " + scratch.string() + " failed");
        }
    }
    auto cleanup = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(scratch.string() + suffix, ec);
    };
    // This must come before ReplaceFrom: once the save is replaced, the copy is the way back. An
    // empty path means the copy failed, and the import stops with the save untouched.
    fs::path aside = KeepStoreAside(store, dataDir, "before-import", &err);
    if (aside.empty()) {
        cleanup();
        return Refused("nothing imported: the save as it is could not be kept aside: " + err);
    }
    if (!store.ReplaceFrom(scratch, &err)) {
        cleanup();
        return Refused("nothing imported: " + err);
    }
    cleanup();
    std::printf("imported %zu keys from %s; the save as it was is kept as %s\n", entries.size(), file.c_str(),
                aside.string().c_str());
    return 0;
}

// `which` is empty for the newest copy, a single digit from 1 to 9 for a numbered one, or
// otherwise a path. "2" picks backups[1], while "0" and "12" are taken as file names; a file
// really called "3" has to be given as "./3".
static int Restore(SqlitePrefStore& store, const fs::path& dataDir, const std::string& which) {
    std::vector<BackupInfo> backups = ListBackups(dataDir);
    fs::path file;
    if (which.empty() || (which.size() == 1 && which[0] >= '1' && which[0] <= '9')) {
        const size_t n = which.empty() ? 1 : static_cast<size_t>(which[0] - '0');
        // n is at least 1, so once this test has passed, n - 1 is a valid index. With no backups
        // the message reads "there are 0 backups", with one "there is 1 backup".
        if (backups.size() < n)
            return Refused("nothing restored: there " + std::string(backups.size() == 1 ? "is " : "are ") +
                           std::to_string(backups.size()) + " backup" + (backups.size() == 1 ? "" : "s") + " in " +
                           BackupDir(dataDir).string());
        file = backups[n - 1].file;
    } else {
        file = which;
    }
    fs::path aside;
    std::string err;
    if (!RestoreBackup(store, dataDir, file, &aside, &err)) return Refused("nothing restored: " + err);
    std::printf("restored %s; the save as it was is kept as %s\n", file.string().c_str(), aside.string().c_str());
    return 0;
}

// Each command checks its own argument count, with args[0] being the command itself: "prefs set
// int KEY 5" has four entries. A wrong count or an unknown command returns 2 before the store is
// changed.
int RunPrefsCommand(PrefStore& store, const fs::path& dataDir, const std::vector<std::string>& args) {
    if (args.empty()) return Usage("prefs needs a command");
    const std::string& cmd = args[0];
    if (cmd == "dump") {
        if (args.size() != 1) return Usage("prefs dump takes no arguments");
        nlohmann::json out = nlohmann::json::object();
        // Unlike export, dump applies no schema filter, so it also shows keys that an import would
        // refuse.
        for (const PrefEntry& e : store.All()) out[e.key] = {{"type", PrefTypeName(e.type)}, {"value", ValueJson(e)}};
        std::printf("%s\n", out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
        return 0;
    }
    if (cmd == "get") {
        if (args.size() != 2) return Usage("prefs get takes one KEY");
        // The caller gives no type, so the key is looked for among the stored entries, which carry
        // theirs. A string is printed bare, for use in a shell; other types print as JSON.
        for (const PrefEntry& e : store.All())
            if (e.key == args[1]) {
                nlohmann::json v = ValueJson(e);
                if (v.is_string()) std::printf("%s\n", v.get<std::string>().c_str());
                else std::printf("%s\n", v.dump().c_str());
                return 0;
            }
        std::fprintf(stderr, "treadstorm: no key '%s' in the save store\n", args[1].c_str());
        return 1;
    }
    if (cmd == "set") {
        if (args.size() != 4) return Usage("prefs set takes TYPE KEY VALUE");
        // The store logs a failed write and goes on (the game has no error paths); the command
        // reports it in its exit status.
        auto* sqlite = dynamic_cast<SqlitePrefStore*>(&store);
        // The counter may already be above zero from earlier writes, so the change across this
        // command is what counts. Another kind of store has no counter here, and the cast gives
        // null.
        const int failedBefore = sqlite ? sqlite->FailedWrites() : 0;
        const std::string& type = args[1];
        const std::string& key = args[2];
        const std::string& value = args[3];
        // The key needs to be non-empty but is not looked up in the schema, so a key set here may
        // still be left out by export.
        if (key.empty()) return Usage("prefs set needs a non-empty KEY");
        if (type == "int") {
            char* end = nullptr;
            errno = 0;
            long long v = std::strtoll(value.c_str(), &end, 10);
            // strtoll reads an empty string as 0 without an error, hence the separate test for it.
            // The end pointer refuses "12x", and the range is tested while the value is still a
            // long long, so 3000000000 is refused instead of being cut down to an int.
            if (value.empty() || errno != 0 || *end != 0 || v < INT_MIN || v > INT_MAX)
                return Usage(("'" + value + "' is not a 32-bit int").c_str());
            store.SetInt(key, static_cast<int>(v));
        } else if (type == "float") {
            char* end = nullptr;
            errno = 0;
            double v = std::strtod(value.c_str(), &end);
            // Finite as a float, not only as a double: 1e39 would be stored as infinity.
            if (value.empty() || errno != 0 || *end != 0 || !std::isfinite(v) || !std::isfinite(static_cast<float>(v)))
                return Usage(("'" + value + "' is not a finite float").c_str());
            store.SetFloat(key, static_cast<float>(v));
        } else if (type == "bool") {
            // The four spellings are matched exactly, so "True" or "yes" is an error and stores
            // nothing.
            if (value == "true" || value == "1") store.SetBool(key, true);
            else if (value == "false" || value == "0") store.SetBool(key, false);
            else return Usage(("'" + value + "' is not a bool (true, false, 1, 0)").c_str());
        } else if (type == "string") {
            store.SetString(key, value);
        } else {
            return Usage(("unknown type '" + type + "'").c_str());
        }
        if (sqlite && sqlite->FailedWrites() != failedBefore) {
            std::fprintf(stderr, "treadstorm: nothing saved: writing '%s' to %s failed\n", key.c_str(),
                         sqlite->Path().string().c_str());
            return 1;
        }
        store.Flush();
        return 0;
    }
    if (cmd == "export") {
        if (args.size() != 2) return Usage("prefs export takes one FILE");
        return Export(store, args[1]);
    }
    if (cmd == "backups") {
        if (args.size() != 1) return Usage("prefs backups takes no arguments");
        int n = 0;
        // The numbers printed are the ones "prefs restore N" takes: both follow the order of
        // ListBackups, counted from 1.
        for (const BackupInfo& b : ListBackups(dataDir)) std::printf("%d  %s  %s\n", ++n, b.day.c_str(), b.file.string().c_str());
        if (n == 0) std::printf("no backups yet in %s\n", BackupDir(dataDir).string().c_str());
        return 0;
    }
    if (cmd == "import" || cmd == "restore") {
        if (cmd == "import" && args.size() != 2) return Usage("prefs import takes one FILE");
        if (cmd == "restore" && args.size() > 2) return Usage("prefs restore takes a backup number or FILE");
        // A store kept in memory is not a SqlitePrefStore, so the cast gives null and the command
        // is refused rather than changing something that would vanish at exit.
        auto* sqlite = dynamic_cast<SqlitePrefStore*>(&store);
        if (!sqlite) return Refused("nothing changed: the save store could not be opened for writing");
        // A restore without an argument passes an empty string, which Restore takes as the newest
        // copy.
        return cmd == "import" ? Import(*sqlite, dataDir, args[1]) : Restore(*sqlite, dataDir, args.size() == 2 ? args[1] : "");
    }
    return Usage(("unknown prefs command '" + cmd + "'").c_str());
}

}  // namespace ts
