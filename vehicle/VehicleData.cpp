/*
 * Turns a saved build from the preference store into a visible vehicle in two steps. The load step
 * reads the active profile's body type and slot names into members, then derives the process-wide
 * engine flags and tank capacity from them. The build step works only from those members: it shows
 * one body, finds its slot anchors and swaps the module under each anchor for a fresh copy. Module
 * names are resolved to templates through ModuleDictionary, so that map has to be filled before
 * the build step, or the slots end up empty.
 */
#include "vehicle/VehicleData.h"

#include <array>

#include "data/Body.h"
#include "data/Module.h"
#include "data/SaveKeys.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "vehicle/VehicleController.h"

namespace ts {

int VehicleData::totalFuelTankCapacity = 0;

namespace {
constexpr const char* kLoadedVehicleType = "LoadedVehicleType";

// A slot counts as unfitted both when its name is empty and when it holds the empty-slot marker.
bool Present(const std::string& name) { return !name.empty() && name != kEmptySlot; }

// The engine level (1..4) a module name stands for, or 0.
int EngineLevelOf(const std::string& name) {
    auto m = ModuleFromName(name);
    if (!m) return 0;
    // The level is the distance from EngineLevel1 in the enum, so EngineLevel3 gives first + 2 -
    // first + 1 = 3. This needs the four engine values to stay consecutive and in rising order.
    int v = static_cast<int>(*m);
    int first = static_cast<int>(Module::EngineLevel1);
    return v >= first && v <= static_cast<int>(Module::EngineLevel4) ? v - first + 1 : 0;
}

bool& EngineFlag(int level) {
    switch (level) {
        case 1: return VehicleController::Level1EngineOn;
        case 2: return VehicleController::Level2EngineOn;
        case 3: return VehicleController::Level3EngineOn;
        default: return VehicleController::Level4EngineOn;
    }
}

// The first child of an anchor that is not already on its way out.
Entity* FirstLiveChild(Entity* anchor) {
    // A destroyed child can still be listed under its anchor, so it is skipped; otherwise a second
    // build could pick a module that was already replaced.
    for (Entity* c : anchor->children())
        if (!c->destroyed()) return c;
    return nullptr;
}
}  // namespace

Entity* VehicleData::BodyOf(int bodyType) const {
    switch (bodyType) {
        case 1: return smallVehicle.get();
        case 2: return mediumVehicle.get();
        case 3: return largeVehicle.get();
        default: return nullptr;
    }
}

// Hands back the field itself, so LoadVehicle can store an anchor parent it looked up and skip the
// search next time. Any type other than 1 or 2 gets the large body's field, so the type must be
// checked first.
Ref<Entity>& VehicleData::AnchorParentField(int bodyType) {
    switch (bodyType) {
        case 1: return smallVehicleModule;
        case 2: return mediumVehicleModule;
        default: return largeVehicleModule;
    }
}

void VehicleData::HideAllBodies() {
    for (int b = 1; b <= 3; ++b)
        if (Entity* e = BodyOf(b)) e->SetActive(false);
}

void VehicleData::BuildModuleDictionary() {
    // emplace keeps an existing entry, so with duplicate names the first in the list wins, and a
    // repeated call does not replace templates already mapped.
    for (const VehicleModule& m : vehicleModulesList) ModuleDictionary.emplace(m.moduleName, m.moduleObject);
}

void VehicleData::LoadVehicleData() {
    PrefStore& prefs = Prefs::Get();
    // The flags and the capacity are statics that outlive this object, so they are cleared first;
    // a build without an engine or tank then leaves nothing behind from the previous one.
    for (int l = 1; l <= 4; ++l) EngineFlag(l) = false;
    totalFuelTankCapacity = 0;

    activeProfileCheck = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    // The body held before this load; LoadVehicle stores the new one.
    prefs.SetInt(kLoadedVehicleType, typeCheck);

    const int p = activeProfileCheck;
    if (IsProfileNumber(p)) {
        typeCheck = prefs.GetInt(ProfileKey(p, ProfileSuffix::VehicleType), 0);
        modName_Slot1 = prefs.GetString(ProfileKey(p, ProfileSuffix::Slot1), "");
        modName_Slot2 = prefs.GetString(ProfileKey(p, ProfileSuffix::Slot2), "");
        modName_Slot3 = prefs.GetString(ProfileKey(p, ProfileSuffix::Slot3), "");
        switch (typeCheck) {
            case 3:
                slotSize = 5;
                modName_Slot4 = prefs.GetString(ProfileKey(p, ProfileSuffix::Slot4), "");
                modName_Slot5 = prefs.GetString(ProfileKey(p, ProfileSuffix::Slot5), "");
                noVehicleData = false;
                break;
            case 2:
                slotSize = 4;
                modName_Slot4 = prefs.GetString(ProfileKey(p, ProfileSuffix::Slot4), "");
                noVehicleData = false;
                break;
            case 1:
                slotSize = 3;
                noVehicleData = false;
                break;
            default:
                // With no known body type the names are cleared too, so the engine and tank steps
                // below find nothing and the flags and capacity stay at their reset values.
                HideAllBodies();
                modName_Slot1.clear();
                modName_Slot2.clear();
                modName_Slot3.clear();
                modName_Slot4.clear();
                modName_Slot5.clear();
                noVehicleData = true;
                break;
        }
    } else {
        HideAllBodies();
        noVehicleData = true;
    }

    // An engine in slot 2 always counts.
    if (int l = EngineLevelOf(modName_Slot2)) EngineFlag(l) = true;

    // The further slots, in order; a slot the body does not have is not looked at, whatever a
    // previous load left in it.
    std::array<const std::string*, 3> further{};
    // Slots 3, 4 and 5 add at most one entry each, so n cannot exceed the array's three places.
    size_t n = 0;
    if (Present(modName_Slot3)) further[n++] = &modName_Slot3;
    if (Present(modName_Slot4) && (typeCheck == 2 || typeCheck == 3)) further[n++] = &modName_Slot4;
    if (Present(modName_Slot5) && typeCheck == 3) further[n++] = &modName_Slot5;

    for (size_t i = 0; i < n; ++i) {
        const std::string& name = *further[i];
        auto m = ModuleFromName(name);
        if (!m) continue;
        if (*m == Module::SmallTank) {
            // Capacities are assigned, not added: with a small tank in slot 3 and a large one in
            // slot 4, the result is largeTankCapacity alone.
            totalFuelTankCapacity = smallTankCapacity;
        } else if (*m == Module::MediumTank) {
            totalFuelTankCapacity = mediumTankCapacity;
        } else if (*m == Module::LargeTank) {
            totalFuelTankCapacity = largeTankCapacity;
        } else if (int l = EngineLevelOf(name)) {
            // For example, with level 1 in slot 3 and level 3 in slot 4, slot 3 first sets flag 1,
            // then slot 4 sets flag 3 and clears flag 1, because slots 2, 4 and 5 do not name
            // level 1. A level 2 engine in slot 2 would keep its flag.
            EngineFlag(l) = true;
            // Another engine keeps its flag only when it is also fitted in slot 2, 4 or 5.
            for (int other = 1; other <= 4; ++other) {
                if (other == l) continue;
                const char* otherName = NameOf(static_cast<Module>(static_cast<int>(Module::EngineLevel1) + other - 1));
                if (modName_Slot2 != otherName && modName_Slot4 != otherName && modName_Slot5 != otherName)
                    EngineFlag(other) = false;
            }
        }
    }
}

void VehicleData::LoadVehicle() {
    // Written even when there is no usable body, because VehicleController's health setter reads
    // this key for its limits and ignores a set for a type other than 1, 2 or 3.
    Prefs::Get().SetInt(kLoadedVehicleType, typeCheck);
    // No usable build: nothing is shown or built.
    if (!IsBody(typeCheck)) return;

    Entity* body = BodyOf(typeCheck);
    for (int b = 1; b <= 3; ++b)
        if (Entity* e = BodyOf(b)) e->SetActive(b == typeCheck);

    Ref<Entity>& parentField = AnchorParentField(typeCheck);
    if (!parentField && body) parentField = body->Find("ModuleSlotsParent");
    Entity* anchors = parentField.get();

    slotNames.clear();
    slotNames.push_back(modName_Slot1);
    slotNames.push_back(modName_Slot2);
    slotNames.push_back(modName_Slot3);
    // Index i holds the name of slot i + 1, giving 3, 4 or 5 entries for types 1, 2 and 3, in step
    // with slotTransforms.
    if (typeCheck >= 2) slotNames.push_back(modName_Slot4);
    if (typeCheck == 3) slotNames.push_back(modName_Slot5);

    // Starting from empty references means a slot whose anchor child is absent stays empty and is
    // skipped by the loop below.
    slotTransforms.assign(static_cast<size_t>(std::max(slotSize, 0)), Ref<Entity>());
    for (int i = 0; i < slotSize; ++i)
        if (anchors && i < static_cast<int>(anchors->children().size()))
            slotTransforms[static_cast<size_t>(i)] = anchors->children()[static_cast<size_t>(i)];

    World& w = world();
    for (int i = 0; i < slotSize && i < static_cast<int>(slotNames.size()); ++i) {
        Entity* anchor = slotTransforms[static_cast<size_t>(i)].get();
        if (!anchor) continue;
        const std::string& name = slotNames[static_cast<size_t>(i)];
        // Taken before the new copy is created under the same anchor, so the copy cannot be
        // mistaken for the module to remove.
        Entity* old = FirstLiveChild(anchor);
        auto it = name != kEmptySlot ? ModuleDictionary.find(name) : ModuleDictionary.end();
        // A name the catalogue does not know leaves the slot empty, like "NULL".
        if (it == ModuleDictionary.end() || it->second.empty()) {
            if (old) w.Destroy(old);
            continue;
        }
        Entity* copy = w.Instantiate(it->second.name, anchor->position(), 0, anchor);
        if (old) w.Destroy(old);
        copy->SetRotation(0);
        // Resets the copy's local placement so that it sits exactly on its anchor at unit scale,
        // whatever the template carried.
        copy->SetLocalPosition({0, 0, 0});
        copy->SetLocalScale({1, 1});
    }
}

// Each string is the name a member is registered under, separate from the C++ identifier, so
// renaming a member does not change it. slotTransforms, slotNames and ModuleDictionary are not
// registered; they are filled at run time.
void VehicleData::Describe(Describer<VehicleData>& d) {
    d.Field("smallVehicle", &VehicleData::smallVehicle);
    d.Field("mediumVehicle", &VehicleData::mediumVehicle);
    d.Field("largeVehicle", &VehicleData::largeVehicle);
    d.Field("smallVehicleModule", &VehicleData::smallVehicleModule);
    d.Field("mediumVehicleModule", &VehicleData::mediumVehicleModule);
    d.Field("largeVehicleModule", &VehicleData::largeVehicleModule);
    d.Field("modName_Slot1", &VehicleData::modName_Slot1);
    d.Field("modName_Slot2", &VehicleData::modName_Slot2);
    d.Field("modName_Slot3", &VehicleData::modName_Slot3);
    d.Field("modName_Slot4", &VehicleData::modName_Slot4);
    d.Field("modName_Slot5", &VehicleData::modName_Slot5);
    d.Field("typeCheck", &VehicleData::typeCheck);
    d.Field("activeProfileCheck", &VehicleData::activeProfileCheck);
    d.Field("slotSize", &VehicleData::slotSize);
    d.Field("smallTankCapacity", &VehicleData::smallTankCapacity);
    d.Field("mediumTankCapacity", &VehicleData::mediumTankCapacity);
    d.Field("largeTankCapacity", &VehicleData::largeTankCapacity);
    d.Field("vehicleModulesList", &VehicleData::vehicleModulesList);
    d.Method("LoadVehicleData", &VehicleData::LoadVehicleData);
    d.Method("LoadVehicle", &VehicleData::LoadVehicle);
}

}  // namespace ts
