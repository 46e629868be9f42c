# The game is killed at each step of the Don's first lessons in turn, and mid-way through the longer ones. Each
# restart finds the lessons at the step they were on, shown afresh, and once they are done the city still answers:
# the house opens, the camera moves, and what is bought is saved.
WITH_LESSONS=1
source "$(dirname "$0")/support/new_game.sh"
step() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["CurrentStep"].get(sys.argv[2], ""))' \
        "$DATA/Saves/Tutorial.json" 3e51a7c4-8d2b-4c6a-9f0e-6b1d2c3a4e51
}
build_house=5f2e8a1b-7c3d-4e9f-a0b1-c2d3e4f5a601
buy_bed=7b4a0c3d-9e5f-4a1b-c2d3-e4f5a6b7c803
pay=ae7d3f60-2b8c-4d4e-f5a6-b7c8d9e0f106
dice=9d6c2e5f-1a7b-4c3d-e4f5-a6b7c8d9e005
well_done=8c5b1d4e-0f6a-4b2c-d3e4-f5a6b7c8d904
dialogue_away() { printf 'until "Tap to continue" 10\nwait 0.5\ntap tapArea\nwait 1.5\n'; }

# Killed while the Don first speaks of the house.
play 2030-01-07T12:00:00Z <<SCRIPT || true
$(past_the_greeting)
until "A boss needs a roof. And a crew needs beds." 20
kill
SCRIPT
[[ $(step) == "$build_house" ]]

# Taps elsewhere first strand nothing: the dice game's panel and the settings open and close, and the pointer
# still stands on the plot. Then killed while the house is going up: the restart shows the pointer on it again
# until it stands.
play 2030-01-07T12:01:00Z <<SCRIPT || true
until "A boss needs a roof. And a crew needs beds." 20
$(dialogue_away)
tap Businesses/racket/tap
until claimButton 5
wait 1
tap closeButton
wait 1.5
tap settingsButton
until closeButton 5
wait 1
tap closeButton
wait 1.5
until TutorialWorldHighlight/ring 5
tap TutorialWorldHighlight/ring
until purchaseButton 5
wait 1.5
see TutorialHighlight/frame
tap purchaseButton
wait 2
kill
SCRIPT
[[ $(step) == "$build_house" ]]

# Killed with the house's panel open and its bed button framed.
play 2030-01-07T12:10:00Z <<SCRIPT || true
until "A boss needs a roof. And a crew needs beds." 20
$(dialogue_away)
until "Good. Now put some beds in it." 20
$(dialogue_away)
tap TutorialWorldHighlight/ring
until ParameterView(Clone)/column/upgradeButton 5
wait 1.5
kill
SCRIPT
[[ $(step) == "$buy_bed" ]]

# Killed as the Don turns to the job board: the panel that was open is gone.
play 2030-01-07T12:11:00Z <<SCRIPT || true
until "Good. Now put some beds in it." 20
$(dialogue_away)
tap TutorialWorldHighlight/ring
until ParameterView(Clone)/column/upgradeButton 5
wait 1.5
see TutorialHighlight/frame
tap ParameterView(Clone)/column/upgradeButton
until "Every job you finish pays. That one's done." 10
kill
SCRIPT
[[ $(step) == "$pay" ]]

# Killed with the job board framed, and then as the Don turns to the dice game.
play 2030-01-07T12:11:10Z <<SCRIPT || true
until "Every job you finish pays. That one's done." 20
$(dialogue_away)
see TutorialHighlight/frame
kill
SCRIPT
[[ $(step) == "$pay" ]]
play 2030-01-07T12:11:20Z <<SCRIPT || true
until "Every job you finish pays. That one's done." 20
$(dialogue_away)
see TutorialHighlight/frame
tap taskLableBtn
until "The dice game in the park pays even while you sleep." 10
kill
SCRIPT
[[ $(step) == "$dice" ]]

# Killed with the takings' claim framed, and then on the praise.
play 2030-01-07T12:11:30Z <<SCRIPT || true
until "The dice game in the park pays even while you sleep." 20
$(dialogue_away)
tap TutorialWorldHighlight/ring
until claimButton 5
wait 1.5
kill
SCRIPT
[[ $(step) == "$dice" ]]
play 2030-01-07T12:11:40Z <<SCRIPT || true
until "The dice game in the park pays even while you sleep." 20
$(dialogue_away)
tap TutorialWorldHighlight/ring
until claimButton 5
wait 1.5
see TutorialHighlight/frame
tap claimButton
until "A roof, a bed, and money in your pocket. You learn fast." 10
kill
SCRIPT
[[ $(step) == "$well_done" ]]

# Killed with the closing window up.
play 2030-01-07T12:12:00Z <<SCRIPT || true
until "A roof, a bed, and money in your pocket. You learn fast." 20
$(dialogue_away)
until closeBackButton 5
kill
SCRIPT
[[ $(step) == "$well_done" ]]

# The last restart finishes the lessons, and the city goes on: the camera pans, the house opens, a bed is bought
# and saved.
beds() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["ParameterLevels"]["Beds"])' \
    "$DATA/Saves/Location/Businesses/Home_1/Upgrade.json"; }
before=$(beds)
play 2030-01-07T12:13:00Z <<SCRIPT
until "A roof, a bed, and money in your pocket. You learn fast." 20
$(dialogue_away)
until closeBackButton 5
wait 1
tap closeBackButton
wait 1.5
drag 300 600 250 450
wait 1
drag 250 450 300 600
wait 1
tap Businesses/home/tap
until ParameterView(Clone)/column/upgradeButton 5
wait 1.5
tap ParameterView(Clone)/column/upgradeButton
wait 1
SCRIPT
python3 - "$DATA/Saves/Tutorial.json" <<'PY'
import json, sys
assert "3e51a7c4-8d2b-4c6a-9f0e-6b1d2c3a4e51" in json.load(open(sys.argv[1]))["CompletedTutorials"]
PY
[[ $(beds) -gt $before ]]
