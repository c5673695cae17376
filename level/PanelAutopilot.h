#pragma once
// The --autopilot's hands on the panels: while a navigated panel is the topmost open one, it
// waits a moment (real time, as a player reads the panel), then presses the panel's next
// autopilot choice, or its default button once the choices are used up. The gas station
// refuels and repairs before it leaves, a game over goes back to the checkpoint, a passed
// level goes on. It drives the panels through the same buttons a player clicks.
//
// With a campaign plan (--campaign) it also spends the coins: when the plan's next upgrade is
// due (levels passed, coins held), the map's GARAGE (or, after a game over, the panel's MAP, and
// from the map the garage) takes it to the garage, where it presses the upgrade's buttons, each
// on the panel that lists it, then leaves for the map as before and plays on from the furthest
// point reached. Once the plan's last level shows its results, the campaign is finished.
//
// Without a plan it does what a player stuck at one place does: after kStuckGameOvers game overs
// in a row at the same place (the furthest level, with no new checkpoint reached) that got no
// further (no further along the street, the boss no weaker), the game-over panel's MAP replaces
// CHECKPOINT,
// and from the map it either buys the first upgrade of the default path
// (content/campaign/upgrades.txt) that it has not tried and can afford, or, with none, plays the
// level before (Level 1 itself from its start) for coins. After kGiveUpRounds such rounds with
// no progress it gives up: the run ends (gaveUp()) rather than loop for ever.

#include <string>
#include <vector>

#include "level/CampaignPlan.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace ts {

class Button;
class PanelNavigator;

class PanelAutopilot : public System {
public:
    static constexpr double kThinkTime = 0.6;  // real seconds between a panel showing and a press
    static constexpr int kStuckGameOvers = 3;
    static constexpr int kGiveUpRounds = 8;
    static constexpr float kProgressDistance = 20;   // further along the street than the best run
    static constexpr float kProgressBossShare = 0.02f;  // of the boss's health, below the best run

    // What it remembers of the game overs of a run without a plan (a replay starts from it).
    struct Memory {
        int place = -1;  // the profile's furthest point: 16 × levels reached + checkpoints reached
        float bestDistance = 0;
        float bestBossShare = 1;  // the boss's health left, as a share of its full health
        int gameOvers = 0;        // in a row at the place with no progress
        int rounds = 0;           // ways out taken there with no progress since
        std::vector<int> tried;   // lines of the default path already taken or dropped (their index)
        int errand = -1;          // the line under way, or -1
        int replayLevel = 0;      // the level it goes to play for coins, or 0
        bool operator==(const Memory&) const = default;
    };

    void BeforeTick(World& w) override;
    void OnSceneUnloading(World& w) override;

    // The plan to follow, from its line `next` on (a replay takes it up where its run was).
    void SetCampaign(CampaignPlan plan, size_t next = 0);
    bool hasCampaign() const { return hasPlan_; }
    const CampaignPlan& campaign() const { return plan_; }
    // The plan's next line (the number of lines taken or dropped so far).
    size_t nextUpgrade() const { return upgrade_; }
    int pressed() const { return pressed_; }
    // The plan's last level has shown its results.
    bool campaignFinished() const { return finished_; }
    // Upgrades bought and fitted so far, and those dropped because a button could not be pressed.
    int upgradesDone() const { return done_; }
    int upgradesDropped() const { return dropped_; }

    // Without a plan: the upgrade path tried when stuck (the shipped one is read when first needed).
    void SetDefaultPath(CampaignPlan path);
    const Memory& memory() const { return memory_; }
    void SetMemory(const Memory& m) { memory_ = m; }
    // It was stuck with nothing left to try: the run is to end.
    bool gaveUp() const { return gaveUp_; }

private:
    // One campaign press on the top panel; false when the panel's own choice is to be pressed.
    bool CampaignPress(World& w, PanelNavigator& top);
    bool UpgradeDue(const CampaignPlan::Upgrade& u) const;
    void NextUpgrade(bool done);
    // Without a plan: a game over was shown; counts it and decides the way out when stuck.
    void NoteGameOver(World& w);
    // The press a way out needs on this panel; false when the panel's own choice is to be pressed.
    bool StuckPress(World& w, PanelNavigator& top);
    // The default path, read from the content folder when first needed.
    void LoadDefaultPath(World& w);
    // Picks the next way out: an upgrade of the default path, else an earlier level for coins.
    void ChooseWayOut(World& w);
    // The garage part of an upgrade (a plan's line or the default path's): its presses in turn.
    bool UpgradePress(World& w, PanelNavigator& top, const CampaignPlan::Upgrade& u);
    void EndUpgrade(World& w, bool done);

    Ref<PanelNavigator> panel_;
    double shownAt_ = 0;
    int pressed_ = 0;

    bool hasPlan_ = false;
    CampaignPlan plan_;
    size_t upgrade_ = 0;  // the plan's next upgrade
    size_t click_ = 0;    // its next button; above 0 while it is under way
    int done_ = 0, dropped_ = 0;
    bool finished_ = false;

    bool hasPath_ = false;
    CampaignPlan path_;  // the default upgrade path, without a plan
    Memory memory_;
    bool gaveUp_ = false;
    uint64_t notedGameOver_ = 0;  // the frame of the game over counted last
};

}  // namespace ts
