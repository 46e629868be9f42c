#!/usr/bin/env python3
"""Spoils every save file of a saved game in turn, in every way listed in SPOILS, starts the game on it, lets the
greedy player play on, and starts it once more later. Each case must:

- come up and play without a crash, a sanitizer report or a logged error (a file set aside is only a warning);
- leave the player able to act: the game finds its way back to the city, and a later start plays on too;
- keep a file that it could not read: either untouched, or beside it as "<name>.damaged" with the spoilt bytes;
- write back only whole JSON with finite numbers, which the later start reads without setting anything aside.

    tools/scripts/spoil_saves.py SAVED_GAME OUT [--playtest build/debug/playtest] [--seconds 120] [--parallel 3]
                                 [--files Saves/Wallet.json ...] [--spoils empty huge_max ...] [--now ...]
                                 [--together]

Run it from the project's root. It prints a line per failed case, at the end how many spoilt files were kept aside,
left untouched or read and written again, and keeps the folder and the logs of each failed case under OUT. At most
PARALLEL games run at once, and one that takes more than 4 GB is ended.
"""
import argparse
import concurrent.futures
import datetime
import hashlib
import itertools
import json
import math
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

UNKNOWN_ID = "no_such_config_7f3a"


def spoil_values(value, change):
    """Applies change to every value below value, except the "$type" of a record, which names what is read."""
    if isinstance(value, dict):
        return {key: item if key == "$type" else spoil_values(item, change) for key, item in value.items()}
    if isinstance(value, list):
        return change([spoil_values(item, change) for item in value])
    return change(value)


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def numbers_to(new):
    return lambda value: new if is_number(value) else value


def whole_numbers_to(new):
    return lambda value: new if isinstance(value, int) and not isinstance(value, bool) else value


def json_spoil(change):
    def spoil(data):
        return json.dumps(spoil_values(json.loads(data), change), indent=2).encode()

    return spoil


def invalid_utf8(data):
    """Puts bytes that are no UTF-8 at the start of every text value, or of the file if it has none."""
    spoilt = re.sub(rb'(: ?")', lambda match: match[1] + b"\xff\xfe\xc3", data)
    return spoilt if spoilt != data else b"\xff\xfe" + data


