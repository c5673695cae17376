// The PrefStore contract, run against both stores: typed reads with defaults, writes, a type
// change moving the key, deleteAll and the order of All().

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/prefs/TempDir.h"

namespace ts {
namespace {

// One row of the parameter table: sqlite picks the store that SetUp builds, and name becomes the
// suffix of the test's name.
struct StoreKind {
    const char* name;
    bool sqlite;
};

class PrefStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    // Runs before every test, so each starts with an empty store of its own. A fatal failure here
    // makes googletest skip the test body, which is why the tests can use s() without a null
    // check.
    void SetUp() override {
        if (GetParam().sqlite) {
            SqliteOpenError why;
            std::string detail;
            store_ = SqlitePrefStore::Open(dir_ / "prefs.db", &why, &detail);
            ASSERT_TRUE(store_) << detail;
        } else {
            store_ = std::make_unique<MemoryPrefStore>();
        }
    }
    PrefStore& s() { return *store_; }

    // Must stay declared before store_: members are destroyed in reverse order, so the store goes
    // before the folder that holds its database file.
    test::TempDir dir_;
    std::unique_ptr<PrefStore> store_;
};

TEST_P(PrefStoreContract, AbsentKeysReadAsTheDefault) {
    EXPECT_EQ(s().GetInt("missing"), 0);
    EXPECT_EQ(s().GetInt("missing", 7), 7);
    EXPECT_EQ(s().GetFloat("missing"), 0.0f);
    EXPECT_EQ(s().GetFloat("missing", 2.5f), 2.5f);
    EXPECT_FALSE(s().GetBool("missing"));
    EXPECT_TRUE(s().GetBool("missing", true));
    EXPECT_EQ(s().GetString("missing"), "");
    EXPECT_EQ(s().GetString("missing", "dflt"), "dflt");
    // Checked after the reads above, so it also shows that reading with a default doesn't create
    // the key.
    EXPECT_FALSE(s().HasKey("missing"));
    EXPECT_TRUE(s().All().empty());
}

TEST_P(PrefStoreContract, TypedWritesReadBackAndReplace) {
    s().SetInt("coins", 100);
    s().SetFloat("sfxVolume", 0.1f);
    s().SetBool("flag", true);
    s().SetString("P1Slot1", "HandSawSingle");
    EXPECT_EQ(s().GetInt("coins"), 100);
    // 0.1f has no exact binary form and the comparison is exact, so the store must hand back the
    // very same float, not a rounded decimal.
    EXPECT_EQ(s().GetFloat("sfxVolume"), 0.1f);
    EXPECT_TRUE(s().GetBool("flag"));
    EXPECT_EQ(s().GetString("P1Slot1"), "HandSawSingle");

    s().SetInt("coins", -3);
    s().SetBool("flag", false);
    s().SetString("P1Slot1", "NULL");
    // From here the defaults differ from the expected values, so a lost key would show up as 9 or
    // true instead of passing by chance.
    EXPECT_EQ(s().GetInt("coins", 9), -3);
    EXPECT_FALSE(s().GetBool("flag", true));
    EXPECT_EQ(s().GetString("P1Slot1"), "NULL");
    // Seven writes went to four keys; a store that appended instead of replacing would list more
    // than four entries.
    EXPECT_EQ(s().All().size(), 4u);
}

TEST_P(PrefStoreContract, ValuesAtTheEdgesOfTheirTypes) {
    s().SetInt("max", std::numeric_limits<int>::max());
    s().SetInt("min", std::numeric_limits<int>::min());
    s().SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    s().SetFloat("inf", -std::numeric_limits<float>::infinity());
    s().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s().SetString("empty", "");
    // The explicit length keeps the bytes after the embedded NUL; built from the literal alone the
    // string would stop at "a". The last three bytes also include 0xff, which is never valid in
    // UTF-8.
    const std::string binary("a\0b\xff\xc3\xa9", 6);
    s().SetString("binary", binary);
    const std::string big(200000, 'x');
    s().SetString("big", big);
    s().SetInt("", 5);  // the empty key is a key like any other

    EXPECT_EQ(s().GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s().GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s().GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s().GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal to itself, so EXPECT_EQ can't be used here.
    EXPECT_TRUE(std::isnan(s().GetFloat("nan")));
    EXPECT_TRUE(s().HasKey("empty"));
    // A stored empty string is a value, not an absence, so the default must not replace it.
    EXPECT_EQ(s().GetString("empty", "dflt"), "");
    EXPECT_EQ(s().GetString("binary"), binary);
    EXPECT_EQ(s().GetString("big"), big);
    EXPECT_EQ(s().GetInt(""), 5);
}

TEST_P(PrefStoreContract, KeysAreCaseSensitive) {
    s().SetInt("PlayTime", 1);
    s().SetInt("playtime", 2);
    s().SetInt("PLAYTIME", 3);
    EXPECT_EQ(s().GetInt("PlayTime"), 1);
    EXPECT_EQ(s().GetInt("playtime"), 2);
    EXPECT_EQ(s().GetInt("PLAYTIME"), 3);
    EXPECT_FALSE(s().HasKey("Playtime"));
}

// A key holds one type at a time. Reading it as any other type gives the caller's default, with no
// conversion and no trace of the older value: after 5 is replaced by "five", GetInt returns -1.
TEST_P(PrefStoreContract, WritingAnotherTypeMovesTheKey) {
    s().SetInt("k", 5);
    s().SetString("k", "five");
    EXPECT_EQ(s().GetInt("k", -1), -1);
    EXPECT_EQ(s().GetString("k"), "five");
    s().SetBool("k", true);
    EXPECT_EQ(s().GetString("k", "gone"), "gone");
    EXPECT_TRUE(s().GetBool("k"));
    s().SetFloat("k", 1.5f);
    EXPECT_FALSE(s().GetBool("k", false));
    EXPECT_EQ(s().GetFloat("k"), 1.5f);
    s().SetInt("k", 6);
    EXPECT_EQ(s().GetFloat("k", -1.0f), -1.0f);

    std::vector<PrefEntry> all = s().All();
    // Five writes of four types leave a single entry; a store that kept one table per type without
    // clearing the others would list more.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].key, "k");
    EXPECT_EQ(all[0].type, PrefType::Int);
    EXPECT_EQ(all[0].intValue, 6);
}

TEST_P(PrefStoreContract, DeleteAllRemovesEveryKeyOfEveryType) {
    s().SetInt("a", 1);
    s().SetFloat("b", 2);
    s().SetBool("c", true);
    s().SetString("d", "x");
    s().DeleteAll();
    EXPECT_TRUE(s().All().empty());
    // One key per type, so a type skipped by DeleteAll would be caught by its own key.
    for (const char* k : {"a", "b", "c", "d"}) EXPECT_FALSE(s().HasKey(k)) << k;
    EXPECT_EQ(s().GetInt("a", 42), 42);
    s().SetInt("a", 3);  // the store is usable afterwards
    EXPECT_EQ(s().GetInt("a"), 3);
}

TEST_P(PrefStoreContract, AllIsSortedByKeyBytesWithTypesAndValues) {
    // The order expected is by raw bytes: 0, B, P10, P1CoinCount, P2HPValue, _x, a, b, then the
    // key starting with 0xc3. Digits come before capitals, the underscore falls between capitals
    // and small letters, and std::string compares bytes as unsigned, which puts the accented key
    // last.
    const std::vector<std::string> keys = {"b", "P2HPValue", "a", "_x", "P10", "P1CoinCount", "B", "\xc3\xa9t\xc3\xa9", "0"};
    for (size_t i = 0; i < keys.size(); ++i) {
        // The type follows from the index, so it can be worked out again from the key's position:
        // P1CoinCount at index 5 is a Float of 5.25, and the accented key at index 7 is the String
        // "s7".
        switch (i % 4) {
            case 0: s().SetInt(keys[i], static_cast<int>(i)); break;
            case 1: s().SetFloat(keys[i], static_cast<float>(i) + 0.25f); break;
            case 2: s().SetBool(keys[i], true); break;
            case 3: s().SetString(keys[i], "s" + std::to_string(i)); break;
        }
    }
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    std::vector<PrefEntry> all = s().All();
    ASSERT_EQ(all.size(), keys.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].key, sorted[i]);
        // Finds the index the key was written with, which gives both its type and its value. The
        // keys must stay distinct for this to be unambiguous.
        const size_t orig = static_cast<size_t>(std::find(keys.begin(), keys.end(), all[i].key) - keys.begin());
        // Relies on PrefType numbering Int, Float, Bool and String as 0 to 3, the same order as
        // the cases of the writing switch.
        EXPECT_EQ(static_cast<size_t>(all[i].type), orig % 4) << all[i].key;
        switch (all[i].type) {
            case PrefType::Int: EXPECT_EQ(all[i].intValue, static_cast<int64_t>(orig)); break;
            // Adding 0.25 to these small integers is exact in both float and double, so widening
            // loses nothing and exact equality holds.
            case PrefType::Float: EXPECT_EQ(all[i].floatValue, static_cast<double>(orig) + 0.25); break;
            // A Bool entry carries its value in intValue, as 1 for true.
            case PrefType::Bool: EXPECT_EQ(all[i].intValue, 1); break;
            case PrefType::String: EXPECT_EQ(all[i].stringValue, "s" + std::to_string(orig)); break;
        }
    }
}

