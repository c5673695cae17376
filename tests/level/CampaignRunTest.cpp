// The campaign under the autopilot: its upgrade plan (content/campaign/upgrades.txt and what a
// plan file may say), and a whole campaign kept short, from the map through Level 1 to Level 5,
// a garage purchase on the way and every scene visit's report in the report folder. And an
// autopilot without a plan stuck at a boss it cannot hurt: it finds a way on, or gives up.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "level/CampaignPlan.h"
#include "level/GameManager.h"
#include "level/PanelAutopilot.h"
#include "level/PanelNavigator.h"
#include "map/MapManager.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Fixture.h"
#include "tests/support/Headless.h"
#include "tests/support/TestProfile.h"

namespace ts::test {
namespace {

TEST(CampaignPlanTest, ReadsFinishAndUpgradesAndNamesTheLineOfAFault) {
    CampaignPlan plan;
    std::string err;
    ASSERT_TRUE(CampaignPlan::Parse("# a plan\nfinish Level5\n\n1 300  SlotButton2 Cannon SelectButton # fit it\n"
                                    "3 0 SlotButton1\n",
                                    "plan.txt", &plan, &err))
        << err;
    EXPECT_EQ(plan.finishScene, "Level5");
    ASSERT_EQ(plan.upgrades.size(), 2u);
    EXPECT_EQ(plan.upgrades[0].line, 4);
    EXPECT_EQ(plan.upgrades[0].after, 1);
    EXPECT_EQ(plan.upgrades[0].coins, 300);
    EXPECT_EQ(plan.upgrades[0].clicks, (std::vector<std::string>{"SlotButton2", "Cannon", "SelectButton"}));
    EXPECT_EQ(plan.upgrades[1].after, 3);

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"finish\n", "plan.txt:1: 'finish' takes one scene name"},
        {"finish Level5\nfinish Level4\n", "plan.txt:2: a second 'finish'"},
        {"\n\nbuy Cannon\n", "plan.txt:3: 'buy' is neither 'finish' nor a number"},
        {"1 -5 SlotButton1\n", "plan.txt:1: an upgrade line needs the coins"},
        {"1\n", "plan.txt:1: an upgrade line needs the coins"},
        {"2 100\n", "plan.txt:1: an upgrade line needs at least one button"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(CampaignPlan::Parse(b.text, "plan.txt", &plan, &err)) << b.text;
        EXPECT_EQ(err.rfind(b.error, 0), 0u) << b.text << " -> " << err;
    }
}

// The shipped plan names only buttons a navigator of the garage lists (the autopilot presses a
// button on the panel that lists it), waits for levels that exist and ends at the last level.
TEST(CampaignPlanTest, TheShippedPlanNamesGarageButtonsAndEndsAtTheLastLevel) {
    CampaignPlan plan;
    std::string err;
    ASSERT_TRUE(CampaignPlan::Load(ContentDir() / "campaign" / "upgrades.txt", &plan, &err)) << err;
    EXPECT_EQ(plan.finishScene, "Level5");
    ASSERT_FALSE(plan.upgrades.empty());

    MemoryPrefStore store;
    Prefs::Install(&store);
    ApplyLevel1Profile(store);
    {
        RuntimeConfig rc = HeadlessConfig({});
        Runtime rt(rc);
        World& w = rt.world();
        EXPECT_TRUE(w.SceneExists(plan.finishScene));
        w.LoadScene("VehicleAssemblyScene");
        w.RunFrames(3);
        std::vector<std::string> listed;
        std::vector<Entity*> open(w.roots().begin(), w.roots().end());
        while (!open.empty()) {
            Entity* e = open.back();
            open.pop_back();
            if (PanelNavigator* n = e->GetComponent<PanelNavigator>())
                for (const Ref<Button>& b : n->buttons)
                    if (b) listed.push_back(b->entity().name());
            for (Entity* c : e->children()) open.push_back(c);
        }
        int after = 0;
        for (const CampaignPlan::Upgrade& u : plan.upgrades) {
            EXPECT_GE(u.after, after) << "line " << u.line << ": the plan goes forward level by level";
            after = u.after;
            EXPECT_LE(u.after, 4) << "line " << u.line;
            for (const std::string& c : u.clicks)
                EXPECT_NE(std::find(listed.begin(), listed.end(), c), listed.end()) << "line " << u.line << ": " << c;
        }
    }
    Prefs::Install(nullptr);
}

// Shortened levels for a campaign that still goes through every screen: each level, when it is
// entered from another scene, is 400 long and starts at its third checkpoint, as if the profile
// had driven there (the map would hand it its full length and its start).
class ShortLevels : public System {
public:
    explicit ShortLevels(PrefStore& s) : store_(s) {}
    void OnSceneBuilding(World& w) override {
        const std::string scene = w.activeScene();
        if (scene.size() == 6 && scene.rfind("Level", 0) == 0 && scene != last_) {
            const int level = scene[5] - '0';
            store_.SetInt("LevelDestination", 400);
            store_.SetInt("Checkpoint", 300);
            store_.SetInt("P1UnlockedCheckpointsCount", std::max(store_.GetInt("P1UnlockedCheckpointsCount", 0), 3 * level));
        }
        last_ = scene;
    }

private:
    PrefStore& store_;
    std::string last_;
};

struct Visit {
    int number;
    std::string scene;
    nlohmann::json report;
};

std::vector<Visit> ReadVisits(const std::filesystem::path& dir) {
    std::vector<Visit> v;
    const std::regex name(R"((\d+)-(\w+)\.json)");
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::smatch m;
        const std::string f = e.path().filename().string();
        if (!std::regex_match(f, m, name)) continue;
        std::ifstream in(e.path());
        Visit x{std::stoi(m[1]), m[2], nlohmann::json::parse(in, nullptr, false)};
        v.push_back(std::move(x));
    }
    std::sort(v.begin(), v.end(), [](const Visit& a, const Visit& b) { return a.number < b.number; });
    return v;
}

