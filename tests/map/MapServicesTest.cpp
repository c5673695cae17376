// The map's own repair and refuel: prices, pop-ups and what is written to the active profile, and
// the autopilot's use of the refuel before it plays.

#include "level/PanelAutopilot.h"
#include "map/MapServiceAutopilot.h"
#include "tests/map/MapFixture.h"

namespace ts::test {
namespace {

using MapServicesTest = MapFixture;

TEST_F(MapServicesTest, RepairOneHitPointAtATimeWritesCoinsAndHealthAtOnce) {
    Levels({1});
    Profile(1, 2, 1, 0, /*coins*/ 5, 100, /*hp*/ 118);
    Load();
    OpenService();
    ASSERT_TRUE(Click("MapRepair"));
    EXPECT_EQ(Int("P1HPValue"), 119);
    EXPECT_EQ(Int("P1CoinCount"), 3);
    EXPECT_EQ(Find("MediumVehicle")->Find("HPBar/CurrentHP")->GetComponent<Text>()->text(), "119");
    ASSERT_TRUE(Click("MapRepair"));
    EXPECT_EQ(Int("P1HPValue"), 120);
    EXPECT_EQ(Int("P1CoinCount"), 1);
    ASSERT_TRUE(Click("MapRepair"));
    EXPECT_TRUE(Active("MapFullHP")) << "full health says so and charges nothing";
    EXPECT_EQ(Int("P1CoinCount"), 1);

    Profile(1, 2, 1, 0, 1, 100, 100);
    Load();
    OpenService();
    ASSERT_TRUE(Click("MapRepair"));
    EXPECT_TRUE(Active("MapNotEnoughForRepair"));
    EXPECT_EQ(Int("P1HPValue"), 100);
    EXPECT_EQ(Int("P1CoinCount"), 1);
}

TEST_F(MapServicesTest, FullRepairAsksFirstAndChargesItsPrice) {
    Levels({1});
    Profile(1, 3, 1, 0, 80, 100, 20);
    Load();
    OpenService();
    EXPECT_TRUE(Active("LargeVehicle"));
    EXPECT_FALSE(Active("MediumVehicle"));
    ASSERT_TRUE(Click("MapFullRepair"));
    ASSERT_TRUE(Active("MapConfirmFullRepair"));
    EXPECT_EQ(Int("P1HPValue"), 20) << "nothing happens before YES";
    ASSERT_TRUE(Click("MapFullRepairYes"));
    EXPECT_EQ(Int("P1HPValue"), 150);
    EXPECT_EQ(Int("P1CoinCount"), 30);
    EXPECT_FALSE(Active("MapConfirmFullRepair"));
    ASSERT_TRUE(Click("MapFullRepair"));
    EXPECT_TRUE(Active("MapFullHP"));

    Profile(1, 3, 1, 0, 49, 100, 20);
    Load();
    OpenService();
    ASSERT_TRUE(Click("MapFullRepair"));
    EXPECT_TRUE(Active("MapNotEnoughForFullRepair"));
    EXPECT_FALSE(Active("MapConfirmFullRepair"));
    map->FullRepairCar();  // even called directly, it cannot be afforded
    EXPECT_EQ(Int("P1HPValue"), 20);
    EXPECT_EQ(Int("P1CoinCount"), 49);
}

TEST_F(MapServicesTest, RefuelFillsTheTankTheFuelSlotGives) {
    struct Case {
        int body;
        const char* tank;
        int capacity;
    };
    const Case cases[] = {{1, "LargeTank", 170}, {2, "MediumTank", 150}, {3, "SmallTank", 120}, {2, "NULL", 100},
                          {1, "HandSawSingle", 100}};
    Levels({1});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tank) + " on body " + std::to_string(c.body));
        Profile(1, c.body, 1, 0, 100, 40, -1, c.tank);
        Load();
    OpenService();
        EXPECT_EQ(map->fuelTank, c.capacity);
        ASSERT_TRUE(Click("MapFuelUp"));
        ASSERT_TRUE(Click("MapFuelUpYes"));
        EXPECT_EQ(Int("P1FuelValue"), c.capacity);
        EXPECT_EQ(Int("P1CoinCount"), 70);
        EXPECT_EQ(Find("FuelChip")->Find("Fuel")->GetComponent<Text>()->text(), std::to_string(c.capacity));
        ASSERT_TRUE(Click("MapFuelUp"));
        EXPECT_TRUE(Active("MapFullTank"));
        map->RefillFuelTank();
        EXPECT_EQ(Int("P1CoinCount"), 70) << "a full tank is never sold again";
    }
}

