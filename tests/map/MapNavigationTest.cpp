// Moving about the map: dragging within the limits, quick travel and the location titles, where
// the view opens, the keyboard focus bringing pins into view, and the first visit's tutorial.

#include "tests/map/MapFixture.h"

#include "level/PanelNavigator.h"
#include "map/TutorialMap.h"
#include "tests/support/AllocCounter.h"

namespace ts::test {
namespace {

using MapNavigationTest = MapFixture;

// Moves the map's view by progress, pointer, keyboard and controller, and checks where it ends up.
// Input is injected first and takes effect in the ticks that follow, and a pointer stays down
// until its release is injected. View positions are compared with the limits, the quick travel
// points and the pins in the scene, so moving those moves the expectations too. The later tests
// cover the buttons to other scenes, allocations while browsing, and the tutorial, which depends
// on the stored PlayTime at loading.
TEST_F(MapNavigationTest, TheViewOpensAtTheMarkerFromTwoCheckpointsOn) {
    Levels({1});
    Profile(1, 2, 1, 1);
    Load();
    EXPECT_FLOAT_EQ(ViewX(), view->limitLeft.x) << "one checkpoint: the authored start";
    Profile(1, 2, 2, 5);
    Load();
    EXPECT_NEAR(ViewX(), Find("CheckpointSpot5")->position().x, 1e-3);
    Profile(1, 2, 5, 15);
    Load();
    EXPECT_NEAR(ViewX(), Find("CheckpointSpot15")->position().x, 1e-3);
    view->entity().SetPosition(Vec3{view->limitRight.x + 3, 0, -10});
}

TEST_F(MapNavigationTest, DraggingMovesAgainstTheFingersOffsetAndStopsAtTheLimits) {
    Levels({1});
    Profile(1, 2, 1, 0);
    Load();
    const Vec2 ground{960, 100};  // the earth below the road, clear of every control
    const float x0 = ViewX();
    Input::InjectPointer(0, ground, true);
    Tick();
    Tick(10);
    // Movement comes from the distance to the point first pressed, so with no offset ten ticks add
    // nothing.
    EXPECT_FLOAT_EQ(ViewX(), x0) << "a finger held still does not move the map";

    Input::InjectPointerMove(0, {ground.x - 480, ground.y});  // a quarter screen to the left
    Tick();
    // The offset counts as a share of the 1920 wide screen: 480 / 1920 = 0.25. The finger went
    // left, so the view goes right by this much in each tick.
    const float step = 0.25f * view->dragSpeed;
    EXPECT_NEAR(ViewX(), x0 + step, 1e-4);
    Tick(4);
    // One tick was spent above and four here, which makes five equal steps although the finger has
    // not moved again.
    EXPECT_NEAR(ViewX(), x0 + 5 * step, 1e-3) << "and keeps going while held";
    Input::InjectPointer(0, {ground.x - 480, ground.y}, false);
    Tick(3);
    // Read a few ticks after the release, so this checks that the view is at rest and not that it
    // stops in the very tick of the release.
    const float released = ViewX();
    Tick(3);
    EXPECT_FLOAT_EQ(ViewX(), released);

    // Placed past the limit by hand, with y off as well, because a horizontal drag alone would not
    // show that y is put back too.
    view->entity().SetPosition(Vec3{view->limitRight.x + 7, 3, -10});
    Tick();
    EXPECT_EQ(view->entity().position().x, view->limitRight.x);
    EXPECT_EQ(view->entity().position().y, view->limitRight.y) << "all three coordinates snap";
    view->entity().SetPosition(Vec3{-50, 0, -10});
    Tick();
    EXPECT_EQ(ViewX(), view->limitLeft.x);
}

TEST_F(MapNavigationTest, APressThatStartsOnAButtonDoesNotDragTheMap) {
    Levels({1});
    Profile(1, 2, 1, 0);
    Load();
    Entity* play = Find("MapPlay");
    ASSERT_NE(play, nullptr);
    // A point on the PLAY button, at x = 1690 on a screen 1920 wide.
    const Vec2 onPlay{1920 - 230, 96};
    const float x0 = ViewX();
    Input::InjectPointer(0, onPlay, true);
    Tick();
    // The pointer ends far from the button, where an ordinary drag would move the view. What
    // counts is where the press began.
    Input::InjectPointerMove(0, {onPlay.x - 900, onPlay.y + 200});
    Tick(10);
    EXPECT_FLOAT_EQ(ViewX(), x0);
    Input::InjectPointer(0, {onPlay.x - 900, onPlay.y + 200}, false);
    Tick();
}

TEST_F(MapNavigationTest, QuickTravelJumpsToEachLocationAndLightsItsTitle) {
    // The order matters: a tab's place here is the number LocationAt() returns for it, and the
    // travel points below follow the same order.
    const char* tabs[] = {"TravelCity", "TravelFair", "TravelStatue", "TravelTower", "TravelTwinClocks"};
    Levels({1});
    Profile(1, 2, 1, 0);
    Load();
    const Vec3 points[] = {view->cityQuickTravel, view->fairQuickTravel, view->statueQuickTravel,
                           view->towerQuickTravel, view->twinClocksQuickTravel};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(tabs[i]);
        ASSERT_TRUE(Click(tabs[i]));
        EXPECT_FLOAT_EQ(ViewX(), points[i].x);
        // The jump itself is checked before this tick. Afterwards the limits have had their say,
        // and the view must still be within them and in the same location.
        Tick();
        EXPECT_GE(ViewX(), view->limitLeft.x);
        EXPECT_LE(ViewX(), view->limitRight.x);
        EXPECT_EQ(view->LocationAt(ViewX()), i);
        for (int j = 0; j < 5; ++j) {
            const Color c = Find(std::string(tabs[j]) + "Title")->GetComponent<Text>()->color;
            if (j == i) EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1) << tabs[j];
            else EXPECT_TRUE(c.r == view->disableColor.r && c.g == view->disableColor.g) << tabs[j];
        }
    }
}