// The whole campaign kept short: from the map, a garage purchase that the plan makes as soon as
// the coins allow, then Level 1 to Level 5 through their results panels and the map, every boss
// fought; the run ends by itself at Level 5's results and the report folder holds every visit.
TEST(CampaignRunTest, AShortCampaignPassesEveryLevelInOrderThroughTheMapAndTheGarage) {
    TempDir dir;
    MemoryPrefStore store;
    Prefs::Install(&store);
    ApplyLevel1Profile(store);
    store.SetInt("PlayTime", 3);       // past the tutorials of the home and the level
    store.SetInt("PlayTimeShop", 3);   // and of the garage
    store.SetInt("P1VehicleType", 3);  // a strong tank: the test is about the path, not the fights
    store.SetInt("P1HPValue", 150);
    store.SetInt("P1CoinCount", 420);
    const char* fitted[] = {"HandSawDual", "CounterSink", "RocketLauncher", "HailStormer", "LargeTank"};
    for (int s = 0; s < 5; ++s) store.SetString("P1Slot" + std::to_string(s + 1), fitted[s]);
    for (const char* owned : {"HandSawDual", "CounterSink", "RocketLauncher", "HailStormer", "LargeTank"})
        store.SetBool(std::string("P1") + owned + "Unlocked", true);

    CampaignPlan plan;
    std::string err;
    // The purchase; a line naming no garage button (dropped, not a trip back and forth between the
    // map and the garage); a line never due (five levels only).
    ASSERT_TRUE(CampaignPlan::Parse("finish Level5\n0 400 SlotButton2 ToasterGun BuyButton BuyYes SelectButton\n"
                                    "0 0 NoSuchButton\n9 0 SlotButton1\n",
                                    "test plan", &plan, &err))
        << err;
    RuntimeConfig rc = HeadlessConfig(dir.path() / "data");
    rc.autopilot = true;
    rc.seed = 3;
    rc.campaign = &plan;
    rc.reportDir = dir.path() / "reports";
    std::filesystem::create_directories(rc.reportDir);
    {
        Runtime rt(rc);
        World& w = rt.world();
        w.AddSystem<ShortLevels>(store);
        w.LoadScene("Map");
        RunLimits lim;
        lim.seconds = 4000;  // some 15 s headless: the fights take a few tries
        rt.Run(lim);
        const PanelAutopilot* hands = w.GetSystem<PanelAutopilot>();
        ASSERT_NE(hands, nullptr);
        EXPECT_TRUE(hands->campaignFinished()) << "stopped in " << w.activeScene() << " at " << w.time().unscaledTime << " s";
        EXPECT_EQ(hands->upgradesDone(), 1);
        EXPECT_EQ(hands->upgradesDropped(), 1);
        EXPECT_EQ(w.activeScene(), "Level5");
        rt.reportFolder()->Finish(w);
    }
    EXPECT_TRUE(store.GetBool("P1ToasterGunUnlocked", false));
    EXPECT_EQ(store.GetString("P1Slot2", ""), "ToasterGun");
    EXPECT_EQ(store.GetInt("P1UnlockedLevelsCount", 0), 5) << "every level open (the last pass opens no sixth)";
    Prefs::Install(nullptr);

    const std::vector<Visit> visits = ReadVisits(rc.reportDir);
    ASSERT_FALSE(visits.empty());
    std::vector<std::string> passed;
    int garage = -1;
    for (size_t i = 0; i < visits.size(); ++i) {
        const Visit& v = visits[i];
        EXPECT_EQ(v.number, static_cast<int>(i) + 1) << "numbered in order, none missing";
        ASSERT_TRUE(v.report.is_object()) << v.number << "-" << v.scene;
        EXPECT_EQ(v.report["scene"], v.scene);
        if (v.scene == "VehicleAssemblyScene" && garage < 0) garage = static_cast<int>(i);
        if (v.report.value("outcome", "") == "passed" && v.report.value("resultsShown", false)) {
            passed.push_back(v.scene);
            if (v.scene != "Level5") {
                ASSERT_LT(i + 1, visits.size());
                EXPECT_EQ(visits[i + 1].scene, "Map") << "a passed level goes on through the map";
            }
        }
    }
    EXPECT_EQ(passed, (std::vector<std::string>{"Level1", "Level2", "Level3", "Level4", "Level5"}));
    EXPECT_EQ(visits.front().scene, "Map");
    EXPECT_EQ(garage, 1) << "the purchase comes first, when the coins allow it";
    EXPECT_EQ(visits.back().scene, "Level5");
}

