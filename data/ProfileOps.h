#pragma once
// The profile operations the profile screen, the garage and the levels share: reset one, reset all,
// create and select.
// Each writes exactly the keys listed there, in that order, with those values. Profile numbers
// outside 1..3 change nothing, except that a reset still writes "LevelDestination" = 0.

#include "platform/prefs/PrefStore.h"

namespace ts {

class ProfileOps final {
public:
    // Reset profile n: CoinCount (profile 1: 100 if "PlayTime" > 0, else 0; others 100),
    // UnlockedLevelsCount 1, UnlockedCheckpointsCount 0, ProfileActivation false, GameStarted
    // false, VehicleType 0, FuelValue 100, HPValue 0, FuelTankCapacity 100, Slot1..Slot5 "NULL",
    // the 16 unlock flags false in enumeration order; then "LevelDestination" 0. Boss1Killed ..
    // Boss4Killed and "ActiveProfile" are not touched.
    static void ResetProfile(PrefStore& store, int n);
    // Reset profiles 1, 2, 3; then "GameInstance" 1 and "LevelDestination" 0.
    static void ResetAllProfiles(PrefStore& store);
    // VehicleType = bodyType, ProfileActivation = true, and for body 1..3 HPValue = its maximum.
    // "ActiveProfile" is not changed.
    static void CreateProfile(PrefStore& store, int n, int bodyType);
    // "ActiveProfile" = n.
    static void SelectProfile(PrefStore& store, int n);

    // The same on the installed store (Prefs::Get()).
    static void ResetProfile(int n) { ResetProfile(Prefs::Get(), n); }
    static void ResetAllProfiles() { ResetAllProfiles(Prefs::Get()); }
    static void CreateProfile(int n, int bodyType) { CreateProfile(Prefs::Get(), n, bodyType); }
    static void SelectProfile(int n) { SelectProfile(Prefs::Get(), n); }

    // The coins a reset gives profile n with the given "PlayTime".
    static int ResetCoins(int n, int playTime) { return n == 1 && playTime <= 0 ? 0 : 100; }
};

}  // namespace ts
