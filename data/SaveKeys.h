#pragma once
// The saved-data keys: the enumerations whose value names are PrefStore keys, the
// plain-string global keys, and "the profile's X key" for the active profile.
// Every name function returns a pointer into a static table: no allocation, safe per frame.

#include <optional>
#include <string_view>

namespace ts {

// Global keys.
enum class PlayerData : int { Checkpoint = 0, ActiveProfile = 1, GameInstance = 2, LoadedVehicleType = 3 };
inline constexpr int kPlayerDataCount = 4;

// Per-level lengths, as last taken from the map's level table.
enum class LevelData : int {
    Level1TargetDistance = 0,
    Level2TargetDistance = 1,
    Level3TargetDistance = 2,
    Level4TargetDistance = 3,
    Level5TargetDistance = 4,
};
inline constexpr int kLevelDataCount = 5;

// The 34 per-profile suffixes in their saved order. Note the unlock flags do not follow the order
// of Module: RocketLauncher comes right after ToasterGun and Cannon last among the weapons.
#define TS_PROFILE_SUFFIXES(X)                                                                          \
    X(CoinCount) X(UnlockedLevelsCount) X(UnlockedCheckpointsCount) X(FuelValue) X(HPValue)            \
    X(FuelTankCapacity) X(ProfileActivation) X(GameStarted) X(VehicleType) X(Slot1) X(Slot2) X(Slot3)  \
    X(Slot4) X(Slot5) X(CounterSinkUnlocked) X(HandSawSingleUnlocked) X(HandSawDualUnlocked)           \
    X(ToasterGunUnlocked) X(RocketLauncherUnlocked) X(FlameThrowerUnlocked) X(HailStormerUnlocked)     \
    X(LaserGunUnlocked) X(CannonUnlocked) X(EngineLevel1Unlocked) X(EngineLevel2Unlocked)              \
    X(EngineLevel3Unlocked) X(EngineLevel4Unlocked) X(SmallTankUnlocked) X(MediumTankUnlocked)         \
    X(LargeTankUnlocked) X(Boss1Killed) X(Boss2Killed) X(Boss3Killed) X(Boss4Killed)

enum class ProfileSuffix : int {
#define TS_SUFFIX_ENUM(s) s,
    TS_PROFILE_SUFFIXES(TS_SUFFIX_ENUM)
#undef TS_SUFFIX_ENUM
};
inline constexpr int kProfileSuffixCount = 34;
inline constexpr int kProfileCount = 3;

// ProfileData value = 34 × (profile − 1) + suffix index; the name is "P<profile><suffix>".
enum class ProfileData : int {
#define TS_PD_ENUM1(s) P1##s,
#define TS_PD_ENUM2(s) P2##s,
#define TS_PD_ENUM3(s) P3##s,
    TS_PROFILE_SUFFIXES(TS_PD_ENUM1) TS_PROFILE_SUFFIXES(TS_PD_ENUM2) TS_PROFILE_SUFFIXES(TS_PD_ENUM3)
#undef TS_PD_ENUM1
#undef TS_PD_ENUM2
#undef TS_PD_ENUM3
};
inline constexpr int kProfileDataCount = 102;

static_assert(static_cast<int>(ProfileSuffix::Boss4Killed) == kProfileSuffixCount - 1);
static_assert(static_cast<int>(ProfileData::P2UnlockedLevelsCount) == 35);
static_assert(static_cast<int>(ProfileData::P3Boss4Killed) == kProfileDataCount - 1);

// Global keys that are plain strings rather than enumeration names (the global keys).
namespace keys {
inline constexpr const char* LevelDestination = "LevelDestination";
inline constexpr const char* PlayTime = "PlayTime";
inline constexpr const char* PlayTimeShop = "PlayTimeShop";
inline constexpr const char* AudioConfigured = "AudioConfigured";
inline constexpr const char* SfxVolume = "sfxVolume";
inline constexpr const char* MusicVolume = "musicVolume";
}  // namespace keys

// The key of each value: its name, character for character. Out-of-range values give "".
const char* NameOf(PlayerData v);
const char* NameOf(LevelData v);
const char* NameOf(ProfileData v);
const char* NameOf(ProfileSuffix v);  // the bare suffix, e.g. "HPValue"

std::optional<PlayerData> PlayerDataFromName(std::string_view name);
std::optional<LevelData> LevelDataFromName(std::string_view name);
std::optional<ProfileData> ProfileDataFromName(std::string_view name);
std::optional<ProfileSuffix> ProfileSuffixFromName(std::string_view name);

constexpr bool IsProfileNumber(int profile) { return profile >= 1 && profile <= kProfileCount; }

// The ProfileData value of profile 1..3 and a suffix (profile must be valid).
constexpr ProfileData ProfileDataOf(int profile, ProfileSuffix s) {
    return static_cast<ProfileData>(kProfileSuffixCount * (profile - 1) + static_cast<int>(s));
}
constexpr int ProfileOf(ProfileData v) { return static_cast<int>(v) / kProfileSuffixCount + 1; }
constexpr ProfileSuffix SuffixOf(ProfileData v) {
    return static_cast<ProfileSuffix>(static_cast<int>(v) % kProfileSuffixCount);
}

// "The profile's X key": ProfileKey(2, ProfileSuffix::HPValue) is "P2HPValue". For a profile
// outside 1..3 it returns "" — callers follow the active-profile rule and read no profile key.
const char* ProfileKey(int profile, ProfileSuffix s);

// The LevelData key of level 1..5 ("Level3TargetDistance"); "" outside 1..5.
const char* LevelLengthKey(int level);

}  // namespace ts
