#!/usr/bin/env python3
"""Plays every boss arena with the autopilot, 3 bodies x 5 seeds, with the starter loadout and with
a full loadout, and prints how many of the 15 runs of each the tank won.

Usage: python3 scripts/boss_arena_runs.py [--binary build/treadstorm] [--seconds 90] [--jobs 5]
         [--content DIR]        (a content folder to try instead of the shipped one)
         [--arenas 1,2,3,4,5]   (arena 0: Level 1 from its third checkpoint, 400 long; L2 .. L5:
                                 that level from its third checkpoint, its full length, with the
                                 tank filled up as its last gas station leaves it)

A run is won when the boss dies before the tank: the first scene change goes to the map (the
autopilot pressed NEXT on the results panel), or the run ends on the results. A first scene
change back into the arena is a lost run (the game-over panel's CHECKPOINT), as is a run still
playing when its time is up.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_map import LEVEL_LENGTHS  # noqa: E402  (the map's level table: every level's length)
STARTER = {1: ["HandSawSingle", "EngineLevel1", "SmallTank"],
           2: ["HandSawSingle", "EngineLevel1", "NULL", "MediumTank"],
           3: ["HandSawSingle", "EngineLevel1", "NULL", "NULL", "LargeTank"]}
FULL = {1: ["HandSawDual", "RocketLauncher", "SmallTank"],
        2: ["HandSawDual", "CounterSink", "RocketLauncher", "MediumTank"],
        3: ["HandSawDual", "CounterSink", "RocketLauncher", "HailStormer", "LargeTank"]}


def level_of(arena):
    """The level an arena code plays (0 and "L1" .. "L5"), or None for a boss arena."""
    if arena in (0, "0"):
        return 1
    if isinstance(arena, str) and arena.upper().startswith("L"):
        return int(arena[1:])
    return None


def profile(binary, data, body, slots, level=None):
    base = os.path.join(ROOT, "tools", "level1.profile")
    lines = []
    with open(base) as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line.startswith("prefs set "):
                line = line[len("prefs set "):]
            if line:
                lines.append(line.split(None, 2))
    lines.append(["int", "P1VehicleType", str(body)])
    for i in range(5):
        lines.append(["string", "P1Slot%d" % (i + 1), slots[i] if i < len(slots) else "NULL"])
    if level == 1:
        lines += [["int", "LevelDestination", "400"], ["int", "Checkpoint", "300"]]
    elif level:
        length = LEVEL_LENGTHS[level - 1]
        lines += [["int", "P1UnlockedLevelsCount", str(level)], ["int", "LevelDestination", str(length)],
                  ["int", "Checkpoint", str(length * 3 // 4)], ["int", "P1FuelValue", "150"]]
    for t, k, v in lines:
        subprocess.run([binary, "--data-dir", data, "prefs", "set", t, k, v], check=True, capture_output=True)


def run(binary, arena, body, seed, loadout, seconds, content=None):
    with tempfile.TemporaryDirectory() as d:
        data = os.path.join(d, "data")
        level = level_of(arena)
        profile(binary, data, body, (STARTER if loadout == "starter" else FULL)[body], level=level)
        report = os.path.join(d, "report.json")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        subprocess.run([binary, "--data-dir", data, "--headless", "--autopilot", "--scene",
                        "Level%d" % level if level else "BossArena%s" % arena,
                        "--seed", str(seed), "--seconds", str(seconds), "--report", report]
                       + (["--content", content] if content else []),
                       check=True, capture_output=True, env=env)
        with open(report) as f:
            r = json.load(f)
    changes = r.get("sceneChanges") or []
    if changes:
        # Past the third checkpoint there is no gas station, so a reload is the game over's.
        won = changes[0]["to"] == "Map"
    else:
        won = r.get("outcome") == "passed"
    return arena, loadout, body, seed, won, r.get("gameTime")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "treadstorm"))
    ap.add_argument("--seconds", type=float, default=90)
    ap.add_argument("--jobs", type=int, default=5)
    ap.add_argument("--arenas", default="1,2,3,4,5")
    ap.add_argument("--content", default=None)
    args = ap.parse_args()
    arenas = [a if a.upper().startswith("L") else int(a) for a in args.arenas.split(",")]
    jobs = [(a, b, s, l) for a in arenas for l in ("starter", "full") for b in (1, 2, 3) for s in range(1, 6)]
    wins = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as ex:
        futures = [ex.submit(run, args.binary, a, b, s, l, args.seconds, args.content) for a, b, s, l in jobs]
        for fut in futures:
            a, l, b, s, won, t = fut.result()
            wins.setdefault((a, l), []).append((b, s, won))
    for a in arenas:
        line = []
        for l in ("starter", "full"):
            runs = wins[(a, l)]
            by_body = ",".join(str(sum(w for bb, _, w in runs if bb == b)) for b in (1, 2, 3))
            line.append("%s %d/15 (small,medium,large: %s)" % (l, sum(w for _, _, w in runs), by_body))
        level = level_of(a)
        print("%s: %s" % ("Level%d from checkpoint 3" % level if level else "BossArena%s" % a, "; ".join(line)))


if __name__ == "__main__":
    main()
