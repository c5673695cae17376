// The home scene through its own buttons: the first visit's initialisation and tutorial into
// Level 1, creating, selecting and deleting profiles, the visit counter and its hints, saved data
// no screen could show, and what PLAY does without a map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ProfileOps.h"
#include "frontend/HomeMenu.h"
#include "frontend/SaveProfileHandler.h"
#include "frontend/SceneLoader.h"
#include "platform/core/Log.h"
#include "tests/frontend/HomeFixture.h"
#include "vehicle/VehicleController.h"

namespace ts::test {
namespace {

const char* kCard = "Card";
constexpr int kLevel1Length = 6800;  // Level 1's length in the map's level table

class HomeSceneTest : public HomeFixture {
protected:
    std::string Select(int n) { return P(n, "Select"); }
    std::string Create(int n) { return P(n, "Create"); }
    std::string Delete(int n) { return P(n, "Delete"); }
    // Each profile card shows exactly its create button, or its select and delete buttons.
    void ExpectCard(int n, bool exists) {
        SCOPED_TRACE(kCard + std::to_string(n));
        EXPECT_EQ(On(Create(n)), !exists);
        EXPECT_EQ(On(Select(n)), exists);
        EXPECT_EQ(On(Delete(n)), exists);
    }
    int ProfileKeyCount() {
        int n = 0;
        for (const PrefEntry& e : store.All())
            if (e.key.size() > 2 && e.key[0] == 'P' && e.key[1] >= '1' && e.key[1] <= '3') ++n;
        return n;
    }
};

TEST_F(HomeSceneTest, TheFirstVisitInitialisesEveryProfileAndStartsTheTutorial) {
    Open();
    EXPECT_EQ(store.GetInt("GameInstance"), 1);
    EXPECT_EQ(store.GetInt("PlayTime"), 1) << "counted once on the first visit";
    EXPECT_EQ(store.GetInt("LoadedVehicleType", -1), 0);
    // 30 keys of each profile (the boss flags are not written), with their reset values.
    EXPECT_EQ(ProfileKeyCount(), 90);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(store.GetInt(P(n, "CoinCount")), 100) << "the home's visit counter is 1 before the reset";
        EXPECT_EQ(store.GetInt(P(n, "UnlockedLevelsCount")), 1);
        EXPECT_EQ(store.GetString(P(n, "Slot5")), "NULL");
        EXPECT_FALSE(store.GetBool(P(n, "ProfileActivation"), true));
        ExpectCard(n, false);
    }
    EXPECT_FALSE(Shown("ProfileTable"));
    EXPECT_TRUE(Shown("Scene1"));
    EXPECT_FALSE(Shown("PlayButton")) << "the tutorial leads the way";

