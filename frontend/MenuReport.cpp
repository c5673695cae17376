/*
 * Adds the menu state to a JSON report without changing any saved value. Scene changes are written
 * for every scene; the active profile, its slots and the open panel follow only outside levels and
 * once a pref store is installed.
 */
#include "frontend/MenuReport.h"

#include <nlohmann/json.hpp>

#include "data/Body.h"
#include "data/SaveKeys.h"
#include "frontend/SceneTransition.h"
#include "level/PanelNavigator.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace ts {

bool IsLevelScene(const World& world) {
    const std::string& n = world.activeScene();
    return n.size() == 6 && n.compare(0, 5, "Level") == 0 && n[5] >= '1' && n[5] <= '5';
}

void WriteMenuReport(const World& world, nlohmann::json& out) {
    SceneTransition::WriteReport(out);
    // Installed is asked before Get is used. On this early return the profile and panel keys are
    // absent from the report, not null.
    if (IsLevelScene(world) || !Prefs::Installed()) return;
    PrefStore& prefs = Prefs::Get();
    const int p = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    out["activeProfile"] = p;
    nlohmann::json slots = nlohmann::json::array();
    if (IsProfileNumber(p)) {
        const int body = prefs.GetInt(ProfileKey(p, ProfileSuffix::VehicleType), 0);
        out["coinCount"] = prefs.GetInt(ProfileKey(p, ProfileSuffix::CoinCount), 0);
        out["vehicleType"] = body;
        for (int s = 1; s <= SlotCount(body); ++s) slots.push_back(prefs.GetString(ProfileKey(p, SlotSuffix(s)), ""));
    } else {
        // With no valid profile the keys stay present as null and "slots" is an empty array, so a
        // reader finds the same keys either way.
        out["coinCount"] = nullptr;
        out["vehicleType"] = nullptr;
    }
    out["slots"] = std::move(slots);
    PanelNavigator* top = PanelNavigator::Top();
    if (top) out["openPanel"] = top->entity().name();
    else out["openPanel"] = nullptr;
}

}  // namespace ts
