# A new player follows the task button: its go-to opens the crew house's window, the built house turns the label into
# a claim that pays, and the next quest takes its place.
source "$(dirname "$0")/support/new_game.sh"
cash() { grep -o '"Cash":[0-9.]*' "$DATA/Saves/Wallet.json" | cut -d: -f2; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
until Hud 20
wait 3
see "Build Crew House"
tap taskLableBtn
until "Build" 5
wait 1
tap "Build"
wait 12
SCRIPT
awk -v cash="$(cash)" 'BEGIN { exit !(cash == 150) }'

play 2030-01-07T12:10:00Z <<SCRIPT
until Hud 20
wait 3
see "Build Crew House"
see taskNotification
tap taskLableBtn
wait 1
see "Build Suds & Sons"
SCRIPT
awk -v cash="$(cash)" 'BEGIN { exit !(cash == 200) }'
