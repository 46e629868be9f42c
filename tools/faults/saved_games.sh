#!/usr/bin/env bash
# Makes the early, middle and late games that the other runs here start from: a greedy player's first five minutes,
# its first twenty-five, and its first forty-five, which end on the docks.
#     tools/faults/saved_games.sh OUT [PLAYTEST]
set -euo pipefail
out=$1
playtest=${2:-build/release/playtest}
mkdir -p "$out"
make_one() {
    local name=$1 seconds=$2
    rm -rf "${out:?}/$name"
    printf 'until "Accept" 20\ntap "Accept"\nautoplay %s\nkill\n' "$seconds" |
        "$playtest" --data "$out/$name" --now 2030-01-07T12:00:00Z - >"$out/$name.log" 2>&1
}
make_one early 300 &
make_one middle 1500 &
make_one late 2700 &
wait
ls "$out"
