/*
 * Adds up pickups, spending and damage in one shared object and writes the totals as JSON. Coin
 * files a pickup under its kind, two methods sum the kinds, and Write puts those sums beside the
 * plain counters. RunTallyKeeper resets the object while a scene is being built, if its name
 * differs from the last one.
 */
#include "level/RunTally.h"

#include <nlohmann/json.hpp>

namespace ts {

RunTally& RunTally::Get() {
    static RunTally tally;
    return tally;
}

void RunTally::Coin(std::string_view kind, int amount) {
    CoinKind* k = nullptr;
    for (size_t i = 0; i < coinKindCount && !k; ++i)
        if (coinKinds[i].name == kind) k = &coinKinds[i];
    if (!k) {
        // More kinds than the table holds share its last row.
        if (coinKindCount < kMaxCoinKinds) {
            k = &coinKinds[coinKindCount++];
            k->name.assign(kind);
        } else {
            // A fifth kind is counted under the fourth one's name: the totals stay right, but that
            // row mixes kinds.
            k = &coinKinds[kMaxCoinKinds - 1];
        }
    }
    ++k->pickups;
    k->coins += amount;
}

int RunTally::coinPickups() const {
    int n = 0;
    for (size_t i = 0; i < coinKindCount; ++i) n += coinKinds[i].pickups;
    return n;
}

int RunTally::coinsFromPickups() const {
    int n = 0;
    for (size_t i = 0; i < coinKindCount; ++i) n += coinKinds[i].coins;
    return n;
}

void RunTallyKeeper::OnSceneBuilding(World& w) {
    if (w.activeScene() != last_) RunTally::Get().Reset();
    last_ = w.activeScene();
}

// Rows past coinKindCount are left out, so a run without coins writes an empty "byKind" object and
// zero sums.
void RunTally::Write(nlohmann::json& out) const {
    nlohmann::json kinds = nlohmann::json::object();
    for (size_t i = 0; i < coinKindCount; ++i)
        kinds[coinKinds[i].name] = {{"pickups", coinKinds[i].pickups}, {"coins", coinKinds[i].coins}};
    out["coinsCollected"] = {{"byKind", kinds}, {"pickups", coinPickups()}, {"coins", coinsFromPickups()}};
    out["fuelPickups"] = fuelPickups;
    out["hpPickups"] = hpPickups;
    out["hpFromPickups"] = hpFromPickups;
    out["ringsRidden"] = ringsRidden;
    out["portalsTaken"] = portalsTaken;
    out["gasStationVisits"] = gasStationVisits;
    out["damageTaken"] = damageTaken;
    out["gasStationSpending"] = {{"fuelUps", fuelUps},
                                 {"coinsOnFuel", coinsSpentOnFuel},
                                 {"repairs", repairs},
                                 {"coinsOnRepair", coinsSpentOnRepair}};
}

}  // namespace ts