# Each way of spoiling takes the file's bytes and gives the spoilt bytes. A JSON spoil keeps the document's shape and
# changes its values; the others break its text.
SPOILS = {
    "truncated_half": lambda data: data[: len(data) // 2],
    "truncated_one_byte": lambda data: data[:1],
    "empty": lambda data: b"",
    "string_for_number": json_spoil(lambda v: "many" if is_number(v) or isinstance(v, bool) else v),
    "object_for_array": json_spoil(lambda v: dict(enumerate(v)) if isinstance(v, list) else v),
    "null": json_spoil(lambda v: None),
    "huge_max": json_spoil(numbers_to(1e308)),
    "huge_min": json_spoil(numbers_to(-1e308)),
    "two_to_the_63": json_spoil(numbers_to(2**63)),
    "minus_one": json_spoil(numbers_to(-1)),
    "unknown_ids": json_spoil(lambda v: UNKNOWN_ID if isinstance(v, str) else v),
    "index_99": json_spoil(whole_numbers_to(99)),
    "index_million": json_spoil(whole_numbers_to(1_000_000)),
    "invalid_utf8": lambda data: invalid_utf8(data),
    "garbage": lambda data: bytes((byte * 7 + 13) % 256 for byte in data[:64]) + data[64:],
}
# Spoils after which no reader can make sense of the file: a save file must be kept. They are also the ones that fit
# the files that are not JSON, the preferences and the analytics journal.
UNREADABLE = {"truncated_half", "truncated_one_byte", "invalid_utf8", "garbage"}
TEXT_SPOILS = UNREADABLE | {"empty"}

SANITIZER = re.compile(r"AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:")
SET_ASIDE = "damaged and was set aside"
MEMORY = 4 << 30


def digest(path):
    return hashlib.sha1(path.read_bytes()).hexdigest() if path.is_file() else None


def insane_numbers(value):
    """The numbers of a written document that no sound game writes: infinities and NaN, which JSON writes as texts."""
    if isinstance(value, dict):
        value = list(value.values())
    if isinstance(value, list):
        for item in value:
            yield from insane_numbers(item)
    elif (is_number(value) and not math.isfinite(value)) or value in ("Infinity", "-Infinity", "NaN"):
        yield value


def written_faults(saves, spoilt_files):
    """What is wrong with the save files as the game left them, leaving out the spoilt files that are still there."""
    faults = []
    for path in sorted(saves.rglob("*.json")):
        try:
            document = json.loads(path.read_text())
        except (ValueError, UnicodeDecodeError) as error:
            if path not in spoilt_files:
                faults.append(f"{path.relative_to(saves)} is not whole JSON: {error}")
            continue
        bad = list(insane_numbers(document))
        if bad:
            faults.append(f"{path.relative_to(saves)} holds {bad[:3]}")
    return faults


def resident_bytes(pid):
    try:
        for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    except OSError:
        pass
    return 0


def renewed(original, target):
    """Whether every other file of the folder was written again or is gone, as when the game cleared the folder."""
    siblings = [path for path in original.parent.iterdir() if path.is_file() and path != original]
    return bool(siblings) and all(digest(target.parent / path.name) != digest(path) for path in siblings)


def play(args, data, script, now, log):
    """Runs one start; a start that takes more than --timeout seconds or MEMORY is ended and counted as failed."""
    command = [args.playtest, "--data", str(data), "--now", now, "-"]
    with tempfile.TemporaryFile() as output:
        game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=output, stderr=subprocess.STDOUT)
        game.stdin.write(script.encode())
        game.stdin.close()
        started, ended = time.monotonic(), None
        while ended is None and game.poll() is None:
            if resident_bytes(game.pid) > MEMORY:
                ended = f"ended at more than {MEMORY >> 30} GB"
            elif time.monotonic() - started > args.timeout:
                ended = "timed out"
            else:
                time.sleep(0.2)
        if ended:
            game.kill()
        code = game.wait()
        status = ended or code
        output.seek(0)
        text = output.read().decode(errors="replace")
    log.write_text(text)
    return status, text


def one_case(args, files, spoil):
    """Spoils files of a copy of the game in one way, plays it twice, and gives the faults that it showed."""
    name = f"{files[0].replace('/', '_') if len(files) == 1 else 'all'}-{spoil}"
    data = args.out / name
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(args.game, data)
    spoilt = {}
    for file in files:
        target = data / file
        target.write_bytes(SPOILS[spoil](target.read_bytes()))
        spoilt[target] = digest(target)
    kept = {target: target.with_name(target.name + ".damaged") for target in spoilt}

    first_now = args.now
    later_now = (datetime.datetime.fromisoformat(args.now.replace("Z", "+00:00")) + datetime.timedelta(hours=3))
    later_now = later_now.strftime("%Y-%m-%dT%H:%M:%SZ")

    # Spoilt preferences may have lost the player's consent, which the game then asks for again.
    script = f"until Hud 30\nautoplay {args.seconds}\nleave 60\n"
    probe = ""
    if any(target.name == "preferences.txt" for target in spoilt):
        probe = play(args, data, "wait 5\nlist\nkill\n", first_now, args.out / f"{name}.probe.log")[1]
        if "Accept" in probe:
            script = 'tap "Accept"\n' + script
    faults = []
    status, output = play(args, data, script, first_now, args.out / f"{name}.first.log")
    output = probe + output
    if status != 0:
        faults.append(f"the first start failed ({status})")
    if SANITIZER.search(output):
        faults.append("the first start has a sanitizer report")
    for target, spoilt_digest in spoilt.items():
        where = target.relative_to(data)
        if kept[target].exists() and digest(kept[target]) != spoilt_digest:
            faults.append(f"{where} set aside is not the spoilt file")
        if kept[target].exists() and SET_ASIDE not in output:
            faults.append(f"{where} was set aside without a word")
        # A new day or week clears its quests' folder unread, and a file set aside goes with it. Such a folder
        # has none of its old files left as they were.
        if (spoil in UNREADABLE and target.suffix == ".json" and digest(target) != spoilt_digest and
                not kept[target].exists() and f"{where} is damaged and was set aside" not in output and
                not renewed(args.game / where, target)):
            faults.append(f"{where} was unreadable, and overwritten and not kept")
    faults += written_faults(data / "Saves", spoilt)

    # The later start must read everything the first one wrote. A spoilt file that the first start did not need (a
    # location's records while another is in play) may still lie there untouched, and is left out.
    set_aside_before = set(data.rglob("*.damaged")) | set(kept.values())
    status, output = play(args, data, "until Hud 30\nautoplay 10\nleave 60\n", later_now, args.out / f"{name}.later.log")
    if status != 0:
        faults.append(f"the later start failed ({status})")
    if SANITIZER.search(output):
        faults.append("the later start has a sanitizer report")
    newly_set_aside = set(data.rglob("*.damaged")) - set_aside_before
    if newly_set_aside:
        faults.append(f"the later start set aside what the first wrote: {sorted(map(str, newly_set_aside))}")

    outcomes = ["kept" if kept[target].exists() else "untouched" if digest(target) == spoilt_digest else "read"
                for target, spoilt_digest in spoilt.items()]
    if not faults:
        shutil.rmtree(data, ignore_errors=True)
        for log in args.out.glob(f"{name}.*.log"):
            log.unlink()
    return name, spoil, outcomes, faults


