// The garage ("VehicleAssemblyScene") as shipped: the action buttons for a chosen module, the
// purchase, fitting and removing, a body change with another slot count, the first-visit
// tutorial's gate, damaged saved builds, and one run of the game binary driven by --input alone.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Runtime.h"
#include "garage/TutorialAssembly.h"
#include "garage/VehicleAssembler.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MediaSystem.h"
#include "platform/ui/Graphic.h"
#include "tests/support/Fixture.h"
#include "tests/support/Headless.h"
#include "tests/support/Process.h"

namespace ts::test {
namespace {

// Plays the garage scene against saved data held in memory and compares what is on screen with the
// preference keys behind it. A typical test writes a profile into the store, opens the scene in a
// new world, selects a slot, taps a module, and then reads widgets and keys. The store outlives
// each world, so opening the scene again within a test stands for a later visit to the same saved
// game. The profile has to be stored before the scene opens, because that is when the garage reads
// it. The label test builds a full runtime with its own world, and the last two tests run the game
// as separate processes on a data directory, sharing nothing with the in-memory store.
class GarageTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the store whose address is handed over
    // already exists.
    GarageTest() { Prefs::Install(&store); }
    ~GarageTest() override {
        // The world goes first, while the store is still installed, so a component that touches
        // preferences as it is destroyed still finds one.
        world.reset();
        // The installed pointer refers to a member of this fixture and would dangle once the test
        // object is gone.
        Prefs::Install(nullptr);
    }

    // Profile 1 with a body, empty slots and coins; the tutorial already seen unless asked.
    void Profile(int body, int coins, bool tutorialSeen = true) {
        store.SetInt("ActiveProfile", 1);
        store.SetInt("P1VehicleType", body);
        store.SetInt("P1CoinCount", coins);
        store.SetInt("P1HPValue", 120);
        // An empty slot is the text "NULL", not a missing key. All five keys are written whatever
        // the body, so a test that calls this again in a loop also clears what the previous pass
        // fitted.
        for (int s = 1; s <= 5; ++s) store.SetString("P1Slot" + std::to_string(s), "NULL");
        // Passing false leaves the visit counter as it is and does not remove it, so it gives a
        // first visit only on a store that has no counter yet.
        if (tutorialSeen) store.SetInt("PlayTimeShop", 3);
    }

    VehicleAssembler& Open() {
        // The old world is torn down before the next one is built. References and pointers taken
        // from an earlier Open, va included, are invalid from here on.
        world.reset();
        world = std::make_unique<World>(ContentDir());
        InstallMediaSystem(*world);
        world->LoadScene("VehicleAssemblyScene");
        // At 300 ticks a second these three frames are a hundredth of a second: time for the scene
        // to set itself up, yet so short that the music test can still find the music off.
        world->RunFrames(3);
        Entity* g = world->FindByName("Garage");
        EXPECT_NE(g, nullptr);
        va = g->GetComponent<VehicleAssembler>();
        EXPECT_NE(va, nullptr);
        return *va;
    }

    // What a tap on a module's list element does.
    void Tap(const std::string& module) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        Entity* e = world->FindByName(module);
        ASSERT_NE(e, nullptr) << module;
        e->GetComponent<Button>()->Invoke();
    }
    void Click(const std::string& name) {
        Entity* e = world->FindByName(name);
        ASSERT_NE(e, nullptr) << name;
        e->GetComponent<Button>()->Invoke();
    }

    // Parents count too: a button that is switched on inside a hidden panel is not shown. A null
    // reference also counts as not shown.
    static bool Shown(const Ref<Entity>& e) { return e && e->activeInHierarchy(); }
    // A missing key reads as "", which differs from "NULL", so a comparison with "NULL" also
    // proves that the key is there.
    std::string Slot(int s) { return store.GetString("P1Slot" + std::to_string(s), ""); }

    // Declared before the world so that it is destroyed after it, members being destroyed in
    // reverse order.
    MemoryPrefStore store;
    std::unique_ptr<World> world;
    // Points into the current world and is replaced by each Open.
    VehicleAssembler* va = nullptr;
};

// ---- the action buttons ------------------------------------------------------------------

struct ButtonCase {
    const char* what;
    // Bodies are 1 small, 2 medium and 3 large. Slots count from 1 as in the P1Slot keys, whereas
    // the assembler's arrays such as slotTransforms and slotLabels count from 0.
    int body, coins, slot;
    const char* module;
    const char* ownFlag;        // unlock flag set before opening, or ""
    int fittedSlot;             // where `module` sits when the garage opens (0: nowhere)
    // The price panel is judged apart from the buy button: a module that is too dear shows its
    // price with no way to buy it.
    bool select, buy, remove, priceShown;
    // The label's text is compared even when the price panel is hidden, so rows for owned modules
    // still carry a price.
    const char* cost;
};

