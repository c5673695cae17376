#pragma once

namespace ts {
// The whole program: parses the command line, opens the save store, runs the game or a prefs
// command. Returns the exit status.
int RunApp(int argc, char** argv);
}  // namespace ts
