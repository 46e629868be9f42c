#!/usr/bin/env bash
# Kills a greedy player's game at each rename that its saves make, over a recorded run from a saved game, and checks
# that a kill never splits a change. The run is played once whole, under strace, to list its renames and group them
# into commits: a commit of one file is its rename; one of more is the journal's rename, the renames of its files and
# the journal's removal. Then, for each rename N, the same run is played again on a fresh copy and killed at N
# (strace -e inject=rename:signal=KILL:when=N). The run is the same each time, so a kill at the rename that makes a
# commit take effect must leave the progress as it was before that commit, and a kill at any later rename of it the
# progress as after: every kill that should leave the same progress must leave the same save files, journal applied
# (saves_state.py). Each cut game is then started again and played on: it must come up without a logged error, with
# whole files, and no quest, level or upgrade may be reported twice in the analytics journal, but for what was reported
# after the last commit that the kill left in effect: those frames' saves were lost with the kill, so the game plays
# them again, and the journal, which is written at once, tells of them twice.
#     tools/faults/renames.sh SAVED_GAME OUT [SECONDS] [EVERY] [PARALLEL]
# SAVED_GAME is a folder from saved_games.sh (middle); EVERY 1 kills at every rename, a larger one at every EVERY-th.
set -uo pipefail
game=$1
out=$2
seconds=${3:-90}
every=${4:-1}
parallel=${5:-3}
playtest=${PLAYTEST:-build/release/playtest}
here=$(dirname "$0")
source "$here/each_rename.sh"
now=2030-01-08T12:00:00Z
later=2030-01-08T12:05:00Z
script=$(printf 'until Hud 30\nautoplay %s\nwait 1\n' "$seconds")
mkdir -p "$out"
rm -rf "${out:?}"/uncut "${out:?}"/cut* "${out:?}"/kills

cp -r "$game" "$out/uncut"
base=$(wc -l <"$out/uncut/analytics.jsonl")
echo "$script" | strace -f -qq -e trace=rename,unlink,unlinkat,openat -o "$out/uncut.strace" \
    "$playtest" --data "$out/uncut" --now "$now" - >"$out/uncut.log" 2>&1 || { echo "the uncut run failed"; exit 1; }
# In renames, one line a rename: its number, and the commit whose progress a kill there must leave. In commits, one line
# a commit: its number, and the events that the run had added to the analytics journal (each an append) when it was
# done; 0 stands for the saved game.
python3 "$here/commits.py" "$out/uncut.strace" "$out/renames" "$out/commits"
renames=$(wc -l <"$out/renames")
echo "the uncut run: $renames renames in $(($(wc -l <"$out/commits") - 1)) commits," \
    "$(grep -c 'rename(.*/changes.journal")' "$out/uncut.strace") of several files"

once_only() {  # the events of a journal after its first lines that may happen only once, with the line of each
    python3 - "$1" "$2" <<'DONE'
import json, sys
lines = open(sys.argv[1]).read().splitlines()
for number in range(int(sys.argv[2]), len(lines)):
    event = json.loads(lines[number])
    name, values = event['event'], event['parameters']
    keys = {'Quest_Finish': ('Quest_Type', 'Quest_Id'), 'bussines_up': ('business_id', 'business_level'),
            'Hero_Upgrade': ('Hero_Id', 'Hero_Level'), 'Car_Upgrade': ('Car_Name', 'Car_Level')}.get(name)
    if keys:
        print(number + 1, name, *[values[key] for key in keys])
DONE
}

one_kill() {
    local number=$1 data="$out/cut$1" status
    rm -rf "$data"
    cp -r "$game" "$data"
    echo "$script" | strace -f -qq -o /dev/null -e trace=rename -e inject=rename:signal=KILL:when="$number" \
        "$playtest" --data "$data" --now "$now" - >"$data.log" 2>&1
    status=$?
    local problems=()
    ((status == 137)) || problems+=("the game was not killed ($status)")
    cmp -s <(head -c "$(stat -c %s "$data/analytics.jsonl")" "$out/uncut/analytics.jsonl") "$data/analytics.jsonl" ||
        problems+=("the run went another way than the uncut one")
    python3 "$here/check_saves.py" "$data" >"$data.check" || problems+=("the saves are not whole")
    local state
    state=$(python3 "$here/saves_state.py" "$data")
    printf 'until Hud 30\nautoplay 20\n' | "$playtest" --data "$data" --now "$later" - >"$data.restart.log" 2>&1 ||
        problems+=("the start after the kill failed")
    python3 "$here/check_saves.py" "$data" >>"$data.check" || problems+=("the saves after the restart are not whole")
    local commit saved doubled
    # The journal's lines up to the last commit that the kill left in effect; a report after them may come again.
    commit=$(awk -v number="$number" '$1 == number { print $2 }' "$out/renames")
    saved=$((base + $(awk -v commit="$commit" '$1 == commit { print $2 }' "$out/commits")))
    doubled=$(once_only "$data/analytics.jsonl" "$base" | sort -s -k2 | awk -v saved="$saved" '
        { key = $0; sub(/^[^ ]+ /, "", key) }
        key in first && first[key] <= saved { print key }
        !(key in first) { first[key] = $1 }')
    [[ -z $doubled ]] || problems+=("twice: $doubled")
    echo "$number|$state|${problems[*]:-}"
    [[ ${#problems[@]} -gt 0 ]] || rm -rf "$data" "$data".*
}

at_each_rename "$renames" "$every" "$parallel" "$out/kills"

python3 - "$out/renames" "$out/kills" "$every" <<'DONE'
import collections, re, sys
expected = dict(line.split() for line in open(sys.argv[1]))
planned = set(range(1, len(expected) + 1, int(sys.argv[3])))
by_commit, failures, read = collections.defaultdict(set), [], set()
for line in open(sys.argv[2]):
    fields = line.rstrip('\n').split('|')
    # A kill whose line did not come out whole is not checked, and is named below.
    if len(fields) != 3 or fields[0] not in expected or not re.fullmatch(r'[0-9a-f]{40} \d+ records', fields[1]):
        continue
    number, state, problems = fields
    read.add(int(number))
    by_commit[expected[number]].add(state)
    if problems:
        failures.append(f'kill at rename {number}: {problems}')
for commit, states in by_commit.items():
    if len(states) > 1:
        failures.append(f'the kills that should leave the progress after commit {commit} left {len(states)} different ones')
unread = sorted(planned - read)
print(f'{len(read)} of {len(planned)} kills checked, against {len(by_commit)} states (the saved game and the commits after it): '
      f'{len(failures)} failures')
if unread:
    print(f'{len(unread)} kills not checked, their results cannot be read: at renames', *unread)
print('\n'.join(failures))
sys.exit(1 if failures or unread else 0)
DONE