def round_robin(files):
    """The first file of each folder, then the second of each, and so on: a run cut short has tried every kind."""
    folders = {}
    for file in files:
        folders.setdefault(str(pathlib.Path(file).parent), []).append(file)
    return [file for rank in itertools.zip_longest(*folders.values()) for file in rank if file]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game", type=pathlib.Path)
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("--playtest", default="build/release/playtest")
    parser.add_argument("--seconds", type=int, default=120, help="seconds of autoplay after each spoilt start")
    parser.add_argument("--parallel", type=int, default=3)
    parser.add_argument("--timeout", type=int, default=900, help="seconds of real time before a start counts as hung")
    parser.add_argument("--now", default="2030-03-01T12:00:00Z")
    parser.add_argument("--files", nargs="*", help="save files to spoil, relative to the game; all when left out")
    parser.add_argument("--spoils", nargs="*", choices=sorted(SPOILS), help="ways to spoil; all when left out")
    parser.add_argument("--together", action="store_true",
                        help="spoil all the files at once, one case for each way, in place of one file at a time")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)

    files = args.files or round_robin(sorted(str(p.relative_to(args.game)) for p in args.game.rglob("*") if p.is_file()))
    spoils = args.spoils or list(SPOILS)
    groups = {spoil: [file for file in files if file.endswith(".json") or spoil in TEXT_SPOILS] for spoil in spoils}
    cases = [(tuple(group), spoil) for spoil, group in groups.items()] if args.together else [
        ((file,), spoil) for spoil, group in groups.items() for file in group]
    results = []
    with concurrent.futures.ThreadPoolExecutor(args.parallel) as pool:
        for case in concurrent.futures.as_completed([pool.submit(one_case, args, *case) for case in cases]):
            name, spoil, outcomes, faults = case.result()
            results.append((spoil, outcomes, faults))
            for fault in faults:
                print(f"{name}: FAILED: {fault}", flush=True)

    failed = sum(1 for *_, faults in results if faults)
    print(f"\n{len(results)} cases ({len(files)} files, {len(spoils)} spoils), {failed} failed")
    print("files per spoil: kept aside / left untouched / read and written again")
    for spoil in spoils:
        outcomes = [outcome for s, each, _ in results if s == spoil for outcome in each]
        print(f"  {spoil:20} " + " / ".join(str(outcomes.count(o)) for o in ("kept", "untouched", "read")))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
