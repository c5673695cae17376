#include "level/PanelAutopilot.h"

#include <algorithm>

#include "bosses/BossHealth.h"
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
// The game-over panel's way to the map.
constexpr const char* kGameOverMap = "GameOverMap";
// The garage screen's way back to the map: the panel that lists it is the garage's own.
constexpr const char* kGarageScreen = "MapButton";
// The upgrade path a run without a plan falls back on, in the content folder.
constexpr const char* kDefaultPath = "campaign/upgrades.txt";

Button* Listed(const PanelNavigator& p, const std::string& name) {
    for (const Ref<Button>& b : p.buttons)
        if (Button* btn = b.get(); btn && btn->entity().name() == name) return btn;
    return nullptr;
}

int ActiveProfile() {
    const int p = Prefs::Get().GetInt(NameOf(PlayerData::ActiveProfile), 0);
    return IsProfileNumber(p) ? p : 0;
}

int ProfileInt(int p, ProfileSuffix s) { return p ? Prefs::Get().GetInt(ProfileKey(p, s), 0) : 0; }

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

void PanelAutopilot::SetDefaultPath(CampaignPlan path) {
    path_ = std::move(path);
    hasPath_ = true;
}

void PanelAutopilot::BeforeTick(World& w) {
    PanelNavigator* top = PanelNavigator::Top();
    const double now = w.time().unscaledTime;
    if (top != panel_.get()) {
        panel_ = top;
        shownAt_ = now;
        if (top && !hasPlan_ && Listed(*top, kGameOverMap)) NoteGameOver(w);
    }
    if (!top || finished_ || gaveUp_ || now - shownAt_ < kThinkTime) return;
    // The next press waits its own moment, whether or not it opened another panel.
    shownAt_ = now;
    if (hasPlan_ ? CampaignPress(w, *top) : StuckPress(w, *top)) {
        ++pressed_;
        return;
    }
    if (top->PressForAutopilot()) ++pressed_;
}

bool PanelAutopilot::UpgradeDue(const CampaignPlan::Upgrade& u) const {
    const int p = ActiveProfile();
    if (!p) return false;
    const int passed = ProfileInt(p, ProfileSuffix::UnlockedLevelsCount) - 1;
    return passed >= u.after && ProfileInt(p, ProfileSuffix::CoinCount) >= u.coins;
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

void PanelAutopilot::EndUpgrade(World& w, bool done) {
    if (hasPlan_) {
        NextUpgrade(done);
        return;
    }
    const CampaignPlan::Upgrade& u = path_.upgrades[static_cast<size_t>(memory_.errand)];
    click_ = 0;
    memory_.errand = -1;
    if (done) {
        ++done_;
        Log::Info("autopilot: stuck, so it bought the upgrade of " + path_.source + ":" + std::to_string(u.line));
        return;
    }
    ++dropped_;
    ChooseWayOut(w);  // the next line, on the same visit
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
    if (click_ == 0 && !UpgradeDue(u)) return false;
    return UpgradePress(w, top, u);
}

bool PanelAutopilot::UpgradePress(World& w, PanelNavigator& top, const CampaignPlan::Upgrade& u) {
    const std::string& source = hasPlan_ ? plan_.source : path_.source;
    if (click_ == 0) {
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
            Log::Warning("campaign: upgrade of " + source + ":" + std::to_string(u.line) + " dropped: '" +
                         u.clicks.front() + "' is not on the garage screen");
            EndUpgrade(w, false);
            return false;
        }
        // The garage's first-visit tutorial plays out first.
        if (top.PressAutopilotChoice()) return true;
    }
    const std::string& name = u.clicks[click_];
    Button* b = Listed(top, name);
    if (!b || !b->IsInteractable()) {
        Log::Warning("campaign: upgrade of " + source + ":" + std::to_string(u.line) + " dropped: '" + name +
                     (b ? "' cannot be pressed now" : "' is not on the open panel") + " (scene " + w.activeScene() + ")");
        EndUpgrade(w, false);
        return false;
    }
    b->Invoke();
    if (++click_ == u.clicks.size()) EndUpgrade(w, true);
    return true;
}

// ---- without a plan: a way out of a place it cannot pass ------------------------------------