// Joins the fixture's helpers with gtest's parameter access, so each table row runs as a test with
// a store and world of its own.
class GarageButtonRules : public GarageTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(GarageButtonRules, FollowOwnershipCoinsAndTheSelectedSlot) {
    const ButtonCase& c = GetParam();
    Profile(c.body, c.coins);
    // Looks at the first character, so the empty string means that no flag is set.
    // "HandSawSingleUnlocked" becomes the key "P1HandSawSingleUnlocked".
    if (*c.ownFlag) store.SetBool(std::string("P1") + c.ownFlag, true);
    if (c.fittedSlot) store.SetString("P1Slot" + std::to_string(c.fittedSlot), c.module);
    VehicleAssembler& g = Open();
    g.SetSlotNumber(c.slot);
    // Choosing a slot opens a list by itself, so the module's own category is opened after it; in
    // the other order the slot could switch the list away again.
    g.ModuleButtonControl(static_cast<int>(CategoryOf(*ModuleFromName(c.module))));
    Tap(c.module);
    EXPECT_EQ(Shown(g.selectButton), c.select) << c.what;
    EXPECT_EQ(Shown(g.buyButton), c.buy) << c.what;
    EXPECT_EQ(Shown(g.removeButton), c.remove) << c.what;
    EXPECT_EQ(Shown(g.purchaseUI), c.priceShown) << c.what;
    EXPECT_EQ(g.coinCostText->text(), c.cost) << c.what;
}

// The first three rows pin the price limit: for a price of 150, both 500 and 150 coins offer the
// purchase and 149 does not, so equality is enough. A module fitted in a slot other than the
// chosen one gets no button at all, since it can be neither fitted twice nor removed from here.
// Boss weapons read "N/A" and cannot be bought even with 9999 coins; their unlock flag alone makes
// them selectable.
INSTANTIATE_TEST_SUITE_P(
    Table, GarageButtonRules,
    ::testing::Values(
        ButtonCase{"shop module, affordable", 2, 500, 1, "CounterSink", "", 0, false, true, false, true, "150"},
        ButtonCase{"shop module, price exactly the coins", 2, 150, 1, "CounterSink", "", 0, false, true, false, true,
                   "150"},
        ButtonCase{"shop module, too dear", 2, 149, 1, "CounterSink", "", 0, false, false, false, true, "150"},
        ButtonCase{"owned, not fitted", 2, 0, 1, "HandSawSingle", "HandSawSingleUnlocked", 0, true, false, false, false,
                   "200"},
        ButtonCase{"owned, in the selected slot", 2, 0, 1, "HandSawSingle", "HandSawSingleUnlocked", 1, false, false,
                   true, false, "200"},
        ButtonCase{"owned weapon fitted in another slot", 3, 0, 3, "HandSawSingle", "HandSawSingleUnlocked", 1, false,
                   false, false, false, "200"},
        ButtonCase{"engine in slot 2, slot 4 of the large body chosen", 3, 0, 4, "EngineLevel2",
                   "EngineLevel2Unlocked", 2, false, false, false, false, "400"},
        ButtonCase{"tank in slot 3 of the small body, slot 3 chosen", 1, 0, 3, "MediumTank", "MediumTankUnlocked", 3,
                   false, false, true, false, "300"},
        ButtonCase{"locked boss weapon, rich player", 2, 9999, 1, "Cannon", "", 0, false, false, false, true, "N/A"},
        ButtonCase{"boss weapon won", 2, 0, 2, "FlameThrower", "FlameThrowerUnlocked", 0, true, false, false, false,
                   "N/A"}));

TEST_F(GarageTest, AShopModuleWithPriceZeroIsOwnedWithoutBuying) {
    Profile(2, 0);
    VehicleAssembler& g = Open();
    // The price is changed in the open garage, after its icons were set, so the icon pass is run
    // again below. With no coins and no unlock flag stored, ownership can come from the price
    // alone.
    g.ModuleCostDictionary["SmallTank"] = 0;
    g.PurchasedModuleIconMethod();
    // activeSelf reads the icon's own switch, so the check does not depend on the tank list being
    // open yet.
    EXPECT_TRUE(g.ElementNamed("SmallTank")->Find("PurchasedIcon")->activeSelf());
    g.SetSlotNumber(4);  // the medium body's fuel-tank slot: the tank list opens
    Tap("SmallTank");
    EXPECT_TRUE(Shown(g.selectButton));
    EXPECT_FALSE(Shown(g.buyButton));
}

