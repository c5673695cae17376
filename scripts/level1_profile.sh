#!/usr/bin/env bash
# Sets up the Level 1 test profile (tools/level1.profile) in a data folder, one `prefs set` a line.
# Usage: scripts/level1_profile.sh [--data-dir DIR]   (the game binary: $TREADSTORM, else
# build/treadstorm in the repository; without --data-dir the game's default data folder)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game=${TREADSTORM:-$root/build/treadstorm}
profile=$root/tools/level1.profile
n=0
while IFS= read -r line || [ -n "$line" ]; do
  n=$((n + 1))
  line=${line%%#*}
  read -r type key value extra <<<"$line" || true
  [ -z "${type:-}" ] && continue
  if [ -z "${value:-}" ] || [ -n "${extra:-}" ]; then
    echo "level1_profile: $profile:$n: expected TYPE KEY VALUE, got: $line" >&2
    exit 2
  fi
  if ! "$game" "$@" prefs set "$type" "$key" "$value" >/dev/null; then
    echo "level1_profile: $profile:$n: prefs set $type $key $value failed" >&2
    exit 1
  fi
done <"$profile"
