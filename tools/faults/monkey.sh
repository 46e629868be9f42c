#!/usr/bin/env bash
# Random taps and drags on the sanitizer build, over many seeds, from a new game and from the games that
# saved_games.sh makes. A run fails on a sanitizer report or a logged error (playtest exits non-zero), or when the
# monkey leaves the game where the player cannot get back to the city: after it, a greedy player closes what is open
# and the settings must open and close from the HUD.
#     tools/faults/monkey.sh SAVES OUT [FRAMES] [PARALLEL]
# FRAMES in all (a million by default) are split over runs of 100,000.
set -uo pipefail
saves=$1
out=$2
frames=${3:-1000000}
parallel=${4:-3}
playtest=${PLAYTEST:-build/debug/playtest}
mkdir -p "$out"
runs=$(((frames + 99999) / 100000))
seconds=$((100000 / 60))

# Whether the screen that a log lists has something that takes a tap.
can_leave() {
    grep -E '^tap ' "$1" | grep -qv '(covered)'
}

one_run() {
    local run=$1 start seed=$((${SEED_BASE:-1000} + $1)) data="$out/run$1"
    local starts=(new early middle late)
    start=${starts[$((run % 4))]}
    rm -rf "$data"
    mkdir -p "$data"
    [[ $start == new ]] || cp -r "$saves/$start/." "$data/"
    {
        if [[ $start == new ]]; then
            printf 'until "Accept" 20\ntap "Accept"\n'
        fi
        printf 'wait 10\nmonkey %s\n' "$seconds"
        printf 'wait 3\nlist\n'
    } >"$data.script"
    if "$playtest" --data "$data" --seed "$seed" --now 2030-02-01T12:00:00Z "$data.script" >"$data.log" 2>&1 &&
        ! grep -qE 'ERROR: AddressSanitizer|runtime error:|LeakSanitizer' "$data.log" && can_leave "$data.log" &&
        printf 'until Hud 30\nwait 5\nlist\n' |
        "$playtest" --data "$data" --now 2030-02-01T18:00:00Z - >"$data.restart.log" 2>&1 &&
        can_leave "$data.restart.log"; then
        echo "run $run ($start, seed $seed): passed"
    else
        echo "run $run ($start, seed $seed): FAILED, see $data.log"
    fi
}

for ((run = 0; run < runs; ++run)); do
    while (($(jobs -rp | wc -l) >= parallel)); do
        wait -n
    done
    one_run "$run" &
done
wait
