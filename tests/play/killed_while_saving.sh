# Headless, the clock is saved hundreds of times a second. Killed at any moment, the game leaves whole files, whether
# each frame's saves are written before the next (as the play-throughs write them) or behind the frames (as the game).
printf 'until "Accept" 5\ntap "Accept"\nwait 1\n' | "$PLAYTEST" --data "$DATA" -
for moment in 0.{20,27,33,41,48,56,63,71}; do
    echo 'wait 100000' | timeout -s KILL "$moment" "$PLAYTEST" --data "$DATA" - || true
    echo 'wait 100000' | timeout -s KILL "$moment" "$PLAYTEST" --saves-behind --data "$DATA" - || true
    echo 'wait 3' | "$PLAYTEST" --data "$DATA" -
done
[[ -s $DATA/Saves/TimeManager.json && -z $(find "$DATA" -name '*.damaged') ]]
