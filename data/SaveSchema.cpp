/*
 * Keeps the saved keys and their types in one vector that is built on first use and then shared.
 * Build takes names from enums, loose constants, SettingKeys() and the profile suffixes;
 * SuffixType supplies the types of that last group. SavedKeyType searches the same vector, so
 * lookup and listing cannot disagree.
 */
#include "data/SaveSchema.h"

#include "data/SaveKeys.h"
#include "data/Settings.h"

namespace ts {

namespace {

// A suffix missing from the cases comes out as Bool, so a new number or text suffix needs its own
// case.
PrefType SuffixType(ProfileSuffix s) {
    switch (s) {
        case ProfileSuffix::CoinCount:
        case ProfileSuffix::UnlockedLevelsCount:
        case ProfileSuffix::UnlockedCheckpointsCount:
        case ProfileSuffix::FuelValue:
        case ProfileSuffix::HPValue:
        case ProfileSuffix::FuelTankCapacity:
        case ProfileSuffix::VehicleType: return PrefType::Int;
        case ProfileSuffix::Slot1:
        case ProfileSuffix::Slot2:
        case ProfileSuffix::Slot3:
        case ProfileSuffix::Slot4:
        case ProfileSuffix::Slot5: return PrefType::String;
        default: return PrefType::Bool;  // activation, started, the unlock flags, the boss flags
    }
}

std::vector<SavedKey> Build() {
    std::vector<SavedKey> k;
    // The casts need both enums to run from 0 to count - 1 without gaps.
    for (int i = 0; i < kPlayerDataCount; ++i) k.push_back({NameOf(static_cast<PlayerData>(i)), PrefType::Int});
    for (int i = 0; i < kLevelDataCount; ++i) k.push_back({NameOf(static_cast<LevelData>(i)), PrefType::Int});
    for (const char* key : {keys::LevelDestination, keys::PlayTime, keys::PlayTimeShop, keys::AudioConfigured})
        k.push_back({key, PrefType::Int});
    k.push_back({keys::SfxVolume, PrefType::Float});
    k.push_back({keys::MusicVolume, PrefType::Float});
    for (const SettingKey& s : SettingKeys()) k.push_back({s.key, s.type});
    // Profiles count from 1, suffixes from 0.
    for (int p = 1; p <= kProfileCount; ++p)
        for (int s = 0; s < kProfileSuffixCount; ++s)
            k.push_back({ProfileKey(p, static_cast<ProfileSuffix>(s)), SuffixType(static_cast<ProfileSuffix>(s))});
    return k;
}

}  // namespace

const std::vector<SavedKey>& SavedKeys() {
    static const std::vector<SavedKey> keys = Build();
    return keys;
}

std::optional<PrefType> SavedKeyType(std::string_view key) {
    for (const SavedKey& k : SavedKeys())
        if (k.key == key) return k.type;
    return std::nullopt;
}

}  // namespace ts