TEST_F(MapNavigationTest, KeyboardFocusBringsAPinIntoViewAndEnterChoosesIt) {
    Levels({1, 2, 3, 4, 5});
    Profile(1, 2, 5, 15);
    Load();
    // Starts the view at the city, far from the last flag, so that the position checked later can
    // only come from following the focus.
    view->cityTravel();
    Tick();
    auto* nav = Find("MapCanvas")->GetComponent<PanelNavigator>();
    ASSERT_EQ(PanelNavigator::Top(), nav);
    // Tab along the road up to the twin clocks' last checkpoint flag.
    for (int i = 0; i < 30 && !(nav->focused() >= 0 && nav->buttons[nav->focused()]->entity().name() == "Checkpoint15"); ++i) {
        Input::InjectKeyTap("Tab");
        Tick(2);
    }
    // The loop above gives up after 30 presses, so this tells a pin that was reached from a walk
    // that ran out.
    ASSERT_EQ(nav->buttons[nav->focused()]->entity().name(), "Checkpoint15");
    EXPECT_GT(ViewX(), 80.0f) << "the view followed the focus";
    Input::InjectKeyTap("Return");
    Tick(2);
    EXPECT_EQ(Int("Checkpoint"), 4950);  // three quarters of Level 5's 6600
    EXPECT_TRUE(Active("StartPanel"));
    Input::InjectKeyTap("Escape");
    Tick(2);
    EXPECT_FALSE(Active("StartPanel")) << "Esc backs out of the start panel";
}

TEST_F(MapNavigationTest, AControllerStepsThroughTheLocationsAndChoosesAPin) {
    Levels({1});
    Profile(1, 2, 1, 3);
    Load();
    EXPECT_EQ(view->LocationAt(ViewX()), 0);
    // The last 4 is repeated because a further press at the last location stays there and does not
    // wrap round to the first.
    for (int expect : {1, 2, 3, 4, 4}) {
        // Press and release fall in separate ticks, so each round is one complete press and one
        // step.
        Input::InjectController(ControllerButton::RightShoulder, true);
        Tick();
        Input::InjectController(ControllerButton::RightShoulder, false);
        Tick();
        EXPECT_EQ(view->LocationAt(ViewX()), expect);
    }
    // Steps back by one location, from 4 to 3. It also leaves the view away from Level 1 for the
    // check that the focus brings it back.
    Input::InjectKeyTap("PageUp");
    Tick(2);
    EXPECT_EQ(view->LocationAt(ViewX()), 3);

    // The d-pad walks the focus PLAY -> SERVICE -> LEVEL 1 -> CHECKPOINT 1; A presses it.
    for (int i = 0; i < 3; ++i) {
        Input::InjectController(ControllerButton::DpadDown, true);
        Tick();
        Input::InjectController(ControllerButton::DpadDown, false);
        Tick();
    }
    // The focus now rests on checkpoint 1, so this press must choose it just as a click would.
    Input::InjectController(ControllerButton::A, true);
    Tick();
    Input::InjectController(ControllerButton::A, false);
    Tick();
    EXPECT_TRUE(Active("StartPanel"));
    EXPECT_EQ(map->chosenCheckpoint(), 1);
    EXPECT_EQ(Int("Checkpoint"), 1700);  // a quarter of Level 1's 6800
    EXPECT_EQ(view->LocationAt(ViewX()), 0) << "the view came back with the focus";
    Input::InjectController(ControllerButton::B, true);
    Tick();
    Input::InjectController(ControllerButton::B, false);
    Tick();
    EXPECT_FALSE(Active("StartPanel"));
}

