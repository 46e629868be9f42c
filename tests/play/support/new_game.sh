# Script lines that the play-throughs share. Each function prints lines for a playtest script: use them as
# $(past_the_greeting) inside a script given with <<SCRIPT.

# A play-through that is about something else starts a new game whose player has been through the Don's first
# lessons already, so that nothing talks over it; the greeting still comes. tutorial_*.sh play the lessons themselves.
# A script that plays in a directory of its own below $DATA calls lessons_learned on it.
lessons_learned() {
    mkdir -p "$1/Saves"
    echo '{ "CurrentStep": {}, "CompletedTutorials": ["3e51a7c4-8d2b-4c6a-9f0e-6b1d2c3a4e51", "b17e4c2a-5d3f-4a6b-8c9d-0e1f2a3b4c51", "4a7d2e91-3b5c-4f6e-8a1d-9c0b2e3f4a71", "7da05124-6e8f-4c91-bd40-2f3e5b6c7da4", "c2f5a679-b3d4-41e6-a295-7e8dab0c2f19", "0639eabd-f718-452a-a6d9-b2c1ef4a6353"] }' >"$1/Saves/Tutorial.json"
}
if [[ -z ${WITH_LESSONS:-} ]]; then
    lessons_learned "$DATA"
fi

# Runs the playtest script on stdin at a time of day (ISO 8601) on the saves in $DATA. A run at a later time after
# another is a restart.
play() { "$PLAYTEST" --data "$DATA" --now "$1" -; }

# A first start: the consent, then the Don's greeting and the gear that it points at.
past_the_greeting() {
    cat <<'LINES'
tap "Accept"
until "Tap to continue" 20
wait 0.5
tap tapArea
wait 1
tap settingsButton
until closeButton 5
wait 1
tap closeButton
wait 1
LINES
}

# Taps a business's plot and buys its build. A window takes taps once it has opened.
build() {
    cat <<LINES
until Businesses/$1/tap 20
wait 2
tap Businesses/$1/tap
until "Build" 5
wait 1
tap "Build"
LINES
}

# Builds the crew house, skips its construction for gems and opens its panel.
home_built_for_gems() {
    cat <<LINES
$(build home)
until "Finish now" 5
wait 1
tap skipButtonHardCurrency
wait 3
tap Businesses/home/tap
until "Beds" 5
wait 1
LINES
}

# Comes back to the dice game in the park, takes its takings and closes its window.
collect_the_dice_game() {
    cat <<'LINES'
until Businesses/racket/tap 20
wait 2
tap Businesses/racket/tap
until "Collect" 5
wait 1
tap "Collect"
wait 1
tap closeButton
wait 2
LINES
}

# Back after the crew house is built: takes the dice game's takings, pans to the launderette's plot, and buys its
# build, which stands when the lines end.
the_launderette_built() {
    cat <<LINES
$(collect_the_dice_game)
drag 400 300 150 500
wait 1
$(build laundromat)
wait 14
LINES
}

# The Don's first lessons, as a new player takes them: each dialogue is tapped away, and then only what the tutorial
# points at. Pass a directory to keep a picture of each step.
first_lessons() {
    local shots=${1:-}
    shot() { [[ -n $shots ]] && echo "shot $shots/$1.png"; true; }
    cat <<LINES
until "A boss needs a roof. And a crew needs beds." 20
$(shot build_dialogue)
until "Tap to continue" 10
wait 0.5
tap tapArea
until TutorialWorldHighlight/ring 5
wait 1
$(shot build_pointer)
tap TutorialWorldHighlight/ring
until purchaseButton 5
wait 1.5
$(shot build_button_pointer)
see TutorialHighlight/frame
tap purchaseButton
until "Good. Now put some beds in it." 20
until "Tap to continue" 10
wait 0.5
$(shot beds_dialogue)
tap tapArea
wait 1.5
$(shot beds_pointer)
tap TutorialWorldHighlight/ring
until ParameterView(Clone)/column/upgradeButton 5
wait 1.5
$(shot bed_pointer)
see TutorialHighlight/frame
tap ParameterView(Clone)/column/upgradeButton
until "Every job you finish pays. That one's done." 10
until "Tap to continue" 10
wait 0.5
tap tapArea
wait 1.5
$(shot pay_pointer)
see TutorialHighlight/frame
tap taskLableBtn
until "The dice game in the park pays even while you sleep." 10
until "Tap to continue" 10
wait 0.5
$(shot dice_dialogue)
tap tapArea
wait 1.5
$(shot dice_pointer)
tap TutorialWorldHighlight/ring
until claimButton 5
wait 1.5
$(shot claim_pointer)
see TutorialHighlight/frame
tap claimButton
until "A roof, a bed, and money in your pocket. You learn fast." 10
until "Tap to continue" 10
wait 0.5
$(shot done_dialogue)
tap tapArea
until closeBackButton 5
wait 1
$(shot complete)
tap closeBackButton
wait 1.5
$(shot after)
LINES
}

