#!/usr/bin/env bash
# Builds everything and runs every test. Usage: scripts/test.sh [--sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# A warning fails the build here (and so in CI); a plain cmake build only prints it.
build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREADSTORM_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug -DTREADSTORM_SANITIZE=ON -DTREADSTORM_BENCH=OFF -DTREADSTORM_WERROR=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$jobs"

# Tests run without an audio device; those that open a window get a virtual X display.
export SDL_AUDIODRIVER=dummy
cd "$build"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j"$jobs" --timeout 600
