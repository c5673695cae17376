#pragma once
// The garage ("VehicleAssemblyScene"): shows the active profile's tank, lets the player choose a
// body, pick one of its module slots, browse the modules by category (weapons, engines, fuel
// tanks), look at one module's details, buy it with coins, fit it into the slot or take it out,
// and leave for another scene. Every change to the build or the coins is written to the save
// store the moment it happens; nothing is saved on leaving.
//
// The controls are bound in the scene (tools/make_garage.py):
//   body buttons      SetVehicleTypeIndex(1..3), then VehicleTypeSelection()
//   slot buttons      SetSlotNumber(1..5)
//   category buttons  ModuleButtonControl(0 weapons, 1 engines, 2 fuel tanks)
//   list elements     SetModuleTitle, the description and stat display, DisplayCost(name),
//                     SetDimLayer(k), ChooseModule(name)   (the element is named by its module)
//   select / remove   ApplyModule() / RemoveModule()
//   buy, confirm      opens confirmPurchaseUI / SetSlotModule()
//   navigation        LoadScene("HomeScene"), LoadScene("Map")
//
// Saved data that would stop the screen working is mended on the first tick and logged: an
// unknown module name in a slot becomes an empty slot, a body type outside 1..3 shows the body
// choice. Nothing else is touched.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/Module.h"
#include "frontend/SceneLoader.h"
#include "level/PanelNavigator.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "vehicle/VehicleData.h"

namespace ts {

class Image;
class Text;
class TweenPreset;

class VehicleAssembler : public VehicleData {
    TS_COMPONENT(VehicleAssembler)
public:
    // ---- state ----
    int coinCount = 0;              // the active profile's coins, as shown and spent here
    int slotSelectionNumber = 0;    // 1..5; 0 = no slot chosen yet
    int moduleSelectionNumber = 0;  // 1-based number of the last tapped list element
    Ref<Entity> tappedButtonObj;
    std::string moduleSelectionName;  // the module last chosen in a list
    std::string loadedModule;         // what the selected slot holds, as read by SetSlotNumber
    Ref<Entity> moduleSelectionSprite;  // the picture of the element last tapped (kept only)
    std::map<std::string, TemplateRef, std::less<>> ModuleUIDictionary;  // name -> preview
    std::map<std::string, int, std::less<>> ModuleCostDictionary;        // name -> price
    Vec3 weaponsInitialRect, enginesInitialRect, fuelsInitialRect;
    bool isAdded = false;             // the one-time coin bonus has been given

    // ---- authored ----
    std::vector<Ref<Entity>> smallVehicleSlots, mediumVehicleSlots, largeVehicleSlots;  // highlights
    std::vector<Ref<Entity>> moduleIndividualElements;  // one per Module, in Module order
    std::vector<Ref<Button>> selectionButtons;          // the five slot buttons
    std::vector<Ref<Text>> slotLabels;                  // what each slot button says it holds
    std::vector<Ref<Text>> slotKinds;                   // what each slot takes ("WEAPON / ENGINE")
    float slotRowCenterX = 0;                           // the slot buttons are centred on this x
    float slotSpacing = 0;                              // 0: they stay where they are authored
    std::vector<Ref<Button>> moduleButtons;             // 0 weapons, 1 engines, 2 fuel tanks
    Ref<Entity> weaponModules, engineModules, fuelModules;
    Ref<ScrollView> moduleElementsScroller;
    Ref<Entity> leftArrowButton, rightArrowButton;
    Ref<Entity> moduleNavigationParentObject, moduleSlotViewerParentObject;
    Ref<Entity> moduleDetailsUI;
    Ref<Text> moduleTitle;
    Ref<Entity> moduleImage;
    Ref<Slider> damageBar, rangeBar, capacityBar;
    Ref<Entity> weaponsStatsObj, fuelsStatsObj, engineStatsObj;
    Ref<Text> weaponsDescriptionText, fuelDescriptionText, engineDescriptionText;
    Ref<Entity> selectButton, buyButton, removeButton, purchaseUI, confirmPurchaseUI;
    Ref<Entity> smallVehicleButton, mediumVehicleButton, largeVehicleButton;
    Ref<Text> coinText, coinCostText;
    ColorBlock selectedColor, unselectedColor;
    Ref<SceneLoader> _sceneLoader;
    Ref<PanelNavigator> navigator;  // the screen's keyboard focus: a focused list element is scrolled into view
    // Hints shown while there is nothing to show: no body yet, no slot yet, no module yet.
    Ref<Entity> chooseBodyHint, chooseSlotHint, chooseModuleHint;
    Ref<Text> purchaseNote;         // under the price: "NOT ENOUGH COINS", "WIN IT FROM A BOSS"
    Ref<Text> confirmMessage;       // the confirmation's question, with the module and price
    Ref<Text> noticeText;           // a short message after a body change moved modules
    std::vector<std::string> moduleTitles;  // display names, in Module order (for messages)

