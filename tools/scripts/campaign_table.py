#!/usr/bin/env python3
"""Plays the greedy player (playtest's autoplay) from a new game through every location of the city and on into
its second round, over many seeds and start dates, and prints a line per run and location: how long the location
took, its longest stretch with nothing to do, and each main quest that held the player longer than the aim. A figure
outside the aims is marked with a "!".

    tools/scripts/campaign_table.py /tmp/campaign [--seeds 1-20] [--seconds 18000] [--jobs 3] [--now DATE ...]
                                    [--lengths 30-45 50-80 60-100] [--gap 120] [--quest 900] [--read]

A run is played for --seconds of game time; one that has not come round to the old quarter again by then is marked
too. Its journal (OUT/SEED.txt) and folder (OUT/SEED) stay for idle_gaps.py to look into (--quests tells each
quest's time).
"""
import argparse
import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from idle_gaps import DOING, main_quests, read_journal  # noqa: E402
from pace_table import DATES, seeds  # noqa: E402

SCRIPT = 'until "Accept" 5\ntap "Accept"\nautoplay {seconds} {journal}\n'
NAMES = ("old quarter", "docks", "downtown")


def locations(analytics):
    """Each location played, as (number from 1, started, finished or None), in the order they were played."""
    played = []
    with open(analytics) as lines:
        for line in lines:
            event = json.loads(line)
            parameters = event.get("parameters", {})
            if event.get("event") == "level_start":
                played.append([parameters["level_number"], parameters["global_game_time"], None])
            elif event.get("event") == "level_finish" and played:
                played[-1][2] = parameters["global_game_time"]
    return [tuple(entry) for entry in played]


def longest_gap(presses, start, end):
    """The longest stretch between two presses that do something, within [start, end], as (seconds, at)."""
    doing = [start] + [time for time, _, words in presses
                       if start <= time <= end and not words.startswith("mission_")
                       and any(word in words for word in DOING)] + [end]
    return max(((later - earlier, earlier) for earlier, later in zip(doing, doing[1:])), default=(0, start))


def play(args, seed, now):
    folder = args.out / str(seed)
    journal = args.out / f"{seed}.txt"
    if args.read:
        return seed, now, measure(folder, journal, args.quest)
    subprocess.run(["rm", "-rf", str(folder), str(journal)], check=True)
    result = subprocess.run(["nice", args.playtest, "--data", str(folder), "--seed", str(seed), "--now", now, "-"],
                            input=SCRIPT.format(seconds=args.seconds, journal=journal), text=True,
                            capture_output=True)
    if result.returncode != 0:
        return seed, now, f"failed ({result.returncode}): {result.stderr.strip().splitlines()[-1:]}"
    return seed, now, measure(folder, journal, args.quest)


def measure(folder, journal, longest_quest):
    """A played run's locations, as (name, started, finished or None, end, longest gap, main quests held longer than
    longest_quest seconds), and when the second round began, or None."""
    analytics = folder / "analytics.jsonl"
    presses = read_journal(journal)
    quests = main_quests(analytics)
    rows = []
    played = locations(analytics)
    for number, started, finished in played[:len(NAMES)]:
        end = finished if finished is not None else presses[-1][0]
        gap = longest_gap(presses, started, end)
        held = [(quest, ((done if done is not None else end) - begun))
                for quest, begun, done in quests
                if started <= begun <= end and (done if done is not None else end) - begun > longest_quest]
        rows.append((NAMES[number - 1], started, finished, end, gap, held))
    return rows, played[len(NAMES)][1] if len(played) > len(NAMES) else None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path, help="folder for the runs")
    parser.add_argument("--seeds", default="1-20")
    parser.add_argument("--seconds", type=int, default=18000)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--now", nargs="+", default=DATES, help="start dates, taken in turn by the seeds from 1")
    parser.add_argument("--playtest", default="build/release/playtest")
    parser.add_argument("--lengths", nargs=3, default=("30-45", "50-80", "60-100"),
                        help="aims for the minutes of each location, in the order they are played")
    parser.add_argument("--gap", type=float, default=120, help="aim for the longest gap in seconds")
    parser.add_argument("--quest", type=float, default=900, help="aim for the seconds that a main quest holds")
    parser.add_argument("--read", action="store_true", help="read the runs that OUT holds again, playing none")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    aims = [tuple(float(m) for m in text.split("-")) for text in args.lengths]

    runs = [(seed, args.now[(seed - 1) % len(args.now)]) for seed in seeds(args.seeds)]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda run: play(args, *run), runs))

    print("| seed | start date | location | from (min) | took (min) | longest gap (s) | after (min) | "
          "main quests over the aim (min) |")
    print("|---|---|---|---|---|---|---|---|")
    missed = 0
    for seed, now, result in results:
        if isinstance(result, str):
            print(f"| {seed} | {now} | {result} | | | | | |")
            missed += 1
            continue
        rows, again = result
        marks = len(rows) < len(NAMES)
        for index, (name, started, finished, end, (gap, at), held) in enumerate(rows):
            low, high = aims[index]
            if finished is None:
                took = f"> {(end - started) / 60:.1f} !"
                marks = True
            else:
                minutes = (finished - started) / 60
                outside = not low <= minutes <= high
                took = f"{minutes:.1f}" + (" !" if outside else "")
                marks = marks or outside
            marks = marks or gap > args.gap or bool(held)
            quests = ", ".join(f"{quest} {seconds / 60:.0f}" for quest, seconds in held) + (" !" if held else "")
            print(f"| {seed} | {now} | {name} | {started / 60:.1f} | {took} | {gap:.0f}"
                  f"{' !' if gap > args.gap else ''} | {(at - started) / 60:.1f} | {quests} |")
        if len(rows) < len(NAMES):
            print(f"| {seed} | {now} | {NAMES[len(rows)]} | not reached ! | | | | |")
        elif again is None:
            print(f"| {seed} | {now} | second round | not reached ! | | | | |")
            marks = True
        else:
            print(f"| {seed} | {now} | second round | {again / 60:.1f} | | | | |")
        missed += marks
    print(f"{len(results) - missed} of {len(results)} runs within the aims")


if __name__ == "__main__":
    main()
