/*
 * Drives the garage screen, where the player picks a body, a slot, a category and a module, then
 * buys and fits it. Start builds the name-keyed dictionaries from the catalogue, repairs the saved
 * slots and sets the first view; after that the buttons' methods take over. They share
 * slotSelectionNumber and moduleSelectionName, while SlotContent and IsOwned read the saved
 * preferences afresh, so a change has to be stored before RefreshActionButtons and
 * RefreshSlotButtons redraw from it. Buying only unlocks a module; ApplyModule puts it into the
 * chosen slot. Without a profile nothing is saved and the slots read as empty.
 */
#include "garage/VehicleAssembler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/Body.h"
#include "data/SaveKeys.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Graphic.h"

namespace ts {

namespace {

void Show(Entity* e, bool on) {
    if (e && e->activeSelf() != on) e->SetActive(on);
}
void Show(const Ref<Entity>& e, bool on) { Show(e.get(), on); }

void SetText(const Ref<Text>& t, std::string_view s) {
    if (Text* x = t.get()) x->SetText(s);
}

// Destroyed children are passed over, since one may still be listed under its parent when a
// replacement is made. Null comes back when there is no live child.
Entity* FirstLiveChild(Entity* e) {
    if (!e) return nullptr;
    for (Entity* c : e->children())
        if (!c->destroyed()) return c;
    return nullptr;
}

Button* ButtonOf(Entity* e) { return e ? e->GetComponent<Button>() : nullptr; }

// Weapons and engines share one rule, that a module may sit in only one slot; fuel tanks are left
// out of it and may fill several.
bool IsWeaponOrEngine(Module m) { return CategoryOf(m) != ModuleCategory::FuelTank; }

// A slot name that stands for a fitted module: a catalogue name, not "NULL" and not empty.
bool Fitted(std::string_view name) { return ModuleFromName(name).has_value(); }

}  // namespace

// ---- helpers -----------------------------------------------------------------------------

Entity* VehicleAssembler::Element(Module m) const {
    // The element list must follow the order of the Module enum, because the enum value is the
    // index. A list that is too short gives null.
    const size_t k = static_cast<size_t>(m);
    return k < moduleIndividualElements.size() ? moduleIndividualElements[k].get() : nullptr;
}

Entity* VehicleAssembler::ElementNamed(std::string_view name) const {
    for (const Ref<Entity>& e : moduleIndividualElements)
        if (e && e->name() == name) return e.get();
    return nullptr;
}

const std::vector<Ref<Entity>>& VehicleAssembler::HighlightsOf(int body) const {
    switch (body) {
        case 1: return smallVehicleSlots;
        case 2: return mediumVehicleSlots;
        default: return largeVehicleSlots;
    }
}

Entity* VehicleAssembler::BodyButton(int body) const {
    switch (body) {
        case 1: return smallVehicleButton.get();
        case 2: return mediumVehicleButton.get();
        case 3: return largeVehicleButton.get();
        default: return nullptr;
    }
}

std::string VehicleAssembler::Title(std::string_view name) const {
    // A module without a title in the list is shown under its catalogue name, and a name that is
    // no module comes back unchanged.
    if (auto m = ModuleFromName(name)) {
        const size_t k = static_cast<size_t>(*m);
        if (k < moduleTitles.size() && !moduleTitles[k].empty()) return moduleTitles[k];
    }
    return std::string(name);
}

int VehicleAssembler::PriceOf(std::string_view name) const {
    // An unlisted name costs 0, and IsOwned reads a price of 0 as owned for modules that are no
    // boss reward. ModuleCostDictionary therefore has to be filled before ownership is asked for;
    // Start does that before it draws the purchased icons.
    auto it = ModuleCostDictionary.find(name);
    return it == ModuleCostDictionary.end() ? 0 : it->second;
}

bool VehicleAssembler::IsOwned(Module m) const {
    if (!HasProfile()) return false;
    if (Prefs::Get().GetBool(ProfileKey(activeProfileCheck, UnlockSuffix(m)), false)) return true;
    // Boss weapons are won, never given away by a price of 0.
    return !IsBossReward(m) && PriceOf(NameOf(m)) == 0;
}

std::string VehicleAssembler::SlotContent(int slot) const {
    // What can't be a fitted module reads as kEmptySlot: no profile, a slot outside 1 to
    // kMaxSlots, or a stored name that is no module. Callers can therefore compare with kEmptySlot
    // alone.
    if (!HasProfile() || slot < 1 || slot > kMaxSlots) return kEmptySlot;
    std::string s = Prefs::Get().GetString(ProfileKey(activeProfileCheck, SlotSuffix(slot)), "");
    return Fitted(s) ? s : std::string(kEmptySlot);
}

// Dims the element of the module in the slot and clears the rest, so passing kEmptySlot clears
// them all.
void VehicleAssembler::ShowDimFor(std::string_view name) {
    for (const Ref<Entity>& e : moduleIndividualElements)
        if (e)
            if (Entity* dim = e->Find("DimLayer")) Show(dim, name != kEmptySlot && e->name() == name);
}

// ---- first tick --------------------------------------------------------------------------

void VehicleAssembler::OnCreate() {
    // The lists' start positions, before anything scrolls them.
    if (weaponModules) weaponsInitialRect = weaponModules->localPosition();
    if (engineModules) enginesInitialRect = engineModules->localPosition();
    if (fuelModules) fuelsInitialRect = fuelModules->localPosition();
}

void VehicleAssembler::Start() {
    Show(leftArrowButton, false);
    Show(rightArrowButton, false);

    for (const VehicleModule& m : vehicleModulesList) {
        // emplace leaves an existing key alone, so in all three dictionaries the first entry of a
        // doubled name supplies the object, the picture and the price together.
        if (ModuleDictionary.count(m.moduleName))
            Log::Warning("garage: the module catalogue lists \"" + m.moduleName + "\" twice; the first entry counts");
        ModuleDictionary.emplace(m.moduleName, m.moduleObject);
    }
    for (const VehicleModule& m : vehicleModulesList) ModuleUIDictionary.emplace(m.moduleName, m.UIObjects);
    for (const VehicleModule& m : vehicleModulesList) ModuleCostDictionary.emplace(m.moduleName, m.modulePrice);

    for (int b = 1; b <= 3; ++b) Show(BodyOf(b), false);
    LoadVehicleData();
    // Runs after LoadVehicleData and before LoadVehicle, so the corrected slot names are in place
    // when the vehicle is loaded.
    MendSavedBuild();

    // Index i stands for slot i + 1: with slotSize 3 the buttons 0, 1 and 2 show. Without a valid
    // body none does.
    for (size_t i = 0; i < selectionButtons.size(); ++i)
        if (Button* b = selectionButtons[i].get()) Show(&b->entity(), static_cast<int>(i) < slotSize && IsBody(typeCheck));

    if (IsBody(typeCheck)) {
        LoadVehicle();
        Show(chooseBodyHint, false);
    } else {
        Show(moduleSlotViewerParentObject, false);
        Show(moduleNavigationParentObject, false);
        Show(chooseBodyHint, true);
    }
    for (const Ref<Button>& b : moduleButtons)
        if (b) {
            // The category buttons wait for a slot; SetSlotNumber shows those that apply and makes
            // them pressable.
            b->SetInteractable(false);
            Show(&b->entity(), false);
        }

    if (HasProfile()) {
        coinCount = Prefs::Get().GetInt(ProfileKey(activeProfileCheck, ProfileSuffix::CoinCount), 0);
        SetBossLocks();
        RefreshCoins();
    } else {
        SetText(coinText, "Player profile not loaded");
        coinCount = 0;
    }
    Show(moduleDetailsUI, false);
    Show(chooseModuleHint, false);
    Show(chooseSlotHint, IsBody(typeCheck));
    Show(confirmPurchaseUI, false);
    Show(noticeText ? &noticeText->entity() : nullptr, false);
    PurchasedModuleIconMethod();
    ShowDimFor(kEmptySlot);
    for (int b = 1; b <= 3; ++b)
        if (Entity* e = BodyButton(b)) {
            // The body in use starts grown, its tween at the end so that it can shrink back.
            TweenPreset* tw = e->GetComponent<TweenPreset>();
            if (b == typeCheck && tw) {
                tw->DORestart();
                tw->DOComplete();
            } else {
                // Scale 1.2 marks the chosen body and 1 the others; SetVehicleTypeIndex later
                // compares with exactly 1 to tell which buttons are grown.
                e->SetLocalScale(b == typeCheck ? Vec2{1.2f, 1.2f} : Vec2{1, 1});
            }
        }
    for (int b = 1; b <= 3; ++b)
        for (const Ref<Entity>& h : HighlightsOf(b)) Show(h, false);
    RefreshSlotButtons();
}

// Checks the saved body type and slots against the catalogue and rewrites bad slots as kEmptySlot.
// mended_ counts each finding, a bad body type included, and is given out by WriteReport.
void VehicleAssembler::MendSavedBuild() {
    if (!HasProfile()) return;
    PrefStore& prefs = Prefs::Get();
    const int p = activeProfileCheck;
    const int stored = prefs.GetInt(ProfileKey(p, ProfileSuffix::VehicleType), 0);
    if (stored != 0 && !IsBody(stored)) {
        // Left as it is: choosing a body writes a good one, and the slots wait for it.
        Log::Warning("garage: profile " + std::to_string(p) + " has body type " + std::to_string(stored) +
                     ", which is not 1..3; the garage offers the body choice");
        ++mended_;
    }
    // Without a body every slot may still come back when one is chosen: all five are looked at.
    const int count = IsBody(stored) ? SlotCount(stored) : (stored == 0 ? 0 : kMaxSlots);
    std::string* names[kMaxSlots] = {&modName_Slot1, &modName_Slot2, &modName_Slot3, &modName_Slot4, &modName_Slot5};
    for (int s = 1; s <= count; ++s) {
        const char* key = ProfileKey(p, SlotSuffix(s));
        const std::string name = prefs.GetString(key, "");
        // A slot is left alone when it is marked empty, or when its name is both a known module
        // and listed in this scene's catalogue. A known module that isn't listed is emptied too,
        // as there is no object to show for it.
        if (name == kEmptySlot || (Fitted(name) && ModuleDictionary.count(name))) continue;
        Log::Warning("garage: profile " + std::to_string(p) + " slot " + std::to_string(s) + " held \"" + name +
                     "\", which is no module; the slot is empty now");
        prefs.SetString(key, kEmptySlot);
        // With an unusable body the fields are not touched; only the store is put right, ready for
        // the next read.
        if (IsBody(stored)) *names[s - 1] = kEmptySlot;
        ++mended_;
    }
}

void VehicleAssembler::SetBossLocks() {
    if (!HasProfile()) return;
    // Walks the enum from Cannon to RocketLauncher, so these weapons must stay next to each other
    // in Module; another module placed between them would get its lock layer driven from here as
    // well.
    for (int k = static_cast<int>(Module::Cannon); k <= static_cast<int>(Module::RocketLauncher); ++k) {
        const Module m = static_cast<Module>(k);
        Entity* e = Element(m);
        if (!e) continue;
        const bool won = Prefs::Get().GetBool(ProfileKey(activeProfileCheck, UnlockSuffix(m)), false);
        if (Entity* lock = e->Find("LockedLayer")) Show(lock, !won);
        // The element stays tappable: its details say which boss gives it.
    }
}

// ---- body --------------------------------------------------------------------------------

void VehicleAssembler::SetVehicleTypeIndex(int _type) {
    // The old body is kept because typeCheck is overwritten before the refit needs it. An invalid
    // type still lands in typeCheck, but nothing is saved and no button changes.
    const int old = typeCheck;
    typeCheck = _type;
    if (!IsBody(_type)) return;
    if (HasProfile() && _type != old) {
        Prefs::Get().SetInt(ProfileKey(activeProfileCheck, ProfileSuffix::VehicleType), _type);
        RefitAfterBodyChange(old, _type);
    }
    for (int b = 1; b <= 3; ++b) {
        Entity* e = BodyButton(b);
        if (!e) continue;
        TweenPreset* tw = e->GetComponent<TweenPreset>();
        // The scale shows whether a button is already grown, so choosing the same body twice
        // doesn't restart its tween; a button that isn't chosen shrinks back only if it has left
        // scale 1.
        if (b == _type && e->localScale().x == 1.0f) {
            if (tw) tw->DORestart();
            else e->SetLocalScale({1.2f, 1.2f});
        } else if (b != _type && e->localScale().x != 1.0f) {
            if (tw) tw->DOPlayBackwards();
            else e->SetLocalScale({1, 1});
        }
    }
}

void VehicleAssembler::RefitAfterBodyChange(int oldBody, int newBody) {
    // The new body keeps every module whose slot still takes it; a module whose slot is gone or
    // holds another category moves to the first free slot that takes it; what finds no place
    // stays owned and can be fitted again. Keys past the new body's slots are emptied so an old
    // module cannot come back twice when the body grows again.
    PrefStore& prefs = Prefs::Get();
    const int p = activeProfileCheck;
    // Slots past the old body's count are taken as empty, so a leftover key there doesn't return
    // as a fitted module. An unknown old body gives no such limit, and all kMaxSlots are read.
    const int oldCount = IsBody(oldBody) ? SlotCount(oldBody) : kMaxSlots;
    const int n = SlotCount(newBody);
    std::array<std::string, kMaxSlots> before, after;
    for (int s = 1; s <= kMaxSlots; ++s) {
        before[s - 1] = s <= oldCount ? SlotContent(s) : std::string(kEmptySlot);
        after[s - 1] = kEmptySlot;
    }
    std::array<bool, kMaxSlots> placed{};
    auto taken = [&](const std::string& name) {
        return std::find(after.begin(), after.end(), name) != after.end();
    };
    // First pass: modules that can stay keep their slot. It has to finish before any module moves,
    // or a moved one could take a slot whose own module still fits there.
    for (int s = 1; s <= n; ++s) {
        auto m = ModuleFromName(before[s - 1]);
        if (m && SlotAccepts(newBody, s, *m) && !taken(before[s - 1])) {
            after[s - 1] = before[s - 1];
            placed[s - 1] = true;
        }
    }
    std::string dropped;
    int moved = 0;
    // Second pass, for what the first left over. Going from body 3 to body 1, a module in slot 5
    // has lost its slot; it tries slots 1 to n in order, takes the first empty one that accepts
    // it, and otherwise its title joins dropped.
    for (int s = 1; s <= kMaxSlots; ++s) {
        auto m = ModuleFromName(before[s - 1]);
        if (!m || placed[s - 1] || taken(before[s - 1])) continue;
        bool found = false;
        for (int t = 1; t <= n && !found; ++t)
            if (after[t - 1] == kEmptySlot && SlotAccepts(newBody, t, *m)) {
                after[t - 1] = before[s - 1];
                found = true;
                ++moved;
            }
        if (!found) {
            if (!dropped.empty()) dropped += ", ";
            dropped += Title(before[s - 1]);
        }
    }
    // Keys past n are compared as well, and only those that differ are written.
    for (int s = 1; s <= kMaxSlots; ++s) {
        const char* key = ProfileKey(p, SlotSuffix(s));
        if (prefs.GetString(key, "") != after[s - 1]) prefs.SetString(key, after[s - 1]);
    }
    // A smaller body cannot hold more health than its maximum.
    const char* hpKey = ProfileKey(p, ProfileSuffix::HPValue);
    // Health is only lowered here; a body with a higher maximum keeps the saved value.
    if (prefs.GetInt(hpKey, 0) > MaxHP(newBody)) prefs.SetInt(hpKey, MaxHP(newBody));

    // VehicleTypeSelection shows this text as the notice. Dropped modules take precedence, so
    // moves go unmentioned when something was dropped too; with neither, the text is empty and the
    // notice stays hidden.
    lastMoved_.clear();
    if (!dropped.empty()) lastMoved_ = "Back in storage: " + dropped;
    else if (moved > 0) lastMoved_ = "Modules moved to the slots that take them";
    if (!lastMoved_.empty()) Log::Info("garage: body " + std::to_string(newBody) + ": " + lastMoved_);
}

// Expects SetVehicleTypeIndex to have saved the body and refitted the slots first, as it loads the
// vehicle data again and shows the message left in lastMoved_.
void VehicleAssembler::VehicleTypeSelection() {
    // Re-read: a body with another slot count needs its own slot count and slot names.
    LoadVehicleData();
    LoadVehicle();
    for (size_t i = 0; i < selectionButtons.size(); ++i)
        if (Button* b = selectionButtons[i].get()) Show(&b->entity(), static_cast<int>(i) < slotSize && IsBody(typeCheck));
    if (!IsBody(typeCheck)) return;
    ShowAreas();
    // The slot choice starts again on the new body.
    slotSelectionNumber = 0;
    for (const Ref<Button>& b : moduleButtons)
        if (b) Show(&b->entity(), false);
    Show(weaponModules, false);
    Show(engineModules, false);
    Show(fuelModules, false);
    Show(leftArrowButton, false);
    Show(rightArrowButton, false);
    Show(moduleDetailsUI, false);
    Show(chooseModuleHint, false);
    Show(chooseSlotHint, true);
    for (int b = 1; b <= 3; ++b)
        for (const Ref<Entity>& h : HighlightsOf(b)) Show(h, false);
    ShowDimFor(kEmptySlot);
    if (Text* t = noticeText.get()) {
        t->SetText(lastMoved_);
        Show(&t->entity(), !lastMoved_.empty());
    }
    // Comes last: slotSelectionNumber is 0 by now, so no slot button keeps its Selected mark, and
    // the labels show the refitted slots.
    RefreshSlotButtons();
}

void VehicleAssembler::ShowAreas() {
    Show(moduleNavigationParentObject, true);
    Show(moduleSlotViewerParentObject, true);
    Show(chooseBodyHint, false);
}

// ---- slots and categories ----------------------------------------------------------------

void VehicleAssembler::SetSlotNumber(int s) {
    // Set before the range check, so a call with 0 closes the lists and details and leaves no slot
    // chosen; ApplyModule, RemoveModule and SetSlotModule do nothing for slot 0.
    slotSelectionNumber = s;
    // Each list goes back to the position taken in OnCreate, so scrolling done for the previous
    // slot isn't carried over.
    if (weaponModules) weaponModules->SetLocalPosition(weaponsInitialRect);
    if (engineModules) engineModules->SetLocalPosition(enginesInitialRect);
    if (fuelModules) fuelModules->SetLocalPosition(fuelsInitialRect);
    Show(moduleDetailsUI, false);
    Show(weaponModules, false);
    Show(engineModules, false);
    Show(fuelModules, false);
    Show(leftArrowButton, false);
    Show(rightArrowButton, false);
    Show(chooseSlotHint, false);
    Show(noticeText ? &noticeText->entity() : nullptr, false);
    if (s < 1 || s > kMaxSlots) return;

    // A slot the body doesn't have gets no categories, which hides every category button and opens
    // none below.
    const unsigned cats = s <= slotSize ? SlotCategories(typeCheck, s) : 0;
    for (size_t i = 0; i < moduleButtons.size(); ++i)
        if (Button* b = moduleButtons[i].get()) {
            // The button's index is read as a ModuleCategory value, so moduleButtons must keep the
            // enum's order. A slot that takes weapons and engines shows those two buttons and
            // hides the fuel one.
            Show(&b->entity(), (cats & CategoryBit(static_cast<ModuleCategory>(i))) != 0);
            b->colors = unselectedColor;
            b->SetInteractable(true);
        }

    if (HasProfile()) loadedModule = SlotContent(s);
    ShowDimFor(loadedModule);

    for (const Ref<Entity>& e : moduleIndividualElements)
        if (Button* b = ButtonOf(e.get())) b->SetInteractable(true);
    RefreshSlotButtons();
    for (int b = 1; b <= 3; ++b) {
        const auto& list = HighlightsOf(b);
        // Only this slot's highlight on the current body is lit: body 2 with slot 3 lights
        // mediumVehicleSlots[2].
        for (size_t i = 0; i < list.size(); ++i) Show(list[i], b == typeCheck && s == static_cast<int>(i) + 1);
    }
    // The first category the slot takes opens at once: one tap less to the modules.
    for (int c = 0; c < 3; ++c)
        if (cats & CategoryBit(static_cast<ModuleCategory>(c))) {
            // Has to follow the hiding above, since it shows the arrows and one list again.
            ModuleButtonControl(c);
            break;
        }
}

void VehicleAssembler::ModuleButtonControl(int n) {
    Show(leftArrowButton, true);
    Show(rightArrowButton, true);
    // The order is weapons 0, engines 1, fuel 2, the same as for moduleButtons. Any other n hides
    // all three lists and leaves the scroller's content as it was.
    Entity* lists[3] = {weaponModules.get(), engineModules.get(), fuelModules.get()};
    for (int i = 0; i < 3; ++i) Show(lists[i], i == n);
    if (ScrollView* sv = moduleElementsScroller.get()) {
        if (n >= 0 && n < 3 && lists[n])
            if (auto* r = lists[n]->GetComponent<RectTransform>()) {
                sv->content = r;
                r->Layout();  // the list was just shown: its rect is needed now, not next frame
            }
        // Stopping first keeps the old list's momentum from moving the new one off its start
        // position.
        sv->StopMovement();
        sv->SetNormalizedPosition({0, 0});
    }
    for (size_t i = 0; i < moduleButtons.size(); ++i)
        if (Button* b = moduleButtons[i].get()) {
            // The open category is drawn selected; it stays pressable (pressing it again keeps it).
            b->colors = static_cast<int>(i) == n ? selectedColor : unselectedColor;
            b->SetInteractable(true);
            if (Entity* mark = b->entity().Find("Selected")) Show(mark, static_cast<int>(i) == n);
        }
    Show(moduleDetailsUI, false);
    Show(chooseModuleHint, true);
}

void VehicleAssembler::ScrollModules(int direction) {
    ScrollView* sv = moduleElementsScroller.get();
    if (!sv || !sv->content) return;
    sv->content->Layout();
    Vec2 p = sv->normalizedPosition();
    // Each press moves half the scroll range: from 0.3 one step right gives 0.8, and the next
    // would give 1.3 and is clamped to 1.
    p.x = std::clamp(p.x + 0.5f * static_cast<float>(direction), 0.0f, 1.0f);
    sv->StopMovement();
    sv->SetNormalizedPosition(p);
}

// ---- a module ----------------------------------------------------------------------------

void VehicleAssembler::SetModuleSelectionSprite(Entity* element) {
    if (!element) return;
    moduleSelectionSprite = element->Find("Picture");
    // The element's entity name serves as the module name, so renaming an element cuts it off from
    // the catalogue.
    ChooseModule(element->name());
}

void VehicleAssembler::ChooseModule(const std::string& name) {
    // The name is set before GetModuleInteractiveBehavior runs, whose refresh of the buttons reads
    // it.
    moduleSelectionName = name;
    DisplaySelectedModuleUI(name);
    GetModuleInteractiveBehavior(name);
}

void VehicleAssembler::DisplaySelectedModuleUI(const std::string& _module) {
    Show(moduleDetailsUI, true);
    Show(chooseModuleHint, false);
    Entity* holder = moduleImage.get();
    auto it = ModuleUIDictionary.find(_module);
    if (!holder || it == ModuleUIDictionary.end() || it->second.empty()) return;
    // The previous picture goes before the new one is created, so FirstLiveChild can't pick the
    // new copy.
    if (Entity* old = FirstLiveChild(holder)) world().Destroy(old);
    Entity* copy = world().Instantiate(it->second.name, holder->position(), 0, holder);
    if (copy) copy->SetLocalPosition({0, 0, 0});
}

void VehicleAssembler::SetModuleTitle(const std::string& s) { SetText(moduleTitle, s); }
void VehicleAssembler::SetWeaponModuleDescription(const std::string& s) { SetText(weaponsDescriptionText, s); }
void VehicleAssembler::SetFuelModuleDescription(const std::string& s) { SetText(fuelDescriptionText, s); }
void VehicleAssembler::SetEngineModuleDescription(const std::string& s) { SetText(engineDescriptionText, s); }

// Switches the stats panel to weapons and fills the bar on a scale of 10: v = 7 with a maxValue of
// 100 gives 70, and 12 is capped at 100. The value is set without notifying the slider's
// listeners, as it is only a display.
void VehicleAssembler::SetDMGBarSize(float v) {
    Show(weaponsStatsObj, true);
    Show(fuelsStatsObj, false);
    Show(engineStatsObj, false);
    if (Slider* b = damageBar.get()) b->SetValueWithoutNotify(std::min(v / 10.0f, 1.0f) * b->maxValue);
}

// Fills the bar only; the switch to the weapon panel comes from SetDMGBarSize or
// SetWeaponDetailsUI.
void VehicleAssembler::SetRNGBarSize(float v) {
    if (Slider* b = rangeBar.get()) b->SetValueWithoutNotify(std::min(v / 10.0f, 1.0f) * b->maxValue);
}

void VehicleAssembler::SetCapacityBarSize(float v) {
    Show(fuelsStatsObj, true);
    Show(weaponsStatsObj, false);
    Show(engineStatsObj, false);
    if (Slider* b = capacityBar.get()) b->SetValueWithoutNotify(std::min(v / 10.0f, 1.0f) * b->maxValue);
}

void VehicleAssembler::SetEngineUIDisplay() {
    Show(engineStatsObj, true);
    Show(weaponsStatsObj, false);
    Show(fuelsStatsObj, false);
}

void VehicleAssembler::SetWeaponDetailsUI() { Show(weaponsStatsObj, true); }

void VehicleAssembler::SetDimLayer(int k) {
    // k counts from 1, one more than the list index: 3 picks element 2. Outside the list nothing
    // counts as tapped, and the loop below then clears each Chosen mark.
    moduleSelectionNumber = k;
    tappedButtonObj = (k >= 1 && k <= static_cast<int>(moduleIndividualElements.size()))
                          ? moduleIndividualElements[static_cast<size_t>(k - 1)].get()
                          : nullptr;
    // The chosen element is marked; every element stays pressable (keyboard focus must not
    // skip onto a neighbour when Enter is pressed twice).
    for (const Ref<Entity>& e : moduleIndividualElements)
        if (e)
            if (Entity* mark = e->Find("Chosen")) Show(mark, e.get() == tappedButtonObj.get());
}

// ---- fitting -----------------------------------------------------------------------------

void VehicleAssembler::ApplyModule() {
    const std::string name = moduleSelectionName;
    const int s = slotSelectionNumber;
    auto m = ModuleFromName(name);
    // A slot of this body, a module it takes, owned, and not already there.
    if (!m || s < 1 || s > slotSize || !IsBody(typeCheck) || !SlotAccepts(typeCheck, s, *m)) return;
    // Without a profile ownership isn't asked, so the module appears on the vehicle, but
    // StoreSlotData saves nothing.
    if (HasProfile() && !IsOwned(*m)) return;
    if (SlotContent(s) == name) return;
    // A second slot is refused only for weapons and engines; the module has to be removed from its
    // other slot first.
    if (IsWeaponOrEngine(*m))
        for (int j = 1; j <= slotSize; ++j)
            if (j != s && SlotContent(j) == name) return;  // a module is fitted once
    auto it = ModuleDictionary.find(name);
    if (it == ModuleDictionary.end() || it->second.empty()) return;
    Entity* anchor = static_cast<size_t>(s - 1) < slotTransforms.size() ? slotTransforms[static_cast<size_t>(s - 1)].get()
                                                                         : nullptr;
    if (anchor) {
        // The new model is created first, so FirstLiveChild returns it when the slot was empty;
        // the test old != copy keeps it from being destroyed at once.
        Entity* copy = world().Instantiate(it->second.name, anchor->position(), 0, anchor);
        if (Entity* old = FirstLiveChild(anchor); old && old != copy) world().Destroy(old);
        if (copy) {
            copy->SetRotation(0);
            copy->SetLocalPosition({0, 0, 0});
            copy->SetLocalScale({1, 1});
        }
    }
    ShowDimFor(name);
    // Stored before the two refreshes, because both read the slot back through SlotContent.
    StoreSlotData();
    RefreshActionButtons();
    RefreshSlotButtons();
}

void VehicleAssembler::StoreSlotData() {
    const int s = slotSelectionNumber;
    if (!HasProfile() || s < 1 || s > kMaxSlots) return;
    // Slot 4 exists on bodies 2 and 3, slot 5 on body 3 alone; a write past the body's slots would
    // leave a stale key. Ownership and category aren't checked here, so the caller must have done
    // it, as ApplyModule does.
    if (s == 4 && typeCheck != 2 && typeCheck != 3) return;
    if (s == 5 && typeCheck != 3) return;
    Prefs::Get().SetString(ProfileKey(activeProfileCheck, SlotSuffix(s)), moduleSelectionName);
    std::string* names[kMaxSlots] = {&modName_Slot1, &modName_Slot2, &modName_Slot3, &modName_Slot4, &modName_Slot5};
    *names[s - 1] = moduleSelectionName;
}

void VehicleAssembler::RemoveModule() {
    // Empties the slot but leaves the unlock flag, so the module stays owned and can be fitted
    // again without paying.
    const int s = slotSelectionNumber;
    if (s < 1 || s > kMaxSlots) return;
    if (HasProfile()) {
        Prefs::Get().SetString(ProfileKey(activeProfileCheck, SlotSuffix(s)), kEmptySlot);
        std::string* names[kMaxSlots] = {&modName_Slot1, &modName_Slot2, &modName_Slot3, &modName_Slot4, &modName_Slot5};
        *names[s - 1] = kEmptySlot;
    }
    if (static_cast<size_t>(s - 1) < slotTransforms.size())
        if (Entity* old = FirstLiveChild(slotTransforms[static_cast<size_t>(s - 1)].get())) world().Destroy(old);
    // RefreshActionButtons shows the remove button only when the selected module sits in this
    // slot, so the selected name finds the right element.
    if (Entity* e = ElementNamed(moduleSelectionName))
        if (Entity* dim = e->Find("DimLayer")) Show(dim, false);
    RefreshActionButtons();
    RefreshSlotButtons();
}

// ---- coins -------------------------------------------------------------------------------

void VehicleAssembler::RefreshCoins() {
    if (Text* t = coinText.get()) t->SetNumber(static_cast<long long>(coinCount));
}

void VehicleAssembler::StoreCoinCount() {
    if (HasProfile()) Prefs::Get().SetInt(ProfileKey(activeProfileCheck, ProfileSuffix::CoinCount), coinCount);
}

void VehicleAssembler::AddCoinCount(int amount) {
    // isAdded lets one award through: with 50 coins a first call with 100 gives 150, and a second
    // call changes nothing.
    if (isAdded) return;
    isAdded = true;
    coinCount += amount;
    StoreCoinCount();
    RefreshCoins();
    // More coins may make the selected module affordable, so its buttons and note are worked out
    // again.
    if (!moduleSelectionName.empty()) RefreshActionButtons();
}

void VehicleAssembler::ResetCoinCount() {
    coinCount = 0;
    StoreCoinCount();
    SetText(coinText, "0");
}

void VehicleAssembler::LoadScene(const std::string& sceneName) {
    if (SceneLoader* l = _sceneLoader.get()) l->LoadScene(sceneName);
    else SceneLoader::Load(world(), sceneName);
}

// ---- catalogue and purchase --------------------------------------------------------------

void VehicleAssembler::PurchasedModuleIconMethod() {
    // With fewer elements than kModuleCount the whole update is skipped, which is why
    // SetSlotModule also sets the bought module's icon itself.
    if (moduleIndividualElements.size() < static_cast<size_t>(kModuleCount) || !HasProfile()) return;
    for (const Ref<Entity>& e : moduleIndividualElements) {
        if (!e) continue;
        auto m = ModuleFromName(e->name());
        if (!m) continue;
        if (Entity* icon = e->Find("PurchasedIcon")) Show(icon, IsOwned(*m));
    }
}

void VehicleAssembler::GetModuleInteractiveBehavior(const std::string& _module) {
    if (!ModuleDictionary.count(_module)) return;
    moduleSelectionName = _module;
    RefreshActionButtons();
}

void VehicleAssembler::DisplayCost(const std::string& _moduleName) {
    // Looks at price and ownership only; RefreshActionButtons also asks whether the chosen slot
    // takes the module.
    auto it = ModuleCostDictionary.find(_moduleName);
    if (it == ModuleCostDictionary.end()) return;
    auto m = ModuleFromName(_moduleName);
    if (m && IsBossReward(*m)) {
        SetText(coinCostText, "N/A");
        Show(buyButton, false);
        return;
    }
    if (Text* t = coinCostText.get()) t->SetNumber(static_cast<long long>(it->second));
    Show(buyButton, m && coinCount >= it->second && !IsOwned(*m));
}

void VehicleAssembler::RefreshActionButtons() {
    // Works out the buttons and the note from the selection, the slot, the coins and the store, so
    // it can be called after a change without knowing what was shown before.
    auto m = ModuleFromName(moduleSelectionName);
    if (!m || !HasProfile()) {
        Show(selectButton, false);
        Show(buyButton, false);
        Show(removeButton, false);
        Show(purchaseUI, false);
        SetText(purchaseNote, HasProfile() ? "" : "No player profile");
        return;
    }
    const std::string& name = moduleSelectionName;
    const int s = slotSelectionNumber;
    const bool boss = IsBossReward(*m);
    const bool owned = IsOwned(*m);
    // A slot of 0 or past the body's count accepts nothing, which hides fit, remove and buy alike;
    // buying thus needs a chosen slot that takes the module.
    const bool accepts = s >= 1 && s <= slotSize && SlotAccepts(typeCheck, s, *m);
    const bool inSlot = accepts && SlotContent(s) == name;
    // Holds the first other slot with the same module, or 0 if there is none; it stays 0 for fuel
    // tanks, which may be fitted again.
    int elsewhere = 0;
    if (IsWeaponOrEngine(*m))
        for (int j = 1; j <= slotSize && !elsewhere; ++j)
            if (j != s && SlotContent(j) == name) elsewhere = j;
    const int price = PriceOf(name);

    Show(selectButton, owned && accepts && !inSlot && !elsewhere);
    Show(removeButton, inSlot);
    Show(purchaseUI, !owned && !inSlot);
    // Exactly enough is enough: with a price of 150, 150 coins show the button, while 149 hide it
    // and lead to the note about too few coins.
    Show(buyButton, !owned && !boss && accepts && coinCount >= price);
    if (boss) SetText(coinCostText, "N/A");
    else if (Text* t = coinCostText.get()) t->SetNumber(static_cast<long long>(price));

    // The first matching case wins, and unowned comes first. An unowned module that is affordable
    // and not fitted matches none, so the old note is cleared.
    std::string note;
    if (!owned && boss) note = "Defeat a boss to win it";
    else if (!owned && coinCount < price) note = "Not enough coins";
    else if (owned && elsewhere && !inSlot) note = "Fitted in slot " + std::to_string(elsewhere);
    else if (inSlot) note = "Fitted in this slot";
    else if (owned) note = "Owned";
    SetText(purchaseNote, note);
}

void VehicleAssembler::OpenPurchaseConfirmation() {
    // Only asks; nothing is bought until SetSlotModule runs.
    auto m = ModuleFromName(moduleSelectionName);
    if (!m || !confirmPurchaseUI) return;
    if (Text* t = confirmMessage.get())
        t->SetText("Buy " + Title(moduleSelectionName) + " for " + std::to_string(PriceOf(moduleSelectionName)) +
                   " coins?");
    Show(confirmPurchaseUI, true);
}

void VehicleAssembler::SetSlotModule() {
    const int s = slotSelectionNumber;
    const std::string name = moduleSelectionName;
    auto m = ModuleFromName(name);
    if (s == 0 || !m || !HasProfile()) return;
    // Bought once: a second confirmation (a double tap, a repeated click) takes nothing.
    if (IsOwned(*m)) {
        Show(confirmPurchaseUI, false);
        return;
    }
    if (IsBossReward(*m)) return;  // won, never sold
    const int p = PriceOf(name);
    // The balance may fall to 0 but not below it.
    if (coinCount - p < 0) return;
    // The purchase is tied to a slot that takes the module, though nothing is fitted yet; the
    // select button offers that next.
    if (s > slotSize || !SlotAccepts(typeCheck, s, *m)) return;

    // The module first, then the coins: an interruption between the two writes never leaves the
    // player paid and empty-handed.
    SetModuleInteractiveBehavior();
    coinCount -= p;
    RefreshCoins();
    StoreCoinCount();
    PurchasedModuleIconMethod();
    if (Entity* e = ElementNamed(name))
        if (Entity* icon = e->Find("PurchasedIcon")) Show(icon, true);
    RefreshActionButtons();
}

void VehicleAssembler::SetModuleInteractiveBehavior() {
    // The unlock flag saved here is what IsOwned reads, so from this line on the module is owned.
    // The button states set below are provisional, as SetSlotModule ends with
    // RefreshActionButtons.
    auto m = ModuleFromName(moduleSelectionName);
    if (HasProfile() && m) Prefs::Get().SetBool(ProfileKey(activeProfileCheck, UnlockSuffix(*m)), true);
    Show(confirmPurchaseUI, false);
    Show(selectButton, true);
    Show(purchaseUI, false);
}

void VehicleAssembler::DebugModules(const std::string& mod) {
    // Takes the name of one boss weapon, which it unlocks, or ResetAll, which locks the five in
    // the list again. Unlock flags, lock layers and purchased icons change; a weapon already in a
    // slot stays there.
    if (!HasProfile()) return;
    auto m = ModuleFromName(mod);
    if (m && IsBossReward(*m)) {
        if (Entity* e = Element(*m))
            if (Entity* lock = e->Find("LockedLayer")) Show(lock, false);
        Prefs::Get().SetBool(ProfileKey(activeProfileCheck, UnlockSuffix(*m)), true);
    } else if (mod == "ResetAll") {
        const Module order[] = {Module::Cannon, Module::FlameThrower, Module::HailStormer, Module::LaserGun,
                                Module::RocketLauncher};
        for (Module b : order) Prefs::Get().SetBool(ProfileKey(activeProfileCheck, UnlockSuffix(b)), false);
        for (Module b : order)
            if (Entity* e = Element(b))
                if (Entity* lock = e->Find("LockedLayer")) Show(lock, true);
    }
    PurchasedModuleIconMethod();
}

// ---- slot buttons ------------------------------------------------------------------------

void VehicleAssembler::RefreshSlotButtons() {
    const int n = std::max(slotSize, 1);
    for (size_t i = 0; i < selectionButtons.size(); ++i) {
        Button* b = selectionButtons[i].get();
        if (!b) continue;
        const int s = static_cast<int>(i) + 1;
        if (slotSpacing > 0)
            if (auto* r = b->entity().GetComponent<RectTransform>()) {
                const Vec2 p = r->anchoredPosition();
                // Centres the n buttons on slotRowCenterX. With spacing 100 and centre 0, four
                // slots stand at -150, -50, 50 and 150, and three at -100, 0 and 100. A spacing of
                // 0 leaves the buttons where the scene put them.
                const float x = slotRowCenterX + (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * slotSpacing;
                r->SetAnchoredPosition({x, p.y});
            }
        if (i < slotKinds.size())
            if (Text* t = slotKinds[i].get()) {
                const unsigned c = SlotCategories(typeCheck, s);
                const unsigned w = CategoryBit(ModuleCategory::Weapon), e = CategoryBit(ModuleCategory::Engine);
                // Tested from the narrowest case down: both bits, then one alone, then any other
                // nonzero mask as fuel; a mask of 0 gives no text.
                t->SetText(c == (w | e) ? "WEAPON / ENGINE" : c == w ? "WEAPON" : c == e ? "ENGINE" : c ? "FUEL TANK" : "");
            }
        if (Entity* mark = b->entity().Find("Selected")) Show(mark, s == slotSelectionNumber);
        if (i < slotLabels.size())
            if (Text* t = slotLabels[i].get()) {
                const std::string content = SlotContent(s);
                t->SetText(content == kEmptySlot ? std::string("EMPTY") : Title(content));
            }
    }
}

// ---- every frame -------------------------------------------------------------------------

void VehicleAssembler::Update() {
    // A list element reached with the keyboard or a controller is scrolled into view.
    PanelNavigator* nav = navigator.get();
    ScrollView* sv = moduleElementsScroller.get();
    // Works only while this navigator is on top, so the list doesn't move while another panel has
    // the focus.
    if (!nav || !sv || PanelNavigator::Top() != nav) return;
    const int f = nav->focused();
    if (f < 0 || f >= static_cast<int>(nav->buttons.size())) return;
    Button* b = nav->buttons[static_cast<size_t>(f)].get();
    // Acting only on a change of focus leaves the list free to be scrolled by hand while the focus
    // rests.
    if (!b || b == focusedLast_) return;
    focusedLast_ = b;
    Entity* list = b->entity().parent();
    if (!list || !sv->content || &sv->content->entity() != list) return;
    const int n = static_cast<int>(list->children().size());
    const int at = b->entity().SiblingIndex();
    // The child's place among its siblings becomes a fraction: of 5 children, index 2 gives 2 / 4
    // = 0.5 and index 4 gives 1. A single child is left out, as it would divide by zero.
    if (n > 1) {
        sv->content->Layout();
        sv->StopMovement();
        sv->SetNormalizedPosition({static_cast<float>(at) / static_cast<float>(n - 1), 0});
    }
}

void VehicleAssembler::WriteReport(nlohmann::json& out) const {
    // The fitted list holds slot 1 at index 0 and is read through SlotContent; an empty slot
    // appears as kEmptySlot, so later positions don't shift.
    nlohmann::json g;
    g["body"] = typeCheck;
    g["selectedSlot"] = slotSelectionNumber;
    g["selectedModule"] = moduleSelectionName;
    g["coins"] = coinCount;
    nlohmann::json slots = nlohmann::json::array();
    for (int s = 1; s <= SlotCount(typeCheck); ++s) slots.push_back(SlotContent(s));
    g["fitted"] = slots;
    g["mended"] = mended_;
    out["garage"] = g;
}

void VehicleAssembler::Describe(Describer<VehicleAssembler>& d) {
    d.Inherit<VehicleData>();
    d.Field("coinCount", &VehicleAssembler::coinCount);
    d.Field("smallVehicleSlots", &VehicleAssembler::smallVehicleSlots);
    d.Field("mediumVehicleSlots", &VehicleAssembler::mediumVehicleSlots);
    d.Field("largeVehicleSlots", &VehicleAssembler::largeVehicleSlots);
    d.Field("moduleIndividualElements", &VehicleAssembler::moduleIndividualElements);
    d.Field("selectionButtons", &VehicleAssembler::selectionButtons);
    d.Field("slotLabels", &VehicleAssembler::slotLabels);
    d.Field("slotKinds", &VehicleAssembler::slotKinds);
    d.Field("slotRowCenterX", &VehicleAssembler::slotRowCenterX);
    d.Field("slotSpacing", &VehicleAssembler::slotSpacing);
    d.Field("moduleButtons", &VehicleAssembler::moduleButtons);
    d.Field("weaponModules", &VehicleAssembler::weaponModules);
    d.Field("engineModules", &VehicleAssembler::engineModules);
    d.Field("fuelModules", &VehicleAssembler::fuelModules);
    d.Field("moduleElementsScroller", &VehicleAssembler::moduleElementsScroller);
    d.Field("leftArrowButton", &VehicleAssembler::leftArrowButton);
    d.Field("rightArrowButton", &VehicleAssembler::rightArrowButton);
    d.Field("moduleNavigationParentObject", &VehicleAssembler::moduleNavigationParentObject);
    d.Field("moduleSlotViewerParentObject", &VehicleAssembler::moduleSlotViewerParentObject);
    d.Field("moduleDetailsUI", &VehicleAssembler::moduleDetailsUI);
    d.Field("moduleTitle", &VehicleAssembler::moduleTitle);
    d.Field("moduleImage", &VehicleAssembler::moduleImage);
    d.Field("damageBar", &VehicleAssembler::damageBar);
    d.Field("rangeBar", &VehicleAssembler::rangeBar);
    d.Field("capacityBar", &VehicleAssembler::capacityBar);
    d.Field("weaponsStatsObj", &VehicleAssembler::weaponsStatsObj);
    d.Field("fuelsStatsObj", &VehicleAssembler::fuelsStatsObj);
    d.Field("engineStatsObj", &VehicleAssembler::engineStatsObj);
    d.Field("weaponsDescriptionText", &VehicleAssembler::weaponsDescriptionText);
    d.Field("fuelDescriptionText", &VehicleAssembler::fuelDescriptionText);
    d.Field("engineDescriptionText", &VehicleAssembler::engineDescriptionText);
    d.Field("selectButton", &VehicleAssembler::selectButton);
    d.Field("buyButton", &VehicleAssembler::buyButton);
    d.Field("removeButton", &VehicleAssembler::removeButton);
    d.Field("purchaseUI", &VehicleAssembler::purchaseUI);
    d.Field("confirmPurchaseUI", &VehicleAssembler::confirmPurchaseUI);
    d.Field("smallVehicleButton", &VehicleAssembler::smallVehicleButton);
    d.Field("mediumVehicleButton", &VehicleAssembler::mediumVehicleButton);
    d.Field("largeVehicleButton", &VehicleAssembler::largeVehicleButton);
    d.Field("coinText", &VehicleAssembler::coinText);
    d.Field("coinCostText", &VehicleAssembler::coinCostText);
    d.Field("selectedColor", &VehicleAssembler::selectedColor);
    d.Field("unselectedColor", &VehicleAssembler::unselectedColor);
    d.Field("_sceneLoader", &VehicleAssembler::_sceneLoader);
    d.Field("navigator", &VehicleAssembler::navigator);
    d.Field("chooseBodyHint", &VehicleAssembler::chooseBodyHint);
    d.Field("chooseSlotHint", &VehicleAssembler::chooseSlotHint);
    d.Field("chooseModuleHint", &VehicleAssembler::chooseModuleHint);
    d.Field("purchaseNote", &VehicleAssembler::purchaseNote);
    d.Field("confirmMessage", &VehicleAssembler::confirmMessage);
    d.Field("noticeText", &VehicleAssembler::noticeText);
    d.Field("moduleTitles", &VehicleAssembler::moduleTitles);

    // The strings are the names these methods are bound by, so they have to stay when a method is
    // renamed. StoreSlotData and StoreCoinCount are left out; they are reached through methods
    // that make their checks first.
    d.Method("SetVehicleTypeIndex", &VehicleAssembler::SetVehicleTypeIndex);
    d.Method("VehicleTypeSelection", &VehicleAssembler::VehicleTypeSelection);
    d.Method("SetSlotNumber", &VehicleAssembler::SetSlotNumber);
    d.Method("ModuleButtonControl", &VehicleAssembler::ModuleButtonControl);
    d.Method("ChooseModule", &VehicleAssembler::ChooseModule);
    d.Method("SetModuleSelectionSprite", &VehicleAssembler::SetModuleSelectionSprite);
    d.Method("DisplaySelectedModuleUI", &VehicleAssembler::DisplaySelectedModuleUI);
    d.Method("SetModuleTitle", &VehicleAssembler::SetModuleTitle);
    d.Method("SetWeaponModuleDescription", &VehicleAssembler::SetWeaponModuleDescription);
    d.Method("SetFuelModuleDescription", &VehicleAssembler::SetFuelModuleDescription);
    d.Method("SetEngineModuleDescription", &VehicleAssembler::SetEngineModuleDescription);
    d.Method("SetDMGBarSize", &VehicleAssembler::SetDMGBarSize);
    d.Method("SetRNGBarSize", &VehicleAssembler::SetRNGBarSize);
    d.Method("SetCapacityBarSize", &VehicleAssembler::SetCapacityBarSize);
    d.Method("SetEngineUIDisplay", &VehicleAssembler::SetEngineUIDisplay);
    d.Method("SetWeaponDetailsUI", &VehicleAssembler::SetWeaponDetailsUI);
    d.Method("SetDimLayer", &VehicleAssembler::SetDimLayer);
    d.Method("ApplyModule", &VehicleAssembler::ApplyModule);
    d.Method("RemoveModule", &VehicleAssembler::RemoveModule);
    d.Method("AddCoinCount", &VehicleAssembler::AddCoinCount);
    d.Method("ResetCoinCount", &VehicleAssembler::ResetCoinCount);
    d.Method("LoadScene", &VehicleAssembler::LoadScene);
    d.Method("ScrollModules", &VehicleAssembler::ScrollModules);
    d.Method("OpenPurchaseConfirmation", &VehicleAssembler::OpenPurchaseConfirmation);
    d.Method("DisplayCost", &VehicleAssembler::DisplayCost);
    d.Method("SetSlotModule", &VehicleAssembler::SetSlotModule);
    d.Method("DebugModules", &VehicleAssembler::DebugModules);
}

}  // namespace ts
