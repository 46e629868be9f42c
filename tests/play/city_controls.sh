# The game boots into the old quarter with the balances along the top, the gear opens the settings, and a drag and a
# pinch move the camera: each picture differs from that of a run whose finger stands still, at the same moment.
source "$(dirname "$0")/support/new_game.sh"
play() {
    lessons_learned "$DATA/$1"
    "$PLAYTEST" --data "$DATA/$1" --seed 3 - <<SCRIPT
wait 1
$(past_the_greeting)
until settingsButton 10
wait 2
see "200"
see "10"
tap settingsButton
until "Sound effects" 2
wait 1
tap closeButton
wait 1
drag 270 $2 270 300
wait 1
shot $DATA/$1_drag.png
pinch $3
wait 1
shot $DATA/$1_pinch.png
SCRIPT
}

play still 300 1
play moved 700 1
play zoomed 300 1.6
! cmp -s "$DATA/still_drag.png" "$DATA/moved_drag.png"
cmp "$DATA/still_drag.png" "$DATA/zoomed_drag.png"
! cmp -s "$DATA/still_pinch.png" "$DATA/zoomed_pinch.png"
