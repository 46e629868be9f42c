# An old quarter whose master quests are all paid ends with the level-complete window, whose button moves on to the
# docks. There a business is built and tapped again, the city takes drags, pinches and taps, the HUD opens its windows,
# and a restart comes back to the docks.
source "$(dirname "$0")/support/new_game.sh"
play() { "$PLAYTEST" --data "$DATA" --seed 5 --now "$1" -; }

the_old_quarter_paid

# The docks, and what a player does in them: a tap on a business, the city's drags and pinches and the HUD's windows.
in_the_docks() {
    cat <<'LINES'
until Hud 30
wait 2
until Businesses/home/tap 20
wait 1
tap Businesses/home/tap
until closeButton 5
wait 1
tap closeButton
wait 1
drag 270 700 270 300
wait 1
pinch 1.5
wait 1
pinch 0.6
wait 1
tap 270 480
wait 1
tap cashCounter
until "Resources" 3
wait 1
tap closeButton
wait 1
tap settingsButton
until "Sound effects" 3
wait 1
tap closeButton
wait 1
monkey 5
LINES
}

play 2030-01-07T12:10:00Z <<SCRIPT
until completeButton 30
wait 1
tap completeButton
until "Build Crew House" 30
$(build home)
until closeButton 5
wait 1
tap closeButton
wait 1
$(in_the_docks)
SCRIPT
python3 -c 'import json, sys; assert json.load(open(sys.argv[1]))["CurrentLocationIndex"] == 1' "$DATA/Saves/Location.json"

play 2030-01-07T12:20:00Z <<SCRIPT
$(in_the_docks)
SCRIPT
python3 -c 'import json, sys; assert json.load(open(sys.argv[1]))["CurrentLocationIndex"] == 1' "$DATA/Saves/Location.json"