TEST_F(GarageTest, LockedBossWeaponsShowTheirLockUntilWon) {
    Profile(2, 0);
    store.SetBool("P1FlameThrowerUnlocked", true);
    store.SetBool("P1HailStormerUnlocked", true);  // boss 2 gives both
    VehicleAssembler& g = Open();
    // No slot is selected in this test: the locks and icons must be right from opening the garage
    // alone.
    for (const char* m : {"Cannon", "LaserGun", "RocketLauncher"})
        EXPECT_TRUE(g.ElementNamed(m)->Find("LockedLayer")->activeSelf()) << m;
    for (const char* m : {"FlameThrower", "HailStormer"}) {
        EXPECT_FALSE(g.ElementNamed(m)->Find("LockedLayer")->activeSelf()) << m;
        EXPECT_TRUE(g.ElementNamed(m)->Find("PurchasedIcon")->activeSelf()) << m;
    }
}

// ---- purchase ----------------------------------------------------------------------------

TEST_F(GarageTest, APurchaseIsWrittenAtOnceAndNeverTwice) {
    // The numbers to follow: 400 coins less the counter sink's 150 leave 250.
    Profile(2, 400);
    VehicleAssembler& g = Open();
    g.SetSlotNumber(1);
    Tap("CounterSink");
    Click("BuyButton");
    ASSERT_TRUE(Shown(g.confirmPurchaseUI));
    // The pointer is kept because the confirmation panel closes after the first press, and the
    // second press below must still reach the same button.
    Button* yes = world->FindByName("BuyYes")->GetComponent<Button>();
    yes->Invoke();
    // In the store before another tick runs.
    EXPECT_EQ(store.GetInt("P1CoinCount", -1), 250);
    EXPECT_TRUE(store.GetBool("P1CounterSinkUnlocked", false));
    EXPECT_EQ(g.coinText->text(), "250");
    EXPECT_FALSE(Shown(g.confirmPurchaseUI));
    EXPECT_TRUE(Shown(g.selectButton));
    EXPECT_EQ(Slot(1), "NULL") << "buying does not fit";

    // A second confirmation (a double tap) and a direct second call take nothing.
    yes->Invoke();
    // Despite its name this call carries out the purchase and leaves the slot's contents alone. A
    // repeated charge would bring the 250 coins down to 100.
    g.SetSlotModule();
    EXPECT_EQ(store.GetInt("P1CoinCount", -1), 250);
    // The assembler's own count has to agree with the store, or a later write from it would bring
    // back a wrong balance.
    EXPECT_EQ(g.coinCount, 250);

    // A reopened garage knows the module is owned.
    VehicleAssembler& again = Open();
    // The first garage went with its world, so from here only the new reference is used; g and yes
    // are no longer valid.
    again.SetSlotNumber(1);
    Tap("CounterSink");
    EXPECT_FALSE(Shown(again.buyButton));
    EXPECT_TRUE(Shown(again.selectButton));
}

TEST_F(GarageTest, APurchaseThatCannotBeMadeChangesNothing) {
    Profile(2, 100);
    VehicleAssembler& g = Open();
    // No slot chosen.
    g.moduleSelectionName = "CounterSink";
    // Calling the purchase directly skips the buttons and the confirmation, so the rules have to
    // hold inside it and not just in what the screen offers.
    g.SetSlotModule();
    // Too dear.
    g.SetSlotNumber(1);
    // 100 coins against a price of 150.
    Tap("CounterSink");
    g.SetSlotModule();
    // A boss weapon is never sold, whatever its catalogue price.
    store.SetInt("P1CoinCount", 5000);
    // Opened again so that the assembler starts from the 5000 coins just stored.
    VehicleAssembler& rich = Open();
    rich.SetSlotNumber(1);
    Tap("Cannon");
    rich.SetSlotModule();
    // A module the selected slot does not take (a tank in slot 1).
    rich.moduleSelectionName = "LargeTank";
    // The name was set without a tap, so neither the price nor the module list stands in the way:
    // the slot's category has to be what refuses it.
    rich.SetSlotModule();
    // The balance speaks for the last two attempts, as 5000 was written after the first two; those
    // are covered by the counter sink's missing flag.
    EXPECT_EQ(store.GetInt("P1CoinCount", -1), 5000);
    EXPECT_FALSE(store.GetBool("P1CounterSinkUnlocked", false));
    EXPECT_FALSE(store.GetBool("P1CannonUnlocked", false));
    EXPECT_FALSE(store.GetBool("P1LargeTankUnlocked", false));
}

// ---- fitting -----------------------------------------------------------------------------

