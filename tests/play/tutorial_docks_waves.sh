# Arriving at the docks, the boss hears from the Don that the rival crews come here in waves; the word is said once.
WITH_LESSONS=1
source "$(dirname "$0")/support/new_game.sh"
play() { "$PLAYTEST" --data "$DATA" --seed 5 --now "$1" -; }
mkdir -p "$DATA/Saves"
echo '{ "CurrentStep": {}, "CompletedTutorials": ["3e51a7c4-8d2b-4c6a-9f0e-6b1d2c3a4e51"] }' >"$DATA/Saves/Tutorial.json"

the_old_quarter_paid

play 2030-01-07T12:10:00Z <<SCRIPT
until completeButton 30
wait 1
tap completeButton
until "The docks. Nobody here pays us yet." 40
until "Tap to continue" 15
wait 0.5
shot $DATA/docks_waves.png
tap tapArea
wait 2
SCRIPT
python3 - "$DATA/Saves/Tutorial.json" <<'PY'
import json, sys
assert "b17e4c2a-5d3f-4a6b-8c9d-0e1f2a3b4c51" in json.load(open(sys.argv[1]))["CompletedTutorials"]
PY
again=$(printf 'until Hud 30\nwait 4\nlist\n' | "$PLAYTEST" --data "$DATA" --now 2030-01-07T12:20:00Z -)
! grep -qF "The docks. Nobody here pays us yet." <<<"$again"
