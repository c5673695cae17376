#pragma once
// The upgrade path the --autopilot follows through a whole campaign (--campaign FILE): between
// levels, and after a game over, it spends the profile's coins in the garage by the same clicks a
// player makes. The file is plain text, one line each, '#' starts a comment:
//
//   finish Level5
//   # after  coins  the garage buttons to press, in order
//   0        450    SlotButton4 MediumTank BuyButton BuyYes SelectButton
//   1        0      SlotButton2 Cannon SelectButton
//
// `finish SCENE`: the campaign is over once that level's results panel is up (the run then ends).
// An upgrade line: once the profile has passed AFTER levels and holds at least COINS coins, the
// autopilot goes to the garage (the map's GARAGE, or the game-over panel's MAP first) and presses
// the named buttons one after the other, each on the panel that lists it; then it goes back to the
// map. The lines are taken in order, each once.

#include <filesystem>
#include <string>
#include <vector>

namespace ts {

struct CampaignPlan {
    struct Upgrade {
        int line = 0;      // in the file, for messages
        int after = 0;     // levels passed before this upgrade is taken
        int coins = 0;     // coins the profile must hold
        std::vector<std::string> clicks;
    };
    std::string source;        // the file, for messages
    std::string finishScene;   // empty: the campaign never ends by itself
    std::vector<Upgrade> upgrades;

    // Reads a plan; false with "FILE:LINE: what is wrong" in *error.
    static bool Parse(const std::string& text, const std::string& source, CampaignPlan* out, std::string* error);
    static bool Load(const std::filesystem::path& file, CampaignPlan* out, std::string* error);
};

}  // namespace ts
