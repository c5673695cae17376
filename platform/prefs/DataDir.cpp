/*
 * Chooses the per-user data folder, with the path rule kept apart from the environment lookups
 * that feed it.
 */
#include "platform/prefs/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace ts {

namespace fs = std::filesystem;

namespace {
bool IsAbsolute(const char* p) { return p && p[0] == '/'; }
}  // namespace

fs::path DataDirFrom(const char* xdgDataHome, const char* home) {
    if (IsAbsolute(xdgDataHome)) return fs::path(xdgDataHome) / "treadstorm";
    if (IsAbsolute(home)) return fs::path(home) / ".local" / "share" / "treadstorm";
    return {};
}

fs::path DefaultDataDir() {
    const char* home = std::getenv("HOME");
    if (!IsAbsolute(home)) {
        // If the lookup finds no user, home stays null or relative and DataDirFrom skips it.
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    }
    return DataDirFrom(std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace ts
