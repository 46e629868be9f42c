#!/usr/bin/env python3
"""Plays the greedy player (playtest's autoplay) from a new game over many seeds and start dates, and prints one
line per run: when the old quarter was left, the longest first-hour stretch with nothing to do, and the first
scouting crews. A figure outside the aims that are given is marked with a "!".

    tools/scripts/pace_table.py /tmp/pace [--seeds 1-20] [--seconds 3600] [--jobs 4] [--now DATE ...]

Each run keeps its folder (OUT/SEED) and journal (OUT/SEED.txt) for idle_gaps.py to look into.
"""
import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from idle_gaps import idle_gaps, read_journal, scouting_starts  # noqa: E402

DATES = ("2030-01-07T12:00:00Z", "2030-03-02T08:30:00Z", "2030-06-15T21:00:00Z", "2030-11-29T23:50:00Z")
SCRIPT = 'until "Accept" 5\ntap "Accept"\nautoplay {seconds} {journal}\n'


def seeds(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def first_location_left(analytics):
    """The game time at which the first location was finished, or None."""
    with open(analytics) as lines:
        for line in lines:
            event = json.loads(line)
            if event.get("event") == "level_finish" and event["parameters"].get("level_number") == 1:
                return event["parameters"]["global_game_time"]
    return None


def play(args, seed, now):
    folder = args.out / str(seed)
    journal = args.out / f"{seed}.txt"
    subprocess.run(["rm", "-rf", str(folder), str(journal)], check=True)
    result = subprocess.run(["nice", args.playtest, "--data", str(folder), "--seed", str(seed), "--now", now, "-"],
                            input=SCRIPT.format(seconds=args.seconds, journal=journal), text=True,
                            capture_output=True)
    if result.returncode != 0:
        return seed, now, f"failed ({result.returncode}): {result.stderr.strip().splitlines()[-1:]}"
    analytics = folder / "analytics.jsonl"
    left = first_location_left(analytics)
    gaps = idle_gaps(read_journal(journal), 3600)
    sent = scouting_starts(analytics)
    return seed, now, (left, gaps[0] if gaps else (0, 0, ""), sent)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path, help="folder for the runs")
    parser.add_argument("--seeds", default="1-20")
    parser.add_argument("--seconds", type=int, default=3600)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--now", nargs="+", default=DATES, help="start dates, taken in turn by the seeds")
    parser.add_argument("--playtest", default="build/release/playtest")
    parser.add_argument("--leave", default="30-45", help="aim for the minutes to leave the old quarter")
    parser.add_argument("--gap", type=float, default=120, help="aim for the longest first-hour gap in seconds")
    parser.add_argument("--crew", type=float, default=20, help="aim for the minute of the first crew")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    low, high = (float(m) for m in args.leave.split("-"))

    runs = [(seed, args.now[i % len(args.now)]) for i, seed in enumerate(seeds(args.seeds))]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda run: play(args, *run), runs))

    print("| seed | start date | old quarter left (min) | longest first-hour gap (s) | after (min) | "
          "first crew (min) | crews in first hour |")
    print("|---|---|---|---|---|---|---|")
    missed = 0
    for seed, now, result in results:
        if isinstance(result, str):
            print(f"| {seed} | {now} | {result} | | | | |")
            missed += 1
            continue
        left, (gap, at, _), sent = result
        marks = []
        if left is None:
            leave = f"> {args.seconds / 60:.0f} !"
            marks.append(1)
        else:
            leave = f"{left / 60:.1f}" + ("" if low <= left / 60 <= high else " !")
            marks.append(not low <= left / 60 <= high)
        marks.append(gap > args.gap)
        crew = f"{sent[0] / 60:.1f}" if sent else "none"
        marks.append(not sent or sent[0] / 60 > args.crew)
        within = sum(1 for time in sent if time <= 3600)
        print(f"| {seed} | {now} | {leave} | {gap:.0f}{' !' if gap > args.gap else ''} | {at / 60:.1f} | "
              f"{crew}{' !' if marks[2] else ''} | {within} |")
        missed += any(marks)
    print(f"{len(results) - missed} of {len(results)} runs within the aims")


if __name__ == "__main__":
    main()