TEST_F(GarageTest, FitReplaceRemoveAndFitAgain) {
    Profile(2, 0);
    store.SetBool("P1HandSawSingleUnlocked", true);
    store.SetBool("P1HandSawDualUnlocked", true);
    store.SetString("P1Slot1", "HandSawSingle");
    VehicleAssembler& g = Open();
    // Index 0 is slot 1. The anchor itself stays while modules come and go as its children, so one
    // pointer serves the whole test.
    Entity* anchor = g.slotTransforms.at(0).get();
    ASSERT_NE(anchor, nullptr);
    g.SetSlotNumber(1);
    Tap("HandSawDual");
    Click("SelectButton");
    EXPECT_EQ(Slot(1), "HandSawDual");
    // The tick lets the replaced copy leave the anchor; counted sooner, the children could still
    // include both.
    world->RunFrames(1);
    ASSERT_EQ(anchor->children().size(), 1u) << "the old copy is gone";
    EXPECT_EQ(anchor->children()[0]->name(), "Showroom_HandSawDual");
    // The label carries the display name, which differs from the module name used in the keys and
    // entity names.
    EXPECT_EQ(g.slotLabels[0]->text(), "Twin Saw");

    // Slot 1 is still the selected one after fitting, so no new slot choice is needed before
    // removing or fitting again.
    Click("RemoveButton");
    EXPECT_EQ(Slot(1), "NULL");
    world->RunFrames(1);
    EXPECT_TRUE(anchor->children().empty());
    // The module that was in the slot when the garage opened fits again at once.
    Tap("HandSawSingle");
    Click("SelectButton");
    EXPECT_EQ(Slot(1), "HandSawSingle");
}

TEST_F(GarageTest, SlotsOfferTheirCategoriesOnly) {
    // Slot 3 takes a different category on each body: fuel on the small one, engines on the medium
    // one, weapons on the large one. A rule that went by slot number alone would fail two of the
    // three rows.
    const struct {
        int body;
        bool weapons, engines, fuel;
    } slot3[] = {{1, false, false, true}, {2, false, true, false}, {3, true, false, false}};
    for (const auto& c : slot3) {
        Profile(c.body, 0);
        VehicleAssembler& g = Open();
        g.SetSlotNumber(3);
        // The buttons follow the category numbers: 0 weapons, 1 engines, 2 fuel.
        EXPECT_EQ(g.moduleButtons[0]->entity().activeSelf(), c.weapons) << c.body;
        EXPECT_EQ(g.moduleButtons[1]->entity().activeSelf(), c.engines) << c.body;
        EXPECT_EQ(g.moduleButtons[2]->entity().activeSelf(), c.fuel) << c.body;
    }
}

// ---- body change -------------------------------------------------------------------------

TEST_F(GarageTest, ABodyChangeKeepsWhatFitsAndMovesOrStoresTheRest) {
    Profile(3, 0);
    // Entry s - 1 is the module in slot s. On the small body slots 1 and 2 can stay as they are
    // and the tank moves from 5 to 3, which leaves the dual saw and the toaster gun without a
    // place.
    const char* large[] = {"CounterSink", "EngineLevel2", "HandSawDual", "ToasterGun", "LargeTank"};
    for (int s = 1; s <= 5; ++s) {
        store.SetString("P1Slot" + std::to_string(s), large[s - 1]);
        store.SetBool(std::string("P1") + large[s - 1] + "Unlocked", true);
    }
    // Above the small body's limit, so the change has to cut it from 150 to 90.
    store.SetInt("P1HPValue", 150);
    VehicleAssembler& g = Open();
    Click("SmallBody");
    EXPECT_EQ(store.GetInt("P1VehicleType", 0), 1);
    EXPECT_EQ(Slot(1), "CounterSink");
    EXPECT_EQ(Slot(2), "EngineLevel2");
    EXPECT_EQ(Slot(3), "LargeTank") << "the tank moves to the small body's tank slot";
    EXPECT_EQ(Slot(4), "NULL");
    EXPECT_EQ(Slot(5), "NULL");
    EXPECT_EQ(store.GetInt("P1HPValue", 0), 90) << "no more health than the small body holds";
    // The two weapons that lost their slots are still owned: a body change must not cost the
    // player a module.
    for (const char* m : large) EXPECT_TRUE(store.GetBool(std::string("P1") + m + "Unlocked", false)) << m;
    // The showroom shows the small body with three filled anchors.
    EXPECT_EQ(g.slotSize, 3);
    EXPECT_TRUE(g.smallVehicle->activeSelf());
    EXPECT_FALSE(g.largeVehicle->activeSelf());
    // The anchors are those of the body now shown, so their number follows slotSize; an anchor
    // pointer kept from the large body would be the wrong one.
    EXPECT_EQ(g.slotTransforms.size(), 3u);
    world->RunFrames(1);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(g.slotTransforms[static_cast<size_t>(s)]->children().size(), 1u) << s;
    // Index 3 is the button of slot 4, which the small body does not have.
    EXPECT_FALSE(g.selectionButtons[3]->entity().activeSelf());
    EXPECT_TRUE(g.noticeText->entity().activeSelf());
}