    // ---- operations bound in the scene ----
    void SetVehicleTypeIndex(int _type);
    void VehicleTypeSelection();
    void SetSlotNumber(int slotNum);
    void ModuleButtonControl(int n);
    // A list element's tap: the element is the module chosen (its name is the module's);
    // its picture is kept as moduleSelectionSprite. Then ChooseModule.
    void SetModuleSelectionSprite(Entity* element);
    // Chooses a module by name: its preview and the action buttons.
    void ChooseModule(const std::string& name);
    void DisplaySelectedModuleUI(const std::string& _module);
    void SetModuleTitle(const std::string& s);
    void SetWeaponModuleDescription(const std::string& s);
    void SetFuelModuleDescription(const std::string& s);
    void SetEngineModuleDescription(const std::string& s);
    void SetDMGBarSize(float v);
    void SetRNGBarSize(float v);
    void SetCapacityBarSize(float v);
    void SetEngineUIDisplay();
    void SetWeaponDetailsUI();
    void SetDimLayer(int _buttonIndex);
    void ApplyModule();
    void StoreSlotData();
    void RemoveModule();
    void StoreCoinCount();
    void AddCoinCount(int amount);
    void ResetCoinCount();
    void LoadScene(const std::string& sceneName);
    void ScrollModules(int direction);  // the arrows: a page left (-1) or right (+1)
    void OpenPurchaseConfirmation();    // the buy button

    // Module catalogue and purchase.
    void PurchasedModuleIconMethod();
    void GetModuleInteractiveBehavior(const std::string& _module);
    void DisplayCost(const std::string& _moduleName);
    void SetSlotModule();               // the purchase
    void SetModuleInteractiveBehavior();
    void DebugModules(const std::string& mod);

    // ---- queries (tests, the report) ----
    // Owned for the action buttons: the unlock flag, or (a shop module) a price of 0.
    bool IsOwned(Module m) const;
    int PriceOf(std::string_view name) const;
    // What slot 1..5 of the active profile holds now ("NULL" when empty or no profile).
    std::string SlotContent(int slot) const;
    // The list element of a module name, or null.
    Entity* ElementNamed(std::string_view name) const;
    // How many saved entries the first tick mended.
    int mendedCount() const { return mended_; }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void WriteReport(nlohmann::json& out) const override;
    static void Describe(Describer<VehicleAssembler>& d);

private:
    bool HasProfile() const { return IsProfileNumber(activeProfileCheck); }
    void MendSavedBuild();
    void RefitAfterBodyChange(int oldBody, int newBody);
    void RefreshActionButtons();
    void RefreshSlotButtons();
    void RefreshCoins();
    void ShowAreas();
    void SetBossLocks();
    Entity* Element(Module m) const;
    const std::vector<Ref<Entity>>& HighlightsOf(int body) const;
    Entity* BodyButton(int body) const;
    void ShowDimFor(std::string_view name);
    std::string Title(std::string_view name) const;
    int mended_ = 0;
    const Button* focusedLast_ = nullptr;  // compared only, never followed
    std::string lastMoved_;
};

}  // namespace ts
