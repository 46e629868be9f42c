# A new player follows the task button through the first jobs: the go-to of a job that raises the crew house opens
# the house's panel and makes its level-up button glow, until the player presses it.
source "$(dirname "$0")/support/new_game.sh"

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
until Hud 20
wait 3
tap taskLableBtn
until "Build" 5
wait 1
tap "Build"
wait 12
see taskNotification
tap taskLableBtn
wait 2
tap taskLableBtn
until "Build" 5
wait 1
tap "Build"
wait 20
see taskNotification
tap taskLableBtn
wait 2
see "Raise Crew House to level 2"
tap taskLableBtn
until "LEVEL UP" 5
wait 0.8
shot $DATA/glow.png
tap upgradeButton
wait 0.8
shot $DATA/beds.png
see "Raise what glows to its mark first"
SCRIPT