TEST_F(GarageTest, AGrowingBodyMovesModulesToTheSlotsThatTakeThem) {
    Profile(2, 0);
    const char* medium[] = {"HandSawSingle", "EngineLevel1", "EngineLevel3", "MediumTank"};
    for (int s = 1; s <= 4; ++s) store.SetString("P1Slot" + std::to_string(s), medium[s - 1]);
    store.SetString("P1Slot5", "SmallTank");  // stale, beyond the medium body
    VehicleAssembler& g = Open();
    // Slots 1 and 2 stay. The engine in slot 3 moves to 4 and the tank in slot 4 moves to 5, each
    // to the place the large body has for its category. Since slot 5 already holds a stale name,
    // the move has to overwrite it.
    Click("LargeBody");
    EXPECT_EQ(Slot(1), "HandSawSingle");
    EXPECT_EQ(Slot(2), "EngineLevel1");
    EXPECT_EQ(Slot(3), "NULL") << "slot 3 of the large body takes weapons only";
    EXPECT_EQ(Slot(4), "EngineLevel3");
    EXPECT_EQ(Slot(5), "MediumTank") << "the fitted tank, not the stale key";
    EXPECT_EQ(g.slotSize, 5);
    EXPECT_EQ(g.slotTransforms.size(), 5u);
}

// ---- tutorial ----------------------------------------------------------------------------

TEST_F(GarageTest, TheTutorialRunsOnTheFirstVisitOnly) {
    // No visit counter is stored, so opening the garage brings it to 1, the value that makes the
    // tutorial due.
    Profile(2, 100, /*tutorialSeen=*/false);
    Open();
    auto* tut = world->FindByName("GarageTutorial")->GetComponent<TutorialAssembly>();
    EXPECT_EQ(store.GetInt("PlayTimeShop", 0), 1);
    EXPECT_TRUE(tut->isShowTutorial);
    EXPECT_TRUE(tut->TutorialCanvas->activeSelf());
    // The bonus comes once per visit.
    tut->AddCoin();
    tut->AddCoin();
    // One bonus of 100 on top of the starting 100; counting both calls would give 300.
    EXPECT_EQ(store.GetInt("P1CoinCount", 0), 200);
    // Steps only go forward.
    tut->CounterSink_Tutorial();
    // A call to an earlier step after a later one must change nothing, so the buy box stays up and
    // the type box stays away.
    tut->Slot_Tutorial();
    EXPECT_TRUE(tut->BuySpeechBox->activeSelf());
    EXPECT_FALSE(tut->TypeSpeechBox->activeSelf());
    tut->FinishTutorial();
    EXPECT_FALSE(tut->TutorialCanvas->activeSelf());

    Open();
    // The component is looked up afresh because the second Open destroyed the world the first
    // pointer led into.
    tut = world->FindByName("GarageTutorial")->GetComponent<TutorialAssembly>();
    EXPECT_EQ(store.GetInt("PlayTimeShop", 0), 2);
    EXPECT_FALSE(tut->isShowTutorial);
    EXPECT_FALSE(tut->TutorialCanvas->activeSelf());
    tut->Slot_Tutorial();
    EXPECT_FALSE(tut->TypeSpeechBox->activeSelf()) << "no steps outside the tutorial";
    // The bonus is the tutorial's: it is not on any control of a later visit.
    EXPECT_EQ(store.GetInt("P1CoinCount", 0), 200);
}

// ---- damaged saved data ------------------------------------------------------------------

