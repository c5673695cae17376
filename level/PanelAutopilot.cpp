#include "level/PanelAutopilot.h"

#include <algorithm>

#include "data/SaveKeys.h"
#include "level/GameManager.h"
#include "level/PanelNavigator.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Widgets.h"

namespace ts {

namespace {

// The buttons that lead to the garage: the map's GARAGE, and the game-over panel's MAP (from
// where the map's GARAGE goes on).
constexpr const char* kToGarage[] = {"MapGarage", "GameOverMap"};
// The garage screen's way back to the map: the panel that lists it is the garage's own.
constexpr const char* kGarageScreen = "MapButton";

Button* Listed(const PanelNavigator& p, const std::string& name) {
    for (const Ref<Button>& b : p.buttons)
        if (Button* btn = b.get(); btn && btn->entity().name() == name) return btn;
    return nullptr;
}

}  // namespace

void PanelAutopilot::OnSceneUnloading(World&) { panel_ = nullptr; }

void PanelAutopilot::SetCampaign(CampaignPlan plan, size_t next) {
    plan_ = std::move(plan);
    hasPlan_ = true;
    upgrade_ = std::min(next, plan_.upgrades.size());
    click_ = 0;
    done_ = dropped_ = 0;
    finished_ = false;
}

void PanelAutopilot::BeforeTick(World& w) {
    PanelNavigator* top = PanelNavigator::Top();
    const double now = w.time().unscaledTime;
    if (top != panel_.get()) {
        panel_ = top;
        shownAt_ = now;
    }
    if (!top || finished_ || now - shownAt_ < kThinkTime) return;
    // The next press waits its own moment, whether or not it opened another panel.
    shownAt_ = now;
    if (hasPlan_ && CampaignPress(w, *top)) {
        ++pressed_;
        return;
    }
    if (top->PressForAutopilot()) ++pressed_;
}

bool PanelAutopilot::UpgradeDue(const CampaignPlan::Upgrade& u) const {
    PrefStore& prefs = Prefs::Get();
    const int p = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    if (!IsProfileNumber(p)) return false;
    const int passed = prefs.GetInt(ProfileKey(p, ProfileSuffix::UnlockedLevelsCount), 0) - 1;
    return passed >= u.after && prefs.GetInt(ProfileKey(p, ProfileSuffix::CoinCount), 0) >= u.coins;
}

void PanelAutopilot::NextUpgrade(bool done) {
    const CampaignPlan::Upgrade& u = plan_.upgrades[upgrade_];
    if (done) {
        ++done_;
        Log::Info("campaign: upgrade of " + plan_.source + ":" + std::to_string(u.line) + " done");
    } else {
        ++dropped_;
    }
    ++upgrade_;
    click_ = 0;
}

bool PanelAutopilot::CampaignPress(World& w, PanelNavigator& top) {
    const GameManager* gm = GameManager::current;
    if (gm && gm->levelCompleted && !plan_.finishScene.empty() && w.activeScene() == plan_.finishScene) {
        finished_ = true;
        Log::Info("campaign: " + plan_.finishScene + " passed, the campaign is over");
        return true;
    }
    if (upgrade_ >= plan_.upgrades.size()) return false;
    const CampaignPlan::Upgrade& u = plan_.upgrades[upgrade_];
    if (click_ == 0) {
        if (!UpgradeDue(u)) return false;
        for (const char* name : kToGarage)
            if (Button* b = Listed(top, name); b && b->IsInteractable()) {
                b->Invoke();
                return true;
            }
        // Only the panel with the upgrade's first button starts it (the garage's own screen, not
        // a pop-up over it). A garage screen without it would send the autopilot back and forth
        // between the map and the garage: the upgrade is dropped.
        if (!Listed(top, u.clicks.front())) {
            if (!Listed(top, kGarageScreen)) return false;
            Log::Warning("campaign: upgrade of " + plan_.source + ":" + std::to_string(u.line) + " dropped: '" +
                         u.clicks.front() + "' is not on the garage screen");
            NextUpgrade(false);
            return false;
        }
        // The garage's first-visit tutorial plays out first.
        if (top.PressAutopilotChoice()) return true;
    }
    const std::string& name = u.clicks[click_];
    Button* b = Listed(top, name);
    if (!b || !b->IsInteractable()) {
        Log::Warning("campaign: upgrade of " + plan_.source + ":" + std::to_string(u.line) + " dropped: '" + name +
                     (b ? "' cannot be pressed now" : "' is not on the open panel") + " (scene " + w.activeScene() + ")");
        NextUpgrade(false);
        return false;
    }
    b->Invoke();
    if (++click_ == u.clicks.size()) NextUpgrade(true);
    return true;
}

}  // namespace ts
