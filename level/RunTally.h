#pragma once
// What the player picked up, rode and bought over the whole run, across the reloads that the
// gas stations make (each reload is a new scene, so the level controller's own counters start
// again): coins by kind of pickup, fuel cans, health pickups, ring loops ridden, portals taken,
// gas-station visits and what was spent there, and the health lost to hits. Nothing allocates: the coin kinds are a short
// fixed table. The headless report writes these figures at exit.

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/World.h"

namespace ts {

struct RunTally {
    static RunTally& Get();

    struct CoinKind {
        std::string name;  // short names (no heap)
        int pickups = 0;
        int coins = 0;
    };
    static constexpr size_t kMaxCoinKinds = 4;
    std::array<CoinKind, kMaxCoinKinds> coinKinds{};
    size_t coinKindCount = 0;
    int fuelPickups = 0;
    int hpPickups = 0;
    int hpFromPickups = 0;
    int ringsRidden = 0;
    int portalsTaken = 0;
    int gasStationVisits = 0;
    int coinsSpentOnFuel = 0;
    int coinsSpentOnRepair = 0;
    int fuelUps = 0;
    int repairs = 0;
    int damageTaken = 0;  // health lost to hits

    void Coin(std::string_view kind, int amount);
    int coinPickups() const;
    int coinsFromPickups() const;
    void Reset() { *this = RunTally{}; }
    void Write(nlohmann::json& out) const;
};

// Starts the tally afresh with each run: whenever a scene is built that is not the one before it
// (a level entered from the map, the garage or another level). A reload of the same scene (a gas
// station's CONTINUE, RESTART, watching the run) goes on with it, as the run does.
class RunTallyKeeper : public System {
public:
    // The first scene built goes on with the tally as it was set when it is `continuing` (a
    // replay restores its run's tally first).
    explicit RunTallyKeeper(std::string continuing = {}) : last_(std::move(continuing)) {}
    void OnSceneBuilding(World& w) override;

private:
    std::string last_;
};

}  // namespace ts
