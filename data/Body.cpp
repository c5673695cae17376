/*
 * Answers what each vehicle body can carry from one constant table. Body types and slots count
 * from 1 and are shifted to array indexes here, after a range check. Slot questions about modules
 * reduce to a bit test between the slot's mask and the module's category.
 */
#include "data/Body.h"

namespace ts {

namespace {

constexpr unsigned W = CategoryBit(ModuleCategory::Weapon);
constexpr unsigned E = CategoryBit(ModuleCategory::Engine);
constexpr unsigned F = CategoryBit(ModuleCategory::FuelTank);

// Entries of slot past the first `slots` are 0, so they accept no category.
struct BodyInfo {
    int slots;
    int maxHP;
    unsigned slot[kMaxSlots];
};

// Index = body type 1..3 − 1.
constexpr BodyInfo kBodies[3] = {
    {3, 90, {W, W | E, F, 0, 0}},
    {4, 120, {W, W | E, E, F, 0}},
    {5, 150, {W, W | E, W, W | E, F}},
};

}  // namespace

const char* NameOf(BodyType b) {
    switch (b) {
        case BodyType::None: return "none";
        case BodyType::Small: return "small";
        case BodyType::Medium: return "medium";
        case BodyType::Large: return "large";
    }
    return "";
}

int SlotCount(int bodyType) { return IsBody(bodyType) ? kBodies[bodyType - 1].slots : 0; }
int MaxHP(int bodyType) { return IsBody(bodyType) ? kBodies[bodyType - 1].maxHP : 0; }
// Holds because every row of kBodies puts F in its last used slot; a new row must do the same.
int FuelTankSlot(int bodyType) { return SlotCount(bodyType); }

unsigned SlotCategories(int bodyType, int slot) {
    if (!IsBody(bodyType) || slot < 1 || slot > kMaxSlots) return 0;
    return kBodies[bodyType - 1].slot[slot - 1];
}

// Slot 2 of the medium body has mask W | E = 1 | 2 = 3, so a fuel tank (bit 4) gives 3 & 4 = 0 and
// is refused.
bool SlotAccepts(int bodyType, int slot, ModuleCategory c) { return (SlotCategories(bodyType, slot) & CategoryBit(c)) != 0; }
bool SlotAccepts(int bodyType, int slot, Module m) { return SlotAccepts(bodyType, slot, CategoryOf(m)); }

}  // namespace ts