// Counts the game overs and what the map chose to start each time it was left.
struct StuckProbe : System {
    uint64_t lastGameOver = 0;
    int gameOvers = 0;
    int gameOversBeforeGarage = -1;
    std::vector<int> mapStarts;  // the global checkpoint started from (0: the level's start)
    void AfterLateTick(World& w) override {
        const GameManager* gm = GameManager::current;
        if (gm && gm->gameOverFrame() != 0 && gm->gameOverFrame() != lastGameOver) {
            lastGameOver = gm->gameOverFrame();
            ++gameOvers;
        }
        if (w.activeScene() == "VehicleAssemblyScene" && gameOversBeforeGarage < 0) gameOversBeforeGarage = gameOvers;
    }
    void OnSceneUnloading(World& w) override {
        if (w.activeScene() != "Map") return;
        if (const MapManager* m = w.FindComponent<MapManager>(); m && m->chosenLevel() > 0) mapStarts.push_back(m->chosenCheckpoint());
    }
};

// Level 1 shortened to its boss, an unarmed tank and no plan; `path` stands for the default
// upgrade path. Runs for at most `limit` seconds of game time.
struct StuckRun {
    MemoryPrefStore store;
    int status = -1;
    std::string scene;
    double seconds = 0;

    StuckRun(int coins, const char* path, double limit) {
        TempDir dir;
        Prefs::Install(&store);
        ApplyLevel1Profile(store);
        store.SetInt("PlayTime", 3);
        store.SetInt("PlayTimeShop", 3);
        store.SetString("P1Slot1", "NULL");
        store.SetInt("P1CoinCount", coins);
        store.SetInt("P1UnlockedCheckpointsCount", 3);  // the map's PLAY: its third checkpoint
        RuntimeConfig rc = HeadlessConfig(dir.path());
        rc.autopilot = true;
        rc.seed = 2;
        {
            Runtime rt(rc);
            World& w = rt.world();
            w.AddSystem<ShortLevels>(store);
            const StuckProbe* probe = &w.AddSystem<StuckProbe>();
            PanelAutopilot* h = w.GetSystem<PanelAutopilot>();
            CampaignPlan plan;
            std::string err;
            EXPECT_TRUE(CampaignPlan::Parse(path, "test path", &plan, &err)) << err;
            h->SetDefaultPath(plan);
            w.LoadScene("Map");
            RunLimits lim;
            lim.seconds = limit;
            status = rt.Run(lim);
            scene = w.activeScene();
            seconds = w.time().unscaledTime;
            result = {probe->gameOvers, probe->gameOversBeforeGarage, probe->mapStarts, h->upgradesDone(),
                      h->upgradesDropped(), h->gaveUp()};
        }
        Prefs::Install(nullptr);
    }
    struct Result {
        int gameOvers = 0, gameOversBeforeGarage = -1;
        std::vector<int> mapStarts;
        int done = 0, dropped = 0;
        bool gaveUp = false;
    } result;
};