    // A second visit counts, initialises nothing and shows no tutorial.
    store.SetInt("P2CoinCount", 555);
    Open();
    EXPECT_EQ(store.GetInt("PlayTime"), 2);
    EXPECT_EQ(store.GetInt("P2CoinCount"), 555);
    EXPECT_FALSE(Shown("Scene1"));
    EXPECT_TRUE(Shown("ProfileTable")) << "no tank yet: the profile table comes up by itself";
}

TEST_F(HomeSceneTest, TheTutorialBuildsAMediumTankAndDrivesIntoLevelOne) {
    Open();
    Click("TutorialCreate");
    EXPECT_FALSE(Shown("Scene1"));
    EXPECT_TRUE(Shown("Scene2"));
    Click("TutorialMedium");
    EXPECT_EQ(store.GetInt("P1VehicleType"), 2);
    EXPECT_TRUE(store.GetBool("P1ProfileActivation"));
    EXPECT_EQ(store.GetInt("P1HPValue"), 120);
    EXPECT_EQ(store.GetInt("ActiveProfile"), 1);
    EXPECT_TRUE(Shown("MediumVehicle"));
    EXPECT_FALSE(Shown("SmallVehicle"));
    EXPECT_TRUE(Shown("Scene3"));
    EXPECT_EQ(TextOf("ProfileName"), "PROFILE 1");
    EXPECT_EQ(TextOf("Coins"), "100");

    Press("TutorialPlay");
    // The loading screen is up at once; the level follows on the next tick.
    EXPECT_TRUE(Shown("LoadingScreen"));
    EXPECT_EQ(world->activeScene(), "HomeScene");
    Tick();
    EXPECT_EQ(world->activeScene(), "Level1");
    EXPECT_EQ(store.GetInt("LevelDestination"), kLevel1Length) << "a level of length 0 would end as it starts";
    EXPECT_EQ(store.GetInt("Checkpoint"), 0);
    ASSERT_EQ(SceneTransition::changes().size(), 1u);
    EXPECT_EQ(SceneTransition::changes()[0].to, "Level1");
    EXPECT_GE(SceneTransition::changes()[0].builtMs, 0);
}

TEST_F(HomeSceneTest, CreatingAProfileWithEachBodySelectsItAndShowsItsTank) {
    struct Case {
        int profile;
        const char* button;
        int body;
        int hp;
        const char* shown;
    };
    for (const Case& c : {Case{2, "BodyLarge", 3, 150, "LargeVehicle"}, Case{3, "BodySmall", 1, 90, "SmallVehicle"},
                          Case{1, "BodyMedium", 2, 120, "MediumVehicle"}}) {
        SCOPED_TRACE(c.button);
        Returning();
        Open();
        ASSERT_TRUE(Shown("ProfileTable"));
        Click(Create(c.profile));
        ASSERT_TRUE(Shown("BodyChoice"));
        EXPECT_EQ(store.GetInt("ActiveProfile"), 0) << "nothing is selected before the body is chosen";
        Click(c.button);
        EXPECT_EQ(store.GetInt(P(c.profile, "VehicleType")), c.body);
        EXPECT_EQ(store.GetInt(P(c.profile, "HPValue")), c.hp);
        EXPECT_TRUE(store.GetBool(P(c.profile, "ProfileActivation")));
        EXPECT_EQ(store.GetInt("ActiveProfile"), c.profile);
        EXPECT_TRUE(Shown(c.shown));
        EXPECT_FALSE(Shown("BodyChoice"));
        EXPECT_FALSE(Shown("ProfileTable"));
        ExpectCard(c.profile, true);
        store.SetInt("ActiveProfile", 0);
    }
    // The body choice's BACK leaves everything as it was.
    Open();
    Click("ProfilesButton");
    store.SetInt("P2CoinCount", 77);
    Click(Delete(2));
    Click("DeleteYes");
    Click(Create(2));
    Click("BodyCancel");
    EXPECT_FALSE(store.GetBool("P2ProfileActivation"));
    ExpectCard(2, false);
}

TEST_F(HomeSceneTest, SelectingAndDeletingWorkOnTheirOwnProfileOnly) {
    Returning();
    Open();
    Click(Create(1));
    Click("BodyMedium");
    Click("ProfilesButton");
    Click(Create(3));
    Click("BodySmall");
    ASSERT_EQ(store.GetInt("ActiveProfile"), 3);
    store.SetInt("P1CoinCount", 420);
    store.SetString("P1Slot1", "HandSawSingle");

    // Select profile 1: it becomes active and its tank, with its saw, is on the stand.
    Click("ProfilesButton");
    Click(Select(1));
    EXPECT_EQ(store.GetInt("ActiveProfile"), 1);
    EXPECT_TRUE(Shown("MediumVehicle"));
    EXPECT_FALSE(Shown("SmallVehicle"));
    EXPECT_EQ(TextOf("Coins"), "420");
    Tick();
    Entity* slot1 = Find("MediumVehicle")->Find("ModuleSlotsParent/Slot1");
    ASSERT_NE(slot1, nullptr);
    ASSERT_EQ(slot1->children().size(), 1u);
    EXPECT_EQ(slot1->children()[0]->name(), "HandSawSingle");

    // Delete asks first; KEEP changes nothing.
    Click("ProfilesButton");
    Click(Delete(1));
    EXPECT_TRUE(Shown("ConfirmDelete"));
    Click("DeleteNo");
    EXPECT_FALSE(Shown("ConfirmDelete"));
    EXPECT_TRUE(store.GetBool("P1ProfileActivation"));

    // DELETE resets profile 1 and nothing else; the active profile number stays.
    store.SetInt("P3CoinCount", 333);
    Click(Delete(1));
    Click("DeleteYes");
    EXPECT_FALSE(Shown("ConfirmDelete"));
    EXPECT_FALSE(store.GetBool("P1ProfileActivation", true));
    EXPECT_EQ(store.GetInt("P1VehicleType", -1), 0);
    EXPECT_EQ(store.GetString("P1Slot1"), "NULL");
    EXPECT_EQ(store.GetInt("P1CoinCount"), 100);
    EXPECT_EQ(store.GetInt("P3CoinCount"), 333);
    EXPECT_EQ(store.GetInt("P3VehicleType"), 1);
    EXPECT_EQ(store.GetInt("ActiveProfile"), 1);
    ExpectCard(1, false);
    ExpectCard(3, true);
    EXPECT_FALSE(Shown("MediumVehicle")) << "the deleted profile's tank leaves the stand";
    EXPECT_FALSE(Shown("ProfilesClose")) << "no tank to go on with: the table stays until one is chosen";
    EXPECT_FALSE(Shown("ProfileChip"));

    // Reopened, the deleted profile offers its create button again.
    Open();
    ExpectCard(1, false);
    ExpectCard(3, true);
    EXPECT_TRUE(Shown("ProfileTable"));
}

TEST_F(HomeSceneTest, PlayGoesToTheMapOrWithoutOneStraightIntoLevelOne) {
    auto playable = [this] {
        Returning();
        store.SetInt("ActiveProfile", 2);
        store.SetBool("P2ProfileActivation", true);
        store.SetInt("P2VehicleType", 2);
        store.SetInt("P2UnlockedCheckpointsCount", 2);
        store.SetInt("LevelDestination", 0);
    };
    // Without a map: Level 1 at the furthest checkpoint reached, with the level's length.
    playable();
    Open("HomeScene", ContentWith({"HomeScene", "Level1"}));
    EXPECT_FALSE(Shown("ProfileTable"));
    EXPECT_FALSE(Shown("GarageButton")) << "no garage scene here";
    EXPECT_FALSE(Shown("MapButton")) << "no map scene here";
    Click("PlayButton");
    Tick();
    EXPECT_EQ(world->activeScene(), "Level1");
    EXPECT_EQ(store.GetInt("LevelDestination"), kLevel1Length);
    EXPECT_EQ(store.GetInt("Checkpoint"), kLevel1Length / 2);

    // With a map, PLAY and MAP go there and the map hands the level over.
    playable();
    Open("HomeScene", ContentWith({"HomeScene", "Level1"}, {{"Map", R"({"entities": []})"}}));
    EXPECT_TRUE(Shown("MapButton"));
    Click("PlayButton");
    Tick();
    EXPECT_EQ(world->activeScene(), "Map");
    EXPECT_EQ(store.GetInt("LevelDestination"), 0);
    Open("HomeScene", ContentWith({"HomeScene", "Level1"}, {{"Map", R"({"entities": []})"}}));
    Click("MapButton");
    Tick();
    EXPECT_EQ(world->activeScene(), "Map");
}

TEST_F(HomeSceneTest, PlayWithoutATankOpensTheProfileTable) {
    Returning(4);
    store.SetInt("ActiveProfile", 3);  // an empty profile
    Open();
    EXPECT_TRUE(Shown("ProfileTable"));
    EXPECT_FALSE(Shown("ProfilesClose")) << "no tank to go on with";
    Find("ProfileTable")->SetActive(false);
    Click("PlayButton");
    Tick();
    EXPECT_TRUE(Shown("ProfileTable"));
    EXPECT_EQ(world->activeScene(), "HomeScene");
}

TEST_F(HomeSceneTest, BadSavedDataIsMendedAndLogged) {
    ProfileOps::ResetAllProfiles(store);
    Returning();
    store.SetInt("ActiveProfile", 1);
    store.SetBool("P1ProfileActivation", true);
    store.SetInt("P1VehicleType", 7);
    store.SetInt("P1HPValue", 0);
    store.SetInt("P1UnlockedLevelsCount", 9);
    store.SetInt("P1UnlockedCheckpointsCount", 40);
    store.SetInt("P1CoinCount", 1234);
    store.SetString("P1Slot1", "LaserCannon9000");
    store.SetString("P1Slot2", "EngineLevel2");
    store.SetString("P1Slot3", "");
    store.SetString("P1Slot4", "MediumTank");
    store.SetString("P1Slot5", "Garbage");  // beyond the medium body's slots: left alone
    store.SetBool("P1CannonUnlocked", true);
    store.SetInt("P2VehicleType", 5);  // an empty profile with a stray body
    store.SetInt("P3CoinCount", 900);
    const int warnings = Log::Count(LogLevel::Warning);
    Open();

    EXPECT_EQ(store.GetInt("P1VehicleType"), 2);
    EXPECT_EQ(store.GetInt("P1HPValue"), 120);
    EXPECT_EQ(store.GetInt("P1UnlockedLevelsCount"), 5);
    EXPECT_EQ(store.GetInt("P1UnlockedCheckpointsCount"), 15);
    EXPECT_EQ(store.GetString("P1Slot1"), "NULL");
    EXPECT_EQ(store.GetString("P1Slot3"), "NULL");
    EXPECT_EQ(store.GetString("P1Slot2"), "EngineLevel2");
    EXPECT_EQ(store.GetString("P1Slot4"), "MediumTank");
    EXPECT_EQ(store.GetString("P1Slot5"), "Garbage");
    EXPECT_EQ(store.GetInt("P1CoinCount"), 1234);
    EXPECT_TRUE(store.GetBool("P1CannonUnlocked"));
    EXPECT_EQ(store.GetInt("P2VehicleType", -1), 0);
    EXPECT_EQ(store.GetInt("P3CoinCount"), 900);
    EXPECT_EQ(Log::Count(LogLevel::Warning) - warnings, 7) << Log::Last();
    EXPECT_NE(Log::Last().find("mended"), std::string::npos) << Log::Last();

    // A sane screen: the mended tank is on the stand with its engine and tank, PLAY works.
    EXPECT_TRUE(Shown("MediumVehicle"));
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_EQ(Find("MediumVehicle")->Find("ModuleSlotsParent/Slot2")->children().size(), 1u);
    EXPECT_TRUE(Find("MediumVehicle")->Find("ModuleSlotsParent/Slot1")->children().empty());

    // An active profile number out of range: reset to none, the table comes up.
    store.SetInt("ActiveProfile", 9);
    Open();
    EXPECT_EQ(store.GetInt("ActiveProfile", -1), 0);
    EXPECT_TRUE(Shown("ProfileTable"));
    const int mended = Log::Count(LogLevel::Warning);
    Open();
    EXPECT_EQ(Log::Count(LogLevel::Warning), mended) << "sound data is not touched";
}

TEST_F(HomeSceneTest, TheGarageHintWaitsForAGarageToPointAt) {
    // From the third visit, until the garage has been opened: here there is no garage scene, so
    // the hint stays away and nothing is hidden for it.
    Returning(2);
    store.SetInt("PlayTimeShop", 0);
    Open("HomeScene", ContentWith({"HomeScene", "Level1"}));
    EXPECT_EQ(store.GetInt("PlayTime"), 3);
    EXPECT_FALSE(Shown("GarageHint"));
    EXPECT_TRUE(Shown("ProfilesButton"));

    // With a garage in the game the hint shows and the other controls stay hidden.
    store.SetInt("ActiveProfile", 1);
    store.SetBool("P1ProfileActivation", true);
    store.SetInt("P1VehicleType", 2);
    Open("HomeScene", ContentWith({"HomeScene", "Level1"}, {{"VehicleAssemblyScene", R"({"entities": []})"}}));
    EXPECT_EQ(store.GetInt("PlayTime"), 4);
    EXPECT_TRUE(Shown("GarageHint"));
    EXPECT_TRUE(Shown("GarageHintSpeech"));
    EXPECT_TRUE(Shown("GarageButton"));
    Tick(3);
    EXPECT_FALSE(Shown("ProfilesButton"));
    EXPECT_TRUE(Shown("PlayButton"));
    Click("GarageButton");
    Tick();
    EXPECT_EQ(world->activeScene(), "VehicleAssemblyScene");
}

}  // namespace
}  // namespace ts::test
