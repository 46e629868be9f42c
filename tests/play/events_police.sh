# The police make an arrest and the player breaks it up with taps on their car; the next arrest is let go and ends
# lost; the one after is cut short by closing the game and is broken up after the restart; the docks have theirs.
source "$(dirname "$0")/support/new_game.sh"
source "$(dirname "$0")/support/events.sh"
play() { "$PLAYTEST" --data "$DATA" --content content --content tests/play/events/police --now "$1" -; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(open_the_launderette)
until EventButtonOverlay 40
until policeCar 10
shot $DATA/police_arrest.png
$(free_the_suspect)
wait 1
shot $DATA/police_freed.png
wait 8
SCRIPT
expect "$(finished Win)" 1 "the freed suspect wins the event"

play 2030-01-07T13:00:00Z <<SCRIPT
until Hud 20
$(started Police)
until EventButtonOverlay 40
$(started Police)
SCRIPT
expect "$(finished Lose)" 1 "an arrest that the player lets go is lost"
expect "$(launch IsActive)" True "another arrest has begun"

play 2030-01-07T14:00:00Z <<SCRIPT
until Hud 20
wait 3
kill
SCRIPT

play 2030-01-07T15:00:00Z <<SCRIPT
until Hud 20
$(free_the_suspect)
wait 8
SCRIPT
expect "$(finished Win)" 2 "the arrest that was running at the restart is broken up"

move_to_docks
play 2030-01-07T16:00:00Z <<SCRIPT
until Hud 20
$(free_the_suspect)
wait 8
SCRIPT
expect "$(finished Win)" 3 "the docks' arrest is broken up"
