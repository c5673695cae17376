#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see --help).
# Until the profile screen and the world map exist, a start without arguments plays Level 1, and
# on a data folder with no active profile it first sets up the Level 1 test profile
# (tools/level1.profile: the medium tank, a saw, the first engine and a medium fuel tank).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target treadstorm
game=./build/treadstorm
if [ $# -gt 0 ]; then
  exec "$game" "$@"
fi
if ! "$game" prefs get ActiveProfile >/dev/null 2>&1; then
  echo "run: no active profile yet: setting up profile 1 for Level 1"
  TREADSTORM="$game" bash scripts/level1_profile.sh
fi
exec "$game" --scene Level1