// A player stuck at a boss goes to the garage: after three game overs with the boss unhurt, the
// autopilot takes the game-over panel's MAP and buys the first line of the path it can afford
// (not the one it cannot, nor one naming no button of the garage, which it passes over on the
// same visit), fits the saw, comes back and passes the level.
TEST(StuckAutopilotTest, AtABossItCannotHurtItBuysTheFirstAffordableUpgradeAndPasses) {
    StuckRun run(400,
                 "0 5000 SlotButton3 EngineLevel3 BuyButton BuyYes SelectButton\n"
                 "0 0 NoSuchButton\n"
                 "0 300 SlotButton1 HandSawSingle BuyButton BuyYes SelectButton\n",
                 600);  // the pass comes before 350 s of game time
    EXPECT_EQ(run.result.gameOversBeforeGarage, PanelAutopilot::kStuckGameOvers);
    EXPECT_EQ(run.result.done, 1);
    EXPECT_EQ(run.result.dropped, 1);
    EXPECT_EQ(run.store.GetString("P1Slot1", ""), "HandSawSingle");
    // The garage screen's tutorial walk (slot 1, the counter sink, buy, fit) is for a first visit.
    EXPECT_FALSE(run.store.GetBool("P1CounterSinkUnlocked", false)) << "nothing but the line is bought";
    EXPECT_GE(run.store.GetInt("P1UnlockedLevelsCount", 0), 2) << "stopped in " << run.scene << " at " << run.seconds << " s";
    EXPECT_FALSE(run.result.gaveUp);
}

// With nothing it can afford, it plays the level from its start for the coins on the way (Level 1
// has no level before it) instead of CHECKPOINT for ever; with no progress in all that, it gives
// up: the run ends, and says so by its exit status.
TEST(StuckAutopilotTest, WithNothingToBuyItPlaysFromTheStartForCoinsAndInTheEndGivesUp) {
    StuckRun run(0, "0 99999 SlotButton1 HandSawSingle BuyButton BuyYes SelectButton\n", 20000);
    EXPECT_TRUE(run.result.gaveUp) << "stopped in " << run.scene << " at " << run.seconds << " s";
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.seconds, 20000);
    EXPECT_EQ(run.result.done, 0);
    EXPECT_EQ(run.result.gameOvers, PanelAutopilot::kStuckGameOvers * (PanelAutopilot::kGiveUpRounds + 1));
    // The map is left once at the start for the furthest point, then once a round for the level's start.
    ASSERT_EQ(run.result.mapStarts.size(), static_cast<size_t>(PanelAutopilot::kGiveUpRounds + 1));
    EXPECT_EQ(run.result.mapStarts.front(), 3);
    for (size_t i = 1; i < run.result.mapStarts.size(); ++i) EXPECT_EQ(run.result.mapStarts[i], 0) << "round " << i;
}

}  // namespace
}  // namespace ts::test
