#!/usr/bin/env bash
# Measures the frame rate of the real game in a real window on a virtual display, as a player sees it:
#
#   tools/scripts/window_fps.sh OUT GAME [WIDTHxHEIGHT] [START] [SECONDS] [PROGRAM]
#
# GAME is a data folder such as those that tools/faults/saved_games.sh makes (OUT/data gets a copy of it, so that it is
# played from the same place every time). The window is opened at WIDTHxHEIGHT (540x960 unless given); after START
# seconds (40) the day's gifts are closed if the restart showed them over the city, and over the next SECONDS (20) Mesa's own
# frame counter gives the frames of each second and /proc the cores that the game's process used. Prints
#
#   fps_mean 59.4
#   fps_worst 57.0
#   cores 2.41
#   peak_mb 236
#   load 3.10
#
# with the most memory that the game held resident so far, and the machine's load average at the end (the machine may be shared: say it beside each figure), and leaves
# OUT/start.png and OUT/end.png to look at, OUT/hud/fps with every second's rate and OUT/game.log. PROGRAM is the game
# to run (build/release/copper-row). Needs xvfb, xdotool and imagemagick (tools/scripts/prepare.sh installs them).
set -euo pipefail
out=$(realpath -m "${1:?usage: window_fps.sh OUT GAME [WIDTHxHEIGHT] [START] [SECONDS] [PROGRAM]}")
game=$(realpath "${2:?usage: window_fps.sh OUT GAME [WIDTHxHEIGHT] [START] [SECONDS] [PROGRAM]}")
size=${3:-540x960}
start=${4:-40}
seconds=${5:-20}
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$(realpath "${6:-$root/build/release/copper-row}")
width=${size%x*}
height=${size#*x}

rm -rf "$out"
mkdir -p "$out/hud"
cp -r "$game" "$out/data"

display=:$((100 + RANDOM % 100))
Xvfb "$display" -screen 0 $((width + 100))x$((height + 60))x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
pid=
finish() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null || true
}
trap finish EXIT
sleep 1

# One line a second in hud/fps: the frames that Mesa presented in that second.
GALLIUM_HUD=simple,fps GALLIUM_HUD_PERIOD=1 GALLIUM_HUD_DUMP_DIR="$out/hud" \
    "$program" --data "$out/data" >"$out/game.log" 2>&1 &
pid=$!
window=$(xdotool search --sync --pid "$pid" | head -n 1)
xdotool windowsize --sync "$window" "$width" "$height" 2>/dev/null || xdotool windowsize "$window" "$width" "$height"
xdotool windowmove --sync "$window" 0 0 2>/dev/null || xdotool windowmove "$window" 0 0
read -r wx wy < <(xdotool getwindowgeometry "$window" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }')
shot() { import -window root -crop "${width}x${height}+${wx}+${wy}" +repage "$out/$1.png"; }

# The restart may open the day's gifts over the city, which a player closes first: its red close button stands 155
# pixels right of the middle, 282 from the top, at any width.
sleep "$start"
for _ in 1 2 3; do
    shot start
    read -r r g < <(convert "$out/start.png" -format \
        "%[fx:int(255*p{$((width / 2 + 142)),295}.r)] %[fx:int(255*p{$((width / 2 + 142)),295}.g)]\n" info:)
    ((r > 180 && g < 120)) || break
    xdotool mousemove $((wx + width / 2 + 155)) $((wy + 282)) mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 2
done
shot start

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
lines() { wc -l <"$out/hud/fps"; }
first_ticks=$(ticks)
first_line=$(lines)
sleep "$seconds"
last_ticks=$(ticks)
last_line=$(lines)
shot end
kill -0 "$pid" 2>/dev/null || { echo "window_fps: the game has ended; see $out/game.log" >&2 && exit 1; }

sed -n "$((first_line + 1)),${last_line}p" "$out/hud/fps" | awk '{ v = $NF; sum += v; n++; if (n == 1 || v < worst) worst = v }
    END { printf "fps_mean %.1f\nfps_worst %.1f\n", sum / n, worst }'
awk -v ticks=$((last_ticks - first_ticks)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "cores %.2f\n", ticks / hz / s }'
awk '/VmHWM/ { printf "peak_mb %.0f\n", $2 / 1024 }' "/proc/$pid/status"
awk '{ print "load", $1 }' /proc/loadavg
