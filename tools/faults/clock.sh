#!/usr/bin/env bash
# Starts a saved game with the clock set a year back, then ten years on from where it was saved, and plays a minute
# each time. Both starts must come up and play without a logged error, and the wallet must stay a sane number.
#     tools/faults/clock.sh SAVED_GAME OUT
set -uo pipefail
game=$1
out=$2
playtest=${PLAYTEST:-build/release/playtest}
here=$(dirname "$0")
rm -rf "$out"
mkdir -p "$out"
cp -r "$game" "$out/game"
failures=0
for moment in 2029-01-07T12:00:00Z 2040-01-07T12:00:00Z 2030-01-08T12:00:00Z; do
    if printf 'until Hud 30\nautoplay 60\n' | "$playtest" --data "$out/game" --now "$moment" - >"$out/$moment.log" 2>&1 &&
        python3 "$here/check_saves.py" "$out/game" &&
        python3 "$here/sane_numbers.py" "$out/game/Saves/Wallet.json"; then
        echo "clock at $moment: passed"
    else
        echo "clock at $moment: FAILED, see $out/$moment.log"
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