TEST_F(MapServicesTest, MoreFuelThanTheTankHoldsCountsAsFullAndIsNotTakenAway) {
    // A bigger tank swapped for a smaller one in the garage leaves more fuel saved than fits.
    Levels({1});
    Profile(1, 2, 1, 0, 100, 170, -1, "NULL");
    Load();
    OpenService();
    ASSERT_TRUE(Click("MapFuelUp"));
    EXPECT_TRUE(Active("MapFullTank"));
    EXPECT_FALSE(Active("MapConfirmFuelUp"));
    map->RefillFuelTank();
    EXPECT_EQ(Int("P1FuelValue"), 170);
    EXPECT_EQ(Int("P1CoinCount"), 100);
}

TEST_F(MapServicesTest, NotEnoughCoinsForFuelAndAFreshProfilesHealth) {
    Levels({1});
    Profile(1, 2, 1, 0, 29, 10);
    store.SetBool("P1GameStarted", false);
    store.SetInt("P1HPValue", 0);  // not driven yet: the level starts it at full health
    Load();
    OpenService();
    EXPECT_EQ(map->currentHP, 120);
    ASSERT_TRUE(Click("MapRepair"));
    EXPECT_TRUE(Active("MapFullHP")) << "no repair is sold for health the level gives anyway";
    EXPECT_EQ(Int("P1CoinCount"), 29);
    ASSERT_TRUE(Click("MapFuelUp"));
    EXPECT_TRUE(Active("MapNotEnoughForFuel"));
    EXPECT_EQ(Int("P1FuelValue"), 10);
}

TEST_F(MapServicesTest, WithoutAnActiveProfileNothingIsWritten) {
    Levels({1});
    Profile(1, 2, 1, 0, 100, 10, 50);
    store.SetInt("ActiveProfile", 0);
    Load();
    OpenService();
    const std::string before = Saved();
    map->coinCount = 500;  // whatever the panel shows, no profile is charged or credited
    map->RepairPerHP();
    map->FullRepairCar();
    map->RefillFuelTank();
    EXPECT_EQ(Saved(), before);
}

// Before it plays, the autopilot fills the tank on the map when the tank is under three quarters
// and the map's fill-up (30) costs less than one at the gas stations of the level it is going to.
TEST_F(MapServicesTest, TheAutopilotFillsUpOnTheMapWhenTheTankIsLowAndTheMapIsCheaper) {
    Levels({1, 2});
    const struct {
        int levels, checkpoints, coins, fuel;
        bool buys;
        const char* why;
    } cases[] = {
        {1, 0, 100, 74, true, "under three quarters of 100, and 30 against Level 1's 60"},
        {1, 0, 100, 75, false, "three quarters is enough"},
        {1, 0, 29, 10, false, "too few coins"},
        {2, 3, 100, 40, true, "Level 2 from its start"},
    };
    for (const auto& c : cases) {
        Profile(1, 2, c.levels, c.checkpoints, c.coins, c.fuel);
        Load();
        auto* hands = world->FindComponent<MapServiceAutopilot>();
        ASSERT_NE(hands, nullptr);
        EXPECT_EQ(hands->buysFuel(), c.buys) << c.why;
        // A gas station no dearer than the map: the tank is filled there.
        hands->stationFuelUpCosts.assign(5, map->fuelUpCost);
        EXPECT_FALSE(hands->Plan()) << c.why;
    }

    // The whole way, on the panels as a player presses them: SERVICE, FILL TANK, YES, DONE, PLAY.
    Profile(1, 2, 1, 0, 100, 20);
    Load();
    world->AddSystem<PanelAutopilot>();
    for (int i = 0; i < 3000 && world->activeScene() == "Map"; ++i) Tick();
    EXPECT_EQ(world->activeScene(), "Level1");
    EXPECT_EQ(Int("P1FuelValue"), 100);
    EXPECT_EQ(Int("P1CoinCount"), 70);
}

}  // namespace
}  // namespace ts::test
