// "What hit me": the game-over panel's slow look at the last seconds, played from the run's
// recording: it outlines what dealt the last damage, ends by itself and leaves the panel as it
// was. And a --replay keeps the devices' own input out.

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "app/Replay.h"
#include "app/Runtime.h"
#include "level/GameManager.h"
#include "level/PanelNavigator.h"
#include "level/ShapeCues.h"
#include "platform/core/Entity.h"
#include "platform/core/InputRecording.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Fixture.h"
#include "tests/support/Headless.h"
#include "tests/support/TestProfile.h"

namespace ts::test {
namespace {

// Watches the look from inside the world: how long it ran, and on the tick of each hit the tank
// took during it, what dealt the hit against what was outlined.
struct LookProbe : System {
    uint64_t firstFrame = 0, lastFrame = 0;
    int ticks = 0;
    std::string caption;
    int hitsSeen = 0;
    int hitsOutlined = 0;
    const char* lastWhat = "";
    bool bannerShown = false;
    int skipAfter = 0;  // a key pressed at the window on this tick of the look (0: none)
    void AfterLateTick(World& w) override {
        const LookBack* look = ReplayRequest::looking();
        GameManager* gm = GameManager::current;
        if (!look || !gm) return;
        if (ticks++ == 0) firstFrame = w.time().frameCount;
        if (ticks == skipAfter) Input::InjectKeyCode(Input::KeyCode("Space"), true);
        lastFrame = w.time().frameCount;
        caption = look->caption;
        LookBackView* view = w.FindComponent<LookBackView>();
        if (view && view->showing() && view->banner && view->banner->activeSelf()) bannerShown = true;
        if (gm->hitCount() == 0 || gm->hit(0).frame != w.time().frameCount || !view) return;
        ++hitsSeen;
        lastWhat = gm->hit(0).what;
        // The entity that dealt this hit, as the tank's damage named it, is the one outlined
        // first (or lies inside it: the boss is outlined whole for a blow of its blade).
        Entity* source = gm->hit(0).source.get();
        Entity* outlined = view->outlined(0);
        bool inside = false;
        for (Entity* e = source; e && outlined; e = e->parent()) inside = inside || e == outlined;
        hitsOutlined += inside;
    }
};

struct EndCase {
    const char* name;
    int hp, fuel, checkpoint;
    const char* slot;
    const char* reason;
    int skipAfter = 0;
};

class LookBackTest : public ::testing::TestWithParam<EndCase> {
protected:
    void SetUp() override {
        const EndCase& c = GetParam();
        ApplyLevel1Profile(store);
        store.SetString("P1Slot1", c.slot);
        store.SetInt("P1FuelValue", c.fuel);
        store.SetInt("P1HPValue", c.hp);
        store.SetBool("P1GameStarted", true);
        store.SetInt("PlayTime", 3);
        store.SetInt("Checkpoint", c.checkpoint);
        Prefs::Install(&store);
        RuntimeConfig rc = HeadlessConfig(dir.path());
        rc.recordRuns = true;
        rt = std::make_unique<Runtime>(rc);
        probe = &rt->world().AddSystem<LookProbe>();
        probe->skipAfter = c.skipAfter;
        rt->world().LoadScene("Level1");
    }
    void TearDown() override {
        rt.reset();
        Prefs::Install(nullptr);
    }
    void RunTo(uint64_t frame) {
        RunLimits lim;
        lim.frames = frame;
        rt->Run(lim);
    }
    TempDir dir;
    MemoryPrefStore store;
    std::unique_ptr<Runtime> rt;
    LookProbe* probe = nullptr;
};

TEST_P(LookBackTest, ShowsTheLastSecondsWithWhatHitTheTankAndComesBackToThePanelAsItWas) {
    const EndCase& c = GetParam();
    World& w = rt->world();
    // Drive on, untouched, until the game-over panel is up.
    for (int i = 0; i < 90; ++i) {
        RunTo(w.time().frameCount + 300);
        GameManager* gm = GameManager::current;
        if (gm && gm->gameOverUI && gm->gameOverUI->activeSelf()) break;
    }
    GameManager* gm = GameManager::current;
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->gameOverUI && gm->gameOverUI->activeSelf()) << "the run ended";
    ASSERT_STREQ(gm->gameOverReason(), c.reason);
    RunTo(w.time().frameCount + 60);
    // The button is on the panel, last of its navigator's and not its default: the autopilot,
    // which presses the defaults, never starts a look.
    auto* nav = gm->gameOverUI->GetComponent<PanelNavigator>();
    ASSERT_NE(nav, nullptr);
    Entity* button = gm->gameOverUI->Find("Box/GameOverWhatHitMe");
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(nav->buttons.empty());
    ASSERT_TRUE(nav->buttons.back());
    EXPECT_EQ(&nav->buttons.back()->entity(), button);
    EXPECT_NE(nav->defaultButton, static_cast<int>(nav->buttons.size()) - 1);
    const char* lastHit = gm->hitCount() > 0 ? gm->hit(0).what : "";
    nlohmann::json before = RunReport(w);
    before.erase("sceneChanges");
    const uint64_t panelFrame = w.time().frameCount;

