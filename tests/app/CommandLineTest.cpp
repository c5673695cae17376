// The command line as players, tests and bug reports use it.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/Fixture.h"
#include "tests/support/Process.h"

namespace ts {
namespace {



// Runs the built game as a child process and judges it from outside, by exit status and printed
// output. Game() puts a temporary data folder in front of a test's arguments, so several runs
// within one test share stored prefs and report files, while the next test starts with a fresh
// folder. Status 2 stands for a command line that is refused, status 1 for a request that fails
// later, and 0 for success.
class CommandLineTest : public ::testing::Test {
protected:
    test::TempDir data;
    std::string bin = test::Binary();
    std::vector<std::string> Game(std::vector<std::string> extra) {
        std::vector<std::string> a = {bin, "--data-dir", data.path().string()};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
};

TEST_F(CommandLineTest, BadOptionsAndValuesExitWithStatusTwoAndOneLine) {
    // Each row breaks one rule: an unknown option, a malformed or negative number, a missing
    // value, two options that exclude each other, or a name or path that does not exist.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},
        {"--seconds", "soon"},
        {"--seconds", "-1"},
        {"--frames", "1.5"},
        {"--seed", "x"},
        {"--scene"},
        {"--screenshot", "nope.png"},
        {"--seconds", "1", "--frames", "10"},
        {"--headless", "--scene", "NoSuchScene", "--frames", "1"},
        {"--headless", "--content", "/no/such/folder", "--frames", "1"},
        {"--headless", "--input", "/no/such/script", "--frames", "1"},
    };
    for (auto& args : bad) {
        auto r = test::Run(Game(args));
        std::string joined;
        for (auto& a : args) joined += a + " ";
        EXPECT_EQ(r.status, 2) << joined << "\n" << r.out;
        // Exactly one line break means one message, with no usage text or stack of follow-up
        // errors behind it.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << joined << "\n" << r.out;
    }
}

TEST_F(CommandLineTest, HelpListsEveryOption) {
    auto r = test::Run({bin, "--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--data-dir", "--content", "--scene", "--headless", "--seconds", "--frames", "--seed",
                            "--input", "--autopilot", "--report", "--screenshot", "prefs dump", "prefs get",
                            "prefs set"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST_F(CommandLineTest, PrefsSetGetDump) {
    // Every call is a process of its own, so the later get and dump only see these values if set
    // wrote them to the data folder.
    EXPECT_EQ(test::Run(Game({"prefs", "set", "int", "ActiveProfile", "2"})).status, 0);
    EXPECT_EQ(test::Run(Game({"prefs", "set", "float", "sfxVolume", "0.5"})).status, 0);
    EXPECT_EQ(test::Run(Game({"prefs", "set", "bool", "P2GameStarted", "true"})).status, 0);
    EXPECT_EQ(test::Run(Game({"prefs", "set", "string", "P2Slot1", "HandSawSingle"})).status, 0);
    // The three refused writes share the key X, so the dump below can show that none of them
    // stored anything.
    EXPECT_EQ(test::Run(Game({"prefs", "set", "int", "X", "12abc"})).status, 2);
    EXPECT_EQ(test::Run(Game({"prefs", "set", "colour", "X", "red"})).status, 2);
    EXPECT_EQ(test::Run(Game({"prefs", "set", "int", "X"})).status, 2);

    auto g = test::Run(Game({"prefs", "get", "P2Slot1"}));
    EXPECT_EQ(g.status, 0);
    EXPECT_EQ(g.out, "HandSawSingle\n");
    // A well-formed question about a key that is not there gives 1, unlike the 2 of a malformed
    // set.
    EXPECT_EQ(test::Run(Game({"prefs", "get", "Missing"})).status, 1);

    auto d = test::Run(Game({"prefs", "dump"}));
    ASSERT_EQ(d.status, 0) << d.out;
    auto j = nlohmann::json::parse(d.out);
    EXPECT_EQ(j["ActiveProfile"]["type"], "int");
    EXPECT_EQ(j["ActiveProfile"]["value"], 2);
    EXPECT_EQ(j["sfxVolume"]["type"], "float");
    EXPECT_NEAR(j["sfxVolume"]["value"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(j["P2GameStarted"]["type"], "bool");
    EXPECT_EQ(j["P2GameStarted"]["value"], true);
    EXPECT_EQ(j["P2Slot1"]["value"], "HandSawSingle");
    EXPECT_FALSE(j.contains("X"));
}

TEST_F(CommandLineTest, ABrokenContentFileIsAMessageNotACrash) {
    test::TempDir content;
    content.Write("project.json", "{}");
    content.Write("scenes/Bad.json", R"({"entities":[{"name":"Root","components":[{"type":"NoSuchThing"}]}]})");
    // The folder and the scene file both exist, so the options pass and the failure comes from
    // loading, hence status 1.
    auto r = test::Run(Game({"--headless", "--content", content.path().string(), "--scene", "Bad", "--frames", "5"}));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("Bad.json"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("/Root"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("NoSuchThing"), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, HeadlessReportAndDeterminism) {
    auto runOnce = [&](const std::string& reportName) {
        auto report = data.path() / reportName;
        auto r = test::Run(Game({"--headless", "--scene", "Sandbox", "--seconds", "6", "--seed", "99", "--report",
                           report.string()}));
        EXPECT_EQ(r.status, 0) << r.out;
        std::ifstream in(report);
        return nlohmann::json::parse(in);
    };
    auto a = runOnce("a.json");
    auto b = runOnce("b.json");
    EXPECT_EQ(a["scene"], "Sandbox");
    // 6 seconds at 300 frames per second make 1800 frames.
    EXPECT_EQ(a["frames"], 1800);
    EXPECT_NEAR(a["gameTime"].get<double>(), 6.0, 1e-6);
    // The whole JSON is compared, so a report field that varies between runs, such as a wall-clock
    // time or the report's own path, would break this.
    EXPECT_EQ(a, b) << "the same seed and input give the same report";
}

}  // namespace
}  // namespace ts
