// The gas station's service: arrival, the repair and refuel prompts with their pop-ups, the
// purchases saved at once, the checkpoint written for each level, and leaving, which reloads the
// level at that checkpoint.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/GasStationAutopilot.h"
#include "level/PanelNavigator.h"
#include "level/RunTally.h"
#include "tests/level/LevelFixture.h"

namespace ts::test {
namespace {

// A scene object holding the seven notices the station can open, each one inactive, so a notice
// found active in a test was opened by the call under test. It ends without a comma, which lets a
// test append sibling objects after it, as the autopilot test does with its Service object.
const char* kPopups = R"(
    {"name": "Popups", "children": [
      {"name": "FullHP", "active": false}, {"name": "NoCoinsRepair", "active": false},
      {"name": "ConfirmFull", "active": false}, {"name": "NoCoinsFull", "active": false},
      {"name": "ConfirmFuel", "active": false}, {"name": "NoCoinsFuel", "active": false},
      {"name": "FullTank", "active": false}]})";

// Ties each notice field to its object by absolute path, so a name changed in kPopups must change
// here too. The prices are part of every coin sum below: 5 for one health point, 30 for a full
// repair and 25 for a full tank.
const char* kPopupFields = R"(
    "fullHPPopUP": "/Popups/FullHP", "insufficientCoinsForRepairPopUP": "/Popups/NoCoinsRepair",
    "confirmFullRepairPopUP": "/Popups/ConfirmFull",
    "insufficientCoinsForFullRepairPopUP": "/Popups/NoCoinsFull",
    "confirmFuelUpPopUP": "/Popups/ConfirmFuel", "insufficientCoinsForFuelUpPopUP": "/Popups/NoCoinsFuel",
    "fullFuelTankPopUP": "/Popups/FullTank", "costPerHP": 5, "FullRepairCost": 30, "fuelUpCost": 25)";

// Shares one way of opening a level at a station, so each test states only its coins, health and,
// where needed, profile. Open must come first in a test that uses it, because it sets the vehicle
// pointer and links that vehicle to the loaded level. The autopilot test does this setup by hand,
// since it loads a larger scene.
class GasStationServiceTest : public LevelFixture {
protected:
    // A level with the pop-ups, a vehicle of `startHealth` at `hp`, and `coins`.
    void Open(const std::string& scene, int coins, int hp, int startHealth = 100, int profile = 1) {
        Profile(profile, 1000, 0, coins, 100, hp);
        Load(scene, kPopups, kPopupFields);
        vc = vehicle->AddComponent<VehicleController>();
        vc->SetEnabled(false);  // a stand-in: the test moves it
        vc->startHealth = startHealth;
        Tick();
        gm->vehicleController = vc;
        // Body type 2 is what makes the arrival test look for the Medium branch of the station
        // panel.
        gm->vehicleBodyType = 2;
        gm->coinCount = coins;
        // Health is reached through static functions and not through the vehicle object, so it is
        // set explicitly for each opened level.
        VehicleController::setCurrentHealth(hp);
    }
    bool Shown(const char* popup) { return Path("Popups", popup)->activeSelf(); }

    VehicleController* vc = nullptr;
};

TEST_F(GasStationServiceTest, ArrivalStopsTheGameAndOpensThePanelWithTheVehicle) {
    // The tally is a single shared object, so visits counted before this test would otherwise
    // spoil the count of one at the end.
    RunTally::Get().Reset();
    Open("Level1", 40, 77);
    Find("GasAhead")->SetActive(true);
    gm->checkpointsUnlocked = 2;
    gm->ReachGasStation();
    EXPECT_TRUE(gm->gasStationReached);
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_TRUE(vc->isDisableController);
    EXPECT_FALSE(Find("GasAhead")->activeSelf());
    EXPECT_TRUE(Find("GasStation")->activeSelf());
    EXPECT_TRUE(Path("GasStation", "Medium")->activeSelf());
    EXPECT_EQ(TextOf("GasStation", "Medium/HPBar/CurrentHP"), "77");
    EXPECT_EQ(TextOf("GasStation", "Medium/HPBar/MaxHP"), "100");
    // Two checkpoints unlocked in Level1, over a length of 1000, give 2 * 250 = 500.
    EXPECT_EQ(store.GetInt("Checkpoint"), 500);
    EXPECT_EQ(store.GetInt("P1UnlockedCheckpointsCount"), 2);
    // Each shape of the vehicle that enters calls again: same result, one visit.
    gm->ReachGasStation();
    EXPECT_EQ(store.GetInt("Checkpoint"), 500);
    EXPECT_EQ(RunTally::Get().gasStationVisits, 1);
}

