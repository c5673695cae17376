// The loader over damaged copies of the game's own content: every mutated file is either refused
// with a content error naming the file, or loads. Nothing crashes, hangs or escapes as another
// kind of exception (the game would die on one). Seeded, so a failure repeats:
// TS_FUZZ_SEED and TS_FUZZ_RUNS change the seed and the number of mutations.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "app/ContentCheck.h"
#include "platform/core/Log.h"
#include "tests/support/Fixture.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

uint64_t EnvOr(const char* name, uint64_t def) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : def;
}

// A copy of the content folder made of links to the real files, so one file at a time can be
// replaced by a mutated copy.
class LinkedContent {
public:
    LinkedContent() {
        for (const auto& e : fs::recursive_directory_iterator(test::ContentDir())) {
            fs::path rel = fs::relative(e.path(), test::ContentDir());
            if (e.is_directory()) fs::create_directories(dir_.path() / rel);
            else fs::create_symlink(e.path(), dir_.path() / rel);
        }
    }
    const fs::path& path() const { return dir_.path(); }
    void Replace(const fs::path& rel, const std::string& text) {
        fs::remove(dir_.path() / rel);
        std::ofstream(dir_.path() / rel, std::ios::binary) << text;
    }
    void Restore(const fs::path& rel) {
        fs::remove(dir_.path() / rel);
        fs::create_symlink(test::ContentDir() / rel, dir_.path() / rel);
    }

private:
    test::TempDir dir_;
};

// One mutation of a text, of the kinds that damaged or hand-edited files show.
std::string Mutate(const std::string& text, std::mt19937_64& rng) {
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % std::max<size_t>(n, 1)); };
    static const std::regex number(R"(-?\d+(\.\d+)?([eE][-+]?\d+)?)");
    static const char* numbers[] = {"1e39",   "-1e39", "1e400", "3e38",  "1e7",         "-2e9", "0",
                                    "-0.0",   "1e-45", "4294967296", "-2147483649", "99999999999999999999",
                                    "1e308",  "0.5",   "-1"};
    static const char* values[] = {"[]", "{}", "null", "true", "\"\"", "\"x\"", "[[]]", "[1]", "[1,2,3,4,5]",
                                   "{\"type\": \"Nope\"}", "\"../../etc/passwd\"", "\"/\"", "\"..\""};
    std::string t = text;
    switch (rng() % 8) {
        case 0: {  // a number replaced by an extreme one
            std::vector<std::pair<size_t, size_t>> spans;
            for (auto it = std::sregex_iterator(t.begin(), t.end(), number); it != std::sregex_iterator(); ++it)
                spans.emplace_back(static_cast<size_t>(it->position()), static_cast<size_t>(it->length()));
            if (spans.empty()) break;
            auto [pos, len] = spans[pick(spans.size())];
            t.replace(pos, len, numbers[pick(std::size(numbers))]);
            break;
        }
        case 1: {  // a value after a colon replaced by one of another kind
            std::vector<size_t> colons;
            for (size_t i = 0; i < t.size(); ++i)
                if (t[i] == ':') colons.push_back(i);
            if (colons.empty()) break;
            size_t at = colons[pick(colons.size())] + 1;
            size_t end = t.find_first_of(",}]", at);
            if (end == std::string::npos) break;
            t.replace(at, end - at, std::string(" ") + values[pick(std::size(values))]);
            break;
        }
        case 2: t[pick(t.size())] = static_cast<char>(rng() % 256); break;          // a byte changed
        case 3: t.resize(pick(t.size())); break;                                      // cut short
        case 4: {                                                                     // a piece cut out
            size_t a = pick(t.size()), n = pick(std::min<size_t>(200, t.size() - a));
            t.erase(a, n);
            break;
        }
        case 5: {  // a piece repeated
            size_t a = pick(t.size()), n = pick(std::min<size_t>(400, t.size() - a));
            t.insert(a, t.substr(a, n));
            break;
        }
        case 6: {  // one string swapped for another from the same file (names, types, paths)
            static const std::regex str(R"("[^"\\]{1,40}")");
            std::vector<std::pair<size_t, size_t>> spans;
            for (auto it = std::sregex_iterator(t.begin(), t.end(), str); it != std::sregex_iterator(); ++it)
                spans.emplace_back(static_cast<size_t>(it->position()), static_cast<size_t>(it->length()));
            if (spans.size() < 2) break;
            auto a = spans[pick(spans.size())], b = spans[pick(spans.size())];
            t.replace(a.first, a.second, text.substr(b.first, b.second));
            break;
        }
        case 7: {  // deep nesting where a value was
            size_t at = t.find(':', pick(t.size()));
            if (at == std::string::npos) break;
            size_t depth = 1 + pick(5000);
            t.insert(at + 1, std::string(depth, '[') + std::string(depth, ']') + ",");
            break;
        }
    }
    return t;
}

