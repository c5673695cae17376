// The story scene's pages and its way out, the scroll bar's stepping buttons, the clamped
// counter, the sliding panel's arrows, the scene-change loading screen and the menu report.

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "frontend/MenuReport.h"
#include "frontend/SaveProfileHandler.h"
#include "frontend/SceneTransition.h"
#include "frontend/SceneLoader.h"
#include "frontend/ScrollbarIncrementer.h"
#include "frontend/StorySceneController.h"
#include "frontend/TransitionHandler.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "tests/frontend/HomeFixture.h"

namespace ts::test {
namespace {

// Exercises the front end's smaller parts inside this process, in two ways. Tests on this fixture
// open a shipped scene, press its authored buttons and tick the world, while those on PartsWorld
// build a small entity tree from JSON and call the components directly. Saved values go into the
// store before the scene is opened, so that it comes up with them. The scene-change record, the
// stabilizer and the log's error count are static, so tests set or reset them, or compare with a
// count taken just before.
class FrontEndPartsTest : public HomeFixture {};

// Covers both ways of turning a page, the timer and the button, and both ways out, NEXT on the
// last page and SKIP.
TEST_F(FrontEndPartsTest, TheStoryTurnsItsPagesAndEndsInTheHomeScene) {
    Open("StoryScene");
    auto* story = world->FindComponent<StorySceneController>();
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->pages.size(), 4u);
    EXPECT_TRUE(Shown("Page1"));
    EXPECT_FALSE(Shown("Page2"));
    EXPECT_EQ(TextOf("PageCounter"), "1 / 4");
    // On its own, on real time...
    Tick(static_cast<int>(story->pageSeconds * 300) + 2);
    EXPECT_TRUE(Shown("Page2"));
    EXPECT_FALSE(Shown("Page1"));
    // ... or on NEXT; NEXT on the last page goes home.
    Click("StoryNext");
    Click("StoryNext");
    EXPECT_TRUE(Shown("Page4"));
    EXPECT_EQ(TextOf("PageCounter"), "4 / 4");
    // Pressed without letting the change go through, so the loading screen can be seen while
    // StoryScene is still giving way; the Tick after it completes the move.
    Press("StoryNext");
    EXPECT_TRUE(Shown("LoadingScreen"));
    Tick();
    EXPECT_EQ(world->activeScene(), "HomeScene");

    // SKIP goes home from the first page, once however often it is pressed.
    Open("StoryScene");
    Press("StorySkip");
    // Both presses land before the Tick that makes the change, so a second request, if accepted,
    // would show as a second entry in the record.
    Press("StorySkip");
    Tick();
    EXPECT_EQ(world->activeScene(), "HomeScene");
    EXPECT_EQ(SceneTransition::changes().size(), 1u);
}

// A bare world over the shipped content, for small entity trees built from JSON.
class PartsWorld : public HomeFixture {
protected:
    // The world is made on the first call and kept for later ones, with no scene loaded into it.
    // Malformed JSON throws from parse and so fails the test.
    Entity* Build(const char* json) {
        if (!world) {
            world = std::make_unique<World>(ContentDir());
        }
        Entity* e = world->content().BuildFromJson(nlohmann::json::parse(json), "test", nullptr);
        return e;
    }
};

TEST_F(PartsWorld, ScrollBarButtonsStepAndStopAtTheEnds) {
    Entity* root = Build(R"({"name": "Root", "children": [
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Scrollbar", "value": 0.95}]},
        {"name": "Up", "components": [{"type": "Button"}, {"type": "ScrollbarIncrementer", "Target": "../Bar",
                                       "TheOtherButton": "../Down", "Step": 0.1}]},
        {"name": "Down", "components": [{"type": "Button", "interactable": false},
                                         {"type": "ScrollbarIncrementer", "Target": "../Bar",
                                          "TheOtherButton": "../Up", "Step": 0.1}]},
        {"name": "Loose", "components": [{"type": "Button"}, {"type": "ScrollbarIncrementer"}]}]})");
    auto* bar = root->Find("Bar")->GetComponent<Scrollbar>();
    auto* up = root->Find("Up")->GetComponent<ScrollbarIncrementer>();
    auto* down = root->Find("Down")->GetComponent<ScrollbarIncrementer>();
    auto* upButton = root->Find("Up")->GetComponent<Button>();
    auto* downButton = root->Find("Down")->GetComponent<Button>();

    // 0.95 plus a step of 0.1 would be 1.05, so the value is held at 1. The same call turns off
    // Up's own button and turns on Down's, which the JSON starts as not interactable.
    EXPECT_TRUE(up->Increment());
    EXPECT_FLOAT_EQ(bar->value, 1.0f);
    EXPECT_FALSE(upButton->interactable) << "at the end its own button stops";
    EXPECT_TRUE(downButton->interactable);
    // Ten steps of 0.1 cover the way from 1 to 0. The two extra ones check that the bar holds at
    // zero, and absorb any rounding left over from repeated subtraction.
    for (int i = 0; i < 12; ++i) down->Decrement();
    EXPECT_FLOAT_EQ(bar->value, 0.0f);
    EXPECT_FALSE(downButton->interactable);
    EXPECT_TRUE(upButton->interactable);

    // The count belongs to the whole log, so the check is for one more error than before, not for
    // a total of one.
    const int errors = Log::Count(LogLevel::Error);
    // Loose names neither a Target nor a TheOtherButton, so its step must refuse, return false and
    // log a single error.
    EXPECT_FALSE(root->Find("Loose")->GetComponent<ScrollbarIncrementer>()->Increment());
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
    EXPECT_EQ(Log::Last(), "Setup ScrollbarIncrementer first!");
}