TEST_F(GasStationServiceTest, RepairOneHpAtATime) {
    // 98 of 100, 5 a point, 12 coins: two presses leave 2 coins and full health, each saved at
    // once; the third press only says the tank is at full health.
    Open("Level1", 12, 98);
    gm->PromptRepairUI();
    EXPECT_EQ(gm->coinCount, 7);
    EXPECT_EQ(store.GetInt("P1CoinCount"), 7);
    EXPECT_EQ(store.GetInt("P1HPValue"), 99);
    gm->PromptRepairUI();
    EXPECT_EQ(gm->coinCount, 2);
    EXPECT_EQ(VehicleController::currentHealth(), 100);
    EXPECT_EQ(store.GetInt("P1HPValue"), 100);
    // The press that buys the last missing point does not open the full-health notice; only a
    // press made at full health does.
    EXPECT_FALSE(Shown("FullHP"));
    gm->PromptRepairUI();
    EXPECT_TRUE(Shown("FullHP"));
    EXPECT_EQ(gm->coinCount, 2);

    // Too few coins for one point: the pop-up, and nothing bought.
    VehicleController::setCurrentHealth(60);
    gm->PromptRepairUI();
    EXPECT_FALSE(Shown("FullHP"));
    EXPECT_TRUE(Shown("NoCoinsRepair"));
    EXPECT_EQ(VehicleController::currentHealth(), 60);
    EXPECT_EQ(store.GetInt("P1CoinCount"), 2);
    // Reaching full health some other way hides the coin notice with the full-health one.
    VehicleController::setCurrentHealth(100);
    gm->PromptRepairUI();
    EXPECT_TRUE(Shown("FullHP"));
    EXPECT_FALSE(Shown("NoCoinsRepair"));
}

TEST_F(GasStationServiceTest, FullRepairCostsTheSameWhateverIsMissing) {
    // One missing point would cost 5 through the single repair, yet the full repair still takes
    // its fixed 30, leaving 40 - 30 = 10 coins.
    Open("Level1", 40, 99);
    gm->PromptFullRepairUI();
    EXPECT_TRUE(Shown("ConfirmFull"));
    EXPECT_EQ(gm->coinCount, 40) << "the prompt only asks";
    gm->FullRepairCar();
    EXPECT_EQ(gm->coinCount, 10);
    EXPECT_EQ(VehicleController::currentHealth(), 100);
    EXPECT_FALSE(Shown("ConfirmFull"));
    EXPECT_EQ(store.GetInt("P1CoinCount"), 10);
    EXPECT_EQ(store.GetInt("P1HPValue"), 100);
    gm->PromptFullRepairUI();
    EXPECT_TRUE(Shown("FullHP"));

    // The 10 coins left are below the price of 30, so the prompt must swap the full-health notice
    // for the coin notice and not offer the confirmation.
    VehicleController::setCurrentHealth(20);
    gm->PromptFullRepairUI();
    EXPECT_FALSE(Shown("FullHP"));
    EXPECT_TRUE(Shown("NoCoinsFull"));
    EXPECT_FALSE(Shown("ConfirmFull"));
    gm->FullRepairCar();  // a confirmation that somehow still comes buys nothing
    EXPECT_EQ(gm->coinCount, 10);
    EXPECT_EQ(VehicleController::currentHealth(), 20);
}