# For the Don's later lessons: script lines that tap a dialogue away (its line, and how long it may take to come),
# and that wait for a lesson's frame and tap what it frames.
talk() {
    cat <<LINES
until "$1" ${2:-20}
until "Tap to continue" 10
wait 0.5
tap tapArea
LINES
}
# A won raid stage shows its pay in the reward window; the raid ends once the player has collected it.
collected() {
    cat <<'LINES'
until RewardWindow 20
wait 1.5
tap collectButton
LINES
}
pointed() {
    cat <<LINES
until $1 5
wait 1.5
see TutorialHighlight/frame
tap $1
LINES
}

# Functions that change the saves between two runs, to put the player where a play-through starts.

# Gives the player a hero and a car, as a chest and the investor would leave them, and as many boosters as asked for:
# a_hero_and_a_car [BOOSTERS].
a_hero_and_a_car() {
    python3 - "$DATA/Saves/Inventory.json" "${1:-0}" <<'PY'
import json, sys
items = [
    {"$type": "HeroItem", "InstanceId": "00000000-0000-4000-8000-000000000001", "Config": "hero_newsboy", "Count": 1},
    {"$type": "TransportItem", "InstanceId": "00000000-0000-4000-8000-000000000002", "Config": "car_rust_bucket",
     "Count": 1}]
if int(sys.argv[2]) > 0:
    items.append({"$type": "BoosterItem", "InstanceId": "00000000-0000-4000-8000-000000000003",
                  "Config": "booster_nitro", "Count": int(sys.argv[2])})
json.dump({"Items": items}, open(sys.argv[1], "w"))
PY
}

# A boss greeted and through the first house, with a hero and a car: the Don's later lessons open from here.
at_the_later_lessons() {
    echo '{ "CurrentStep": {}, "CompletedTutorials": ["7d0c5c38-0f0e-4a0e-9b1f-5b8f3f6f2a01", "3e51a7c4-8d2b-4c6a-9f0e-6b1d2c3a4e51"] }' \
        >"$DATA/Saves/Tutorial.json"
    play 2030-01-07T12:00:00Z <<SCRIPT
tap "Accept"
until Hud 20
wait 2
SCRIPT
    a_hero_and_a_car
}

# The wave that the location's battle is on, from its record.
battle_wave() {
    python3 -c 'import json, sys
print(json.load(open(sys.argv[1]))["BattleWave"])' "$DATA/Saves/Location/LocationBattle.json"
}

# Marks every master quest of the old quarter done and paid, so that its level-complete window comes next.
pay_the_old_quarter() {
    for quest in "$DATA"/Saves/MasterQuests_OldQuarter/*.json; do
        python3 - "$quest" <<'DONE'
import json, sys
record = json.load(open(sys.argv[1]))
record["IsConditionsMet"] = record["IsRewardReceived"] = True
json.dump(record, open(sys.argv[1], "w"))
DONE
    done
}

# A first start that is killed once past the greeting, and then every master quest of the old quarter done and paid:
# the next start shows its level-complete window.
the_old_quarter_paid() {
    play 2030-01-07T12:00:00Z <<SCRIPT
wait 1
$(past_the_greeting)
until settingsButton 10
wait 2
kill
SCRIPT
    pay_the_old_quarter
}

# Moves the player to downtown, whose greeting by the Don has been heard. A run past the consent comes first.
in_downtown() {
    python3 -c 'import json, sys
json.dump({"CurrentLocationIndex": 2, "CurrentLocation": "Downtown", "LevelTime": 0, "IsNewLocation": False},
          open(sys.argv[1], "w"))' "$DATA/Saves/Location.json"
    python3 -c 'import json, sys
record = json.load(open(sys.argv[1]))
record["CompletedTutorials"].append("5d0a9e63-2f1b-4c8e-a7d4-93b6e1c25f07")
json.dump(record, open(sys.argv[1], "w"))' "$DATA/Saves/Tutorial.json"
}

# Stands a business of the present location at a level: built ID LEVEL '"Beds": 4'.
built() {
    mkdir -p "$DATA/Saves/Location/Businesses/$1"
    echo "{ \"Level\": $2, \"ParameterLevels\": { $3 } }" >"$DATA/Saves/Location/Businesses/$1/Upgrade.json"
}