TEST_F(PartsWorld, TheStabilizerStaysWithinZeroToAHundred) {
    Entity* e = Build(R"({"name": "Mover", "position": [3, 7, 2], "components": [{"type": "TransitionHandler"}]})");
    auto* t = e->GetComponent<TransitionHandler>();
    struct Step {
        void (TransitionHandler::*op)();
        int expect;
    };
    // Stabilizer is static and outlives a test, so the starting value is set here instead of
    // assumed.
    TransitionHandler::Stabilizer = 0;
    // Add raises by 40 and subtract lowers by 10: 0, 40, 80, then 120 held at 100, then 90.
    for (const Step& s : {Step{&TransitionHandler::Add, 40}, Step{&TransitionHandler::Add, 80},
                          Step{&TransitionHandler::Add, 100}, Step{&TransitionHandler::subtract, 90}}) {
        (t->*s.op)();
        EXPECT_EQ(TransitionHandler::Stabilizer, s.expect);
    }
    TransitionHandler::Stabilizer = 40;
    t->multipl();
    EXPECT_EQ(TransitionHandler::Stabilizer, 100);
    TransitionHandler::Stabilizer = 5;
    // 5 less 10 would be -5, so the lower limit holds it at 0.
    t->subtract();
    EXPECT_EQ(TransitionHandler::Stabilizer, 0);

    // The sine mover sets y and keeps x and z.
    world->RunFrames(150);  // 0.5 s
    // The first argument is the height of the swing and the second its rate. At 0.5 s y is
    // -(sin(1.5) * 2), about -1.995, and it replaces the starting 7 instead of adding to it. No
    // frame runs before the time is read, so both sides use the same moment.
    t->TransitionValues(2, 3);
    const double tt = world->time().time;
    EXPECT_FLOAT_EQ(e->position().x, 3);
    EXPECT_FLOAT_EQ(e->position().z, 2);
    EXPECT_NEAR(e->position().y, -(std::sin(tt * 3) * 2), 1e-4);
}

