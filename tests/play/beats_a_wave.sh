# In the docks the rival gangs come at a business every few minutes; the free workers meet them, and the wave is
# beaten off. A restart in the middle of a wave loses nothing: the next one comes again.
source "$(dirname "$0")/support/new_game.sh"
play() { "$PLAYTEST" --data "$DATA" --now "$1" -; }
wave() {
    python3 -c 'import json, sys
print(json.load(open(sys.argv[1]))["BattleWave"])' "$DATA/Saves/Location/LocationBattle.json"
}

play 2030-01-07T12:00:00Z <<SCRIPT
tap "Accept"
autoplay 2700
SCRIPT
grep -q '"CurrentLocationIndex": *1' "$DATA/Saves/Location.json"

# The timer runs on from the record, and a wave is due within the longest cooldown.
play 2030-01-07T13:00:00Z <<SCRIPT
until Hud 20
autoplay 600
shot $DATA/wave.png
SCRIPT
(( $(wave) >= 2 ))
