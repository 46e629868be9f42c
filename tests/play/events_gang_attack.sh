# A gang car circles the old quarter and the player taps it to a wreck; it comes again, takes two taps, and the game
# is closed; after the restart it comes again and is wrecked; in the docks it comes once more and is wrecked there.
source "$(dirname "$0")/support/new_game.sh"
source "$(dirname "$0")/support/events.sh"
play() { "$PLAYTEST" --data "$DATA" --content content --content tests/play/events/gang_attack --now "$1" -; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(open_the_launderette)
until GangAttackBar 40
wait 1
shot $DATA/gang_attack.png
$(wreck_gang_car)
wait 1
shot $DATA/gang_wreck.png
until GangAttackBar 20
wait 0.5
tap gangCar
wait 0.3
tap gangCar
kill
SCRIPT
expect "$(finished Win)" 1 "the first attack ended"
expect "$(launch IsActive)" True "the second attack runs"

play 2030-01-07T13:00:00Z <<SCRIPT
until Hud 20
$(wreck_gang_car)
wait 1
SCRIPT
expect "$(finished Win)" 2 "the attack that was running at the restart ended"
expect "$(launch Count)" 3 "a resume counts as a launch"

move_to_docks
play 2030-01-07T14:00:00Z <<SCRIPT
until Hud 20
$(wreck_gang_car)
wait 1
SCRIPT
expect "$(finished Win)" 3 "the attack in the docks ended"
expect "$(launch IsActive)" False "nothing runs after the last attack"
