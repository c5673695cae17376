#pragma once
// The command line. Every option is part of the contract that tests, benchmarks and players'
// bug reports rely on; docs in README.md and --help.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ts {

struct Screenshot {
    double time = 0;
    std::string file;
};

struct Options {
    std::string dataDir;   // empty: the default data folder
    std::string contentDir;
    std::string scene;     // empty: the first scene of the game
    bool headless = false;
    std::optional<double> seconds;
    std::optional<uint64_t> frames;
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string inputFile;
    std::string reportFile;
    std::string reportDir;     // --report-dir: one report per scene visit
    std::string campaignFile;  // --campaign: the autopilot's upgrade path
    std::string replayFile;  // --replay: play a recorded level run back
    bool autopilot = false;
    bool verbose = false;
    bool fullscreen = false;
    std::vector<Screenshot> screenshots;

    // check-content subcommand
    bool checkContent = false;

    // prefs subcommand
    bool prefsCommand = false;
    std::vector<std::string> prefsArgs;

    bool help = false;
};

struct ParseResult {
    bool ok = true;
    std::string error;  // one line
};

ParseResult ParseOptions(int argc, char** argv, Options& out);
const char* HelpText();

}  // namespace ts
