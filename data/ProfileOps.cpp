/*
 * Writes the stored state of a profile through the given PrefStore and keeps no state of its own.
 * Creating a profile sets only its body, activation and HP, so a clean start needs a reset before
 * it. Selecting is a separate write that neither of them does.
 */
#include "data/ProfileOps.h"

#include "data/Body.h"
#include "data/SaveKeys.h"

namespace ts {

void ProfileOps::ResetProfile(PrefStore& store, int n) {
    if (IsProfileNumber(n)) {
        using S = ProfileSuffix;
        auto key = [n](S s) { return ProfileKey(n, s); };
        store.SetInt(key(S::CoinCount), ResetCoins(n, store.GetInt(keys::PlayTime, 0)));
        store.SetInt(key(S::UnlockedLevelsCount), 1);
        store.SetInt(key(S::UnlockedCheckpointsCount), 0);
        store.SetBool(key(S::ProfileActivation), false);
        store.SetBool(key(S::GameStarted), false);
        store.SetInt(key(S::VehicleType), 0);
        store.SetInt(key(S::FuelValue), 100);
        store.SetInt(key(S::HPValue), 0);
        store.SetInt(key(S::FuelTankCapacity), 100);
        for (int slot = 1; slot <= kMaxSlots; ++slot) store.SetString(key(SlotSuffix(slot)), kEmptySlot);
        // Relies on the unlock flags being contiguous in ProfileSuffix, indexes 14 to 29. A suffix
        // inserted between them would be reset to false too.
        for (int s = static_cast<int>(S::CounterSinkUnlocked); s <= static_cast<int>(S::LargeTankUnlocked); ++s) {
            store.SetBool(key(static_cast<S>(s)), false);
        }
    }
    // Stands outside the profile check, so it also runs for an invalid n.
    store.SetInt(keys::LevelDestination, 0);
}

void ProfileOps::ResetAllProfiles(PrefStore& store) {
    for (int n = 1; n <= kProfileCount; ++n) ResetProfile(store, n);
    store.SetInt(NameOf(PlayerData::GameInstance), 1);
    store.SetInt(keys::LevelDestination, 0);
}

void ProfileOps::CreateProfile(PrefStore& store, int n, int bodyType) {
    if (!IsProfileNumber(n)) return;
    store.SetInt(ProfileKey(n, ProfileSuffix::VehicleType), bodyType);
    store.SetBool(ProfileKey(n, ProfileSuffix::ProfileActivation), true);
    // An unknown body type is still stored above, but HPValue then keeps its earlier value.
    if (IsBody(bodyType)) store.SetInt(ProfileKey(n, ProfileSuffix::HPValue), MaxHP(bodyType));
}

void ProfileOps::SelectProfile(PrefStore& store, int n) {
    if (!IsProfileNumber(n)) return;
    store.SetInt(NameOf(PlayerData::ActiveProfile), n);
}

}  // namespace ts
