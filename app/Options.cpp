/*
 * Turns argv into an Options value plus a one-line verdict, without opening a file or checking
 * that a path exists. The arguments are walked once, left to right; numbers go through two strict
 * parsers that refuse trailing characters, and the first fault ends the walk. Options that need or
 * exclude each other are compared after the walk, so their order on the command line makes no
 * difference. Whatever is not given keeps its default from Options, and the caller resolves those
 * that mean "unset", such as an empty folder name or an absent optional.
 */
#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace ts {

// Returns a string literal, so the caller neither frees it nor needs to copy it. The text is kept
// by hand beside the branches of ParseOptions: an option added or changed there has to be changed
// here too.
const char* HelpText() {
    return R"(Usage: treadstorm [OPTIONS]
       treadstorm [--data-dir DIR] prefs dump | prefs get KEY | prefs set TYPE KEY VALUE
       treadstorm [--data-dir DIR] prefs export FILE | prefs import FILE | prefs backups | prefs restore [N|FILE]
       treadstorm check-content [--content DIR]

Options:
  --data-dir DIR        where the save store, screenshots and logs live
                        (default: $XDG_DATA_HOME/treadstorm, else ~/.local/share/treadstorm)
  --content DIR         the content folder to load (default: the one installed beside the game)
  --scene NAME          the first scene to load (default: the game's first scene)
  --headless            no window and no audio device; frame ticks as fast as the CPU allows
  --seconds S           run S seconds of the run's own clock (frame ticks / 300), then exit 0;
                        that clock goes on while a panel stops the game, so such a run ends too
  --frames N            run N frame ticks, then exit 0
  --seed N              seed every random draw with N (default 1)
  --input FILE          timed input, one event a line: "TIME jump", "TIME flip-down",
                        "TIME flip-up", "TIME click ENTITY-NAME", "TIME key NAME"
                        (TIME in seconds of the same clock as --seconds)
  --autopilot           a built-in driver that jumps and flips by looking ahead
  --replay FILE         play a recorded level run back (DATA_DIR/replays/ keeps the last ten),
                        on a copy of the save as the run began; ends where the run ended, and
                        exits 1 when its report differs from the run's
  --report FILE         write a JSON report at exit (scene, frames, gameTime: the scaled game
                        time, which stands still behind a panel; in a level the run's figures;
                        elsewhere the active profile, its coins and slots and the open panel;
                        always the scene changes)
  --report-dir DIR      write the report of every scene visit into DIR, one file each, numbered
                        in the order of the visits (01-StoryScene.json, 02-HomeScene.json, ...),
                        when the scene is left (a reload is a new visit) and at exit; each
                        lists the visit's own scene changes
  --campaign FILE       with --autopilot: spend the coins on the upgrade path in FILE (garage
                        clicks, taken when the coins and the levels passed allow; see
                        content/campaign/upgrades.txt) and end the run once its last level is passed
  --screenshot T:FILE   write a PNG of the frame at T seconds of the same clock as --seconds
                        (may be given more than once); a relative FILE goes into the data folder
  --fullscreen          start in fullscreen (the window toggles with F11 too)
  --verbose             print the diagnostic log to stderr
  --help                show this text

check-content           build every scene and template of the content folder in a scratch
                        world and list every fault (exit 1 when there is any)

prefs (the save store, from the shell):
  prefs dump                    print every key as JSON: {"KEY": {"type": T, "value": V}, ...}
  prefs get KEY                 print one value (exit 1 if the key is absent)
  prefs set TYPE KEY VALUE      TYPE is int, float, bool or string
  prefs export FILE             write the saved data to FILE, in the dump format
  prefs import FILE             replace the saved data with FILE's; every key and type is checked
                                first, and the save as it was is kept as prefs.db.before-import-...
  prefs backups                 list the daily copies of the save (the newest three are kept)
  prefs restore [N|FILE]        go back to copy N (1, the newest, by default) or a store FILE;
                                the save as it was is kept as prefs.db.before-restore-...

Exit status: 0 on success, 2 for a bad option or value or an unknown scene,
1 for a content or runtime error.
)";
}

// Takes digits and nothing else, so a sign, a space or "0x10" is refused. The limit of 19 digits
// keeps the sum from overflowing without a test in the loop: the largest 19-digit number,
// 9999999999999999999, is below the 64-bit maximum of 18446744073709551615. On failure `out` keeps
// its old value.
static bool ParseUInt(std::string_view s, uint64_t& out) {
    if (s.empty() || s.size() > 19) return false;
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    out = v;
    return true;
}

