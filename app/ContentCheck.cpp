#include "app/ContentCheck.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "app/Runtime.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace fs = std::filesystem;

namespace ts {

std::string ContentFolderProblem(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return "no content folder at " + dir.string();
    std::vector<std::string> missing;
    if (!fs::is_regular_file(dir / "project.json", ec)) missing.push_back("project.json");
    if (!fs::is_directory(dir / "scenes", ec)) missing.push_back("scenes/ folder");
    if (missing.empty()) return {};
    std::string what = missing[0];
    for (size_t i = 1; i < missing.size(); ++i) what += " and no " + missing[i];
    return dir.string() + " is not a content folder: it has no " + what;
}

namespace {

// The names of the .json files in one folder of the content, sorted.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) out.push_back(it->path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A world like the game's (every component and system, headless, no window), with its own
// store in memory so that checking never touches saved progress.
template <class F>
std::string InScratchWorld(const fs::path& dir, F&& build) {
    MemoryPrefStore store;
    const bool hadStore = Prefs::Installed();
    PrefStore* previous = hadStore ? &Prefs::Get() : nullptr;
    Prefs::Install(&store);
    std::string fault;
    try {
        RuntimeConfig rc;
        rc.contentDir = dir;
        rc.headless = true;
        Runtime rt(rc);
        build(rt.world());
    } catch (const ContentError& e) {
        fault = e.what();
    } catch (const std::exception& e) {
        fault = std::string("unexpected error: ") + e.what();
    }
    Prefs::Install(previous);
    return fault;
}

}  // namespace

std::string CheckScene(const fs::path& dir, const std::string& name) {
    // Built and activated as a scene load does (OnCreate, OnEnable, bodies made); not run, since
    // a scene's first ticks depend on the saved game rather than on its content.
    return InScratchWorld(dir, [&](World& w) { w.LoadScene(name); });
}

std::string CheckTemplate(const fs::path& dir, const std::string& name) {
    // Copied and activated at the origin as the game copies it (OnCreate, OnEnable, bodies made).
    return InScratchWorld(dir, [&](World& w) { w.Instantiate(name, {0, 0, 0}); });
}

std::vector<std::string> CheckContent(const fs::path& dir, int* filesChecked) {
    std::vector<std::string> faults;
    int files = 0;
    std::string problem = ContentFolderProblem(dir);
    if (!problem.empty()) {
        faults.push_back(problem);
    } else {
        for (const std::string& n : Names(dir / "scenes")) {
            ++files;
            std::string f = CheckScene(dir, n);
            if (!f.empty()) faults.push_back(std::move(f));
        }
        for (const std::string& n : Names(dir / "templates")) {
            ++files;
            std::string f = CheckTemplate(dir, n);
            if (!f.empty()) faults.push_back(std::move(f));
        }
    }
    // A fault in a shared file (project.json, a template many scenes copy) is listed once.
    std::vector<std::string> unique;
    for (std::string& f : faults)
        if (std::find(unique.begin(), unique.end(), f) == unique.end()) unique.push_back(std::move(f));
    if (filesChecked) *filesChecked = files;
    return unique;
}

int RunContentCheck(const fs::path& dir) {
    int files = 0;
    std::vector<std::string> faults = CheckContent(dir, &files);
    for (const std::string& f : faults) std::fprintf(stderr, "treadstorm: content error: %s\n", f.c_str());
    if (faults.empty()) {
        std::printf("%s: %d scenes and templates, no faults\n", dir.string().c_str(), files);
        return 0;
    }
    std::fprintf(stderr, "treadstorm: %s: %zu faults in %d scenes and templates\n", dir.string().c_str(), faults.size(),
                 files);
    return 1;
}

}  // namespace ts
