#!/usr/bin/env python3
"""Reads the journal of an autoplay run (playtest: autoplay SECONDS FILE) and tells how the pace went: when the
player left each part of the city, and the longest stretches of the first hour in which there was nothing to
build, raise, hire, buy or collect. Given the run's analytics (analytics.jsonl in its data folder), it also tells
when the first scouting crew went out and how many went in the first hour.

    printf 'tap "Accept"\\nautoplay 3600 /tmp/run.txt\\n' | build/release/playtest --data /tmp/run -
    tools/scripts/idle_gaps.py /tmp/run.txt [--within 3600] [--top 5] [--analytics /tmp/run/analytics.jsonl [--quests]]

pace_table.py plays many such runs and puts these figures in one table.
"""
import argparse
import json

# The words of a button that spends or pays something. A mission's button is left out: the player presses it
# again and again whether or not a crew can go.
DOING = ("build", "level up", "upgrade", "claim", "collect", "take", "buy", "hire", "add", "unlock", "move on",
         "complete")


def read_journal(path):
    """The presses of a journal as (seconds, scene, words)."""
    presses = []
    with open(path) as journal:
        for line in journal:
            time, scene, *words = line.split()
            presses.append((float(time), scene, " ".join(words)))
    if not presses:
        raise SystemExit(f"{path}: the journal is empty")
    return presses


def last_presses(presses):
    """Each scene with the time of its last press, in the order the scenes were played."""
    left = {}
    for time, scene, _ in presses:
        left[scene] = time
    return left


def idle_gaps(presses, within):
    """The stretches between two presses that do something, longest first, as (seconds, start, words before)."""
    start = presses[0][0]
    doing = [(time, words) for time, _, words in presses
             if time - start <= within and not words.startswith("mission_")
             and any(word in words for word in DOING)]
    return sorted(((later[0] - earlier[0], earlier[0] - start, earlier[1])
                   for earlier, later in zip(doing, doing[1:])), reverse=True)


def scouting_starts(path):
    """The game times at which scouting crews went out. The game's clock counts from the first start, as the
    journal of a run from a new game does."""
    sent = []
    with open(path) as analytics:
        for line in analytics:
            event = json.loads(line)
            if event.get("event") == "Scouting_Start":
                sent.append(event["parameters"]["global_game_time"])
    return sent


def main_quests(path):
    """Each main quest as (id, started, finished or None), in the order they started."""
    quests = {}
    with open(path) as analytics:
        for line in analytics:
            event = json.loads(line)
            parameters = event.get("parameters", {})
            if not parameters.get("Quest_Type", "").startswith("MainQuests_"):
                continue
            if event["event"] == "Quest_Start":
                quests.setdefault(parameters["Quest_Id"], [parameters["global_game_time"], None])
            elif event["event"] == "Quest_Finish" and parameters["Quest_Id"] in quests:
                quests[parameters["Quest_Id"]][1] = parameters["global_game_time"]
    return [(quest, started, finished) for quest, (started, finished) in quests.items()]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("journal")
    parser.add_argument("--within", type=float, default=3600, help="seconds of play to look at for gaps")
    parser.add_argument("--top", type=int, default=5, help="how many of the longest gaps to list")
    parser.add_argument("--analytics", help="the run's analytics.jsonl, for its scouting crews")
    parser.add_argument("--quests", action="store_true", help="with --analytics, how long each main quest ran")
    args = parser.parse_args()

    presses = read_journal(args.journal)
    start = presses[0][0]
    for scene, time in last_presses(presses).items():
        print(f"{scene}: last press at {(time - start) / 60:.1f} min")

    print(f"longest gaps in the first {args.within / 60:.0f} min:")
    for gap, at, words in idle_gaps(presses, args.within)[:args.top]:
        print(f"  {gap:6.1f} s after {at / 60:5.1f} min ({words})")

    if args.analytics:
        sent = scouting_starts(args.analytics)
        if sent:
            within = sum(1 for time in sent if time <= args.within)
            print(f"first scouting crew sent at {sent[0] / 60:.1f} min; {within} sent in the first "
                  f"{args.within / 60:.0f} min")
        else:
            print("no scouting crew sent")
        if args.quests:
            for quest, started, finished in main_quests(args.analytics):
                took = f"{(finished - started) / 60:5.1f} min" if finished is not None else "   not done"
                print(f"  {quest:12} from {started / 60:5.1f} min: {took}")


if __name__ == "__main__":
    main()
