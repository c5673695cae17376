/*
 * Write is the one path for a line: it counts it, stores it as the last line and prints it to
 * stderr and the open file. All state is process-wide and held without a lock.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace ts {
namespace {
bool g_verbose = false;
FILE* g_file = nullptr;
// Indexed by the value of LogLevel (Info 0, Warning 1, Error 2), so a new level needs another slot
// here.
int g_counts[3] = {0, 0, 0};
// The last line, kept with room for any ordinary one: a line logged mid-run allocates nothing.
std::string g_last = [] {
    std::string s;
    s.reserve(256);
    return s;
}();
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
    g_counts[static_cast<int>(level)]++;
    g_last.assign(msg);
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    if (level != LogLevel::Info || g_verbose) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(msg.size()), msg.data());
    }
    if (g_file) {
        std::fprintf(g_file, "%s%.*s\n", prefix, static_cast<int>(msg.size()), msg.data());
        std::fflush(g_file);
    }
}

void Log::SetVerbose(bool v) { g_verbose = v; }

bool Log::OpenFile(const std::string& path) {
    if (g_file) { std::fclose(g_file); g_file = nullptr; }
    if (path.empty()) return true;
    g_file = std::fopen(path.c_str(), "a");
    return g_file != nullptr;
}

int Log::Count(LogLevel level) { return g_counts[static_cast<int>(level)]; }
const std::string& Log::Last() { return g_last; }

}  // namespace ts
