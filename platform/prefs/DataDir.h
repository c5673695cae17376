#pragma once
// Where the game keeps its save store, screenshots and logs when no --data-dir is given.

#include <filesystem>

namespace ts {

// $XDG_DATA_HOME/treadstorm when that variable is set and absolute, else
// $HOME/.local/share/treadstorm (HOME from the environment, else the user database).
// Empty when neither gives an absolute folder; OpenPrefStore then keeps the store in memory.
std::filesystem::path DefaultDataDir();

// The rule above on given values (null means unset); no user-database lookup.
std::filesystem::path DataDirFrom(const char* xdgDataHome, const char* home);

}  // namespace ts