TEST_F(MapNavigationTest, HomeAndGarageShowOnceTheirScenesExistAndLeadThere) {
    Levels({1});
    Profile(1, 2, 1, 0);
    Load();
    EXPECT_FALSE(Active("MapHome"));
    EXPECT_FALSE(Active("MapGarage"));
    Input::InjectKeyTap("Escape");
    Tick(2);
    EXPECT_EQ(world->activeScene(), "Map") << "no home to go back to yet";

    // An empty scene is enough, since only its existence decides whether the button is shown. The
    // map is loaded again before the buttons are looked at.
    dir.Write("content/scenes/HomeScene.json", R"({"entities": []})");
    dir.Write("content/scenes/VehicleAssemblyScene.json", R"({"entities": []})");
    Load();
    ASSERT_TRUE(Active("MapHome"));
    ASSERT_TRUE(Active("MapGarage"));
    ClickInTick("MapGarage");
    EXPECT_EQ(world->activeScene(), "VehicleAssemblyScene");
    // Returns to the map first, because the garage button has just left it and Escape is to be
    // tried from there.
    Load();
    Input::InjectKeyTap("Escape");  // Esc goes back home
    Tick(3);
    EXPECT_EQ(world->activeScene(), "HomeScene");
}

TEST_F(MapNavigationTest, DraggingAndBrowsingTheMapAllocateNothingOnceUnderWay) {
    Levels({1});
    Profile(1, 2, 1, 2);
    Load();
    const Vec2 ground{960, 100};
    // One drag held for the given number of ticks, then four focus moves. Running the same
    // sequence twice lets the first run do the work that may allocate, so the second measures only
    // repeated work.
    auto browse = [&](int ticks) {
        Input::InjectPointer(0, ground, true);
        Tick();
        Input::InjectPointerMove(0, {ground.x + 300, ground.y});
        Tick(ticks);
        Input::InjectPointer(0, {ground.x + 300, ground.y}, false);
        Tick();
        for (int i = 0; i < 4; ++i) {
            Input::InjectKeyTap("Tab");  // the focus walks over the pins, the view follows
            Tick(2);
        }
    };
    browse(300);  // warm up: layouts, the marker landing, the first focus moves
    // Read after the warm-up, as only the difference over the second run has to be zero.
    const unsigned long long before = AllocationCount();
    browse(300);
    EXPECT_EQ(AllocationCount() - before, 0u);
}

TEST_F(MapNavigationTest, TheTutorialShowsOnlyOnTheVisitWhenPlayTimeIsOne) {
    Levels({1});
    for (int playTime : {0, 2, 5}) {
        Profile(1, 2, 1, 0);
        // Set before loading, since the visit's tutorial is decided then. Values other than 1 must
        // also come out unchanged.
        store.SetInt("PlayTime", playTime);
        Load();
        EXPECT_FALSE(Active("TutorialCanvas")) << playTime;
        EXPECT_EQ(Int("PlayTime"), playTime) << playTime;
    }
    Profile(1, 2, 1, 0);
    store.SetInt("PlayTime", 1);
    Load();
    ASSERT_TRUE(Active("TutorialCanvas"));
    // Showing the tutorial moves the count on from 1 to 2, which is what keeps it away at the next
    // load.
    EXPECT_EQ(Int("PlayTime"), 2);
    EXPECT_FALSE(Active("TutorialHint"));
    Tick(300 * 4);  // the welcome pops in, then the hint follows 3 s later
    EXPECT_TRUE(Active("TutorialHint"));
    // Choosing a level ends the tutorial canvas and brings up the speech box in its place.
    ASSERT_TRUE(Click("Level1"));
    EXPECT_FALSE(Active("TutorialCanvas"));
    EXPECT_TRUE(Active("Level1Tutorial_SpeechBox")) << "the speech box beside PLAY";
    Load();  // the next visit
    EXPECT_FALSE(Active("TutorialCanvas"));
}

}  // namespace
}  // namespace ts::test
