#!/usr/bin/env bash
# Kills a greedy player's game at random moments and starts it again, its saves written behind the frames and synced as
# the game writes them (--saves-behind). After each kill every save file must be whole
# (the rename that replaces a file leaves it as it was before or after its last write, never half), nothing may be
# set aside as damaged, and the next start must come up without a logged error.
#     tools/faults/kills.sh OUT [KILLS] [PARALLEL]
set -uo pipefail
out=$1
kills=${2:-1000}
parallel=${3:-3}
playtest=${PLAYTEST:-build/release/playtest}
here=$(dirname "$0")
mkdir -p "$out"

one_lane() {
    local lane=$1 count=$2 data="$out/lane$1" failures=0 moment now
    rm -rf "$data"
    printf 'until "Accept" 20\ntap "Accept"\nautoplay 20\n' |
        "$playtest" --data "$data" --seed "$lane" --now 2030-01-07T12:00:00Z - >"$data.log" 2>&1 || failures=1
    for ((kill = 0; kill < count; ++kill)); do
        moment=$(awk -v seed="$lane$kill" 'BEGIN { srand(seed); printf "%.2f", 0.15 + rand() * 2.5 }')
        now=$(date -u -d "2030-01-07T12:00:00Z + $((kill * 7)) minutes" +%Y-%m-%dT%H:%M:%SZ)
        echo 'autoplay 100000' |
            timeout -s KILL "$moment" "$playtest" --saves-behind --data "$data" --seed "$kill" --now "$now" - \
                >"$data.log" 2>&1
        local status=$?
        if ((status != 137)); then
            echo "lane $lane, kill $kill after $moment s: the game ended by itself ($status)"
            cat "$data.log"
            failures=$((failures + 1))
        fi
        if ! python3 "$here/check_saves.py" "$data"; then
            echo "lane $lane, kill $kill after $moment s: the saves are not whole"
            failures=$((failures + 1))
            find "$data" -name '*.damaged' -delete
        fi
    done
    printf 'until Hud 30\nautoplay 10\n' | "$playtest" --data "$data" --now 2031-01-01T00:00:00Z - >"$data.log" 2>&1 ||
        { echo "lane $lane: the last start failed"; cat "$data.log"; failures=$((failures + 1)); }
    echo "lane $lane: $count kills, $failures failures"
}

for ((lane = 0; lane < parallel; ++lane)); do
    one_lane "$lane" $(((kills + parallel - 1 - lane) / parallel)) &
done
wait
