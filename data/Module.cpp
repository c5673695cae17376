/*
 * Keeps the facts about each module in one constant table and answers every query from it. Lookups
 * by module index the table directly, while lookups by name or unlock flag scan it and return the
 * first match. An out-of-range module is caught by Valid before the table is read.
 */
#include "data/Module.h"

namespace ts {

namespace {

// One row per module, at the index equal to its enum value. The unlock flag is spelled out because
// adding 14 to the module value would swap Cannon and RocketLauncher.
struct ModuleInfo {
    const char* name;
    ModuleCategory category;
    bool bossReward;
    ProfileSuffix unlock;
};

// Rows must stay in the order of Module. The array has a fixed size, so a forgotten row would
// still compile and leave a null name at the end.
constexpr ModuleInfo kModules[kModuleCount] = {
    {"CounterSink", ModuleCategory::Weapon, false, ProfileSuffix::CounterSinkUnlocked},
    {"HandSawSingle", ModuleCategory::Weapon, false, ProfileSuffix::HandSawSingleUnlocked},
    {"HandSawDual", ModuleCategory::Weapon, false, ProfileSuffix::HandSawDualUnlocked},
    {"ToasterGun", ModuleCategory::Weapon, false, ProfileSuffix::ToasterGunUnlocked},
    {"Cannon", ModuleCategory::Weapon, true, ProfileSuffix::CannonUnlocked},
    {"FlameThrower", ModuleCategory::Weapon, true, ProfileSuffix::FlameThrowerUnlocked},
    {"HailStormer", ModuleCategory::Weapon, true, ProfileSuffix::HailStormerUnlocked},
    {"LaserGun", ModuleCategory::Weapon, true, ProfileSuffix::LaserGunUnlocked},
    {"RocketLauncher", ModuleCategory::Weapon, true, ProfileSuffix::RocketLauncherUnlocked},
    {"EngineLevel1", ModuleCategory::Engine, false, ProfileSuffix::EngineLevel1Unlocked},
    {"EngineLevel2", ModuleCategory::Engine, false, ProfileSuffix::EngineLevel2Unlocked},
    {"EngineLevel3", ModuleCategory::Engine, false, ProfileSuffix::EngineLevel3Unlocked},
    {"EngineLevel4", ModuleCategory::Engine, false, ProfileSuffix::EngineLevel4Unlocked},
    {"SmallTank", ModuleCategory::FuelTank, false, ProfileSuffix::SmallTankUnlocked},
    {"MediumTank", ModuleCategory::FuelTank, false, ProfileSuffix::MediumTankUnlocked},
    {"LargeTank", ModuleCategory::FuelTank, false, ProfileSuffix::LargeTankUnlocked},
};

bool Valid(Module m) { return static_cast<int>(m) >= 0 && static_cast<int>(m) < kModuleCount; }
// An out-of-range module falls back to row 0, so CategoryOf gives Weapon and UnlockSuffix gives
// CounterSinkUnlocked for it. NameOf and IsBossReward check Valid themselves and answer "" and
// false.
const ModuleInfo& Info(Module m) { return kModules[Valid(m) ? static_cast<int>(m) : 0]; }

}  // namespace

const char* NameOf(Module m) { return Valid(m) ? kModules[static_cast<int>(m)].name : ""; }

// The match is exact, including case.
std::optional<Module> ModuleFromName(std::string_view name) {
    for (int i = 0; i < kModuleCount; ++i) {
        if (name == kModules[i].name) return static_cast<Module>(i);
    }
    return std::nullopt;
}

const char* NameOf(ModuleCategory c) {
    switch (c) {
        case ModuleCategory::Weapon: return "weapon";
        case ModuleCategory::Engine: return "engine";
        case ModuleCategory::FuelTank: return "fuel tank";
    }
    return "";
}

ModuleCategory CategoryOf(Module m) { return Info(m).category; }
bool IsBossReward(Module m) { return Valid(m) && Info(m).bossReward; }
ProfileSuffix UnlockSuffix(Module m) { return Info(m).unlock; }

// Each unlock flag appears in one row only, so the first hit is the only one. A suffix such as
// HPValue matches no row.
std::optional<Module> ModuleOfUnlockSuffix(ProfileSuffix s) {
    for (int i = 0; i < kModuleCount; ++i) {
        if (kModules[i].unlock == s) return static_cast<Module>(i);
    }
    return std::nullopt;
}

}  // namespace ts
