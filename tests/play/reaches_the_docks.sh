# A greedy player finishes the old quarter, moves to the docks and builds there; after a restart the game opens on
# the docks again, with what was built standing and its takings while away.
source "$(dirname "$0")/support/new_game.sh"
field() { grep -o "\"$2\": *\"\\?[A-Za-z0-9_]*" "$DATA/Saves/$1" | head -1 | sed 's/.*: *"\{0,1\}//'; }

play 2030-01-07T12:00:00Z <<SCRIPT
tap "Accept"
autoplay 3600
SCRIPT
[[ $(field Location.json CurrentLocation) == Docks ]]
[[ $(field Location.json CurrentLocationIndex) == 1 ]]
(( $(field Location/Businesses/Home_1/Upgrade.json Level) >= 1 ))
(( $(field Location/Businesses/Cannery_2/Upgrade.json Level) >= 1 ))

play 2030-01-07T13:30:00Z <<SCRIPT
until "While you were away" 20
wait 1
tap "Take"
wait 3
see Businesses/home/looks/active
see Businesses/cannery/looks/active
tap Businesses/home/tap
until "Crew House" 5
SCRIPT
[[ $(field Location.json CurrentLocation) == Docks ]]
