#!/usr/bin/env bash
# Builds the game and starts it: without arguments on the story scene (then the home scene) with
# the default data folder; extra arguments go to the game instead (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target treadstorm
game=./build/treadstorm
exec "$game" "$@"
