#pragma once
// Runs the game binary as a child process and captures what it prints.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace ts::test {

struct ProcessResult {
    int status = -1;  // exit status, or -1 when killed by a signal
    std::string out;  // stdout and stderr together
};

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

inline ProcessResult Run(const std::vector<std::string>& args, const std::string& env = "SDL_AUDIODRIVER=dummy") {
    std::string cmd = env + " ";
    for (auto& a : args) cmd += ShellQuote(a) + " ";
    cmd += "2>&1";
    ProcessResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace ts::test
