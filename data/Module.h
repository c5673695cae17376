#pragma once
// The module vocabulary of the saved builds: a fitted slot stores one of these names, which are also
// the names of the module templates, garage list elements and catalogue keys.

#include <optional>
#include <string_view>

#include "data/SaveKeys.h"

namespace ts {

enum class Module : int {
    CounterSink = 0,
    HandSawSingle = 1,
    HandSawDual = 2,
    ToasterGun = 3,
    Cannon = 4,
    FlameThrower = 5,
    HailStormer = 6,
    LaserGun = 7,
    RocketLauncher = 8,
    EngineLevel1 = 9,
    EngineLevel2 = 10,
    EngineLevel3 = 11,
    EngineLevel4 = 12,
    SmallTank = 13,
    MediumTank = 14,
    LargeTank = 15,
};
inline constexpr int kModuleCount = 16;

enum class ModuleCategory : int { Weapon = 0, Engine = 1, FuelTank = 2 };

// Bit set of categories, for the slot layout (Body.h).
inline constexpr unsigned CategoryBit(ModuleCategory c) { return 1u << static_cast<unsigned>(c); }

const char* NameOf(Module m);  // "" when out of range
std::optional<Module> ModuleFromName(std::string_view name);  // "NULL" and "" give nullopt
const char* NameOf(ModuleCategory c);  // "weapon", "engine", "fuel tank"

ModuleCategory CategoryOf(Module m);
// Weapons 4..8 are won from bosses; 0..3 and every engine and tank are bought.
bool IsBossReward(Module m);

// The profile's unlock flag of a module (Cannon → CannonUnlocked, suffix 22, not 18).
ProfileSuffix UnlockSuffix(Module m);
// The reverse; nullopt for a suffix that is not an unlock flag.
std::optional<Module> ModuleOfUnlockSuffix(ProfileSuffix s);

}  // namespace ts
