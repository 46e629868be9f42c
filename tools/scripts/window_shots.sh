#!/usr/bin/env bash
# Pictures of every window and main screen of the game at three widths, to look at as a new player would:
#     tools/scripts/window_shots.sh OUT SAVES [PLAYTEST] [SIZES...]
# SAVES is a folder that tools/faults/saved_games.sh made (its middle game is played here, and moved to the docks
# and downtown); OUT gets OUT/WIDTHxHEIGHT/SCENE/NAME.png, and OUT/WIDTHxHEIGHT/SCENE.log with what the run printed,
# for each of 412x960, 540x960 and 720x960 (9:21, the default and 3:4) unless SIZES names others. A scene that fails
# is reported and the rest still run; the script then exits non-zero. Run it from the project's root.
set -uo pipefail
out=$1
saves=$2
playtest=${3:-build/release/playtest}
shift $(($# < 3 ? $# : 3))
sizes=("$@")
((${#sizes[@]})) || sizes=(412x960 540x960 720x960)

export WITH_LESSONS=1 DATA=/nonexistent PLAYTEST=$playtest
# shellcheck source=../../tests/play/support/new_game.sh
source tests/play/support/new_game.sh

# The scenes. Each prints a playtest script whose pictures go to $shots; `snap NAME` is one of them.
snap() { echo "shot $shots/$1.png"; }
close() { printf 'tap closeButton\nwait 1.5\n'; }
# The time away of a restart: its income comes first, and is taken.
take_the_time_away() { printf 'until "While you were away" 30\nwait 1.5\n%s\ntap "Take"\nwait 2\n' "$(snap $1)"; }

# A first start: the consent, the Don's greeting and the first lessons with their frames and hands, and CREW tapped
# before there is a hero.
first_start() {
    printf 'until "Accept" 20\nwait 1\n%s\ntap "Accept"\nuntil "Tap to continue" 20\nwait 0.5\n%s\n' \
        "$(snap consent)" "$(snap greeting)"
    printf 'tap tapArea\nwait 1.5\n%s\ntap settingsButton\nuntil closeButton 5\nwait 1\n%s\n%s\n' \
        "$(snap gear_lesson)" "$(snap settings)" "$(close)"
    first_lessons "$shots"
    printf 'wait 2\n%s\ntap heroesButton\nwait 0.8\n%s\n' "$(snap hud_old_quarter)" "$(snap crew_locked_toast)"
}

# The middle game come back to: the time away, the HUD, every business panel in turn, and each window of the HUD.
old_quarter() {
    take_the_time_away while_you_were_away
    snap hud
    printf 'tap Businesses/laundromat/tap\nuntil closeButton 5\nwait 2\n%s\n' "$(snap panel_0)"
    for step in 1 2 3 4 5 6 7; do
        printf 'tap arrowRightButton\nwait 2\n%s\n' "$(snap "panel_$step")"
    done
    close
    printf 'tap workerButton\nuntil WorkersWindow 5\nwait 1.5\n%s\n%s\n' "$(snap workers)" "$(close)"
    printf 'tap taskButton\nuntil mainTabButton 5\nwait 1.5\n%s\n' "$(snap quests_story)"
    printf 'tap dailyTabButton\nwait 1.5\n%s\n' "$(snap quests_daily)"
    printf 'tap achievementsTabButton\nwait 1.5\n%s\ntap questsCloseButton\nwait 1.5\n' "$(snap quests_achievements)"
    printf 'tap clashButton\nwait 2\n%s\n%s\n' "$(snap turf)" "$(close)"
    printf 'tap heroesButton\nuntil recruitButton 5\nwait 1.5\n%s\n' "$(snap heroes)"
    printf 'tap \"Kit Malloy\"\nwait 1.5\n%s\n%s\n%s\n' "$(snap hero_card)" "$(close)" "$(close)"
    printf 'tap recruitingButton\nuntil "Recruiting" 5\nwait 1.5\n%s\n' "$(snap recruiting)"
    printf 'tap advancedPanel/row/onceButton\nwait 6.5\n%s\ntap tapArea\nwait 1.5\n%s\n' "$(snap chest)" "$(close)"
    printf 'tap garageButton\nwait 3\n%s\n%s\n' "$(snap garage)" "$(close)"
    printf 'tap scoutingButton\nwait 2\n%s\n%s\n' "$(snap scouting_map)" "$(close)"
    printf 'tap shopButton\nuntil "Special offers" 5\nwait 1.5\n%s\n' "$(snap shop_0)"
    # A sixth of the screen at a time (a drag flings the list on a little), so that each block is seen whole.
    for step in 1 2 3 4 5 6 7 8; do
        printf 'drag 270 600 270 440\nwait 1.5\n%s\n' "$(snap "shop_$step")"
    done
    close
    printf 'tap offers/offerWidget(Clone)/button\nwait 1.5\n%s\n%s\n' "$(snap offer)" "$(close)"
    printf 'tap settingsButton\nuntil closeButton 5\nwait 1\n%s\n%s\n' "$(snap settings)" "$(close)"
    printf 'tap cashCounter\nwait 1.5\n%s\n%s\n' "$(snap statistics)" "$(close)"
}

# The raid on the first block of rival turf, and a scouting job: the windows that they go through.
raid_and_scouting() {
    take_the_time_away time_away
    printf 'tap clashButton\nuntil railyard/goButton 5\nwait 1\ntap railyard/goButton\nwait 3\n%s\n' "$(snap turf_area)"
    printf 'tap railyard/tap\nwait 2\n%s\n' "$(snap raid)"
    # The middle game's crew is back from one job, whose pay waits on the map; then a new job.
    printf 'leave 20\ntap scoutingButton\nwait 2\n%s\ntap Mission_ShakeDownTheDocks\nuntil RewardWindow 5\nwait 1.5\n%s\n' \
        "$(snap scouting_map)" "$(snap mission_reward)"
    printf 'tap collectButton\nwait 2\ntap Mission_RattleTheFence\nuntil SquadSettingsWindow 5\nwait 1.5\n%s\n' \
        "$(snap mission)"
    printf 'tap carButton\nuntil SelectTransportWindow 5\nwait 1.5\n%s\n' "$(snap choose_a_car)"
    printf 'tap selectButton\nwait 1.5\ntap seat0\nuntil SelectFightersWindow 5\nwait 1.5\n%s\ntap HeroFightItem_Hero_Newsboy\nwait 0.5\n' "$(snap choose_the_crew)"
    printf 'tap doneButton\nwait 1.5\n%s\ntap infoButton\nwait 1.5\n%s\n' "$(snap mission_crewed)" "$(snap mission_info)"
}

# The investor come up in his car, and his window; then a toast over an open window: the level-up of a panel
# pressed before its parameters are raised.
investor_and_toast() {
    take_the_time_away time_away
    printf 'until investorCar(Clone)/overlay 120\nwait 8\ntap investorButton\nuntil InvestorWindow 5\nwait 1.5\n%s\n%s\n' \
        "$(snap investor)" "$(close)"
    printf 'tap Businesses/laundromat/tap\nuntil closeButton 5\nwait 2\ntap upgradeButton\nwait 0.6\n%s\n%s\n' \
        "$(snap toast_over_panel)" "$(close)"
}

# The Don's later lessons, each dialogue and each frame with its hand as a new player meets them: the first hero,
# the staged fight and the raid on the market, and the first scouting job.
said() { printf 'until "%s" %s\nuntil "Tap to continue" 10\nwait 0.5\n%s\ntap tapArea\n' "$1" "${3:-20}" "$(snap "$2")"; }
framed() { printf 'until %s 5\nwait 1.5\n%s\ntap %s\n' "$1" "$(snap "$2")" "$1"; }
later_lessons() {
    said "Somebody worth having wants in. Every crew needs names." hero_dialogue
    framed heroesButton hero_frame
    said "Raise them with cash and tokens. Put one on a business and it earns more." hero_cards_dialogue
    printf 'until HeroesWindow 5\ntap closeButton\n'
    said "Before you pick a fight, see how one goes." drill_dialogue
    said "That market pays the Red Hand. Time it paid us." raid_dialogue 60
    framed clashButton turf_frame
    framed market/goButton turf_go_frame
    framed TutorialWorldHighlight/ring raid_ground_frame
    framed HeroFightItem_Hero_Newsboy raid_hero_frame
    framed fightButton raid_fight_frame
    printf 'until RewardWindow 20\nwait 1.5\n%s\ntap collectButton\n' "$(snap raid_reward)"
    said "That's how a block changes hands. Keep going." raid_won_dialogue
    said "Some jobs need a car and a quiet word." scouting_dialogue
    framed scoutingButton scouting_frame
    framed Mission_TailTheCourier mission_frame
    framed goButton mission_go_frame
    said "They'll be back with something. Check the map later." scouting_done_dialogue
}

# A day later: the turf that the rivals took back in the night, the income of the night and the daily gifts.
next_day() {
    printf 'until "Turf lost" 30\nwait 1.5\n%s\n%s\n' "$(snap turf_lost)" "$(close)"
    take_the_time_away while_you_were_away
    printf 'until "Daily gifts" 30\nwait 1.5\n%s\n' "$(snap daily_gifts)"
}

# Each later location at its default zoom, with its crew house's panel.
later_location() {
    printf 'until Hud 30\nwait 3\n%s\n' "$(snap hud)"
    printf 'tap Businesses/home/tap\nuntil closeButton 5\nwait 2\n%s\n%s\n' "$(snap crew_house)" "$(close)"
}

# The old quarter finished: the window that leads on to the docks.
next_location() {
    printf 'until completeButton 30\nwait 2\n%s\n' "$(snap next_location)"
}

# The middle game moved to another location, whose greeting has been heard and whose crew house stands.
moved() {
    local index=$1 name=$2 to=$3
    cp -r "$saves/middle" "$to"
    python3 - "$to/Saves" "$index" "$name" <<'PY'
import json, pathlib, shutil, sys
saves, index, name = pathlib.Path(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
(saves / 'Location.json').write_text(json.dumps(
    {'CurrentLocationIndex': index, 'CurrentLocation': name, 'LevelTime': 0, 'IsNewLocation': False}))
tutorial = json.loads((saves / 'Tutorial.json').read_text())
for greeting in ['b17e4c2a-5d3f-4a6b-8c9d-0e1f2a3b4c51', '5d0a9e63-2f1b-4c8e-a7d4-93b6e1c25f07']:
    if greeting not in tutorial['CompletedTutorials']:
        tutorial['CompletedTutorials'].append(greeting)
(saves / 'Tutorial.json').write_text(json.dumps(tutorial))
shutil.rmtree(saves / 'Location', ignore_errors=True)
(saves / 'Location/Businesses/Home_1').mkdir(parents=True)
(saves / 'Location/Businesses/Home_1/Upgrade.json').write_text('{ "Level": 3, "ParameterLevels": { } }')
PY
}

failed=0
# scene NAME SIZE NOW FUNCTION [SETUP...]: plays the function's script on a fresh copy of the saves that SETUP makes.
scene() {
    local name=$1 size=$2 now=$3 function=$4
    shift 4
    local data=$out/$size/$name.data
    shots=$out/$size/$name
    rm -rf "$data" "$shots"
    mkdir -p "$shots"
    if (($#)); then "$@" "$data"; fi
    if ! "$function" | "$playtest" --data "$data" --now "$now" --size "$size" - >"$out/$size/$name.log" 2>&1; then
        echo "$size $name: failed, see $out/$size/$name.log"
        failed=1
    fi
    echo "$size $name: $(find "$shots" -name '*.png' | wc -l) pictures"
}
from_middle() { cp -r "$saves/middle" "$1"; }
at_the_later_lessons_in() {
    mkdir -p "$1/Saves"
    DATA=$1 at_the_later_lessons >/dev/null
}
paid_old_quarter() {
    from_middle "$1"
    DATA=$1 pay_the_old_quarter
}

for size in "${sizes[@]}"; do
    scene first_start "$size" 2030-01-07T12:00:00Z first_start
    scene old_quarter "$size" 2030-01-07T13:00:00Z old_quarter from_middle
    scene raid_and_scouting "$size" 2030-01-07T13:00:00Z raid_and_scouting from_middle
    scene investor_and_toast "$size" 2030-01-07T13:00:00Z investor_and_toast from_middle
    scene later_lessons "$size" 2030-01-07T12:10:00Z later_lessons at_the_later_lessons_in
    scene next_day "$size" 2030-01-08T13:00:00Z next_day from_middle
    scene docks "$size" 2030-01-07T13:00:00Z later_location moved 1 Docks
    scene downtown "$size" 2030-01-07T13:00:00Z later_location moved 2 Downtown
    scene next_location "$size" 2030-01-07T13:00:00Z next_location paid_old_quarter
done
exit $failed
