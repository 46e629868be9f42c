# The gear opens the settings; a switched-off music stays off after a restart; then a monkey plays the city.
source "$(dirname "$0")/support/new_game.sh"
play() { "$PLAYTEST" --data "$DATA" --now "$1" --seed 3 -; }
# Developers' builds indent the saves.
music() { grep -o '"IsMusic": *[a-z]*' "$DATA/Saves/Setting.json" | tr -d ' '; }

play 2030-01-07T12:00:00Z <<SCRIPT
tap "Accept"
# The Don's greeting points at the gear.
until "Tap to continue" 20
wait 0.5
tap tapArea
wait 1
tap settingsButton
until musicToggle 5
wait 1
tap musicToggle
wait 1
shot $DATA/settings.png
SCRIPT
[[ $(music) == '"IsMusic":false' ]]

play 2030-01-07T12:10:00Z <<SCRIPT
until Hud 20
wait 2
tap settingsButton
until musicToggle 5
wait 1
shot $DATA/settings_again.png
SCRIPT
[[ $(music) == '"IsMusic":false' ]]

play 2030-01-07T12:20:00Z <<SCRIPT
until Hud 20
wait 2
monkey 20
SCRIPT
