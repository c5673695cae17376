#pragma once
// Tests that drive the game binary on a data folder of their own: `prefs set` lines, the Level 1
// test profile with changes on top, a headless run of a scene that returns its report, and the
// store as `prefs dump` prints it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Fixture.h"
#include "tests/support/Process.h"
#include "tests/support/TestProfile.h"

namespace ts::test {

class GameBinaryTest : public ::testing::Test {
protected:
    void Prefs(const std::string& type, const std::string& key, const std::string& value) {
        ProcessResult r = test::Run({Binary(), "--data-dir", data.string(), "prefs", "set", type, key, value});
        ASSERT_EQ(r.status, 0) << r.out;
    }
    // The Level 1 test profile, then each {type, key, value} of `changes`.
    void FreshProfile(const std::vector<std::vector<std::string>>& changes = {}) {
        for (const ProfileSetting& s : ReadProfile(Level1ProfilePath())) Prefs(s.type, s.key, s.value);
        for (const auto& l : changes) Prefs(l[0], l[1], l[2]);
    }
    // A headless run of `scene` for `seconds` of its clock; the report (null when none was written).
    nlohmann::json PlayScene(const std::string& scene, double seconds, std::vector<std::string> extra = {}) {
        const std::string report = (dir.path() / "report.json").string();
        std::filesystem::remove(report);
        std::vector<std::string> args = {Binary(), "--data-dir", data.string(), "--headless", "--scene", scene,
                                         "--seconds", std::to_string(seconds), "--report", report};
        args.insert(args.end(), extra.begin(), extra.end());
        ProcessResult r = test::Run(args);
        EXPECT_EQ(r.status, 0) << scene << ": " << r.out;
        std::ifstream in(report);
        nlohmann::json j;
        if (in) in >> j;
        return j;
    }
    nlohmann::json Dump() {
        ProcessResult r = test::Run({Binary(), "--data-dir", data.string(), "prefs", "dump"}, "SDL_AUDIODRIVER=dummy");
        size_t at = r.out.find('{');
        return at == std::string::npos ? nlohmann::json() : nlohmann::json::parse(r.out.substr(at), nullptr, false);
    }

    TempDir dir;
    std::filesystem::path data = dir.path() / "data";
};

}  // namespace ts::test
