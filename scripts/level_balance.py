#!/usr/bin/env python3
"""Each level's balance under the autopilot: from the level's start, with the loadout the campaign
has by then, 3 bodies x 5 seeds; how many of the 15 runs pass, what a run earns and spends, the
damage taken per minute; and whether any level can be passed with no input at all.

Usage: python3 scripts/level_balance.py [--binary build/treadstorm] [--jobs 3] [--levels 1,2,3,4,5]
         [--seconds 900] [--coins 400] [--seeds 5]

--seeds N plays seeds 1..N for each body (and for the no-input runs): with 5, the 15 runs of a
level tell levels apart only by 3 or more passes; more seeds narrow that.

The loadout at level N is what content/campaign/upgrades.txt has fitted once every line due
before level N is passed is taken (all lines with AFTER below N): the campaign's medium tank, and
the same modules on the small tank (slots 1, 2 and the fuel tank) and the large one (slots 1, 2,
the engine in slot 4, the fuel tank in slot 5). Every run starts with full health, a full tank and
--coins coins. A run ends with the level's first outcome: its pass (the results panel) or its
first game over (the autopilot would go back to the checkpoint; that is not counted as the same
run); a run still going after --seconds of its clock counts as not passed.

With no input: each level from its start (the autopilot off), and from its third checkpoint with
the level's loadout, 5 seeds each, for --seconds; such a run passes if it reaches the results.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_map import LEVEL_LENGTHS as LENGTHS  # noqa: E402  (the map's level table)
HP = {1: 90, 2: 120, 3: 150}
TANK = {"NULL": 100, "SmallTank": 120, "MediumTank": 150, "LargeTank": 170}


def plan_loadouts(path):
    """The medium tank's slots after the plan's lines due before each level, by level."""
    lines = []
    with open(path) as f:
        for raw in f:
            w = raw.split("#")[0].split()
            if len(w) >= 4 and w[0].isdigit() and w[2].startswith("SlotButton"):
                lines.append((int(w[0]), int(w[2][len("SlotButton"):]), w[3]))
    out = {}
    for level in range(1, 6):
        slots = ["CounterSink", "NULL", "NULL", "NULL"]   # the garage tutorial's counter sink
        for after, slot, module in lines:
            if after < level:
                slots[slot - 1] = module
        out[level] = slots
    return out


def bodies(medium):
    w1, w2, engine, tank = medium
    return {1: [w1, w2, tank], 2: list(medium), 3: [w1, w2, "NULL", engine, tank]}


def owned(slots):
    return {m for m in slots if m != "NULL"}


def store(level, body, slots, coins, checkpoint=0):
    v = {"GameInstance": ("int", 1), "ActiveProfile": ("int", 1), "P1ProfileActivation": ("bool", True),
         "P1VehicleType": ("int", body), "P1HPValue": ("int", HP[body]), "P1CoinCount": ("int", coins),
         "P1FuelValue": ("int", TANK[slots[-1]]), "P1GameStarted": ("bool", True),
         "P1UnlockedLevelsCount": ("int", level), "P1UnlockedCheckpointsCount": ("int", 3 * (level - 1) + checkpoint),
         "LevelDestination": ("int", LENGTHS[level - 1]), "Checkpoint": ("int", LENGTHS[level - 1] * checkpoint // 4),
         "PlayTime": ("int", 3), "PlayTimeShop": ("int", 3)}
    for i in range(5):
        v["P1Slot%d" % (i + 1)] = ("string", slots[i] if i < len(slots) else "NULL")
    for m in owned(slots):
        v["P1%sUnlocked" % m] = ("bool", True)
    return {k: {"type": t, "value": x} for k, (t, x) in v.items()}


def first_outcome(folder, scene):
    """The first level visit that ended in a pass or a game over (or the last one), and the game
    time at which the run last reached a gas station before it (the third one, on a pass)."""
    files = sorted((int(m.group(1)), f) for f in os.listdir(folder) for m in [re.fullmatch(r"(\d+)-(\w+)\.json", f)] if m)
    last, station = None, 0.0
    for _, f in files:
        with open(os.path.join(folder, f)) as fh:
            r = json.load(fh)
        if r.get("scene") != scene:
            continue
        if last is not None:
            station = last.get("gameTime", 0.0)   # a visit that ended in a reload: a gas station
        last = r
        if r.get("outcome") == "gameOver" or (r.get("outcome") == "passed" and r.get("resultsShown")):
            return r, station
    return last, station


def run(binary, level, body, seed, slots, coins, seconds, autopilot=True, checkpoint=0):
    scene = "Level%d" % level
    with tempfile.TemporaryDirectory() as d:
        data = os.path.join(d, "data")
        os.makedirs(data)
        prefs = os.path.join(d, "prefs.json")
        with open(prefs, "w") as f:
            json.dump(store(level, body, slots, coins, checkpoint), f)
        subprocess.run([binary, "--data-dir", data, "prefs", "import", prefs], check=True, capture_output=True)
        plan = os.path.join(d, "plan.txt")
        with open(plan, "w") as f:
            f.write("finish %s\n" % scene)
        reports = os.path.join(d, "reports")
        cmd = [binary, "--data-dir", data, "--headless", "--scene", scene, "--seed", str(seed),
               "--seconds", str(seconds), "--report-dir", reports]
        if autopilot:
            cmd += ["--autopilot", "--campaign", plan]
        subprocess.run(cmd, check=True, capture_output=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        r, station = first_outcome(reports, scene)
        r = r or {}
    passed = r.get("outcome") == "passed"
    spent = r.get("gasStationSpending", {})
    return {"level": level, "body": body, "seed": seed, "passed": passed, "checkpoint": checkpoint,
            "outcome": r.get("outcome"), "reason": r.get("gameOverReason"),
            "distance": r.get("currentDisplacement", 0), "minutes": r.get("gameTime", 0) / 60.0,
            "boss_minutes": (r.get("gameTime", 0) - station) / 60.0 if r.get("checkpoint") == 3 else None,
            # the coins it ended with, less what it began with, plus what it spent on the way
            "earned": r.get("coinCount", coins) - coins + spent.get("coinsOnFuel", 0) + spent.get("coinsOnRepair", 0),
            "spent": spent.get("coinsOnFuel", 0) + spent.get("coinsOnRepair", 0),
            "damage": r.get("damageTaken", 0)}


def mean(xs):
    return sum(xs) / len(xs) if xs else 0.0


def median(xs):
    xs = sorted(xs)
    n = len(xs)
    return 0.0 if not n else xs[n // 2] if n % 2 else (xs[n // 2 - 1] + xs[n // 2]) / 2


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "treadstorm"))
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--levels", default="1,2,3,4,5")
    ap.add_argument("--seconds", type=float, default=900)
    ap.add_argument("--coins", type=int, default=400)
    ap.add_argument("--seeds", type=int, default=5)
    ap.add_argument("--plan", default=os.path.join(ROOT, "content", "campaign", "upgrades.txt"))
    a = ap.parse_args()
    levels = [int(x) for x in a.levels.split(",")]
    loadouts = plan_loadouts(a.plan)
    runs, idle = [], []
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as ex:
        fut = [ex.submit(run, a.binary, lv, b, s, bodies(loadouts[lv])[b], a.coins, a.seconds)
               for lv in levels for b in (1, 2, 3) for s in range(1, a.seeds + 1)]
        fut_idle = [ex.submit(run, a.binary, lv, 2, s, loadouts[lv], a.coins, a.seconds, False, cp)
                    for lv in levels for cp in (0, 3) for s in range(1, a.seeds + 1)]
        runs = [f.result() for f in fut]
        idle = [f.result() for f in fut_idle]
    print("level  loadout (medium)                                  passed  small/med/large  min/run  min/pass (median)  boss min/pass  earned  spent  damage/min")
    for lv in levels:
        rs = [r for r in runs if r["level"] == lv]
        by_body = "/".join(str(sum(r["passed"] for r in rs if r["body"] == b)) for b in (1, 2, 3))
        won = [r for r in rs if r["passed"]]
        print("Level%d %-50s %2d/%-3d  %-16s %5.1f    %5.1f (%4.1f)        %5.1f          %6.0f  %5.0f  %6.1f" % (
            lv, " ".join(loadouts[lv]), len(won), len(rs), by_body, mean([r["minutes"] for r in rs]), mean([r["minutes"] for r in won]),
            median([r["minutes"] for r in won]), mean([r["boss_minutes"] for r in won]),
            mean([r["earned"] for r in rs]), mean([r["spent"] for r in rs]),
            mean([r["damage"] / r["minutes"] for r in rs if r["minutes"] > 0])))
        lost = [r for r in rs if not r["passed"]]
        if lost:
            print("        not passed: " + ", ".join("b%d s%d %s %s at %.0f" % (r["body"], r["seed"], r["outcome"], r["reason"] or "", r["distance"])
                                               for r in lost))
    print("no input (medium, %d seeds):" % a.seeds)
    for lv in levels:
        for cp in (0, 3):
            rs = [r for r in idle if r["level"] == lv and r["checkpoint"] == cp]
            print("  Level%d from %s: passed %d/%d; ends %s" % (
                lv, "the start" if cp == 0 else "checkpoint 3", sum(r["passed"] for r in rs), len(rs),
                ", ".join("%s%s at %.0f" % (r["outcome"], "/" + r["reason"] if r["reason"] else "", r["distance"]) for r in rs)))


if __name__ == "__main__":
    main()
