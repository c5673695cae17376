/*
 * Maps the key enumerations to their stored names and back through constant tables. The suffix and
 * profile tables expand from the same macro list as the enums, so their order can't drift apart,
 * while the player and level tables are written by hand and must follow their enums. Lookups by
 * value are bounds-checked array reads; lookups by name scan a table.
 */
#include "data/SaveKeys.h"

namespace ts {

namespace {

constexpr const char* kPlayerDataNames[kPlayerDataCount] = {"Checkpoint", "ActiveProfile", "GameInstance",
                                                            "LoadedVehicleType"};
constexpr const char* kLevelDataNames[kLevelDataCount] = {"Level1TargetDistance", "Level2TargetDistance",
                                                          "Level3TargetDistance", "Level4TargetDistance",
                                                          "Level5TargetDistance"};
constexpr const char* kSuffixNames[kProfileSuffixCount] = {
#define TS_SUFFIX_NAME(s) #s,
    TS_PROFILE_SUFFIXES(TS_SUFFIX_NAME)
#undef TS_SUFFIX_NAME
};
// Expands the whole suffix list once per profile, giving three blocks of 34 names. ProfileKey's
// index arithmetic depends on this order.
constexpr const char* kProfileDataNames[kProfileDataCount] = {
#define TS_PD_NAME1(s) "P1" #s,
#define TS_PD_NAME2(s) "P2" #s,
#define TS_PD_NAME3(s) "P3" #s,
    TS_PROFILE_SUFFIXES(TS_PD_NAME1) TS_PROFILE_SUFFIXES(TS_PD_NAME2) TS_PROFILE_SUFFIXES(TS_PD_NAME3)
#undef TS_PD_NAME1
#undef TS_PD_NAME2
#undef TS_PD_NAME3
};

// N is deduced from the table itself, so the bounds check always fits the array passed in.
template <typename E, int N>
const char* Lookup(const char* const (&names)[N], E v) {
    const int i = static_cast<int>(v);
    return i >= 0 && i < N ? names[i] : "";
}

template <typename E, int N>
std::optional<E> Find(const char* const (&names)[N], std::string_view name) {
    for (int i = 0; i < N; ++i) {
        if (name == names[i]) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

const char* NameOf(PlayerData v) { return Lookup(kPlayerDataNames, v); }
const char* NameOf(LevelData v) { return Lookup(kLevelDataNames, v); }
const char* NameOf(ProfileData v) { return Lookup(kProfileDataNames, v); }
const char* NameOf(ProfileSuffix v) { return Lookup(kSuffixNames, v); }

std::optional<PlayerData> PlayerDataFromName(std::string_view name) { return Find<PlayerData>(kPlayerDataNames, name); }
std::optional<LevelData> LevelDataFromName(std::string_view name) { return Find<LevelData>(kLevelDataNames, name); }
std::optional<ProfileSuffix> ProfileSuffixFromName(std::string_view name) {
    return Find<ProfileSuffix>(kSuffixNames, name);
}

// Splits the name instead of scanning all 102 entries. "P2HPValue" gives profile 2 and suffix
// HPValue, index 4, so the value is 34 × 1 + 4 = 38. The size test comes first, so the character
// reads stay in range.
std::optional<ProfileData> ProfileDataFromName(std::string_view name) {
    if (name.size() < 3 || name[0] != 'P' || name[1] < '1' || name[1] > '3') return std::nullopt;
    std::optional<ProfileSuffix> s = ProfileSuffixFromName(name.substr(2));
    if (!s) return std::nullopt;
    return ProfileDataOf(name[1] - '0', *s);
}

// ProfileKey(3, ProfileSuffix::Slot1) reads entry 34 × 2 + 9 = 77, "P3Slot1". The suffix is
// checked separately, since one that is too large would land in the next profile's block.
const char* ProfileKey(int profile, ProfileSuffix s) {
    const int i = static_cast<int>(s);
    if (!IsProfileNumber(profile) || i < 0 || i >= kProfileSuffixCount) return "";
    return kProfileDataNames[kProfileSuffixCount * (profile - 1) + i];
}

const char* LevelLengthKey(int level) {
    return level >= 1 && level <= kLevelDataCount ? kLevelDataNames[level - 1] : "";
}

}  // namespace ts
