#pragma once
// Saved profile data that no screen can show is mended before the profile table reads it, so a
// damaged or hand-edited save never locks a player out: a body type outside 0..3 (an existing
// profile gets the medium body, an empty one none), HP above the body's maximum, a level count
// outside 1..5, a checkpoint count outside 0..15, negative coins, a slot of the body holding
// something that is not a module name (it becomes an empty slot), and an active profile number
// outside 0..3. Each mend is one log line naming the key, the old and the new value; every other
// key is left exactly as it was (slots beyond the body's count, unlocks, fuel, the other profiles).

#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace ts {

struct ProfileMend {
    std::string key;
    std::string from;
    std::string to;
};

class ProfileRepair {
public:
    // Mends profile n (1..3); returns what it changed (empty for a sound profile).
    static std::vector<ProfileMend> MendProfile(PrefStore& store, int n);
    // Mends the three profiles and "ActiveProfile"; logs every mend as a warning.
    static std::vector<ProfileMend> MendAll(PrefStore& store);
};

}  // namespace ts
