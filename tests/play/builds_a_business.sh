# A new player taps the empty plot of the crew house, builds it, watches the scaffold, and finds it standing after a
# restart; the dice game in the park pays what it took while the player was away.
play() { "$PLAYTEST" --data "$DATA" --now "$1" -; }
level() { grep -o '"Level":[0-9]*' "$DATA/Saves/Location/Businesses/$1/Upgrade.json"; }

play 2030-01-07T12:00:00Z <<SCRIPT
tap "Accept"
# The Don's greeting, and the gear that it points at.
until "Tap to continue" 20
wait 0.5
tap tapArea
wait 1
tap settingsButton
until closeButton 5
wait 1
tap closeButton
wait 1
until Businesses/home/tap 20
# The curtain lifts, and the business decides that it is open.
wait 2
tap Businesses/home/tap
until "Build" 5
# The window takes taps once it has opened.
wait 1
tap "Build"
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
