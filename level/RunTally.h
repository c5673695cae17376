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

}  // namespace ts
