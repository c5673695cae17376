// The saved-data enumerations: value names are the saved keys, character for character.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/GameEnums.h"
#include "data/Tags.h"
#include "platform/core/Ids.h"  // the runtime's interned tags live beside the enumeration

namespace ts {
namespace {

// Each name is checked in both directions, value to text and text to value. The lookup is
// case-sensitive: "gameInstance" finds nothing although "GameInstance" does.
TEST(PlayerData, NamesAndValues) {
    EXPECT_STREQ(NameOf(PlayerData::Checkpoint), "Checkpoint");
    EXPECT_STREQ(NameOf(PlayerData::ActiveProfile), "ActiveProfile");
    EXPECT_STREQ(NameOf(PlayerData::GameInstance), "GameInstance");
    EXPECT_STREQ(NameOf(PlayerData::LoadedVehicleType), "LoadedVehicleType");
    EXPECT_EQ(static_cast<int>(PlayerData::LoadedVehicleType), 3);
    EXPECT_EQ(PlayerDataFromName("GameInstance"), PlayerData::GameInstance);
    EXPECT_EQ(PlayerDataFromName("gameInstance"), std::nullopt);
    // One past the last value, 3, the name is an empty string. A null pointer would fail here,
    // because EXPECT_STREQ tells null from "".
    EXPECT_STREQ(NameOf(static_cast<PlayerData>(4)), "");
}

// The enumeration counts from 0 while the names and LevelLengthKey count levels from 1, so i = 0
// pairs with "Level1TargetDistance" and LevelLengthKey(1). Mixing the two up reads the
// neighbouring level's distance.
TEST(LevelData, NamesAndValues) {
    for (int i = 0; i < kLevelDataCount; ++i) {
        const std::string name = "Level" + std::to_string(i + 1) + "TargetDistance";
        EXPECT_EQ(NameOf(static_cast<LevelData>(i)), name);
        EXPECT_EQ(LevelDataFromName(name), static_cast<LevelData>(i));
        EXPECT_EQ(LevelLengthKey(i + 1), name);
    }
    EXPECT_EQ(static_cast<int>(LevelData::Level5TargetDistance), 4);
    EXPECT_STREQ(LevelLengthKey(0), "");
    EXPECT_STREQ(LevelLengthKey(6), "");
}

// The value is 34 * (profile - 1) + suffix: P2UnlockedLevelsCount is 34 * 1 + 1 = 35 and P3HPValue
// is 34 * 2 + 4 = 72. The checks at 33, 34, 68 and 101 pin both sides of the profile borders, and
// 102 = 3 * 34 is the first value with no name.
TEST(ProfileData, ValueIsThirtyFourPerProfilePlusSuffix) {
    EXPECT_EQ(static_cast<int>(ProfileData::P2UnlockedLevelsCount), 35);
    EXPECT_STREQ(NameOf(static_cast<ProfileData>(35)), "P2UnlockedLevelsCount");
    EXPECT_STREQ(NameOf(static_cast<ProfileData>(0)), "P1CoinCount");
    EXPECT_STREQ(NameOf(static_cast<ProfileData>(33)), "P1Boss4Killed");
    EXPECT_STREQ(NameOf(static_cast<ProfileData>(34)), "P2CoinCount");
    EXPECT_STREQ(NameOf(static_cast<ProfileData>(68)), "P3CoinCount");
    EXPECT_STREQ(NameOf(static_cast<ProfileData>(101)), "P3Boss4Killed");
    EXPECT_STREQ(NameOf(static_cast<ProfileData>(102)), "");
    EXPECT_EQ(static_cast<int>(ProfileData::P3HPValue), 72);
    EXPECT_EQ(static_cast<int>(ProfileData::P1Slot1), 9);
    EXPECT_EQ(static_cast<int>(ProfileData::P1CannonUnlocked), 22);
    EXPECT_EQ(static_cast<int>(ProfileData::P1LargeTankUnlocked), 29);
}

TEST(ProfileData, EveryNameIsPDigitSuffixAndRoundTrips) {
    // The per-profile suffix table, written out here independently of the implementation.
    const char* suffixes[34] = {"CoinCount", "UnlockedLevelsCount", "UnlockedCheckpointsCount", "FuelValue", "HPValue",
                                "FuelTankCapacity", "ProfileActivation", "GameStarted", "VehicleType", "Slot1", "Slot2",
                                "Slot3", "Slot4", "Slot5", "CounterSinkUnlocked", "HandSawSingleUnlocked",
                                "HandSawDualUnlocked", "ToasterGunUnlocked", "RocketLauncherUnlocked",
                                "FlameThrowerUnlocked", "HailStormerUnlocked", "LaserGunUnlocked", "CannonUnlocked",
                                "EngineLevel1Unlocked", "EngineLevel2Unlocked", "EngineLevel3Unlocked",
                                "EngineLevel4Unlocked", "SmallTankUnlocked", "MediumTankUnlocked", "LargeTankUnlocked",
                                "Boss1Killed", "Boss2Killed", "Boss3Killed", "Boss4Killed"};
    // Collects the names so that two values sharing one would show as fewer than 3 * 34 = 102
    // entries.
    std::set<std::string> seen;
    for (int p = 1; p <= 3; ++p) {
        for (int i = 0; i < 34; ++i) {
            // The last pair, p = 3 and i = 33, gives 34 * 2 + 33 = 101 and the name
            // "P3Boss4Killed".
            const int value = 34 * (p - 1) + i;
            const std::string name = "P" + std::to_string(p) + suffixes[i];
            const auto v = static_cast<ProfileData>(value);
            EXPECT_EQ(NameOf(v), name);
            EXPECT_EQ(ProfileDataFromName(name), v);
            EXPECT_EQ(ProfileDataOf(p, static_cast<ProfileSuffix>(i)), v);
            EXPECT_EQ(ProfileOf(v), p);
            EXPECT_EQ(SuffixOf(v), static_cast<ProfileSuffix>(i));
            EXPECT_STREQ(NameOf(static_cast<ProfileSuffix>(i)), suffixes[i]);
            EXPECT_EQ(ProfileKey(p, static_cast<ProfileSuffix>(i)), name);
            seen.insert(name);
        }
    }
    EXPECT_EQ(seen.size(), 102u);
    // A name must match as a whole: a profile digit outside 1..3, a wrong case in the prefix or
    // the suffix, a missing suffix and a trailing space each give nullopt.
    EXPECT_EQ(ProfileDataFromName("P4CoinCount"), std::nullopt);
    EXPECT_EQ(ProfileDataFromName("P0CoinCount"), std::nullopt);
    EXPECT_EQ(ProfileDataFromName("p1CoinCount"), std::nullopt);
    EXPECT_EQ(ProfileDataFromName("P1coinCount"), std::nullopt);
    EXPECT_EQ(ProfileDataFromName("P1"), std::nullopt);
    EXPECT_EQ(ProfileDataFromName("P1CoinCount "), std::nullopt);
}

TEST(ProfileKey, TheActiveProfilesKeyWithoutAllocating) {
    EXPECT_STREQ(ProfileKey(2, ProfileSuffix::HPValue), "P2HPValue");
    EXPECT_STREQ(ProfileKey(1, ProfileSuffix::CoinCount), "P1CoinCount");
    EXPECT_STREQ(ProfileKey(3, ProfileSuffix::Slot5), "P3Slot5");
    // The same static string every call.
    EXPECT_EQ(ProfileKey(3, ProfileSuffix::Slot5), ProfileKey(3, ProfileSuffix::Slot5));
    // EXPECT_EQ on two C strings compares addresses, not characters, so this holds only while
    // ProfileKey hands out the very string that NameOf does.
    EXPECT_EQ(ProfileKey(2, ProfileSuffix::HPValue), NameOf(ProfileData::P2HPValue));
    // Outside 1..3 there is no profile key.
    EXPECT_STREQ(ProfileKey(0, ProfileSuffix::HPValue), "");
    EXPECT_STREQ(ProfileKey(4, ProfileSuffix::HPValue), "");
    EXPECT_STREQ(ProfileKey(-1, ProfileSuffix::HPValue), "");
    EXPECT_FALSE(IsProfileNumber(0));
    EXPECT_TRUE(IsProfileNumber(3));
}

// The names stand in value order, which is not the order of the unlock flags. The loop runs to
// kModuleCount, so a new module needs an entry in this array too, or names[i] reads past its end.
TEST(Module, NamesValuesAndCategories) {
    const char* names[16] = {"CounterSink", "HandSawSingle", "HandSawDual", "ToasterGun", "Cannon", "FlameThrower",
                             "HailStormer", "LaserGun", "RocketLauncher", "EngineLevel1", "EngineLevel2", "EngineLevel3",
                             "EngineLevel4", "SmallTank", "MediumTank", "LargeTank"};
    for (int i = 0; i < kModuleCount; ++i) {
        const auto m = static_cast<Module>(i);
        EXPECT_STREQ(NameOf(m), names[i]);
        EXPECT_EQ(ModuleFromName(names[i]), m);
        // Categories are runs of values: 0..8 weapons, 9..12 engines, 13..15 fuel tanks. The boss
        // rewards are the weapons 4..8, Cannon to RocketLauncher, so inserting a module in the
        // middle shifts both rules.
        const ModuleCategory expected =
            i <= 8 ? ModuleCategory::Weapon : i <= 12 ? ModuleCategory::Engine : ModuleCategory::FuelTank;
        EXPECT_EQ(CategoryOf(m), expected) << names[i];
        EXPECT_EQ(IsBossReward(m), i >= 4 && i <= 8) << names[i];
    }
    EXPECT_EQ(static_cast<int>(Module::RocketLauncher), 8);
    // "NULL" is the text of kEmptySlot, so an empty slot's text must not come back as a module.
    EXPECT_EQ(ModuleFromName("NULL"), std::nullopt);
    EXPECT_EQ(ModuleFromName(""), std::nullopt);
    EXPECT_EQ(ModuleFromName("cannon"), std::nullopt);
    EXPECT_STREQ(NameOf(static_cast<Module>(16)), "");
}

TEST(Module, UnlockFlagsDoNotFollowModuleOrder) {
    // Suffixes 14..29 in ProfileData order; the rocket launcher is right after the toaster gun
    // and the cannon is last among the weapons.
    const Module flagOrder[16] = {Module::CounterSink,  Module::HandSawSingle, Module::HandSawDual,  Module::ToasterGun,
                                  Module::RocketLauncher, Module::FlameThrower, Module::HailStormer, Module::LaserGun,
                                  Module::Cannon,       Module::EngineLevel1,  Module::EngineLevel2, Module::EngineLevel3,
                                  Module::EngineLevel4, Module::SmallTank,     Module::MediumTank,   Module::LargeTank};
    // Adding 14 to the module's value would be wrong: RocketLauncher is module 8, and 14 + 8 = 22
    // is the cannon's flag, while its own is 18. The loop checks the mapping both ways and ties
    // each flag's name to its module's name plus "Unlocked".
    for (int i = 0; i < 16; ++i) {
        const auto suffix = static_cast<ProfileSuffix>(14 + i);
        EXPECT_EQ(UnlockSuffix(flagOrder[i]), suffix) << NameOf(flagOrder[i]);
        EXPECT_EQ(ModuleOfUnlockSuffix(suffix), flagOrder[i]);
        EXPECT_EQ(std::string(NameOf(suffix)), std::string(NameOf(flagOrder[i])) + "Unlocked");
    }
    EXPECT_EQ(static_cast<int>(UnlockSuffix(Module::Cannon)), 22);
    EXPECT_EQ(static_cast<int>(UnlockSuffix(Module::RocketLauncher)), 18);
    EXPECT_STREQ(ProfileKey(2, UnlockSuffix(Module::Cannon)), "P2CannonUnlocked");
    // Slot1 (9) lies below the unlock range 14..29 and Boss1Killed (30) just above it; neither
    // belongs to a module.
    EXPECT_EQ(ModuleOfUnlockSuffix(ProfileSuffix::Slot1), std::nullopt);
    EXPECT_EQ(ModuleOfUnlockSuffix(ProfileSuffix::Boss1Killed), std::nullopt);
}

TEST(Tags, NamesAndValues) {
    const char* names[7] = {"Ground", "Ramp", "Player", "Fuel", "Segment", "Obstacle", "Zombie"};
    // The table has seven entries and the loop runs to kTagsCount, so the two must grow together.
    for (int i = 0; i < kTagsCount; ++i) {
        EXPECT_STREQ(NameOf(static_cast<Tags>(i)), names[i]);
        EXPECT_EQ(TagsFromName(names[i]), static_cast<Tags>(i));
    }
    EXPECT_STREQ(NameOf(Tags::Player), "Player");
    EXPECT_EQ(TagsFromName("player"), std::nullopt);
    EXPECT_EQ(TagsFromName("Enemy"), std::nullopt);  // a tag string, but not in the enumeration
    // The enumeration's names are the strings the runtime interns for entities.
    EXPECT_EQ(TagNames::Name(TagNames::Intern(NameOf(Tags::Zombie))), "Zombie");
}

// Bodies are numbered 1..3, and a number outside that gives 0 instead of failing. The fuel tank's
// slot equals the slot count, as it is the last one; 0 is no slot number, since slots count from
// 1.
TEST(Body, SlotCountsHitPointsAndFuelTankSlot) {
    EXPECT_EQ(SlotCount(0), 0);
    EXPECT_EQ(SlotCount(1), 3);
    EXPECT_EQ(SlotCount(2), 4);
    EXPECT_EQ(SlotCount(3), 5);
    EXPECT_EQ(SlotCount(4), 0);
    EXPECT_EQ(SlotCount(-1), 0);
    EXPECT_EQ(MaxHP(1), 90);
    EXPECT_EQ(MaxHP(2), 120);
    EXPECT_EQ(MaxHP(3), 150);
    EXPECT_EQ(MaxHP(0), 0);
    EXPECT_EQ(MaxHP(4), 0);
    EXPECT_EQ(FuelTankSlot(1), 3);
    EXPECT_EQ(FuelTankSlot(2), 4);
    EXPECT_EQ(FuelTankSlot(3), 5);
    EXPECT_EQ(FuelTankSlot(0), 0);
    EXPECT_STREQ(kEmptySlot, "NULL");
    EXPECT_EQ(SlotSuffix(1), ProfileSuffix::Slot1);
    EXPECT_EQ(SlotSuffix(5), ProfileSuffix::Slot5);
    EXPECT_STREQ(NameOf(BodyType::Medium), "medium");
}

TEST(Body, SlotLayoutTable) {
    const unsigned W = CategoryBit(ModuleCategory::Weapon), E = CategoryBit(ModuleCategory::Engine),
                   F = CategoryBit(ModuleCategory::FuelTank);
    // One row per body and one column per slot, 1 to 5. W | E marks a slot that takes a weapon or
    // an engine, and 0 one the body does not have: body 1 has three slots, so its columns 4 and 5
    // are 0.
    const unsigned layout[3][5] = {{W, W | E, F, 0, 0}, {W, W | E, E, F, 0}, {W, W | E, W, W | E, F}};
    for (int body = 1; body <= 3; ++body) {
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(SlotCategories(body, slot), layout[body - 1][slot - 1]) << "body " << body << " slot " << slot;
        }
        EXPECT_EQ(SlotCategories(body, 0), 0u);
        EXPECT_EQ(SlotCategories(body, 6), 0u);
        // The fuel-tank slot is the last one and takes only tanks.
        EXPECT_EQ(SlotCategories(body, FuelTankSlot(body)), F);
    }
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(SlotCategories(0, slot), 0u);
    // These follow from the table: slot 3 of body 2 takes engines only, so the cannon is refused
    // there but fits slot 3 of body 3, a weapon slot. Slot 4 of body 1 does not exist and refuses
    // even a tank.
    EXPECT_TRUE(SlotAccepts(2, 2, Module::EngineLevel3));
    EXPECT_TRUE(SlotAccepts(2, 3, Module::EngineLevel1));
    EXPECT_FALSE(SlotAccepts(2, 3, Module::Cannon));
    EXPECT_TRUE(SlotAccepts(3, 3, Module::Cannon));
    EXPECT_FALSE(SlotAccepts(1, 4, Module::SmallTank));
    EXPECT_TRUE(SlotAccepts(1, 3, Module::LargeTank));
    EXPECT_FALSE(SlotAccepts(3, 1, Module::EngineLevel2));
}

// The capitals are not uniform: the two volume keys start in lower case, the other four do not. A
// key changed by one letter no longer finds what was saved under the old spelling.
TEST(GlobalKeys, PlainStringsAsInTheSchema) {
    EXPECT_STREQ(keys::LevelDestination, "LevelDestination");
    EXPECT_STREQ(keys::PlayTime, "PlayTime");
    EXPECT_STREQ(keys::PlayTimeShop, "PlayTimeShop");
    EXPECT_STREQ(keys::AudioConfigured, "AudioConfigured");
    EXPECT_STREQ(keys::SfxVolume, "sfxVolume");
    EXPECT_STREQ(keys::MusicVolume, "musicVolume");
}

}  // namespace
}  // namespace ts
