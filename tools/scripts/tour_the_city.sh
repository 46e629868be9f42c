# A greedy player goes from a new game through the old quarter, the docks and downtown, and then through the old
# quarter again: each later location over short visits with the game closed in between, some of them ended by a kill.
# Nothing is logged as an error on the way.
#
# Run it by hand, like a play-through: PLAYTEST=build/release/playtest DATA=$(mktemp -d) bash -eu tools/scripts/tour_the_city.sh
# It is not one of the checked play-throughs yet: the greedy player never unlocks a hero, and in the docks the story
# asks for raids, which only a hero can lead, so it stays in the docks.
source "$(dirname "$0")/../../tests/play/support/new_game.sh"
hours=0
play() {
    local now
    now=$(date -u -d "2030-01-07T12:00:00Z + $hours hours" +%Y-%m-%dT%H:%M:%SZ)
    "$PLAYTEST" --data "$DATA" --seed 11 --now "$now" -
}
location() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["CurrentLocationIndex"])' "$DATA/Saves/Location.json"; }

play <<SCRIPT
tap "Accept"
autoplay 3600
SCRIPT
[[ $(location) == 1 ]]

# Plays visits of seven minutes, four hours apart, until the location is left; fails after the given number. Each
# visit has a break of ten minutes in it, and every third ends in a kill.
visit_until_left() {
    local index=$1 visits=$2
    for ((visit = 1; visit <= visits; ++visit)); do
        hours=$((hours + 4))
        if ((visit % 3 == 0)); then
            play <<SCRIPT
autoplay 300
away 600
autoplay 120
kill
SCRIPT
        else
            play <<SCRIPT
autoplay 300
away 600
autoplay 120
SCRIPT
        fi
        [[ $(location) != "$index" ]] && return 0
    done
    echo "Still in location $index after $visits visits" >&2
    return 1
}

visit_until_left 1 30
[[ $(location) == 2 ]]
visit_until_left 2 30
# After downtown the city starts again with the old quarter, which is finished a second time: four locations ended.
[[ $(location) == 0 ]]
hours=$((hours + 4))
play <<SCRIPT
until Hud 30
autoplay 3600
SCRIPT
[[ $(location) == 1 ]]
(( $(grep -c '"level_finish"' "$DATA/analytics.jsonl") == 4 ))
