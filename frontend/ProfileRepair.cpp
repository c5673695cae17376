/*
 * Brings out-of-range values in the saved profiles back into range and reports each change.
 * MendAll runs MendProfile over every profile, then checks the active profile number and logs the
 * collected list. Within a profile the body is mended first, because the HP limit and the number
 * of slots depend on it.
 */
#include "frontend/ProfileRepair.h"

#include <algorithm>

#include "data/Body.h"
#include "data/Module.h"
#include "data/SaveKeys.h"
#include "platform/core/Log.h"

namespace ts {

namespace {

constexpr int kMaxLevels = 5;
// SaveProfileHandler prints the checkpoint count as "n/15", so a change here has to be made there
// as well.
constexpr int kMaxCheckpoints = 15;

// Writing and recording are one step, so no integer is changed without appearing in the returned
// list.
void MendInt(PrefStore& s, const char* key, int from, int to, std::vector<ProfileMend>& out) {
    s.SetInt(key, to);
    out.push_back({key, std::to_string(from), std::to_string(to)});
}

}  // namespace

std::vector<ProfileMend> ProfileRepair::MendProfile(PrefStore& s, int n) {
    std::vector<ProfileMend> out;
    if (!IsProfileNumber(n)) return out;
    using S = ProfileSuffix;
    auto key = [n](S suffix) { return ProfileKey(n, suffix); };

    const bool exists = s.GetBool(key(S::ProfileActivation), false);
    const int body = s.GetInt(key(S::VehicleType), 0);
    if (exists && !IsBody(body)) {
        // A profile that was created has progress worth keeping: it gets a body it can drive.
        MendInt(s, key(S::VehicleType), body, static_cast<int>(BodyType::Medium), out);
        const int hp = s.GetInt(key(S::HPValue), 0);
        // HP is filled up only when none is left; a positive value is kept and, if too high for
        // the medium body, capped further down.
        if (hp <= 0) MendInt(s, key(S::HPValue), hp, MaxHP(static_cast<int>(BodyType::Medium)), out);
    } else if (!exists && body != 0) {
        MendInt(s, key(S::VehicleType), body, 0, out);
    }
    // Read again because the lines above may have replaced the body.
    const int fixedBody = s.GetInt(key(S::VehicleType), 0);
    if (IsBody(fixedBody)) {
        const int hp = s.GetInt(key(S::HPValue), 0);
        // Zero is a valid value here and stays: -5 becomes 0, and a value above the maximum
        // becomes the maximum.
        if (hp > MaxHP(fixedBody) || hp < 0) MendInt(s, key(S::HPValue), hp, std::clamp(hp, 0, MaxHP(fixedBody)), out);
    }

    const int levels = s.GetInt(key(S::UnlockedLevelsCount), 0);
    // A count that was never stored reads as 0 and is therefore written as 1, also for a profile
    // that was not created; 7 becomes 5.
    if (levels < 1 || levels > kMaxLevels) MendInt(s, key(S::UnlockedLevelsCount), levels, std::clamp(levels, 1, kMaxLevels), out);
    const int checkpoints = s.GetInt(key(S::UnlockedCheckpointsCount), 0);
    if (checkpoints < 0 || checkpoints > kMaxCheckpoints)
        MendInt(s, key(S::UnlockedCheckpointsCount), checkpoints, std::clamp(checkpoints, 0, kMaxCheckpoints), out);
    const int coins = s.GetInt(key(S::CoinCount), 0);
    if (coins < 0) MendInt(s, key(S::CoinCount), coins, 0, out);

    // Only the body's own slots: slots beyond its count keep whatever they hold.
    for (int slot = 1; slot <= SlotCount(fixedBody); ++slot) {
        const char* k = key(SlotSuffix(slot));
        const std::string name = s.GetString(k, "");
        if (name == kEmptySlot || ModuleFromName(name)) continue;
        s.SetString(k, kEmptySlot);
        out.push_back({k, "\"" + name + "\"", std::string("\"") + kEmptySlot + "\""});
    }
    return out;
}

std::vector<ProfileMend> ProfileRepair::MendAll(PrefStore& s) {
    std::vector<ProfileMend> all;
    for (int n = 1; n <= kProfileCount; ++n) {
        std::vector<ProfileMend> m = MendProfile(s, n);
        all.insert(all.end(), m.begin(), m.end());
    }
    const char* activeKey = NameOf(PlayerData::ActiveProfile);
    const int active = s.GetInt(activeKey, 0);
    // 0 stands for no active profile and is left alone.
    if (active < 0 || active > kProfileCount) MendInt(s, activeKey, active, 0, all);
    // Only MendAll logs; a caller using MendProfile by itself has to report the returned changes.
    for (const ProfileMend& m : all)
        Log::Warning("saved data mended: " + m.key + " was " + m.from + ", now " + m.to);
    return all;
}

}  // namespace ts