TEST_F(GarageTest, AnUnknownModuleInASlotShowsAsEmptyAndIsMended) {
    Profile(2, 321);
    store.SetString("P1Slot1", "HandSawSingle");
    store.SetString("P1Slot2", "Bazooka");
    store.SetString("P1Slot3", "");
    store.SetBool("P1HandSawSingleUnlocked", true);
    // The log's count runs on across tests, so the difference from before opening is what matters.
    // At least two are expected, one for each bad slot, and others are tolerated.
    const int warnings = Log::Count(LogLevel::Warning);
    VehicleAssembler& g = Open();
    EXPECT_EQ(Slot(2), "NULL");
    EXPECT_EQ(Slot(3), "NULL");
    // Slot 2 holds an unknown name and slot 3 an empty one. Slots 4 and 5 already read "NULL" and
    // are not counted as mended.
    EXPECT_EQ(g.mendedCount(), 2);
    EXPECT_GE(Log::Count(LogLevel::Warning) - warnings, 2);
    EXPECT_EQ(g.slotLabels[1]->text(), "EMPTY");
    EXPECT_EQ(Slot(1), "HandSawSingle");
    EXPECT_EQ(store.GetInt("P1CoinCount", 0), 321);
    EXPECT_TRUE(store.GetBool("P1HandSawSingleUnlocked", false));
    world->RunFrames(1);
    EXPECT_EQ(g.slotTransforms.at(0)->children().size(), 1u);
    EXPECT_TRUE(g.slotTransforms.at(1)->children().empty());
    // The slot works as any empty slot.
    g.SetSlotNumber(2);
    Tap("HandSawSingle");
    // On the medium body slot 2 does take weapons, as the flame thrower's table row shows, so the
    // button is missing because of slot 1 and not because of the category.
    EXPECT_FALSE(Shown(g.selectButton)) << "fitted in slot 1 already";
}

TEST_F(GarageTest, ABodyTypeOutsideOneToThreeOffersTheBodyChoice) {
    // One value from each side of the valid range. The second pass relies on Profile to undo the
    // first, which ended with body 2 in the store.
    for (int bad : {7, -1}) {
        Profile(bad, 50);
        store.SetString("P1Slot1", "CounterSink");
        store.SetString("P1Slot5", "Nonsense");
        VehicleAssembler& g = Open();
        EXPECT_TRUE(Shown(g.chooseBodyHint)) << bad;
        EXPECT_FALSE(Shown(g.moduleSlotViewerParentObject)) << bad;
        EXPECT_FALSE(Shown(g.moduleNavigationParentObject)) << bad;
        EXPECT_TRUE(g.smallVehicleButton->activeInHierarchy());
        EXPECT_EQ(g.coinText->text(), "50");
        // The mending is limited to slot names: the bad body value stays until the player chooses,
        // while the unknown name in slot 5 is replaced at once.
        EXPECT_EQ(store.GetInt("P1VehicleType", 0), bad) << "nothing is written until a body is chosen";
        EXPECT_EQ(Slot(5), "NULL") << "an unknown name is mended even without a body";
        Click("MediumBody");
        EXPECT_EQ(store.GetInt("P1VehicleType", 0), 2);
        // A module saved under the bad body survives the choice when the new body has a slot for
        // it.
        EXPECT_EQ(Slot(1), "CounterSink");
        EXPECT_TRUE(Shown(g.moduleSlotViewerParentObject));
        EXPECT_TRUE(g.mediumVehicle->activeSelf());
    }
}

TEST_F(GarageTest, WithoutAProfileNothingIsReadOrWritten) {
    store.SetInt("ActiveProfile", 0);
    store.SetInt("P1CoinCount", 999);
    VehicleAssembler& g = Open();
    EXPECT_EQ(g.coinText->text(), "Player profile not loaded");
    // Both calls would normally write P1 keys. With no active profile the 999 coins must not
    // become 1099, and the body key must not even come into being.
    g.AddCoinCount(100);
    g.SetVehicleTypeIndex(2);
    EXPECT_EQ(store.GetInt("P1CoinCount", 0), 999);
    EXPECT_FALSE(store.HasKey("P1VehicleType"));
}

TEST_F(GarageTest, TheMusicStartsOnceTheScreenIsUp) {
    Profile(2, 0);
    Open();
    Entity* music = world->FindByName("Music", true);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->activeSelf()) << "not read before the first frame";
    world->RunFrames(300);  // a second
    EXPECT_TRUE(music->activeSelf());
}

// ---- text fits ---------------------------------------------------------------------------

// Every label that is up fits its box, drawn at the 1920 x 1080 frame (a 1280 x 720 window
// shows the same frame scaled by 2/3, so the same holds there): the garage in every state a
// module's details put it in, the tutorial's boxes and the confirmation.
void ExpectTextsFit(Entity* e, const std::string& state) {
    // A hidden entity ends the descent, so labels below it are not measured.
    if (!e->activeInHierarchy()) return;
    if (auto* t = e->GetComponent<Text>(); t && !t->text().empty()) {
        auto* r = e->GetComponent<RectTransform>();
        const Vec2 size = t->renderedSize();
        // A label without a drawn width is passed over. Sizes come from drawing, which is why the
        // caller takes a screenshot before it measures.
        if (r && size.x > 0) {
            // The rectangle is in the entity's own units and is scaled to match the drawn size. A
            // box 200 wide at scale 0.5 gives 100, and a text up to 102 wide passes with the
            // tolerance of 2.
            const Vec2 scale = e->lossyScale();
            const float w = r->rect().width() * scale.x, h = r->rect().height() * scale.y;
            EXPECT_LE(size.x, w + 2) << state << ": \"" << t->text() << "\" is wider than " << e->Path();
            EXPECT_LE(size.y, h + 2) << state << ": \"" << t->text() << "\" is taller than " << e->Path();
        }
    }
    for (Entity* c : e->children()) ExpectTextsFit(c, state);
}