TEST_F(FrontEndPartsTest, TheSlidingPanelsArrowsAlwaysLeaveAWayBack) {
    Returning();
    Open();
    auto* h = world->FindComponent<SaveProfileHandler>();
    ASSERT_NE(h, nullptr);
    RectTransform* sliding = h->slidingUI.get();
    ASSERT_NE(sliding, nullptr);
    // The names go by the way the panel moves: the left button slides it left and so leads on to
    // the next page, while the right button brings it back.
    Entity* next = h->leftScrollButton.get();
    Entity* back = h->rightScrollButton.get();
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(back->activeSelf());

    // The direct calls put the panel in place at once, with no ticks, so the position is compared
    // exactly. The clicks further down go through a tween and get a second to finish and a
    // tolerance of 1.
    h->NewScrollUILeft(&sliding->entity());
    EXPECT_FLOAT_EQ(sliding->anchoredPosition().x, -1340);
    EXPECT_FALSE(next->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    h->NewScrollUI(&sliding->entity());
    EXPECT_FLOAT_EQ(sliding->anchoredPosition().x, 0);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(next->activeSelf()) << "back on the first page the way on shows again";

    // The authored arrows slide the panel with its tween and swap over.
    Click("ProfilesNext");
    Tick(300);
    EXPECT_NEAR(sliding->anchoredPosition().x, -1340, 1);
    EXPECT_TRUE(Shown("ProfilesBack"));
    EXPECT_FALSE(Shown("ProfilesNext"));
    Click("ProfilesBack");
    Tick(300);
    EXPECT_NEAR(sliding->anchoredPosition().x, 0, 1);
}

TEST_F(FrontEndPartsTest, TheMenuReportNamesTheProfileItsSlotsAndTheOpenPanel) {
    Returning();
    store.SetInt("ActiveProfile", 3);
    store.SetBool("P3ProfileActivation", true);
    store.SetInt("P3VehicleType", 1);
    store.SetInt("P3CoinCount", 250);
    store.SetString("P3Slot1", "HandSawSingle");
    store.SetString("P3Slot2", "NULL");
    store.SetString("P3Slot3", "SmallTank");
    store.SetString("P3Slot4", "Cannon");  // not a slot of the small body
    Open();
    nlohmann::json r;
    WriteMenuReport(*world, r);
    EXPECT_EQ(r["activeProfile"], 3);
    EXPECT_EQ(r["coinCount"], 250);
    EXPECT_EQ(r["vehicleType"], 1);
    // The small body reports three slots, so the stored fourth is left out, while an empty one
    // stays in its place as the word NULL.
    EXPECT_EQ(r["slots"], nlohmann::json::array({"HandSawSingle", "NULL", "SmallTank"}));
    EXPECT_EQ(r["openPanel"], "HomeButtons");
    Click("ProfilesButton");
    // The report is cleared before each rewrite, so a panel name left from the last one cannot
    // satisfy the next check.
    r = {};
    WriteMenuReport(*world, r);
    EXPECT_EQ(r["openPanel"], "ProfileTable");
    Click(P(3, "Delete"));
    r = {};
    WriteMenuReport(*world, r);
    // The confirmation was opened from the profile table, and the report names it in place of the
    // table.
    EXPECT_EQ(r["openPanel"], "ConfirmDelete");
}

TEST_F(FrontEndPartsTest, ADoubleTapLoadsOnceAndAMissingSceneStaysPut) {
    Returning();
    store.SetInt("ActiveProfile", 1);
    store.SetBool("P1ProfileActivation", true);
    store.SetInt("P1VehicleType", 2);
    Open();
    auto* loader = world->FindComponent<SceneLoader>();
    ASSERT_NE(loader, nullptr);
    const int errors = Log::Count(LogLevel::Error);
    // A name that cannot be loaded is refused at once: false, an error logged and no loading
    // screen. The two ticks that follow show that nothing was left pending.
    EXPECT_FALSE(loader->LoadScene("NoSuchScene"));
    EXPECT_GT(Log::Count(LogLevel::Error), errors);
    EXPECT_FALSE(Shown("LoadingScreen"));
    Tick(2);
    EXPECT_EQ(world->activeScene(), "HomeScene");

    int loads = 0;
    world->OnSceneLoad([&loads] { ++loads; });
    EXPECT_TRUE(loader->LoadScene("Level1"));
    // The second request also returns true although it is dropped, so true does not mean that the
    // scene asked for is the one that will load. The first request stays pending and is the only
    // one carried out.
    EXPECT_TRUE(loader->LoadScene("HomeScene"));
    EXPECT_EQ(loader->pendingScene(), "Level1");
    Tick(3);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(world->activeScene(), "Level1");
}

// A long session keeps only the last changes, but a run or a visit that began at change number n
// still gets its own from n on: the numbers count every change, not the places in what is kept.
TEST(SceneTransitionTest, ChangesAreNumberedFromTheStartWhenTheOldestAreNoLongerKept) {
    // The record is static, so it is emptied here and again at the end, to keep these invented
    // changes from other tests.
    SceneTransition::Reset();
    // Six more than are kept, so changes 0 to 5 drop out. The expected names fix the total at 70
    // and the number kept at 64. Change i goes from Level i to Level i+1, so the name in "from" is
    // also the change's number.
    const unsigned long long total = SceneTransition::kMaxKept + 6;
    for (unsigned long long i = 0; i < total; ++i)
        SceneTransition::Requested("Level" + std::to_string(i), "Level" + std::to_string(i + 1), i);
    EXPECT_EQ(SceneTransition::made(), total);
    EXPECT_EQ(SceneTransition::changes().size(), SceneTransition::kMaxKept);
    const auto froms = [](unsigned long long from) {
        nlohmann::json r;
        SceneTransition::WriteReport(r, from);
        std::vector<std::string> out;
        // If the report holds no sceneChanges, the lookup gives a null value and the loop runs
        // zero times, so a missing list and an empty one both come out empty.
        for (const auto& c : r["sceneChanges"]) out.push_back(c["from"]);
        return out;
    };
    const struct {
        unsigned long long from;
        std::vector<std::string> want;
    } cases[] = {
        {total - 2, {"Level68", "Level69"}},
        {total, {}},
        {total + 3, {}},
    };
    // From 68 the last two are due, and from 70 nothing has been made yet. From 73 the start lies
    // past the count; these numbers are unsigned, so a plain 70 - 73 would wrap to a huge value
    // instead of going negative.
    for (const auto& c : cases) EXPECT_EQ(froms(c.from), c.want) << "from " << c.from;
    EXPECT_EQ(froms(0).size(), SceneTransition::kMaxKept) << "from the start: the kept ones";
    // Asking from 0 reaches back before the oldest kept change, so the list begins at number 6.
    EXPECT_EQ(froms(0).front(), "Level6");
    // A playback's own changes are forgotten, and the count goes back with them.
    SceneTransition::KeepFirst(total - 1);
    EXPECT_EQ(SceneTransition::made(), total - 1);
    EXPECT_EQ(froms(total - 2), (std::vector<std::string>{"Level68"}));
    SceneTransition::Reset();
}

}  // namespace
}  // namespace ts::test
