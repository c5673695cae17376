#pragma once
// The Level 1 test profile (tools/level1.profile) for tests and benchmarks: one setting a line,
// TYPE KEY VALUE as `treadstorm prefs set` takes them, # starting a comment.

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace ts::test {

struct ProfileSetting {
    std::string type, key, value;
};

inline std::filesystem::path Level1ProfilePath() {
    return std::filesystem::path(TREADSTORM_SOURCE_DIR) / "tools" / "level1.profile";
}

// Every setting of a profile file, in order; a line that is not TYPE KEY VALUE with a known type
// and a value of that type throws, naming the file and the line.
inline std::vector<ProfileSetting> ReadProfile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::vector<ProfileSetting> out;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(path.string() + ":" + std::to_string(n) + ": " + why);
        };
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        ProfileSetting s;
        std::string extra;
        if (!(words >> s.type)) continue;
        if (!(words >> s.key >> s.value) || (words >> extra)) fail("expected TYPE KEY VALUE");
        const char* v = s.value.c_str();
        char* end = nullptr;
        errno = 0;
        if (s.type == "int") {
            long x = std::strtol(v, &end, 10);
            if (*end || errno || x < -2147483648L || x > 2147483647L) fail("\"" + s.value + "\" is not an int");
        } else if (s.type == "float") {
            float x = std::strtof(v, &end);
            if (*end || errno || !std::isfinite(x)) fail("\"" + s.value + "\" is not a finite float");
        } else if (s.type == "bool") {
            if (s.value != "true" && s.value != "false" && s.value != "1" && s.value != "0")
                fail("\"" + s.value + "\" is not true or false");
        } else if (s.type != "string") {
            fail("unknown type \"" + s.type + "\" (int, float, bool or string)");
        }
        out.push_back(std::move(s));
    }
    return out;
}

inline void ApplyProfile(PrefStore& store, const std::vector<ProfileSetting>& settings) {
    for (const ProfileSetting& s : settings) {
        if (s.type == "int") store.SetInt(s.key, static_cast<int>(std::strtol(s.value.c_str(), nullptr, 10)));
        else if (s.type == "float") store.SetFloat(s.key, std::strtof(s.value.c_str(), nullptr));
        else if (s.type == "bool") store.SetBool(s.key, s.value == "true" || s.value == "1");
        else store.SetString(s.key, s.value);
    }
}

inline void ApplyLevel1Profile(PrefStore& store) { ApplyProfile(store, ReadProfile(Level1ProfilePath())); }

}  // namespace ts::test
