#pragma once
// Vehicle bodies and their module slots (body types and slot layout). Stored body
// types are plain ints and may be out of range; every function here takes the int and answers
// "no slots / no HP" for anything but 1, 2 and 3.

#include "data/Module.h"
#include "data/SaveKeys.h"

namespace ts {

enum class BodyType : int { None = 0, Small = 1, Medium = 2, Large = 3 };

inline constexpr int kMaxSlots = 5;
inline constexpr const char* kEmptySlot = "NULL";  // the value of an empty slot key

constexpr bool IsBody(int bodyType) { return bodyType >= 1 && bodyType <= 3; }

const char* NameOf(BodyType b);  // "none", "small", "medium", "large"; "" out of range

int SlotCount(int bodyType);    // 3, 4, 5; 0 otherwise
int MaxHP(int bodyType);        // 90, 120, 150; 0 otherwise (no cap defined)
int FuelTankSlot(int bodyType); // the last slot: 3, 4, 5; 0 otherwise

// Categories slot 1..5 of the body may hold, as CategoryBit flags; 0 for no such slot.
unsigned SlotCategories(int bodyType, int slot);
bool SlotAccepts(int bodyType, int slot, ModuleCategory c);
bool SlotAccepts(int bodyType, int slot, Module m);

// The suffix of slot 1..5 (ProfileSuffix::Slot1 ..); slot must be 1..5.
constexpr ProfileSuffix SlotSuffix(int slot) {
    return static_cast<ProfileSuffix>(static_cast<int>(ProfileSuffix::Slot1) + slot - 1);
}

}  // namespace ts
