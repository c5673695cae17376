// The ghost of the best run: kept per level and start checkpoint, and written only when a run
// does better (sooner to the end of its stretch, or further while none has reached it).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "level/GhostRun.h"
#include "tests/support/Fixture.h"
#include "tests/support/Process.h"
#include "tests/support/TestProfile.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

TEST(GhostRunTest, ABetterRunIsSoonerToTheEndOrFurtherWhileNoneGotThere) {
    auto g = [](bool finished, float time, float reached) {
        GhostFile f;
        f.finished = finished;
        f.time = time;
        f.reached = reached;
        return f;
    };
    struct Case {
        GhostFile run, best;
        bool better;
    };
    const std::vector<Case> cases = {
        {g(true, 7.0f, 250), g(true, 7.5f, 250), true},    // sooner
        {g(true, 7.5f, 250), g(true, 7.5f, 250), false},   // as soon: the old ghost stays
        {g(true, 8.0f, 250), g(true, 7.5f, 250), false},   // later
        {g(true, 30.0f, 250), g(false, 4.0f, 200), true},  // got there at all
        {g(false, 4.0f, 240), g(true, 9.0f, 250), false},  // died on the way
        {g(false, 4.0f, 240), g(false, 4.0f, 200), true},  // further
        {g(false, 9.0f, 190), g(false, 4.0f, 200), false}, // shorter
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(GhostRun::Better(cases[i].run, cases[i].best), cases[i].better) << i;
}

class GhostFileTest : public ::testing::Test {
protected:
    test::TempDir data;
    fs::path ghost = data.path() / "ghosts" / "Level1-from-0.json";
    void SetUp() override {
        for (const test::ProfileSetting& s : test::ReadProfile(test::Level1ProfilePath())) Prefs({"set", s.type, s.key, s.value});
        Prefs({"set", "int", "PlayTime", "3"});  // past the gameplay tutorial
    }
    void Prefs(std::vector<std::string> args) {
        args.insert(args.begin(), {test::Binary(), "--data-dir", data.path().string(), "prefs"});
        ASSERT_EQ(test::Run(args).status, 0);
    }
    // Level 1 from the start until its first gas station has opened.
    void Run(const std::string& script = "") {
        Prefs({"set", "int", "Checkpoint", "0"});
        std::vector<std::string> args = {test::Binary(), "--data-dir", data.path().string(), "--scene", "Level1",
                                          "--headless", "--seconds", "10"};
        if (!script.empty()) args.insert(args.end(), {"--input", data.Write("in.txt", script).string()});
        test::ProcessResult r = test::Run(args);
        ASSERT_EQ(r.status, 0) << r.out;
    }
    nlohmann::json Ghost() {
        std::ifstream in(ghost);
        return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), nullptr,
                                     false);
    }
};

TEST_F(GhostFileTest, WrittenOnlyWhenARunDoesBetter) {
    Run();
    ASSERT_TRUE(fs::exists(ghost));
    nlohmann::json first = Ghost();
    ASSERT_TRUE(first.is_object());
    EXPECT_TRUE(first["finished"].get<bool>()) << "reached checkpoint 1";
    EXPECT_GE(first["reached"].get<double>(), 250.0);
    EXPECT_GT(first["samples"].size(), 40u);
    const float time = first["time"].get<float>();

    // The same run again is not better: the file stays as it was.
    const auto stamp = fs::last_write_time(ghost);
    Run();
    EXPECT_EQ(fs::last_write_time(ghost), stamp);
    EXPECT_EQ(Ghost(), first);

    // A best that was slower is replaced by this run.
    nlohmann::json slow = first;
    slow["time"] = time + 5;
    data.Write("ghosts/Level1-from-0.json", slow.dump());
    Run();
    EXPECT_EQ(Ghost()["time"].get<float>(), time);

    // A ghost from the first checkpoint is its own.
    Prefs({"set", "int", "LevelDestination", "1000"});
    Prefs({"set", "int", "Checkpoint", "250"});
    test::ProcessResult r = test::Run({test::Binary(), "--data-dir", data.path().string(), "--scene", "Level1", "--headless",
                                       "--seconds", "10"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::exists(data.path() / "ghosts" / "Level1-from-1.json")) << "a first run from checkpoint 1 sets its ghost";
    EXPECT_EQ(Ghost()["time"].get<float>(), time) << "and leaves the start's alone";
}

}  // namespace
}  // namespace ts
