// The shared profile operations (reset one, reset all, create, select) and their edge cases.

#include <gtest/gtest.h>

#include "data/ProfileOps.h"
#include "data/SaveKeys.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/data/RecordingPrefStore.h"

namespace ts {
namespace {

using test::RecordingPrefStore;
using test::Write;

// The reset of profile p, key by key in its order, written out by hand.
std::vector<Write> ExpectedReset(int p, int coins) {
    const std::string P = "P" + std::to_string(p);
    // Each entry holds the type, the key and the value as text. The vectors are compared element
    // by element, so the order counts too. It is not the ProfileData order: ProfileActivation and
    // GameStarted come before VehicleType, and FuelValue follows it.
    std::vector<Write> w = {
        {"int", P + "CoinCount", std::to_string(coins)},
        {"int", P + "UnlockedLevelsCount", "1"},
        {"int", P + "UnlockedCheckpointsCount", "0"},
        {"bool", P + "ProfileActivation", "false"},
        {"bool", P + "GameStarted", "false"},
        {"int", P + "VehicleType", "0"},
        {"int", P + "FuelValue", "100"},
        {"int", P + "HPValue", "0"},
        {"int", P + "FuelTankCapacity", "100"},
        {"string", P + "Slot1", "NULL"},
        {"string", P + "Slot2", "NULL"},
        {"string", P + "Slot3", "NULL"},
        {"string", P + "Slot4", "NULL"},
        {"string", P + "Slot5", "NULL"},
    };
    // The order of the unlock flags, not of the Module enumeration: RocketLauncher follows
    // ToasterGun and Cannon closes the weapons.
    for (const char* m : {"CounterSink", "HandSawSingle", "HandSawDual", "ToasterGun", "RocketLauncher", "FlameThrower",
                          "HailStormer", "LaserGun", "Cannon", "EngineLevel1", "EngineLevel2", "EngineLevel3",
                          "EngineLevel4", "SmallTank", "MediumTank", "LargeTank"}) {
        w.push_back({"bool", P + m + "Unlocked", "false"});
    }
    // A global key without a profile prefix, so resetting any profile clears it. It brings the
    // list to 14 + 16 + 1 = 31 writes.
    w.push_back({"int", "LevelDestination", "0"});
    return w;
}

// Gives every one of the 102 profile keys a value no reset writes.
void FillProfilesWithPlayedValues(PrefStore& s) {
    for (int v = 0; v < kProfileDataCount; ++v) {
        const auto pd = static_cast<ProfileData>(v);
        const char* key = NameOf(pd);
        const ProfileSuffix suf = SuffixOf(pd);
        const int i = static_cast<int>(suf);
        // The value's type follows the suffix: slots hold strings; the two state flags and
        // everything from 14 up (unlock and boss flags) hold bools; the rest are ints.
        if (i >= static_cast<int>(ProfileSuffix::Slot1) && i <= static_cast<int>(ProfileSuffix::Slot5)) {
            s.SetString(key, "Cannon");
        } else if (suf == ProfileSuffix::ProfileActivation || suf == ProfileSuffix::GameStarted || i >= 14) {
            s.SetBool(key, true);
        } else {
            // Adding v makes each number unique, so a value that lands under the wrong key is
            // noticed. P1CoinCount becomes 1000 and P2HPValue, value 38, becomes 1038.
            s.SetInt(key, 1000 + v);
        }
    }
    s.SetInt("ActiveProfile", 2);
    s.SetInt("LevelDestination", 750);
    s.SetInt("Checkpoint", 375);
    s.SetInt("GameInstance", 1);
}

TEST(ResetProfile, WritesTheListedKeysInOrderWithResetValues) {
    for (int p = 1; p <= 3; ++p) {
        RecordingPrefStore s;
        // A play time of at least 1 gives profile 1 the same 100 coins as the others, so one
        // expectation serves all three profiles.
        s.SetInt("PlayTime", 3);
        // The recorder also logs the set-up write, which must go before the exact comparison.
        s.writes.clear();
        ProfileOps::ResetProfile(s, p);
        EXPECT_EQ(s.writes, ExpectedReset(p, 100)) << "profile " << p;
        EXPECT_EQ(s.writes.size(), 31u);  // 30 profile keys (not the Boss keys), then LevelDestination
    }
}

// Profile 1 starts with 100 coins only if PlayTime is at least 1, otherwise with 0. Profiles 2 and
// 3 get 100 either way. The default of -1 tells a written 0 from an absent key.
TEST(ResetProfile, ProfileOneCoinsDependOnPlayTime) {
    {
        RecordingPrefStore s;  // fresh installation: PlayTime absent, reads 0
        ProfileOps::ResetProfile(s, 1);
        EXPECT_EQ(s.writes, ExpectedReset(1, 0));
        EXPECT_EQ(s.GetInt("P1CoinCount", -1), 0);
    }
    for (int playTime : {0, 1, 2, 57}) {
        MemoryPrefStore s;
        s.SetInt("PlayTime", playTime);
        ProfileOps::ResetProfile(s, 1);
        EXPECT_EQ(s.GetInt("P1CoinCount", -1), playTime >= 1 ? 100 : 0) << "PlayTime " << playTime;
        EXPECT_EQ(s.GetInt("PlayTime"), playTime);  // read, never written
    }
    for (int p : {2, 3}) {
        for (int playTime : {0, 4}) {
            MemoryPrefStore s;
            s.SetInt("PlayTime", playTime);
            ProfileOps::ResetProfile(s, p);
            EXPECT_EQ(s.GetInt(ProfileKey(p, ProfileSuffix::CoinCount), -1), 100) << "profile " << p;
        }
    }
}

TEST(ResetProfile, LeavesBossKeysOtherProfilesAndActiveProfileAlone) {
    MemoryPrefStore before;
    FillProfilesWithPlayedValues(before);
    // Starts from the same entries as before, which stays untouched as the reference for the
    // comparison below.
    MemoryPrefStore s(before.All());
    ProfileOps::ResetProfile(s, 2);

    EXPECT_EQ(s.GetInt("LevelDestination", -1), 0);
    EXPECT_EQ(s.GetInt("ActiveProfile"), 2);  // even though profile 2 is the active one
    EXPECT_EQ(s.GetInt("Checkpoint"), 375);
    EXPECT_EQ(s.GetInt("GameInstance"), 1);
    for (const PrefEntry& e : before.All()) {
        const auto pd = ProfileDataFromName(e.key);
        // Suffixes below 30 are the ones a reset writes; 30 to 33 are the boss flags, which must
        // survive even for profile 2. Entries that are no profile key give nullopt and so are
        // compared as well.
        const bool resetKey = pd && ProfileOf(*pd) == 2 && static_cast<int>(SuffixOf(*pd)) < 30;
        if (resetKey || e.key == "LevelDestination") continue;
        const std::vector<PrefEntry> now = s.All();
        auto it = std::find_if(now.begin(), now.end(), [&](const PrefEntry& n) { return n.key == e.key; });
        // Stops the test if the key has vanished, since the checks below read through the
        // iterator.
        ASSERT_NE(it, now.end()) << e.key;
        EXPECT_EQ(it->type, e.type) << e.key;
        EXPECT_EQ(it->intValue, e.intValue) << e.key;
        EXPECT_EQ(it->stringValue, e.stringValue) << e.key;
    }
    for (int b = 1; b <= 4; ++b) EXPECT_TRUE(s.GetBool("P2Boss" + std::to_string(b) + "Killed")) << b;
    EXPECT_EQ(s.GetInt("P1CoinCount"), 1000);
    EXPECT_EQ(s.GetString("P3Slot1"), "Cannon");
    // The default is true, so a missing key would fail here instead of passing as false.
    EXPECT_FALSE(s.GetBool("P2CannonUnlocked", true));
    EXPECT_EQ(s.GetString("P2Slot4"), "NULL");
    EXPECT_EQ(s.GetInt("P2HPValue", -1), 0);
}

// An invalid profile number is not a complete no-op: the global LevelDestination is still set to
// 0, but no profile key is written.
TEST(ResetProfile, OutsideOneToThreeOnlyWritesLevelDestination) {
    for (int n : {0, 4, -1, 99}) {
        RecordingPrefStore s;
        s.SetInt("LevelDestination", 500);
        s.writes.clear();
        ProfileOps::ResetProfile(s, n);
        EXPECT_EQ(s.writes, (std::vector<Write>{{"int", "LevelDestination", "0"}})) << "n " << n;
    }
}

TEST(ResetAllProfiles, ResetsOneTwoThreeThenMarksTheInstallation) {
    RecordingPrefStore s;  // a fresh installation
    ProfileOps::ResetAllProfiles(s);
    std::vector<Write> expected;
    for (int p = 1; p <= 3; ++p) {
        // PlayTime is absent in a fresh store and reads as 0, so profile 1 gets no coins while the
        // other two get 100.
        std::vector<Write> one = ExpectedReset(p, p == 1 ? 0 : 100);
        expected.insert(expected.end(), one.begin(), one.end());
    }
    // Each of the three resets has already written LevelDestination, yet it is written once more
    // after GameInstance. That makes 3 * 31 + 2 = 95 writes in all.
    expected.push_back({"int", "GameInstance", "1"});
    expected.push_back({"int", "LevelDestination", "0"});
    EXPECT_EQ(s.writes, expected);
    EXPECT_EQ(s.GetInt("GameInstance"), 1);
    EXPECT_EQ(s.GetInt("LevelDestination", -1), 0);
}

TEST(ResetAllProfiles, AfterDeleteAllRecreatesEveryResetKey) {
    MemoryPrefStore s;
    FillProfilesWithPlayedValues(s);
    s.SetInt("PlayTime", 2);
    // Removes PlayTime along with everything else, so the reset below meets the same state as a
    // fresh installation.
    s.DeleteAll();
    ProfileOps::ResetAllProfiles(s);
    // 3 × 30 profile keys (the Boss keys are never written) + GameInstance + LevelDestination.
    EXPECT_EQ(s.All().size(), 92u);
    EXPECT_EQ(s.GetInt("P1CoinCount", -1), 0);  // PlayTime was deleted too
    EXPECT_EQ(s.GetInt("P3CoinCount", -1), 100);
    for (int p = 1; p <= 3; ++p) {
        // Slot1 has the suffix value 9, so 8 + slot runs through Slot1 to Slot5.
        for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(s.GetString(ProfileKey(p, static_cast<ProfileSuffix>(8 + slot))), "NULL");
        EXPECT_FALSE(s.HasKey(ProfileKey(p, ProfileSuffix::Boss1Killed)));
    }
}

// Creating a profile writes the body, the activation flag and the body's hit points, in this
// order. It does not select the profile: ActiveProfile stays at 1.
TEST(CreateProfile, ProfileTwoMediumWhileProfileOneIsActive) {
    RecordingPrefStore s;
    s.SetInt("ActiveProfile", 1);
    s.writes.clear();
    ProfileOps::CreateProfile(s, 2, 2);
    EXPECT_EQ(s.writes, (std::vector<Write>{{"int", "P2VehicleType", "2"},
                                            {"bool", "P2ProfileActivation", "true"},
                                            {"int", "P2HPValue", "120"}}));
    EXPECT_EQ(s.GetInt("ActiveProfile"), 1);
}

TEST(CreateProfile, HitPointsFollowTheBody) {
    for (auto [body, hp] : {std::pair{1, 90}, {2, 120}, {3, 150}}) {
        MemoryPrefStore s;
        ProfileOps::CreateProfile(s, 3, body);
        EXPECT_EQ(s.GetInt("P3VehicleType"), body);
        EXPECT_TRUE(s.GetBool("P3ProfileActivation"));
        EXPECT_EQ(s.GetInt("P3HPValue"), hp);
    }
}

// The two arguments are treated differently. An unknown body is still stored and the profile
// activated, only without hit points; an unknown profile number writes nothing.
TEST(CreateProfile, OtherBodiesWriteNoHitPointsAndOtherProfilesNothing) {
    for (int body : {0, 4, -2}) {
        RecordingPrefStore s;
        ProfileOps::CreateProfile(s, 1, body);
        EXPECT_EQ(s.writes, (std::vector<Write>{{"int", "P1VehicleType", std::to_string(body)},
                                                {"bool", "P1ProfileActivation", "true"}}));
    }
    for (int n : {0, 4}) {
        RecordingPrefStore s;
        ProfileOps::CreateProfile(s, n, 2);
        EXPECT_TRUE(s.writes.empty()) << n;
    }
}

TEST(SelectProfile, WritesActiveProfile) {
    RecordingPrefStore s;
    ProfileOps::SelectProfile(s, 3);
    EXPECT_EQ(s.writes, (std::vector<Write>{{"int", "ActiveProfile", "3"}}));
    s.writes.clear();
    // Numbers outside 1..3 are ignored, so the earlier choice of 3 stays in place.
    ProfileOps::SelectProfile(s, 0);
    ProfileOps::SelectProfile(s, 4);
    EXPECT_TRUE(s.writes.empty());
    EXPECT_EQ(s.GetInt("ActiveProfile"), 3);
}

TEST(ProfileOps, TheInstalledStoreIsUsedByDefault) {
    MemoryPrefStore s;
    // The calls below pass no store and so go to the installed one. It is a local object, so it
    // has to be uninstalled before the test returns, or the global pointer would outlive it.
    Prefs::Install(&s);
    ProfileOps::ResetAllProfiles();
    ProfileOps::CreateProfile(1, 3);
    ProfileOps::SelectProfile(1);
    Prefs::Install(nullptr);
    EXPECT_EQ(s.GetInt("ActiveProfile"), 1);
    EXPECT_EQ(s.GetInt("P1HPValue"), 150);
    EXPECT_EQ(s.GetInt("GameInstance"), 1);
}

TEST(ProfileOps, SqliteStoreEndsInTheSameStateAsMemory) {
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/ts-data-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir(tmpl);
    {
        SqliteOpenError why;
        std::string detail;
        auto sql = SqlitePrefStore::Open(dir / "prefs.db", &why, &detail);
        ASSERT_TRUE(sql) << detail;
        MemoryPrefStore mem;
        // Both stores go through the same calls as plain PrefStore pointers; the casts give the
        // list a single element type.
        for (PrefStore* s : {static_cast<PrefStore*>(sql.get()), static_cast<PrefStore*>(&mem)}) {
            s->SetInt("PlayTime", 1);
            ProfileOps::ResetAllProfiles(*s);
            ProfileOps::CreateProfile(*s, 2, 1);
            ProfileOps::SelectProfile(*s, 2);
            ProfileOps::ResetProfile(*s, 3);
        }
        const auto a = sql->All(), b = mem.All();
        // Must hold before the loop, which uses the size of a to index b. Entries are compared by
        // position, so both stores have to list their keys in the same order.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].key, b[i].key);
            EXPECT_EQ(a[i].type, b[i].type) << a[i].key;
            EXPECT_EQ(a[i].intValue, b[i].intValue) << a[i].key;
            EXPECT_EQ(a[i].stringValue, b[i].stringValue) << a[i].key;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ts
