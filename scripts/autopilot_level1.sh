#!/usr/bin/env bash
# One headless autopilot run of Level 1 from a fresh Level 1 test profile (tools/level1.profile in
# a new data folder): the autopilot plays the tutorial, buys fuel at the gas stations when the
# tank is below half, goes on after each reload and meets the boss. Prints the run's figures and
# exits 1 when the boss was not reached.
# Usage: scripts/autopilot_level1.sh [SECONDS [SEED]]   (default 200 s of the run's clock, seed 1)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game=${TREADSTORM:-$root/build/treadstorm}
seconds=${1:-200}
seed=${2:-1}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
TREADSTORM="$game" bash "$root/scripts/level1_profile.sh" --data-dir "$data"
"$game" --data-dir "$data" --scene Level1 --headless --autopilot --seconds "$seconds" --seed "$seed" \
  --report "$data/report.json" >"$data/out.txt" 2>&1 || { cat "$data/out.txt" >&2; exit 1; }
python3 - "$data/report.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
keys = ["isReachedBoss", "outcome", "gasStationVisits", "gasStationSpending", "coinsCollected", "fuelPickups",
        "hpPickups", "ringsRidden", "portalsTaken", "coinCount", "currentFuelValue", "currentHealth"]
for k in keys:
    print("%-20s %s" % (k, json.dumps(r.get(k))))
sys.exit(0 if r.get("isReachedBoss") else 1)
PY
