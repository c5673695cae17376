#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see --help).
# Until the profile screen and the world map exist, a start without arguments plays Level 1, and
# on a data folder with no active profile it first sets up profile 1 (medium tank, a saw, the
# first engine and a medium fuel tank) the way the README shows.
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
  while read -r type key value; do
    "$game" prefs set "$type" "$key" "$value"
  done <<'PROFILE'
int GameInstance 1
int ActiveProfile 1
int P1VehicleType 2
bool P1ProfileActivation true
string P1Slot1 HandSawSingle
string P1Slot2 EngineLevel1
string P1Slot3 NULL
string P1Slot4 MediumTank
string P1Slot5 NULL
int P1FuelValue 100
int P1HPValue 120
int P1CoinCount 100
int P1UnlockedLevelsCount 1
int LevelDestination 1000
int Checkpoint 0
PROFILE
fi
exec "$game" --scene Level1