TEST_F(GasStationServiceTest, FillingTheTank) {
    Open("Level1", 60, 100);
    VehicleController::currentFuelValue = 99.5f;  // not full: the whole price
    gm->promptFuelUPUI();
    EXPECT_TRUE(Shown("ConfirmFuel"));
    EXPECT_FALSE(Shown("FullTank"));
    gm->RefillFuelTank();
    // Half a unit was missing and the full 25 is charged: 60 - 25 = 35.
    EXPECT_EQ(gm->coinCount, 35);
    EXPECT_FLOAT_EQ(VehicleController::currentFuelValue, 100);
    EXPECT_FALSE(Shown("ConfirmFuel"));
    EXPECT_EQ(TextOf("HUD", "Fuel"), "100");
    EXPECT_EQ(TextOf("HUD", "Coins"), "35");
    EXPECT_EQ(store.GetInt("P1CoinCount"), 35);
    EXPECT_EQ(store.GetInt("P1FuelValue"), 100);

    gm->promptFuelUPUI();
    EXPECT_TRUE(Shown("FullTank"));
    gm->RefillFuelTank();
    EXPECT_EQ(gm->coinCount, 35) << "a full tank is not filled again";

    // With 24 coins, one short of the price, both the prompt and a direct refill must refuse. The
    // fractional fuel value also shows that a refused refill leaves the level exactly as it was,
    // without rounding it.
    VehicleController::currentFuelValue = 40.7f;
    gm->coinCount = 24;
    gm->promptFuelUPUI();
    EXPECT_TRUE(Shown("NoCoinsFuel"));
    EXPECT_FALSE(Shown("ConfirmFuel"));
    EXPECT_FALSE(Shown("FullTank"));
    gm->RefillFuelTank();
    EXPECT_FLOAT_EQ(VehicleController::currentFuelValue, 40.7f);
    EXPECT_EQ(gm->coinCount, 24);
}

TEST_F(GasStationServiceTest, PurchasesOfAProfileOutsideOneToThreeAreNotSaved) {
    Open("Level1", 60, 90, 100, /*profile*/ 4);
    // Flattens the whole store into one string of keys and integer values, so a key added under
    // any name, or a changed integer, shows up in the comparison.
    auto dump = [this] {
        std::string s;
        for (const PrefEntry& e : store.All()) s += e.key + "=" + std::to_string(e.intValue) + ";";
        return s;
    };
    const std::string before = dump();
    gm->PromptRepairUI();
    VehicleController::currentFuelValue = 10;
    gm->RefillFuelTank();
    // The purchases still take effect in the running level: 60 - 5 for one point - 25 for the fuel
    // = 30.
    EXPECT_EQ(gm->coinCount, 30);
    EXPECT_EQ(VehicleController::currentHealth(), 91);
    EXPECT_EQ(dump(), before) << "nothing written";
}

TEST_F(GasStationServiceTest, CheckpointWrittenForEachLevel) {
    // The checkpoint index from the level and the checkpoints unlocked, times a quarter of the
    // stored level length.
    struct Case { const char* scene; int unlocked; int length; int expect; };
    // Each earlier level accounts for three unlocked checkpoints. Level2 with 5 gives 5 - 3 = 2,
    // so 2 * 250 = 500; Level5 with 15 gives 15 - 12 = 3, so 750. One past a level's third expects
    // 0, as with 4 in Level1 or 16 in Level5. Level2 with 3 does not follow the subtraction and
    // expects 750. The length of 1001 checks that the result comes out whole.
    const Case cases[] = {
        {"Level1", 1, 1000, 250}, {"Level1", 3, 800, 600}, {"Level1", 4, 1000, 0},
        {"Level2", 5, 1000, 500}, {"Level2", 3, 1000, 750}, {"Level2", 2, 1000, 0},
        {"Level3", 7, 1000, 250}, {"Level4", 12, 1001, 750}, {"Level5", 15, 1000, 750},
        {"Level5", 16, 1000, 0}, {"Level5", 13, 1000, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " u=" + std::to_string(c.unlocked));
        Open(c.scene, 0, 100);
        // Set after Open, so that the length of this case replaces the one from the opened
        // profile.
        store.SetInt("LevelDestination", c.length);
        gm->checkpointsUnlocked = c.unlocked;
        gm->CalculateCheckpointValue();
        EXPECT_EQ(store.GetInt("Checkpoint"), c.expect);
    }
}

