#!/usr/bin/env bash
# Random taps and drags on the sanitizer build, over many seeds, from a new game and from the games that
# saved_games.sh makes. A run fails on a sanitizer report or a logged error (playtest exits non-zero), or when the
# monkey leaves the game where the player cannot get back to the city: after it, a player who closes what is open must
# reach the HUD, whose settings must open and close, in that run and after a restart.
#     tools/faults/monkey.sh SAVES OUT [FRAMES] [PARALLEL]
# FRAMES in all (a million by default) are split over runs of RUN_FRAMES (100,000 by default), which start in turn from
# a new game and from each saved game of SAVES.
set -uo pipefail
saves=$1
out=$2
frames=${3:-1000000}
parallel=${4:-3}
playtest=${PLAYTEST:-build/debug/playtest}
mkdir -p "$out"
run_frames=${RUN_FRAMES:-100000}
runs=$(((frames + run_frames - 1) / run_frames))
seconds=$((run_frames / 60))
mapfile -t starts < <(echo new; find "$saves" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)

# The way back to the city: a player closes what is open, then the settings open and close.
back_to_the_city='leave 60
wait 1
tap settingsButton
until "Sound effects" 5
wait 1
tap closeButton
wait 1
list
'

one_run() {
    local run=$1 start seed=$((${SEED_BASE:-1000} + $1)) data="$out/run$1"
    start=${starts[$((run % ${#starts[@]}))]}
    rm -rf "$data"
    mkdir -p "$data"
    [[ $start == new ]] || cp -r "$saves/$start/." "$data/"
    {
        if [[ $start == new ]]; then
            printf 'until "Accept" 20\ntap "Accept"\n'
        fi
        printf 'wait 10\nmonkey %s\n' "$seconds"
        printf 'wait 3\nlist\n%s' "$back_to_the_city"
    } >"$data.script"
    if "$playtest" --data "$data" --seed "$seed" --now 2030-02-01T12:00:00Z "$data.script" >"$data.log" 2>&1 &&
        ! grep -qE 'ERROR: AddressSanitizer|runtime error:|LeakSanitizer' "$data.log" &&
        printf 'until Hud 30\nwait 5\n%s' "$back_to_the_city" |
        "$playtest" --data "$data" --now 2030-02-01T18:00:00Z - >"$data.restart.log" 2>&1; then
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
