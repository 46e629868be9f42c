#!/usr/bin/env bash
# Starts a saved game with the clock set a year back, then ten years on from where it was saved, and plays a minute
# each time. Both starts must come up and play without a logged error, and the wallet must stay a sane number.
# Then, on a fresh copy, the device's clock alone runs ten years ahead while the machine stays on for ten more
# minutes, and is put right after a reboot: the first start must count ten minutes away, and after the second no
# saved midnight or end of a day may lie more than a day ahead.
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

# The machine's uptime at the saved game's last second, as playtest counts it, to the nearest second.
cp -r "$game" "$out/ahead"
uptime=$(python3 - "$game/Saves/TimeManager.json" <<'DONE'
import datetime, json, sys
quit = json.load(open(sys.argv[1]))['LastQuitDateTime'].rstrip('Z')
print(round((datetime.datetime.fromisoformat(quit[:26]) - datetime.datetime(2020, 1, 1)).total_seconds()))
DONE
)
later=$(date -u -d "2020-01-01T00:00:00Z + $((uptime + 600)) seconds" +%Y-%m-%dT%H:%M:%SZ)
ahead=$(date -u -d "$later + 3652 days" +%Y-%m-%dT%H:%M:%SZ)
put_right=$(date -u -d "$later + 15 minutes" +%Y-%m-%dT%H:%M:%SZ)
if printf 'until "Away for 10m 00s" 30\nautoplay 30\n' |
    "$playtest" --data "$out/ahead" --now "$ahead" --uptime $((uptime + 600)) - >"$out/ahead.log" 2>&1; then
    echo "device clock ten years ahead, ten minutes on: passed"
else
    echo "device clock ten years ahead, ten minutes on: FAILED, see $out/ahead.log"
    failures=$((failures + 1))
fi
if printf 'until Hud 30\nautoplay 30\n' |
    "$playtest" --data "$out/ahead" --now "$put_right" --uptime 600 - >"$out/put_right.log" 2>&1 &&
    python3 - "$out/ahead/Saves" "$put_right" <<'DONE'
import datetime, json, pathlib, sys
saves, now = pathlib.Path(sys.argv[1]), datetime.datetime.fromisoformat(sys.argv[2].rstrip('Z'))
ends = {'TimeManager.json': 'NextMidNightData', 'DailyQuests.json': 'FinishData'}
late = [f'{name} {field} {value}' for name, field in ends.items() if (saves / name).exists()
        for value in [json.loads((saves / name).read_text())[field]]
        if datetime.datetime.fromisoformat(value.rstrip('Z')[:19]) - now > datetime.timedelta(days=1)]
print('\n'.join(late), end='')
sys.exit(1 if late else 0)
DONE
then
    echo "device clock put right after a reboot: passed"
else
    echo "device clock put right after a reboot: FAILED, see $out/put_right.log"
    failures=$((failures + 1))
fi
exit $((failures > 0))