TEST_F(GasStationServiceTest, LeavingSavesAndReloadsTheLevelAtTheCheckpoint) {
    Open("Level1", 70, 100);
    store.SetInt("LevelDestination", 800);
    gm->checkpointsUnlocked = 3;
    // Differs from the 70 coins the profile was opened with, so finding 90 after the reload proves
    // that leaving saved the current amount.
    gm->coinCount = 90;
    gm->ReachGasStation();
    ASSERT_EQ(store.GetInt("Checkpoint"), 600);
    int loads = 0;
    // Registered once the level is already open, so the count covers only the reload caused by
    // leaving.
    world->OnSceneLoad([&loads] { ++loads; });
    gm->ExitGasStation();
    Tick(2);
    EXPECT_EQ(loads, 1);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    // The reload builds the level anew, so its manager is fetched again and the pointer from
    // before is not used.
    GameManager* again = GameManager::current;
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->offsetCurrentDisplacement, 600);
    EXPECT_EQ(again->coinCount, 90);
    EXPECT_FALSE(again->gasStationReached);
}

}  // namespace
}  // namespace ts::test

namespace ts::test {
namespace {

TEST_F(GasStationServiceTest, TheAutopilotFillsATankBelowThreeQuartersItCanPayForThenRepairsWhatIsLeft) {
    // The default button is index 2, Leave, so the navigator has a way out even when nothing is
    // bought.
    const std::string nav = std::string(kPopups) + R"(,
        {"name": "Service", "components": [
            {"type": "PanelNavigator", "buttons": ["FuelUp", "FullRepair", "Leave"], "defaultButton": 2},
            {"type": "GasStationAutopilot", "navigator": ".", "fuelUpButton": "FuelUp", "fullRepairButton": "FullRepair"}],
         "children": [{"name": "FuelUp", "components": [{"type": "Button"}]},
                      {"name": "FullRepair", "components": [{"type": "Button"}]},
                      {"name": "Leave", "components": [{"type": "Button"}]}]})";
    Profile(1, 1000, 0, 100, 100, 100);
    Load("Level1", nav, kPopupFields);  // fuel up 25, full repair 30
    vc = vehicle->AddComponent<VehicleController>();
    vc->SetEnabled(false);
    vc->startHealth = 100;
    Tick();
    gm->vehicleController = vc;
    auto* plan = Find("Service")->GetComponent<GasStationAutopilot>();
    auto* navigator = Find("Service")->GetComponent<PanelNavigator>();
    // With a tank of 150, the ordinary limit is 112.5 and the one at the last station is 135. That
    // is why 120 is enough in the third case but is filled when the last station is set.
    VehicleController::fuelTank = 150;

    // A tank below three quarters of its 150 is filled; at the last station (the third
    // checkpoint, the boss next) one below nine tenths.
    struct Case { float fuel; int hp, coins; bool lastStation, fuelUp, repair; };
    // Fuel is paid for first and the repair must fit in what remains. With 60 coins, 60 - 25 = 35
    // covers the repair at 30; with 50, only 25 remains and the repair is left out. With 20 coins
    // even the fuel is out of reach.
    const Case cases[] = {
        {70, 100, 100, false, true, false}, {100, 100, 100, false, true, false}, {120, 100, 100, false, false, false},
        {70, 100, 20, false, false, false}, {70, 40, 60, false, true, true},     {70, 40, 50, false, true, false},
        {120, 40, 30, false, false, true},
        {120, 100, 100, true, true, false}, {140, 100, 100, true, false, false}, {120, 100, 20, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fuel) + " fuel, " + std::to_string(c.hp) + " hp, " + std::to_string(c.coins) +
                     (c.lastStation ? " coins, last station" : " coins"));
        VehicleController::currentFuelValue = c.fuel;
        VehicleController::setCurrentHealth(c.hp);
        gm->coinCount = c.coins;
        gm->cP3 = c.lastStation;
        plan->Plan();
        EXPECT_EQ(plan->buysFuel(), c.fuelUp);
        EXPECT_EQ(plan->buysRepair(), c.repair);
        // The two flags add up as 0 or 1 each, so the list must hold just the planned purchases.
        // As one planner serves all the cases, Plan has to replace the previous list and not add
        // to it.
        EXPECT_EQ(navigator->autopilotButtons.size(), static_cast<size_t>(c.fuelUp + c.repair));
    }
}

}  // namespace
}  // namespace ts::test
