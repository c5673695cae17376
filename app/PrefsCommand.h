#pragma once
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace ts {
// `prefs dump`, `prefs get KEY`, `prefs set TYPE KEY VALUE`. Returns the exit status.
int RunPrefsCommand(PrefStore& store, const std::vector<std::string>& args);
}  // namespace ts
