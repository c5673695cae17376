#!/usr/bin/env python3
"""Each level's boss fight from its third checkpoint, with the loadout the campaign has there
(3 bodies x 5 seeds): how many of the 15 runs pass with no input at all, and how many the
autopilot passes. A tank nobody steers should lose every one of them.

Usage: python3 scripts/boss_fights.py [--binary build/treadstorm] [--jobs 3] [--levels 1,2,3,4,5]
         [--seconds 400] [--modes idle,autopilot] [--seeds 5]

--seeds N plays seeds 1..N for each body (3 x N runs a level and mode).

A run starts at the level's third checkpoint with full health, a full tank and 400 coins, as
scripts/level_balance.py sets them up, and ends with its first outcome (the results panel or the
first game over); a run still going after --seconds counts as not passed.
"""
import argparse
import concurrent.futures
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_balance as lb  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(lb.ROOT, "build", "treadstorm"))
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--levels", default="1,2,3,4,5")
    ap.add_argument("--seconds", type=float, default=400)
    ap.add_argument("--modes", default="idle,autopilot")
    ap.add_argument("--seeds", type=int, default=5)
    ap.add_argument("--plan", default=os.path.join(lb.ROOT, "content", "campaign", "upgrades.txt"))
    a = ap.parse_args()
    levels = [int(x) for x in a.levels.split(",")]
    modes = a.modes.split(",")
    loadouts = lb.plan_loadouts(a.plan)
    seeds = range(1, a.seeds + 1)
    keys = [(m, lv, b, s) for m in modes for lv in levels for b in (1, 2, 3) for s in seeds]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as ex:
        futures = {k: ex.submit(lb.run, a.binary, k[1], k[2], k[3], lb.bodies(loadouts[k[1]])[k[2]], 400, a.seconds,
                                k[0] == "autopilot", 3) for k in keys}
        runs = {k: f.result() for k, f in futures.items()}
    for m in modes:
        print("%s, from the third checkpoint:" % ("no input" if m == "idle" else "the autopilot"))
        for lv in levels:
            rs = [runs[(m, lv, b, s)] for b in (1, 2, 3) for s in seeds]
            by_body = "/".join(str(sum(runs[(m, lv, b, s)]["passed"] for s in seeds)) for b in (1, 2, 3))
            lost = [r for r in rs if not r["passed"]]
            reasons = {}
            for r in lost:
                why = r["reason"] or r["outcome"] or "?"
                reasons[why] = reasons.get(why, 0) + 1
            print("  Level%d: passed %2d/%d (small/medium/large %s), %.1f min a run; not passed: %s" % (
                lv, len(rs) - len(lost), len(rs), by_body, lb.mean([r["minutes"] for r in rs]),
                ", ".join("%d %s" % (n, why) for why, n in sorted(reasons.items())) or "none"))
            if m == "idle" and len(lost) < len(rs):  # the runs nobody steered that won: body and seed
                print("          passed with no input: " + ", ".join(
                    "b%d s%d" % (r["body"], r["seed"]) for r in rs if r["passed"]))


if __name__ == "__main__":
    main()
