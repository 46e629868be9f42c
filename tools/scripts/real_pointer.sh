#!/usr/bin/env bash
# Plays the real game in a real window on a virtual display, with a real pointer, for looking at by hand.
#
#   tools/scripts/real_pointer.sh DIR [SCRIPT]
#
# Starts the release build's game on a display of its own with its saves in DIR/data, then reads commands from SCRIPT
# (or stdin), one a line, with X and Y counted from the window's top left:
#
#   click X Y                a press and a release where the pointer has moved to
#   drag X1 Y1 X2 Y2         a press, a slow move in small steps, a release
#   scroll UP|DOWN [N]       N notches of the wheel where the pointer is
#   move X Y                 the pointer alone, to look at a hover
#   key KEY                  an xdotool key name (Escape, space)
#   wait SECONDS
#   shot NAME                the screen into DIR/NAME.png
#   wander SECONDS           random clicks, drags and scrolls over the city, a shot each half minute
#
# The lessons and windows come at their own pace, so a fixed script drifts out of step with them. To play by hand,
# looking at each picture before the next move:
#
#   mkfifo /tmp/pointer.fifo; sleep 3600 >/tmp/pointer.fifo &
#   tools/scripts/real_pointer.sh /tmp/pointer /tmp/pointer.fifo &
#   echo 'click 270 618' >/tmp/pointer.fifo; echo 'shot after_consent' >/tmp/pointer.fifo
#
# Needs xvfb, xdotool and imagemagick (tools/scripts/prepare.sh installs them). Not part of ./check: it runs in wall
# time and its pictures are for a person to judge.
set -euo pipefail
dir=$(realpath -m "${1:?usage: real_pointer.sh DIR [SCRIPT]}")
script=${2:-/dev/stdin}
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$dir/data"

display=:$((50 + RANDOM % 40))
Xvfb "$display" -screen 0 600x1000x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
game=
finish() {
    [[ -n $game ]] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    kill "$xvfb" 2>/dev/null || true
}
trap finish EXIT
sleep 1
"$root/build/release/copper-row" --data "$dir/data" >"$dir/game.log" 2>&1 &
game=$!
window=$(xdotool search --sync --pid "$game" | head -n 1)
read -r wx wy < <(xdotool getwindowgeometry "$window" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }')
read -r ww wh < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')

to() { xdotool mousemove $((wx + $1)) $((wy + $2)); }
click() {
    to "$1" "$2"
    sleep 0.05
    xdotool mousedown 1
    sleep 0.08
    xdotool mouseup 1
}
drag() {
    local step steps=12
    to "$1" "$2"
    xdotool mousedown 1
    for ((step = 1; step <= steps; step++)); do
        sleep 0.02
        to $(($1 + ($3 - $1) * step / steps)) $(($2 + ($4 - $2) * step / steps))
    done
    sleep 0.05
    xdotool mouseup 1
}
scroll() {
    local button=4 n
    [[ $1 == DOWN ]] && button=5
    for ((n = 0; n < ${2:-1}; n++)); do
        xdotool click "$button"
        sleep 0.1
    done
}
shot() { import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$dir/$1.png"; }
# The city lies between the currency bar and the quest bar; the monkey of the window.
wander() {
    local end=$((SECONDS + $1)) next=$((SECONDS + 30)) n=0
    while ((SECONDS < end)); do
        local x=$((40 + RANDOM % (ww - 80))) y=$((120 + RANDOM % (wh - 360)))
        case $((RANDOM % 6)) in
            0 | 1 | 2) click "$x" "$y" ;;
            3 | 4) drag "$x" "$y" $((x + RANDOM % 200 - 100)) $((y + RANDOM % 200 - 100)) ;;
            5) to "$x" "$y" && scroll $([[ $((RANDOM % 2)) == 0 ]] && echo UP || echo DOWN) 2 ;;
        esac
        sleep 0.6
        if ((SECONDS >= next)); then
            shot "wander_$((n++))"
            next=$((SECONDS + 30))
        fi
    done
}

while read -r command args; do
    [[ -z $command || $command == \#* ]] && continue
    # shellcheck disable=SC2086  # the arguments are words by design
    case $command in
        click | drag | scroll | shot | wander) $command $args ;;
        move) to $args ;;
        key) xdotool key $args ;;
        wait) sleep $args ;;
        *) echo "real_pointer: unknown command '$command'" >&2 && exit 1 ;;
    esac
    kill -0 "$game" 2>/dev/null || { echo "real_pointer: the game has ended; see $dir/game.log" >&2 && exit 1; }
done <"$script"
