// The command line as players, tests and bug reports use it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "tests/support/Fixture.h"
#include "tests/support/Process.h"

namespace ts {
namespace {



// Runs the built game binary as a separate process and judges it by its exit status, its output
// and the files it leaves behind. Each test gets its own empty data folder, and Game() points the
// binary at it, so stored preferences, logs and reports carry over between runs within one test
// but not between tests. The statuses form a contract: 2 for a command line that is refused, 1 for
// a run, lookup or content check that fails, 0 for success.
class CommandLineTest : public ::testing::Test {
protected:
    test::TempDir data;
    std::string bin = test::Binary();
    // The data folder option goes in front, so subcommands such as "prefs set" must also be
    // recognised after an option.
    std::vector<std::string> Game(std::vector<std::string> extra) {
        std::vector<std::string> a = {bin, "--data-dir", data.path().string()};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
};

TEST_F(CommandLineTest, BadOptionsAndValuesExitWithStatusTwoAndOneLine) {
    auto script = [&](const std::string& name, const std::string& text) { return data.Write(name, text).string(); };
    // Puts one numbered report in the folder before the run and returns the folder, which makes it
    // one that already holds reports.
    auto usedReports = [&] { return data.Write("reports/01-Sandbox.json", "{}\n").parent_path().string(); };
    test::TempDir notContent;
    notContent.Write("scenes/Sandbox.json", R"({"entities": []})");
    // The number cases sit at the edges of parsing: nan, inf and 0x10 are forms that strtod
    // accepts, 1e400 is beyond a double and 1e39 beyond a float (about 3.4e38). /dev/zero never
    // ends, so a reader without a size limit would not return. The script files are written while
    // this table is built, before the first run.
    const std::vector<std::vector<std::string>> bad = {
        {"--headless", "--input", script("nan.txt", "nan jump\n1 jump\n"), "--frames", "1"},
        {"--headless", "--input", script("inf.txt", "inf jump\n"), "--frames", "1"},
        {"--headless", "--input", script("big.txt", "1e400 jump\n"), "--frames", "1"},
        {"--headless", "--input", script("hex.txt", "0x10 jump\n"), "--frames", "1"},
        {"--headless", "--input", data.path().string(), "--frames", "1"},
        {"--headless", "--input", "/dev/zero", "--frames", "1"},
        {"--headless", "--content", notContent.path().string(), "--frames", "1"},
        {"--headless", "--seconds", "1", "--screenshot", "5:late.png"},
        {"--headless", "--screenshot", "11:late.png"},
        {"prefs", "set", "float", "sfxVolume", "1e39"},
        {"check-content", "--content", notContent.path().string()},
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
        {"--headless", "--campaign", script("plan.txt", "finish Level5\n"), "--frames", "1"},  // no --autopilot
        {"--headless", "--autopilot", "--campaign", "/no/such/plan", "--frames", "1"},
        {"--headless", "--autopilot", "--campaign", script("bad-plan.txt", "1 lots SlotButton1\n"), "--frames", "1"},
        {"--headless", "--report-dir", usedReports(), "--frames", "1"},
        {"--report-dir"},
    };
    for (auto& args : bad) {
        auto r = test::Run(Game(args));
        std::string joined;
        for (auto& a : args) joined += a + " ";
        EXPECT_EQ(r.status, 2) << joined << "\n" << r.out;
        // Exactly one newline means one message and nothing else, such as a usage text after it.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << joined << "\n" << r.out;
    }
}

TEST_F(CommandLineTest, MessagesSayWhatIsWrong) {
    test::TempDir notContent;
    auto r = test::Run(Game({"--headless", "--content", notContent.path().string(), "--frames", "1"}));
    EXPECT_NE(r.out.find("no project.json and no scenes/ folder"), std::string::npos) << r.out;
    r = test::Run(Game({"--headless", "--input", "/dev/zero", "--frames", "1"}));
    EXPECT_NE(r.out.find("larger than 1 MiB"), std::string::npos) << r.out;
    r = test::Run(Game({"--headless", "--input", data.Write("s.txt", "0.5 jump\nnan flip-down\n").string(), "--frames", "1"}));
    EXPECT_NE(r.out.find("s.txt:2: expected a time in seconds"), std::string::npos) << r.out;
    r = test::Run(Game({"--headless", "--autopilot", "--campaign", data.Write("plan.txt", "finish Level5\n\n2 many SlotButton1\n").string(),
                        "--frames", "1"}));
    EXPECT_NE(r.out.find("plan.txt:3: an upgrade line needs the coins"), std::string::npos) << r.out;
    // Number 03 and another scene's name show that any earlier report blocks the folder, not just
    // the 01 file this run would write.
    data.Write("old/03-Map.json", "{}\n");
    r = test::Run(Game({"--headless", "--report-dir", (data.path() / "old").string(), "--frames", "1"}));
    EXPECT_NE(r.out.find("already holds reports (03-Map.json)"), std::string::npos) << r.out;
    // A run whose length is known only in frames finds out at the end.
    r = test::Run(Game({"--headless", "--scene", "Sandbox", "--frames", "30", "--screenshot", "5:late.png"}));
    // Status 1, not 2, because the options were accepted and the run took place. At 300 frames a
    // second, 30 frames last 0.1 s.
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("late.png at 5 s was not taken: the run ended at 0.1 s"), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, RelativeScreenshotsGoIntoTheDataFolder) {
    // Creates the shots folder beforehand, so the test does not depend on the game making it.
    data.Write("shots/.keep", "");
    auto r = test::Run(Game({"--headless", "--scene", "Sandbox", "--seconds", "0.2", "--screenshot", "0.1:shots/rel.png"}));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "shots" / "rel.png")) << r.out;
}

TEST_F(CommandLineTest, StoreMessagesReachTheLogFile) {
    // 4096 bytes of 'x' are no valid store. The game must still run to the end with status 0 and
    // only report the damage.
    data.Write("prefs.db", std::string(4096, 'x'));
    auto r = test::Run(Game({"--headless", "--scene", "Sandbox", "--frames", "3"}));
    EXPECT_EQ(r.status, 0) << r.out;
    std::ifstream log(data.path() / "treadstorm.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("prefs.db is damaged"), std::string::npos) << text.str();
}

TEST_F(CommandLineTest, CheckContentListsEveryFaultAndFailsOnAny) {
    test::TempDir content;
    content.Write("project.json", "{}");
    // 1e39 is a valid JSON number but does not fit a float, so this fault appears only when the
    // value is converted.
    content.Write("scenes/A.json", R"({"entities": [{"name": "Root", "position": [1e39, 0]}]})");
    content.Write("scenes/B.json", R"({"entities": [{"name": "Fine"}]})");
    content.Write("templates/T.json", R"({"name": "T", "components": [{"type": "NoSuchThing"}]})");
    auto r = test::Run({bin, "check-content", "--content", content.path().string()});
    EXPECT_EQ(r.status, 1) << r.out;
    // Faults from both a scene and a template must be listed, so the check cannot stop at the
    // first. B.json is clean yet counts among the 3.
    for (const char* part : {"A.json: /Root: position", "too big for a float", "T.json: /T", "NoSuchThing", "2 faults in 3 scenes and templates"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    // Overwrites the two faulty files, leaving nothing to report, and the status must drop to 0.
    content.Write("scenes/A.json", R"({"entities": []})");
    content.Write("templates/T.json", R"({"name": "T"})");
    r = test::Run({bin, "check-content", "--content", content.path().string()});
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(CommandLineTest, HelpListsEveryOption) {
    auto r = test::Run({bin, "--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--data-dir", "--content", "--scene", "--headless", "--seconds", "--frames", "--seed",
                            "--input", "--autopilot", "--report", "--report-dir", "--campaign", "--screenshot", "prefs dump", "prefs get",
                            "prefs set", "check-content"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST_F(CommandLineTest, PrefsSetGetDump) {
    EXPECT_EQ(test::Run(Game({"prefs", "set", "int", "ActiveProfile", "2"})).status, 0);
    EXPECT_EQ(test::Run(Game({"prefs", "set", "float", "sfxVolume", "0.5"})).status, 0);
    EXPECT_EQ(test::Run(Game({"prefs", "set", "bool", "P2GameStarted", "true"})).status, 0);
    EXPECT_EQ(test::Run(Game({"prefs", "set", "string", "P2Slot1", "HandSawSingle"})).status, 0);
    // This and the next two are refused for trailing characters, an unknown type and a missing
    // value. None may store anything, which the dump confirms at the end by lacking X.
    EXPECT_EQ(test::Run(Game({"prefs", "set", "int", "X", "12abc"})).status, 2);
    EXPECT_EQ(test::Run(Game({"prefs", "set", "colour", "X", "red"})).status, 2);
    EXPECT_EQ(test::Run(Game({"prefs", "set", "int", "X"})).status, 2);

    auto g = test::Run(Game({"prefs", "get", "P2Slot1"}));
    EXPECT_EQ(g.status, 0);
    // The bare value and a newline, with no key or type, so a shell script can use it directly.
    EXPECT_EQ(g.out, "HandSawSingle\n");
    // A key that is not there gives 1, which lets a caller tell it from a misused command (2).
    EXPECT_EQ(test::Run(Game({"prefs", "get", "Missing"})).status, 1);

    auto d = test::Run(Game({"prefs", "dump"}));
    ASSERT_EQ(d.status, 0) << d.out;
    // Parses the whole output, so any stray line printed around the JSON would fail the test.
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
    auto r = test::Run(Game({"--headless", "--content", content.path().string(), "--scene", "Bad", "--frames", "5"}));
    // Status 1, unlike a folder that is refused as content (2): this one is accepted and the fault
    // lies inside a scene. The message must give the file, the entity's path and the unknown type.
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
    // 6 s at 300 frames a second.
    EXPECT_EQ(a["frames"], 1800);
    EXPECT_NEAR(a["gameTime"].get<double>(), 6.0, 1e-6);
    // Compares the whole reports, so a field that varies from run to run, such as a wall-clock
    // time or the report's own file name, would break this.
    EXPECT_EQ(a, b) << "the same seed and input give the same report";

    // The report folder gets the same report for the scene on screen at exit, as its first visit.
    auto folder = data.path() / "visits";
    auto r = test::Run(Game({"--headless", "--scene", "Sandbox", "--seconds", "6", "--seed", "99", "--report-dir",
                             folder.string()}));
    EXPECT_EQ(r.status, 0) << r.out;
    std::ifstream in(folder / "01-Sandbox.json");
    // Stops here if the file is missing, since parsing an unopened stream would throw and hide the
    // reason.
    ASSERT_TRUE(in) << "no 01-Sandbox.json in " << folder;
    EXPECT_EQ(nlohmann::json::parse(in), a);
}

}  // namespace
}  // namespace ts
