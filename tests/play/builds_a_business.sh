# A new player taps the empty plot of the crew house, builds it, watches the scaffold, and finds it standing after a
# restart; the dice game in the park pays what it took while the player was away.
source "$(dirname "$0")/support/new_game.sh"
level() { grep -o '"Level":[0-9]*' "$DATA/Saves/Location/Businesses/$1/Upgrade.json"; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
$(build home)
wait 2
see Businesses/home/looks/scaffold
wait 8
SCRIPT
[[ $(level Home_1) == '"Level":1' ]]

play 2030-01-07T13:00:00Z <<SCRIPT
until Businesses/racket/tap 20
wait 2
# The dice game's timer stands over it, and flies there when tapped.
see PassiveIncomeOverlay(Clone)
tap Businesses/racket/tap
until "Collect" 5
wait 1
tap "Collect"
wait 1
SCRIPT
cash=$(grep -o '"Cash":[0-9.]*' "$DATA/Saves/Wallet.json" | cut -d: -f2)
# 150 were left after the build; an hour away fills the racket's timer to its 60 a minute for 60 minutes.
awk -v cash="$cash" 'BEGIN { exit !(cash >= 3750) }'
