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

#include <string>

#include "level/CampaignPlan.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace ts {

class Button;
class PanelNavigator;

class PanelAutopilot : public System {
public:
    static constexpr double kThinkTime = 0.6;  // real seconds between a panel showing and a press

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

private:
    // One campaign press on the top panel; false when the panel's own choice is to be pressed.
    bool CampaignPress(World& w, PanelNavigator& top);
    bool UpgradeDue(const CampaignPlan::Upgrade& u) const;
    void NextUpgrade(bool done);

    Ref<PanelNavigator> panel_;
    double shownAt_ = 0;
    int pressed_ = 0;

    bool hasPlan_ = false;
    CampaignPlan plan_;
    size_t upgrade_ = 0;  // the plan's next upgrade
    size_t click_ = 0;    // its next button; above 0 while it is under way
    int done_ = 0, dropped_ = 0;
    bool finished_ = false;
};

}  // namespace ts
