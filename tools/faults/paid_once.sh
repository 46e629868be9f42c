#!/usr/bin/env bash
# Kills a greedy player's visit at each rename that its saves make and checks that nothing is paid twice and nothing
# taken without its pay. The visit, on a new day of a saved game, raids, claims quests, opens the free chests and takes
# the daily gift; it is played once whole under strace, to list its renames and the commits that they belong to
# (commits.py), then once for each rename, killed there (strace -e inject=rename:signal=KILL:when=N). After each kill:
#   - the saves as the kill left them must agree with what the analytics journal says was paid in the frames that
#     they hold (ledger.py): every raid stage paid is a stage the area's record holds, every quest paid is recorded as
#     rewarded, every daily gift and free chest is counted as taken;
#   - the game is started again and the greedy player tries the same again: it raids, claims, opens and takes what it
#     still finds on offer. The saves after that start must agree with every pay in effect, those of the cut visit
#     that the kill kept and those of the new start: a pay that the kill kept without its record shows here as paid
#     twice.
# The uncut visit's saves are checked the same way.
#     tools/faults/paid_once.sh SAVED_GAME OUT [SECONDS] [EVERY] [PARALLEL]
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
now=2030-01-20T12:00:00Z
later=2030-01-20T12:05:00Z
script=$(printf 'until Hud 30\nautoplay %s\nwait 1\n' "$seconds")
retry=$(printf 'until Hud 30\nautoplay 60\n')
mkdir -p "$out"
rm -rf "${out:?}"/uncut "${out:?}"/cut* "${out:?}"/kills

cp -r "$game" "$out/uncut"
base=$(wc -l <"$out/uncut/analytics.jsonl")
echo "$script" | strace -f -qq -e trace=rename,unlink,unlinkat,openat -o "$out/uncut.strace" \
    "$playtest" --data "$out/uncut" --now "$now" - >"$out/uncut.log" 2>&1 || { echo "the uncut run failed"; exit 1; }
python3 "$here/commits.py" "$out/uncut.strace" "$out/renames" "$out/commits"
renames=$(wc -l <"$out/renames")
echo "the uncut visit: $renames renames in $(($(wc -l <"$out/commits") - 1)) commits;" \
    "$(python3 "$here/ledger.py" "$out/uncut" "$game" "$((base + 1)):$(wc -l <"$out/uncut/analytics.jsonl")" |
        tr '\n' ' ')"

one_kill() {
    local number=$1 data="$out/cut$1" status problems=() commit saved cut figures
    rm -rf "$data"
    cp -r "$game" "$data"
    echo "$script" | strace -f -qq -o /dev/null -e trace=rename -e inject=rename:signal=KILL:when="$number" \
        "$playtest" --data "$data" --now "$now" - >"$data.log" 2>&1
    status=$?
    ((status == 137)) || problems+=("the game was not killed ($status)")
    # The journal's lines up to the last commit that the kill left in effect; those after it were lost with the kill.
    commit=$(awk -v number="$number" '$1 == number { print $2 }' "$out/renames")
    saved=$((base + $(awk -v commit="$commit" '$1 == commit { print $2 }' "$out/commits")))
    cut=$(wc -l <"$data/analytics.jsonl")
    python3 "$here/ledger.py" "$data" "$game" "$((base + 1)):$saved" >"$data.ledger" ||
        problems+=("as killed: $(tail -n +2 "$data.ledger" | tr '\n' ';')")
    echo "$retry" | "$playtest" --data "$data" --now "$later" - >"$data.restart.log" 2>&1 ||
        problems+=("the start after the kill failed")
    figures=$(python3 "$here/ledger.py" "$data" "$game" "$((base + 1)):$saved" "$((cut + 1)):$(wc -l <"$data/analytics.jsonl")")
    (($? == 0)) || problems+=("after the next start: $(tail -n +2 <<<"$figures" | tr '\n' ';')")
    echo "$number|$(head -1 <<<"$figures")|${problems[*]:-}"
    [[ ${#problems[@]} -gt 0 ]] || rm -rf "$data" "$data".*
}

at_each_rename "$renames" "$every" "$parallel" "$out/kills"

python3 - "$out/renames" "$out/kills" "$every" <<'DONE'
import re, sys
expected = dict(line.split() for line in open(sys.argv[1]))
planned = set(range(1, len(expected) + 1, int(sys.argv[3])))
failures, read = [], set()
for line in open(sys.argv[2]):
    fields = line.rstrip('\n').split('|')
    # A kill whose line did not come out whole is not checked, and is named below.
    if len(fields) != 3 or fields[0] not in expected or not re.match(r'raids=', fields[1]):
        continue
    read.add(int(fields[0]))
    if fields[2]:
        failures.append(f'kill at rename {fields[0]}: {fields[2]}')
unread = sorted(planned - read)
print(f'{len(read)} of {len(planned)} kills checked: {len(failures)} failures')
if unread:
    print(f'{len(unread)} kills not checked, their results cannot be read: at renames', *unread)
print('\n'.join(failures))
sys.exit(1 if failures or unread else 0)
DONE
