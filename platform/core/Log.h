#pragma once
// The diagnostic log. Lines have no effect on play; they go to stderr (warnings and errors
// always, info when verbose) and, when a log file is open, to that file.

#include <cstdio>
#include <string>
#include <string_view>

namespace ts {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
    static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
    static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, std::string_view msg);

    static void SetVerbose(bool v);
    // Appends every line to this file as well; an empty path closes it.
    static bool OpenFile(const std::string& path);
    // Counts lines written at each level since start (tests look at these).
    static int Count(LogLevel level);
    // Keeps the last lines in memory for tests.
    static const std::string& Last();
};

}  // namespace ts
