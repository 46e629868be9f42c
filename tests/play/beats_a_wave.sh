# In the docks the rival gangs come at a business every few minutes; the free workers meet them, and the wave is
# beaten off. A restart in the middle of the wait loses nothing: the timer goes on from its record.
source "$(dirname "$0")/support/new_game.sh"

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
SCRIPT
# A player who has just come to the docks.
python3 -c 'import json, sys
json.dump({"CurrentLocationIndex": 1, "CurrentLocation": "Docks", "LevelTime": 0, "IsNewLocation": True},
          open(sys.argv[1], "w"))' "$DATA/Saves/Location.json"

# The crew house and the cannery first, so that the waves have something to come for.
play 2030-01-07T12:10:00Z <<SCRIPT
until Hud 30
wait 2
tap Businesses/home/tap
until purchaseButton 5
wait 1
tap purchaseButton
wait 15
tap Businesses/cannery/tap
until purchaseButton 5
wait 1
tap purchaseButton
wait 1
autoplay 240
SCRIPT
[[ -f "$DATA/Saves/Location/LocationBattle.json" ]]

play 2030-01-07T12:20:00Z <<SCRIPT
until Hud 30
autoplay 600
shot $DATA/wave.png
SCRIPT
(( $(battle_wave) >= 2 ))