TEST_F(GarageTest, EveryLabelFitsItsBox) {
    Profile(3, 40, /*tutorialSeen=*/false);
    store.SetString("P1Slot1", "RocketLauncher");
    store.SetBool("P1RocketLauncherUnlocked", true);
    store.SetString("P1Slot4", "EngineLevel4");
    // Declared ahead of the runtime, so the directory outlives it.
    TempDir dir;
    RuntimeConfig rc = HeadlessConfig(dir.path());
    // The runtime brings its own world and the fixture's stays null, so Tap and Click cannot be
    // used in this test; buttons are looked up in w instead.
    Runtime rt(rc);
    std::string err;
    ASSERT_TRUE(rt.StartPresenter(&err)) << err;
    World& w = rt.world();
    w.LoadScene("VehicleAssemblyScene");
    w.RunFrames(2);
    auto* g = w.FindByName("Garage")->GetComponent<VehicleAssembler>();
    const std::string shot = (dir.path() / "shot.png").string();
    auto check = [&](const std::string& state) {
        w.RunFrames(1);
        // The picture itself is not examined and each state overwrites the last; it is taken so
        // that the labels have been drawn.
        ASSERT_TRUE(rt.presenter()->Screenshot(w, shot, &err)) << err;
        for (Entity* root : w.roots()) ExpectTextsFit(root, state);
    };
    check("first visit");
    // Every module's details, from a slot that takes it.
    const struct {
        int slot, category;
    } views[] = {{1, 0}, {2, 1}, {5, 2}};
    for (const auto& v : views) {
        g->SetSlotNumber(v.slot);
        g->ModuleButtonControl(v.category);
        // Going through the whole catalogue and filtering by category means that a module added to
        // it is measured here with no change to the test.
        for (int k = 0; k < kModuleCount; ++k) {
            const Module m = static_cast<Module>(k);
            if (static_cast<int>(CategoryOf(m)) != v.category) continue;
            Entity* card = w.FindByName(NameOf(m));
            ASSERT_NE(card, nullptr) << NameOf(m);
            card->GetComponent<Button>()->Invoke();
            check(std::string("slot ") + std::to_string(v.slot) + ", " + NameOf(m));
        }
    }
    // The loop ended on a fuel tank, so the selection is set back to a weapon before the
    // confirmation is opened.
    g->moduleSelectionName = "RocketLauncher";
    g->OpenPurchaseConfirmation();
    check("confirmation");
    auto* tut = w.FindByName("GarageTutorial")->GetComponent<TutorialAssembly>();
    // The steps are called in the tutorial's own order, since a step that lies behind the current
    // one is ignored and its box would never be measured.
    tut->Slot_Tutorial();
    check("tutorial: weapons");
    tut->CounterSink_Tutorial();
    check("tutorial: coins");
    tut->Buy_Tutorial();
    check("tutorial: select");
    tut->Select_Tutorial();
    check("tutorial: bravo");
    // The longest notice a body change writes.
    store.SetString("P1Slot1", "RocketLauncher");
    store.SetString("P1Slot3", "FlameThrower");
    store.SetString("P1Slot4", "HailStormer");
    store.SetBool("P1FlameThrowerUnlocked", true);
    store.SetBool("P1HailStormerUnlocked", true);
    g->typeCheck = 3;
    g->SetVehicleTypeIndex(1);
    g->VehicleTypeSelection();
    check("large to small");
}

// ---- the binary --------------------------------------------------------------------------

