#!/usr/bin/env bash
# The whole campaign headless in one command: a fresh data folder from the story through the home
# tutorial, Level 1 to Level 5, the map, the gas stations and the garage, under the autopilot,
# spending the coins on the upgrade path in content/campaign/upgrades.txt. Every scene visit's
# report goes into REPORT_DIR (01-StoryScene.json, 02-HomeScene.json, ...); at the end it prints
# the runs each level took, the wall time and the game time, and exits 1 unless Level 5 was passed.
# Usage: scripts/campaign.sh DATA_DIR REPORT_DIR [SEED]   (both folders new or empty)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game=${TREADSTORM:-$root/build/treadstorm}
[ $# -ge 2 ] || { echo "usage: scripts/campaign.sh DATA_DIR REPORT_DIR [SEED]" >&2; exit 2; }
data=$1
reports=$2
seed=${3:-1}
if [ -e "$data/prefs.db" ]; then echo "campaign: $data already holds a save; give a fresh data folder" >&2; exit 2; fi
start=$(date +%s)
status=0
"$game" --data-dir "$data" --headless --autopilot --campaign "$root/content/campaign/upgrades.txt" \
  --report-dir "$reports" --seed "$seed" || status=$?
python3 "$root/scripts/campaign_summary.py" "$reports" --wall "$(( $(date +%s) - start ))" || { [ $status -ne 0 ] || status=1; }
exit $status
