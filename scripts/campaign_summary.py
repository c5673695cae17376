#!/usr/bin/env python3
"""What a campaign's report folder (treadstorm --report-dir) says: the scenes in the order they
were visited, the runs each level took (a run ends in a game over or the level's pass), the coins
after each level and the campaign's game time. Exits 1 unless the last level was passed.
Usage: scripts/campaign_summary.py REPORT_DIR [--wall SECONDS] [--last Level5]"""
import argparse
import json
import os
import re
import sys


def visits(folder):
    found = []
    for name in os.listdir(folder):
        m = re.fullmatch(r"(\d+)-(.+)\.json", name)
        if m:
            found.append((int(m.group(1)), m.group(2), os.path.join(folder, name)))
    found.sort()
    return found


def summary(folder, last="Level5"):
    levels = {}
    order = []
    game_time = 0.0
    real_time = 0.0
    for _, scene, path in visits(folder):
        with open(path) as f:
            r = json.load(f)
        order.append(scene)
        game_time = max(game_time, r.get("gameTime", 0.0))
        real_time = max(real_time, r.get("realTime", 0.0))
        if not scene.startswith("Level"):
            continue
        lv = levels.setdefault(scene, {"runs": 0, "gameOvers": 0, "passed": False, "coinsAfter": None})
        if r.get("outcome") == "gameOver":
            lv["runs"] += 1
            lv["gameOvers"] += 1
        elif r.get("outcome") == "passed" and r.get("resultsShown"):
            lv["runs"] += 1
            lv["passed"] = True
            lv["coinsAfter"] = r.get("coinCount")
    return {"visits": order, "levels": levels, "gameTime": game_time, "realTime": real_time,
            "finished": levels.get(last, {}).get("passed", False)}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--wall", type=float, default=None)
    ap.add_argument("--last", default="Level5")
    a = ap.parse_args()
    s = summary(a.folder, a.last)
    print("scene visits: %d (%s)" % (len(s["visits"]), " ".join(s["visits"])))
    for name in sorted(s["levels"]):
        lv = s["levels"][name]
        print("%-7s runs %d (game overs %d) %s coins after %s" % (
            name, lv["runs"], lv["gameOvers"], "passed" if lv["passed"] else "NOT passed", lv["coinsAfter"]))
    print("clock %.0f s (game time %.0f s)%s" % (s["realTime"], s["gameTime"],
                                                 "" if a.wall is None else ", wall %.0f s" % a.wall))
    sys.exit(0 if s["finished"] else 1)


if __name__ == "__main__":
    main()
