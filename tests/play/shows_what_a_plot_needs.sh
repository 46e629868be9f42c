# A plot whose business needs another first can be tapped: the launderette's tells the new player to build the crew
# house, and once that stands the same tap offers the build.
source "$(dirname "$0")/support/new_game.sh"

"$PLAYTEST" --data "$DATA" --now 2030-01-07T12:00:00Z - <<SCRIPT
$(past_the_greeting)
until Hud 20
wait 2
tap Businesses/laundromat/tap
until "Build these first" 5
see "Build: Crew House"
wait 1
tap "OK"
wait 2
$(build home)
wait 12
tap Businesses/laundromat/tap
until "Build" 5
SCRIPT