TEST_P(PrefStoreContract, FlushKeepsEverything) {
    s().SetInt("a", 1);
    s().Flush();
    // Written between two flushes, to show that the store still accepts writes after the first and
    // that the second keeps the older key too.
    s().SetString("b", "x");
    s().Flush();
    EXPECT_EQ(s().GetInt("a"), 1);
    EXPECT_EQ(s().GetString("b"), "x");
}

// Runs each TEST_P above once per store. Another implementation joins the contract with a new row
// here and a branch in SetUp; its name may hold only letters, digits and underscores, as
// googletest requires.
INSTANTIATE_TEST_SUITE_P(Stores, PrefStoreContract,
                         ::testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(PrefTypeName, NamesEveryType) {
    EXPECT_STREQ(PrefTypeName(PrefType::Int), "int");
    EXPECT_STREQ(PrefTypeName(PrefType::Float), "float");
    EXPECT_STREQ(PrefTypeName(PrefType::Bool), "bool");
    EXPECT_STREQ(PrefTypeName(PrefType::String), "string");
}

TEST(Prefs, InstallSwitchesTheStoreAndGetNeverFails) {
    // The installed store is shared by the whole process, so the test first clears whatever was
    // there.
    Prefs::Install(nullptr);
    EXPECT_FALSE(Prefs::Installed());
    Prefs::Get().SetInt("x", 1);  // the uninstalled fallback keeps the game running
    MemoryPrefStore mine;
    Prefs::Install(&mine);
    EXPECT_TRUE(Prefs::Installed());
    EXPECT_EQ(&Prefs::Get(), &mine);
    Prefs::Get().SetInt("y", 2);
    EXPECT_EQ(mine.GetInt("y"), 2);
    // Install keeps a pointer to the caller's object, so it has to be cleared before mine goes out
    // of scope.
    Prefs::Install(nullptr);
    EXPECT_FALSE(Prefs::Installed());
}

TEST(MemoryPrefStore, StartsFromGivenEntries) {
    PrefEntry a{"a", PrefType::Int, 4, 0.0, {}};
    PrefEntry b{"b", PrefType::String, 0, 0.0, "hi"};
    // Passed in reverse key order, so the last check shows that All() sorts the initial entries
    // too.
    MemoryPrefStore s({b, a});
    EXPECT_EQ(s.GetInt("a"), 4);
    EXPECT_EQ(s.GetString("b"), "hi");
    EXPECT_EQ(s.All().front().key, "a");
}

}  // namespace
}  // namespace ts