void PanelAutopilot::NoteGameOver(World& w) {
    const GameManager* gm = GameManager::current;
    const int p = ActiveProfile();
    if (!gm || !p || gm->gameOverFrame() == 0 || gm->gameOverFrame() == notedGameOver_) return;
    notedGameOver_ = gm->gameOverFrame();
    const int levels = std::max(1, ProfileInt(p, ProfileSuffix::UnlockedLevelsCount));
    // An earlier level, played for coins, is not where it is stuck.
    if (w.activeScene() != "Level" + std::to_string(levels)) return;
    const int place = 16 * levels + ProfileInt(p, ProfileSuffix::UnlockedCheckpointsCount);
    const float distance = gm->currentDisplacement;
    float boss = 1;
    if (const BossHealth* h = gm->isReachedBoss ? gm->BossHealth.get() : nullptr; h && h->BossStartHealth > 0)
        boss = std::clamp(h->BossCurrentHealth / h->BossStartHealth, 0.0f, 1.0f);
    Memory& m = memory_;
    if (place != m.place) {
        // Further than before (or the first game over): a new place, nothing tried there yet.
        m.place = place;
        m.bestDistance = distance;
        m.bestBossShare = boss;
        m.gameOvers = 1;
        m.rounds = 0;
        return;
    }
    const bool progress = distance > m.bestDistance + kProgressDistance || boss < m.bestBossShare - kProgressBossShare;
    m.bestDistance = std::max(m.bestDistance, distance);
    m.bestBossShare = std::min(m.bestBossShare, boss);
    if (progress) {
        m.gameOvers = 1;
        m.rounds = 0;
        return;
    }
    if (++m.gameOvers < kStuckGameOvers) return;
    m.gameOvers = 0;
    if (m.rounds >= kGiveUpRounds) {
        gaveUp_ = true;
        Log::Error("autopilot: stuck in " + w.activeScene() + " at " + std::to_string(static_cast<int>(m.bestDistance)) +
                   " after " + std::to_string(kGiveUpRounds) + " rounds of upgrades and runs for coins with no progress; it gives up");
        return;
    }
    ++m.rounds;
    ChooseWayOut(w);
}

void PanelAutopilot::LoadDefaultPath(World& w) {
    if (hasPath_) return;
    CampaignPlan path;
    std::string err;
    if (!CampaignPlan::Load(w.contentDir() / kDefaultPath, &path, &err)) Log::Warning("autopilot: " + err);
    SetDefaultPath(std::move(path));
}

void PanelAutopilot::ChooseWayOut(World& w) {
    Memory& m = memory_;
    LoadDefaultPath(w);
    const int p = ActiveProfile();
    const int levels = std::max(1, ProfileInt(p, ProfileSuffix::UnlockedLevelsCount));
    const int coins = ProfileInt(p, ProfileSuffix::CoinCount);
    for (size_t i = 0; i < path_.upgrades.size(); ++i) {
        const CampaignPlan::Upgrade& u = path_.upgrades[i];
        const int index = static_cast<int>(i);
        if (std::find(m.tried.begin(), m.tried.end(), index) != m.tried.end()) continue;
        if (u.after > levels - 1 || u.coins > coins) continue;
        m.tried.push_back(index);
        m.errand = index;
        click_ = 0;
        Log::Info("autopilot: stuck in " + w.activeScene() + ", so to the garage for " + path_.source + ":" +
                  std::to_string(u.line));
        return;
    }
    m.replayLevel = std::max(1, levels - 1);
    Log::Info("autopilot: stuck in " + w.activeScene() + " with nothing to buy, so Level " +
              std::to_string(m.replayLevel) + " from its start for coins");
}

bool PanelAutopilot::StuckPress(World& w, PanelNavigator& top) {
    Memory& m = memory_;
    if (m.errand >= 0) LoadDefaultPath(w);  // a replay takes up an errand under way
    if (m.errand >= 0 && static_cast<size_t>(m.errand) < path_.upgrades.size())
        return UpgradePress(w, top, path_.upgrades[static_cast<size_t>(m.errand)]);
    if (m.replayLevel <= 0) return false;
    if (Button* b = Listed(top, kGameOverMap); b && b->IsInteractable()) {
        b->Invoke();
        return true;
    }
    // On the map: the level's badge opens its start panel, whose PLAY is the default.
    if (Button* b = Listed(top, "Level" + std::to_string(m.replayLevel)); b && b->IsInteractable()) {
        b->Invoke();
        m.replayLevel = 0;
        return true;
    }
    return false;
}

}  // namespace ts
