# Workers who stroll the old quarter with no canteen to go to grow hungry, and a bubble shows it over their heads.
source "$(dirname "$0")/support/new_game.sh"
"$PLAYTEST" --data "$DATA" --seed 3 - <<SCRIPT
wait 1
$(past_the_greeting)
until settingsButton 10
until HungerOverlay_null 240
SCRIPT
