#!/usr/bin/python3
"""Prints the table of scripts/bench from its results: one line per run of a pair,
"measure unit goal game floor" separated by tabs. The ratio of a run is game / floor; a
measure meets its goal when the median ratio is at most the goal. A goal written "+N" bounds
the game's own share instead, game - floor (memory): that column then shows the share.
Exits 1 when one misses.

Usage: table.py RESULTS
"""

import statistics
import sys


def main():
    rows = {}
    for line in open(sys.argv[1]):
        measure, unit, goal, game, floor = line.rstrip("\n").split("\t")
        entry = rows.setdefault(measure, {"unit": unit, "goal": float(goal.lstrip("+")),
                                          "share": goal.startswith("+"), "runs": []})
        try:
            entry["runs"].append((float(game), float(floor)))
        except ValueError:
            entry["runs"].append(None)  # a run that printed no figure
    header = ("measure", "unit", "game", "floor", "ratio", "min/median/max", "goal", "met")
    lines = [header]
    missed = False
    for measure, entry in rows.items():
        runs = [r for r in entry["runs"] if r is not None and r[1] > 0]
        if len(runs) < len(entry["runs"]) or not runs:  # a run that printed nothing fails
            lines.append((measure, entry["unit"], "-", "-", "-", "failed run", f"<= {entry['goal']:g}",
                          "no"))
            missed = True
            continue
        share = entry["share"]
        ratios = sorted(g - f if share else g / f for g, f in runs)
        ratio = statistics.median(ratios)
        met = ratio <= entry["goal"]
        missed = missed or not met
        shown = "{:+.1f}" if share else "{:.2f}"
        lines.append((measure, entry["unit"], f"{statistics.median(g for g, _ in runs):.4g}",
                      f"{statistics.median(f for _, f in runs):.4g}", shown.format(ratio),
                      "/".join(shown.format(r) for r in (ratios[0], ratio, ratios[-1])),
                      ("game-floor <= " if share else "<= ") + f"{entry['goal']:g}",
                      "yes" if met else "NO"))
    widths = [max(len(str(line[i])) for line in lines) for i in range(len(header))]
    for line in lines:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(line, widths)).rstrip())
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
