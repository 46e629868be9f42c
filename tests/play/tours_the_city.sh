# A greedy player starts a new game, lessons and all, and plays through the old quarter, the docks and downtown, and
# then through the old quarter again, with the game closed between visits and some visits ended by a kill. Each later
# location takes short visits, hours apart, with a break inside each. Nothing is logged as an error on the way.
WITH_LESSONS=1
source "$(dirname "$0")/support/new_game.sh"
hours=0
play() {
    local now
    now=$(date -u -d "2030-01-07T12:00:00Z + $hours hours" +%Y-%m-%dT%H:%M:%SZ)
    "$PLAYTEST" --data "$DATA" --seed 11 --now "$now" -
}
location() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["CurrentLocationIndex"])' "$DATA/Saves/Location.json"; }
finished() { grep -c '"level_finish"' "$DATA/analytics.jsonl" || true; }

# The first location is played in sittings of ten minutes, until it is left; every other sitting ends in a kill.
sit_until_left() {
    local index=$1 sittings=$2
    for ((sitting = 1; sitting <= sittings; ++sitting)); do
        hours=$((hours + 1))
        if ((sitting % 2 == 0)); then
            play <<SCRIPT
autoplay 600
kill
SCRIPT
        else
            play <<<"autoplay 600"
        fi
        if [[ $(location) != "$index" ]]; then
            echo "location $index left after $sitting sittings" >&2
            return 0
        fi
    done
    echo "Still in location $index after $sittings sittings" >&2
    return 1
}

# A later location is played in visits of four minutes, four hours apart, until it is left. Each visit has a break of
# ten minutes in it, and every third ends in a kill.
visit_until_left() {
    local index=$1 visits=$2
    for ((visit = 1; visit <= visits; ++visit)); do
        hours=$((hours + 4))
        if ((visit % 3 == 0)); then
            play <<SCRIPT
autoplay 180
away 600
autoplay 60
kill
SCRIPT
        else
            play <<SCRIPT
autoplay 180
away 600
autoplay 60
SCRIPT
        fi
        if [[ $(location) != "$index" ]]; then
            echo "location $index left after $visit visits" >&2
            return 0
        fi
    done
    echo "Still in location $index after $visits visits" >&2
    return 1
}

play <<<'tap "Accept"'
sit_until_left 0 8
[[ $(location) == 1 ]]
visit_until_left 1 50
[[ $(location) == 2 ]]
visit_until_left 2 50
# After downtown the city starts again with the old quarter, which is finished a second time: four locations ended.
[[ $(location) == 0 ]]
sit_until_left 0 8
[[ $(location) == 1 ]]
(($(finished) == 4))
