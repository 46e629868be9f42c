# A player builds the crew house and the launderette, opens the workers window from the HUD and gives the
# launderette one of the free workers, who is still at work after a restart.
source "$(dirname "$0")/support/new_game.sh"
workers() { grep -o '"WorkersCount":[0-9]*' "$DATA/Saves/Location/Businesses/Laundromat_1/Work.json"; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
$(build home)
wait 10
SCRIPT

play 2030-01-07T13:00:00Z <<SCRIPT
$(the_launderette_built)
tap workerButton
until "Suds & Sons" 5
wait 1
see "In hospital"
tap addButton
wait 1
shot $DATA/workers.png
SCRIPT
[[ $(workers) == '"WorkersCount":1' ]]

play 2030-01-07T13:10:00Z <<SCRIPT
# The launderette's worker earned while the player was away, which the game offers first.
until "While you were away" 20
wait 1
tap "Take"
wait 2
tap workerButton
until "1/1" 5
SCRIPT
