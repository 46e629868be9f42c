# A first start asks for consent and boots into the old quarter; a restart goes there without asking.
play() { "$PLAYTEST" --data "$DATA" --now "$1" -; }

play 2030-01-07T12:00:00Z <<SCRIPT
until "Accept" 5
shot $DATA/consent.png
tap "Accept"
until Hud 20
wait 1
shot $DATA/first.png
SCRIPT
grep -q '"CurrentLocationIndex":0' "$DATA/Saves/Location.json"

play 2030-01-07T18:00:00Z <<SCRIPT
until Hud 20
wait 1
shot $DATA/restart.png
SCRIPT
