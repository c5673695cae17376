// The frame rate and vsync settings pace the drawing only: the same seed and input give the
// same report at 30, 60 and uncapped frames a second, with vsync on and off, and headless.

#include <gtest/gtest.h>

#include <future>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "data/Settings.h"
#include "tests/support/Fixture.h"
#include "tests/support/Process.h"
#include "tests/support/TestProfile.h"

namespace ts {
namespace {

TEST(FrameRateSettings, EveryRateAndVsyncGiveTheSameReport) {
    struct Setting {
        int mode;
        bool vsyncOff;
        bool headless;
    };
    const std::vector<Setting> settings = {{0, false, true},  {0, false, false}, {0, true, false}, {1, false, false},
                                           {1, true, false},  {2, false, false}, {2, true, false}};
    std::vector<std::unique_ptr<test::TempDir>> dirs;
    std::vector<std::future<std::string>> runs;
    for (const Setting& s : settings) {
        dirs.push_back(std::make_unique<test::TempDir>());
        const std::string data = dirs.back()->path().string();
        const std::string script = dirs.back()->Write("input.txt",
                                                      "0.5 jump\n1.0 flip-down\n1.8 flip-up\n2.2 jump\n").string();
        runs.push_back(std::async(std::launch::deferred, [=] {
            auto set = [&](const std::string& type, const std::string& key, const std::string& value) {
                test::Run({test::Binary(), "--data-dir", data, "prefs", "set", type, key, value});
            };
            for (const test::ProfileSetting& p : test::ReadProfile(test::Level1ProfilePath())) set(p.type, p.key, p.value);
            set("int", keys::FrameRateMode, std::to_string(s.mode));
            set("bool", keys::VSyncOff, s.vsyncOff ? "true" : "false");
            const std::string report = data + "/report.json";
            std::vector<std::string> args = {test::Binary(), "--data-dir", data, "--scene", "Level1", "--seconds", "3",
                                             "--seed", "5", "--input", script, "--report", report};
            if (s.headless) args.push_back("--headless");
            // A window of its own X server: windows sharing one take the focus from each other,
            // and a window without focus pauses the run.
            else args.insert(args.begin(), {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"});
            // Under the sanitizers, a window's GL driver is loaded and unloaded by SDL and keeps a few
            // hundred bytes that LeakSanitizer cannot even name the library of (it was unloaded);
            // this test is about the report, so the windowed runs do not check for leaks.
            test::ProcessResult r =
                test::Run(args, s.headless ? "SDL_AUDIODRIVER=dummy" : "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0");
            if (r.status != 0) return "exit " + std::to_string(r.status) + ": " + r.out;
            std::ifstream in(report);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }));
    }
    std::vector<std::string> reports;
    for (auto& r : runs) reports.push_back(r.get());  // one after another
    const nlohmann::json first = nlohmann::json::parse(reports[0], nullptr, false);
    ASSERT_TRUE(first.is_object()) << reports[0];
    EXPECT_EQ(first["frames"], 900);
    EXPECT_GT(first["currentDisplacement"].get<double>(), 10.0);
    for (size_t i = 1; i < reports.size(); ++i)
        EXPECT_EQ(reports[i], reports[0]) << "mode " << settings[i].mode << (settings[i].vsyncOff ? ", vsync off" : ", vsync on");
}

}  // namespace
}  // namespace ts