    gm->WhatHitMe();
    RunTo(panelFrame + 30);

    // The look covered the three seconds before the end (inside this scene) and a moment past,
    // or stopped at the key that skipped it.
    ASSERT_GT(probe->ticks, 0) << "the look was shown";
    EXPECT_EQ(static_cast<int>(probe->lastFrame - probe->firstFrame) + 1, probe->ticks);
    if (c.skipAfter > 0) {
        EXPECT_LE(probe->ticks, c.skipAfter + 1) << "a key skips the rest at once";
    } else {
        EXPECT_GE(probe->ticks, 300) << "at least a second of the run";
        EXPECT_LE(probe->ticks, 900 + 76);
    }
    EXPECT_TRUE(probe->bannerShown);
    if (std::string(c.reason) == "wrecked") {
        EXPECT_EQ(probe->caption, std::string("WRECKED BY ") + lastHit);
        if (c.skipAfter == 0) {
            ASSERT_GT(probe->hitsSeen, 0) << "the blows that wrecked the tank fall inside the look";
            EXPECT_EQ(probe->hitsOutlined, probe->hitsSeen) << "each was outlined as it landed";
            EXPECT_STREQ(probe->lastWhat, lastHit) << "the playback's last hit is the run's";
        }
    } else {
        EXPECT_EQ(probe->caption, std::string(std::string(c.reason) == "fuel" ? "OUT OF FUEL" : "FELL") +
                                      ": THE LAST 3 SECONDS");
    }

    // Back at the panel, as it was, the game stopped behind it, the look's banner gone.
    EXPECT_FALSE(rt->watching());
    EXPECT_EQ(ReplayRequest::looking(), nullptr);
    gm = GameManager::current;
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->gameOverUI->activeSelf());
    EXPECT_EQ(w.time().timeScale, 0.0f);
    LookBackView* view = w.FindComponent<LookBackView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->banner->activeSelf());
    EXPECT_EQ(w.time().frameCount, panelFrame + 30);
    nlohmann::json after = RunReport(w);
    after.erase("sceneChanges");
    // The 30 ticks behind the panel add frames and real time, nothing else.
    for (const char* k : {"frames", "gameTime", "realTime"}) {
        before.erase(k);
        after.erase(k);
    }
    EXPECT_EQ(ReportDifference(before, after), "");
}

INSTANTIATE_TEST_SUITE_P(Ends, LookBackTest,
                         ::testing::Values(EndCase{"Wrecked", 20, 100, 750, "NULL", "wrecked"},
                                           EndCase{"OutOfFuel", 120, 6, 0, "HandSawSingle", "fuel"},
                                           EndCase{"WreckedAndSkipped", 20, 100, 750, "NULL", "wrecked", 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys pressed at a window while a --replay plays are not part of the run.
struct KeyMasher : System {
    void BeforeTick(World& w) override { Input::InjectKeyCode(Input::KeyCode("Space"), w.time().frameCount % 40 < 20); }
};

TEST(ReplayWindowInput, TheDevicesOwnKeysStayOutOfAReplay) {
    TempDir dir;
    MemoryPrefStore store;
    ApplyLevel1Profile(store);
    store.SetBool("P1GameStarted", true);
    store.SetInt("PlayTime", 3);
    Prefs::Install(&store);
    RuntimeConfig rc = HeadlessConfig(dir.path());
    rc.recordRuns = true;
    {
        Runtime run(rc);
        run.world().LoadScene("Level1");
        RunLimits lim;
        lim.frames = 1500;
        run.Run(lim);
        run.Finish();
    }
    std::vector<std::filesystem::path> files = ListReplays(dir.path());
    ASSERT_EQ(files.size(), 1u);
    ReplayData data;
    std::string err;
    ASSERT_TRUE(LoadReplay(files[0], &data, &err)) << err;
    MemoryPrefStore replayStore(data.store);
    Prefs::Install(&replayStore);
    RuntimeConfig pc = rc;
    pc.recordRuns = false;
    pc.replay = &data;
    pc.seed = data.seed;
    {
        Runtime replay(pc);
        replay.world().AddSystem<KeyMasher>();
        replay.world().LoadScene(data.scene);
        replay.Run(RunLimits{});
        ReplayPlayer* player = replay.replayPlayer();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->finished(replay.world()));
        EXPECT_EQ(player->Divergence(RunReport(replay.world())), "") << "a jump every 40 ticks would have changed the run";
    }
    // Out of the replay, the keys reach the game again.
    Input::Reset();
    Input::InjectKeyCode(Input::KeyCode("Space"), true);
    Input::BeginTick(1);
    EXPECT_TRUE(Input::GetKey("Space"));
    Input::Reset();
    Prefs::Install(nullptr);
}

}  // namespace
}  // namespace ts::test
