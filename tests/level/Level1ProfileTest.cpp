// The Level 1 test profile file: the shell script that sets it up (for the README and
// scripts/run.sh) and the reader the tests and the benchmark use agree on it, and a broken line
// is refused naming the file and the line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Fixture.h"
#include "tests/support/Process.h"
#include "tests/support/TestProfile.h"

namespace ts::test {
namespace {

// Checks both ends of the profile format. The first test lets the script fill a fresh data
// directory through the real binary, dumps the preferences with a second run, and compares the
// dump with what the in-process reader returns for the profile. The second feeds the reader small
// files and looks at the exception text, then at the parsed entries of a valid one.
TEST(Level1ProfileTest, TheScriptAndTheReaderSetTheSameProfile) {
    TempDir dir;
    const std::string data = (dir.path() / "data").string();
    // The variables are put before the command for the shell: SDL's dummy audio driver needs no
    // sound device, and the binary's path is quoted so that a space in it does not split the word.
    ProcessResult r = test::Run({"bash", (SourceDir() / "scripts" / "level1_profile.sh").string(), "--data-dir", data},
                                "SDL_AUDIODRIVER=dummy TREADSTORM=" + ShellQuote(Binary()));
    ASSERT_EQ(r.status, 0) << r.out;
    r = test::Run({Binary(), "--data-dir", data, "prefs", "dump"});
    ASSERT_EQ(r.status, 0) << r.out;
    // Skips whatever is printed before the JSON. Without a brace, find gives npos and substr
    // throws, which fails the test.
    nlohmann::json dump = nlohmann::json::parse(r.out.substr(r.out.find('{')));

    const std::vector<ProfileSetting> settings = ReadProfile(Level1ProfilePath());
    ASSERT_EQ(dump.size(), settings.size()) << dump.dump();
    for (const ProfileSetting& s : settings) {
        SCOPED_TRACE(s.key);
        // Has to stop the test here: operator[] on a non-const json object inserts a missing key.
        ASSERT_TRUE(dump.contains(s.key));
        EXPECT_EQ(dump[s.key]["type"], s.type);
        const nlohmann::json& v = dump[s.key]["value"];
        if (s.type == "string") EXPECT_EQ(v, s.value);
        else if (s.type == "bool") EXPECT_EQ(v, s.value == "true" || s.value == "1");
        else EXPECT_EQ(v, nlohmann::json::parse(s.value));
    }
}

TEST(Level1ProfileTest, ABrokenLineIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        const char* where;
        const char* why;
    };
    const Case cases[] = {
        {"int A 1\nint B\n", ":2:", "expected TYPE KEY VALUE"},
        {"int A 1 2\n", ":1:", "expected TYPE KEY VALUE"},
        {"# c\n\nnumber A 1\n", ":3:", "unknown type"},
        {"int A 1.5\n", ":1:", "not an int"},
        {"int A 3000000000\n", ":1:", "not an int"},
        {"float A 1e39\n", ":1:", "not a finite float"},
        {"bool A yes\n", ":1:", "not true or false"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto path = dir.Write("p.profile", c.text);
        try {
            ReadProfile(path);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find(path.string() + c.where), std::string::npos) << m;
            EXPECT_NE(m.find(c.why), std::string::npos) << m;
        }
    }
    // Five lines give three entries, with values kept as written: NULL is plain text and loses its
    // trailing comment.
    const auto ok = dir.Write("ok.profile", "# a comment\n\nstring S NULL   # trailing\nbool B 1\nfloat F -2.5\n");
    const std::vector<ProfileSetting> s = ReadProfile(ok);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].value, "NULL");
    EXPECT_EQ(s[2].value, "-2.5");
}

}  // namespace
}  // namespace ts::test
