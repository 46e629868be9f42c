# A player opens the laundromat and staffs it, stays away for a day, and on coming back is offered what it earned in
# the paid hour and takes it; a day in the background brings the offer again.
source "$(dirname "$0")/support/new_game.sh"
cash() { grep -o '"Cash":[0-9.]*' "$DATA/Saves/Wallet.json" | cut -d: -f2; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
$(build home)
wait 12
$(build laundromat)
wait 14
SCRIPT
# The crew is hired through the laundromat's record, as the game has no panel to hire it yet.
echo '{"WorkersCount":1}' > "$DATA/Saves/Location/Businesses/Laundromat_1/Work.json"
before=$(cash)

play 2030-01-08T12:00:00Z <<SCRIPT
until "While you were away" 20
wait 1
see "up to 1H"
see "x2"
shot $DATA/offline.png
tap "Take"
wait 1
SCRIPT
# 8 cash a round of 6 seconds, for the paid hour.
awk -v before="$before" -v after="$(cash)" 'BEGIN { exit !(after - before >= 4790 && after - before <= 4810) }'
grep -q '"TimeOutOfPlay":0' "$DATA/Saves/OutOfPlayManager.json"

play 2030-01-08T13:00:00Z <<SCRIPT
until Hud 20
wait 3
away 86400
until "While you were away" 5
wait 1
tap "Take"
wait 1
SCRIPT