TEST(GarageBinary, BuysAndFitsAModuleThroughInputAlone) {
    TempDir dir;
    const std::string data = dir.path().string();
    // Each key is written by its own run of the binary. They meet in the shared data directory, so
    // the game later reads them as an ordinary saved profile.
    auto set = [&](const char* type, const std::string& key, const std::string& value) {
        ProcessResult r = test::Run({Binary(), "--data-dir", data, "prefs", "set", type, key, value});
        ASSERT_EQ(r.status, 0) << r.out;
    };
    set("int", "ActiveProfile", "1");
    set("int", "P1VehicleType", "2");
    set("int", "P1CoinCount", "400");
    for (int s = 1; s <= 5; ++s) set("string", "P1Slot" + std::to_string(s), "NULL");
    set("int", "PlayTimeShop", "2");
    // The clicks follow a player's order, slot before module and confirmation before fitting. They
    // are 0.3 s apart, and the last at 1.5 s leaves half a second of the 2 s run for its effects.
    dir.Write("input.txt",
              "0.3 click SlotButton1\n0.6 click CounterSink\n0.9 click BuyButton\n1.2 click BuyYes\n"
              "1.5 click SelectButton\n");
    ProcessResult r = test::Run({Binary(), "--data-dir", data, "--headless", "--scene", "VehicleAssemblyScene", "--seconds",
                           "2", "--input", (dir.path() / "input.txt").string(), "--report",
                           (dir.path() / "report.json").string()});
    ASSERT_EQ(r.status, 0) << r.out;
    // A slot name that has to be mended logs a warning, which is one reason why all five slots
    // were written beforehand.
    EXPECT_EQ(r.out.find("warning"), std::string::npos) << r.out;

    // Read by a new process after the game has ended, so the values must have reached the data
    // directory and not just the game's memory.
    ProcessResult dump = test::Run({Binary(), "--data-dir", data, "prefs", "dump"}, "");
    ASSERT_EQ(dump.status, 0) << dump.out;
    nlohmann::json j = nlohmann::json::parse(dump.out);
    EXPECT_EQ(j["P1CoinCount"]["value"], 250);
    EXPECT_EQ(j["P1CounterSinkUnlocked"]["value"], true);
    EXPECT_EQ(j["P1Slot1"]["value"], "CounterSink");
    EXPECT_EQ(j["P1Slot2"]["value"], "NULL");
    // The stored 2 plus this visit, which is past the tutorial's first one.
    EXPECT_EQ(j["PlayTimeShop"]["value"], 3);

    std::ifstream in(dir.path() / "report.json");
    nlohmann::json rep = nlohmann::json::parse(in);
    EXPECT_EQ(rep["scene"], "VehicleAssemblyScene");
    EXPECT_EQ(rep["garage"]["fitted"][0], "CounterSink");
}

TEST(GarageBinary, TheAutopilotPlaysTheFirstVisitThrough) {
    // A fresh garage (tutorial due) on 100 coins: the autopilot takes the tutorial's coins, buys
    // and fits the counter sink, closes the tutorial and leaves for the map when there is one.
    TempDir dir;
    const std::string data = dir.path().string();
    // The first entry spells out its type so that the plain braces after it can be read as the
    // same kind of array. The visit counter is left out on purpose of the test: without it the
    // tutorial is due.
    for (auto [type, key, value] : {std::array<std::string, 3>{"int", "ActiveProfile", "1"},
                                    {"int", "P1VehicleType", "2"},
                                    {"int", "P1CoinCount", "100"},
                                    {"string", "P1Slot1", "NULL"},
                                    {"string", "P1Slot2", "NULL"},
                                    {"string", "P1Slot3", "NULL"},
                                    {"string", "P1Slot4", "NULL"}}) {
        ProcessResult r = test::Run({Binary(), "--data-dir", data, "prefs", "set", type, key, value});
        ASSERT_EQ(r.status, 0) << r.out;
    }
    ProcessResult r = test::Run({Binary(), "--data-dir", data, "--headless", "--autopilot", "--scene",
                                 "VehicleAssemblyScene", "--seconds", "15", "--report",
                                 (dir.path() / "report.json").string()});
    ASSERT_EQ(r.status, 0) << r.out;
    ProcessResult dump = test::Run({Binary(), "--data-dir", data, "prefs", "dump"}, "");
    nlohmann::json j = nlohmann::json::parse(dump.out);
    EXPECT_EQ(j["P1Slot1"]["value"], "CounterSink");
    EXPECT_TRUE(j["P1CounterSinkUnlocked"]["value"].get<bool>());
    EXPECT_EQ(j["P1VehicleType"]["value"], 2) << "the autopilot leaves the body alone";
    std::ifstream in(dir.path() / "report.json");
    nlohmann::json rep = nlohmann::json::parse(in);
    // The expected end depends on whether the content has a map scene: with one the autopilot must
    // have left the garage, without one it stays and its balance can be checked exactly.
    if (std::filesystem::exists(ContentDir() / "scenes" / "Map.json")) {
        // Gone on to the map (whose own autopilot may have driven on into a level since).
        const std::string scene = rep["scene"];
        // rfind with position 0 matches only at the start, so "Level1" passes.
        EXPECT_TRUE(scene == "Map" || scene.rfind("Level", 0) == 0) << scene;
    } else {
        EXPECT_EQ(j["P1CoinCount"]["value"], 50) << "200 with the tutorial's coins, less 150";
    }
}

}  // namespace
}  // namespace ts::test