// Accepts what strtod accepts, provided it uses up the whole string: "1.5" and "2e3" pass, "1.5s"
// stops at the s and fails. "inf" and "nan" are valid to strtod, so isfinite has to refuse them.
// On failure `out` is left alone.
static bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a stale value would
    // make a good number look bad.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Writes into `o` as it goes, so after a failure `o` holds the options read so far and must not be
// used. A repeated option overwrites the earlier one, except --screenshot, which adds to a list.
ParseResult ParseOptions(int argc, char** argv, Options& o) {
    auto fail = [](std::string msg) { return ParseResult{false, std::move(msg)}; };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves `i` onto it, so the loop's own
        // ++i then steps past it. For "--seed 7" at i = 1 it reads argv[2] and the loop goes on at
        // 3. The value may look like an option: "--scene --headless" names a scene "--headless".
        // At the end of argv it returns false and leaves `i` alone.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // Fresh for each argument, so a missing value shows as '' in the error instead of the
        // previous option's text.
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "check-content") {
            o.checkContent = true;
        } else if (a == "prefs") {
            o.prefsCommand = true;
            // Everything after "prefs" belongs to the subcommand, so options such as --data-dir
            // must stand before it. "prefs get KEY" leaves {"get", "KEY"}; a bare "prefs" leaves
            // an empty list, which RunPrefsCommand refuses.
            for (++i; i < argc; ++i) o.prefsArgs.emplace_back(argv[i]);
            break;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--content") {
            if (!value(v) || v.empty()) return fail("--content needs a folder");
            o.contentDir = v;
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            o.scene = v;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds") {
            double d = 0;
            if (!value(v) || !ParseDouble(v, d) || d < 0) return fail("--seconds needs a number of seconds >= 0, got '" + v + "'");
            o.seconds = d;
        } else if (a == "--frames") {
            uint64_t n = 0;
            if (!value(v) || !ParseUInt(v, n)) return fail("--frames needs a whole number >= 0, got '" + v + "'");
            o.frames = n;
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(v) || !ParseUInt(v, n)) return fail("--seed needs a whole number >= 0, got '" + v + "'");
            o.seed = n;
            // The default seed, 1, is also a value that can be asked for, so the number alone
            // cannot tell whether --seed was given. The --replay check below needs to know.
            o.seedGiven = true;
        } else if (a == "--input") {
            if (!value(v) || v.empty()) return fail("--input needs a file");
            o.inputFile = v;
        } else if (a == "--report") {
            if (!value(v) || v.empty()) return fail("--report needs a file");
            o.reportFile = v;
        } else if (a == "--report-dir") {
            if (!value(v) || v.empty()) return fail("--report-dir needs a folder");
            o.reportDir = v;
        } else if (a == "--campaign") {
            if (!value(v) || v.empty()) return fail("--campaign needs a campaign file");
            o.campaignFile = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return fail("--screenshot needs TIME:FILE");
            size_t colon = v.find(':');
            double t = 0;
            // The first colon splits, so the file name may contain more of them: "2.5:a:b.png" is
            // 2.5 s and "a:b.png". An empty time fails in ParseDouble, and "2.5:" fails because
            // nothing follows the colon.
            if (colon == std::string::npos || !ParseDouble(v.substr(0, colon), t) || t < 0 || colon + 1 >= v.size())
                return fail("--screenshot needs TIME:FILE with TIME in seconds >= 0, got '" + v + "'");
            o.screenshots.push_back({t, v.substr(colon + 1)});
        } else if (a == "--replay") {
            if (!value(v) || v.empty()) return fail("--replay needs a replay file");
            o.replayFile = v;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else {
            return fail("unknown option '" + a + "' (see --help)");
        }
    }
    // Both are optionals, so this tests whether they were given, not their values: "--seconds 0
    // --frames 5" is refused too.
    if (o.seconds && o.frames) return fail("give --seconds or --frames, not both");
    if (!o.campaignFile.empty() && !o.autopilot) return fail("--campaign is the autopilot's plan: give --autopilot too");
    // The recording supplies the scene, seed and autopilot setting and decides where the run ends,
    // so options that would compete with it are refused rather than ignored. Output options such
    // as --report and --screenshot still combine with it.
    if (!o.replayFile.empty() && (o.seconds || o.frames || !o.inputFile.empty() || !o.scene.empty() || o.seedGiven || o.autopilot ||
                                 !o.campaignFile.empty()))
        return fail("--replay plays the whole recorded run: it takes no --seconds, --frames, --input, --scene, --seed, --autopilot or --campaign");
    return {};
}

}  // namespace ts