TEST(ContentFuzz, MutatedContentIsRefusedCleanlyOrLoads) {
    const uint64_t seed = EnvOr("TS_FUZZ_SEED", 8);
    const uint64_t runs = EnvOr("TS_FUZZ_RUNS", 150);
    std::mt19937_64 rng(seed);
    LinkedContent content;

    // What to damage: every template and scene, the project file and the art they name.
    std::vector<fs::path> targets;
    for (const auto& e : fs::directory_iterator(test::ContentDir() / "templates")) targets.push_back(fs::relative(e.path(), test::ContentDir()));
    for (const char* s : {"scenes/Sandbox.json", "scenes/MediaSandbox.json", "scenes/AnimSandbox.json",
                          "scenes/WorldPreview.json", "scenes/Level1.json", "project.json"})
        targets.emplace_back(s);
    std::vector<fs::path> art;
    for (const auto& e : fs::recursive_directory_iterator(test::ContentDir() / "art"))
        if (e.path().extension() == ".svg") art.push_back(fs::relative(e.path(), test::ContentDir() / "art"));
    std::sort(targets.begin(), targets.end());
    std::sort(art.begin(), art.end());

    // Which file loads a piece of art: the first template or scene that names it.
    std::vector<std::pair<std::string, std::string>> loaders;  // (kind/name, text)
    for (const auto& t : targets)
        if (t.extension() == ".json" && t != "project.json") loaders.emplace_back(t.string(), ReadAll(test::ContentDir() / t));

    int refused = 0, loaded = 0;
    const auto start = std::chrono::steady_clock::now();
    for (uint64_t run = 0; run < runs; ++run) {
        fs::path target;
        std::string checkFile;
        if (rng() % 5 == 0 && !art.empty()) {
            const fs::path a = art[rng() % art.size()];
            std::string stem = a.string().substr(0, a.string().size() - 4);
            for (const auto& [file, text] : loaders)
                if (text.find("\"" + stem) != std::string::npos) {
                    checkFile = file;
                    break;
                }
            if (checkFile.empty()) continue;
            target = fs::path("art") / a;
        } else {
            target = targets[rng() % targets.size()];
            checkFile = target == "project.json" ? "scenes/Sandbox.json" : target.string();
        }
        const std::string original = ReadAll(test::ContentDir() / target);
        const std::string mutated = Mutate(original, rng);
        content.Replace(target, mutated);
        const fs::path cf = checkFile;
        const std::string name = cf.stem().string();
        const std::string fault = cf.parent_path() == "scenes" ? CheckScene(content.path(), name)
                                                               : CheckTemplate(content.path(), name);
        content.Restore(target);
        const std::string label = "run " + std::to_string(run) + " (seed " + std::to_string(seed) + "): " +
                                  target.string() + ", checked through " + checkFile;
        if (fault.empty()) {
            ++loaded;
            continue;
        }
        ++refused;
        EXPECT_EQ(fault.rfind("unexpected error", 0), std::string::npos) << label << "\n" << fault;
        EXPECT_NE(fault.find(target.filename().string()), std::string::npos)
            << label << ": the message names the damaged file\n" << fault;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("content fuzz: %d refused, %d loaded in %.1f s\n", refused, loaded, seconds);
    EXPECT_GT(refused, 0) << "the mutations reach the loader's checks";
}

TEST(ContentCheck, TheShippedContentHasNoFaults) {
    int files = 0;
    std::vector<std::string> faults = CheckContent(test::ContentDir(), &files);
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_GT(files, 10);
}

TEST(ContentCheck, EveryFaultIsReportedAtOnce) {
    LinkedContent content;
    content.Replace("templates/Ramp_Plank.json", "{\"name\": \"Ramp_Plank\", \"scale\": 1e39}");
    content.Replace("scenes/Sandbox.json", "{\"entities\": [{\"name\": \"A\", \"components\": [{\"type\": \"Nope\"}]}]}");
    content.Replace("art/world/ramp_kicker.svg", "");
    std::vector<std::string> faults = CheckContent(content.path());
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    for (const char* part : {"Ramp_Plank.json: /Ramp_Plank: scale", "Sandbox.json: /A", "unknown component \"Nope\"",
                             "ramp_kicker.svg"})
        EXPECT_NE(all.find(part), std::string::npos) << part << " in\n" << all;
    EXPECT_EQ(CheckContent(test::TempDir().path()).size(), 1u) << "a folder that is not content is one fault";
}

}  // namespace
}  // namespace ts
