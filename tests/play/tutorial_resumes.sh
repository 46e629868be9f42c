# The greeting, broken off by a kill on its second step, resumes there: the Don does not speak again, the gear is
# framed at once, and its tap completes the tutorial for good.
source "$(dirname "$0")/support/new_game.sh"
set -e
greeting="So you're the new boss of the old quarter. Welcome to Copper Row."
printf 'until "Accept" 5\ntap "Accept"\nuntil Hud 20\nuntil "%s" 5\nuntil "Tap to continue" 10\nwait 0.5\ntap tapArea\nwait 1\nkill\n' \
    "$greeting" | "$PLAYTEST" --data "$DATA" --now 2030-01-07T12:00:00Z - || true
grep -q "c2b8e5d1-6a4f-4f1e-9d3c-2e7a8b9c0d21" "$DATA"/Saves/Tutorial.json
first=$(printf 'until Hud 20\nwait 2\nlist\ntap settingsButton\nwait 1\n' |
    "$PLAYTEST" --data "$DATA" --now 2030-01-07T12:05:00Z -)
! grep -qF "$greeting" <<<"$first"
grep -q "7d0c5c38-0f0e-4a0e-9b1f-5b8f3f6f2a01" "$DATA"/Saves/Tutorial.json
second=$(printf 'until Hud 20\nwait 4\nlist\n' | "$PLAYTEST" --data "$DATA" --now 2030-01-07T12:10:00Z -)
! grep -qF "$greeting" <<<"$second"
grep -q "tap .*settingsButton" <<<"$second"
