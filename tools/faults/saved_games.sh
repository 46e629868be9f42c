#!/usr/bin/env bash
# Makes the games that the other runs here start from: an early, a middle and a late one in each location, and an
# early one in the old quarter played through a second time. A greedy player makes them: in the old quarter its first
# five, twenty-five and thirty-five minutes; in the later locations it comes in when every quest that ends the one
# before is marked paid, and plays visits of five minutes, some hours apart.
#     tools/faults/saved_games.sh OUT [PLAYTEST]
# Makes OUT/NAME for NAME in early, middle, late, ends (the greedy player's forty-five minutes), docks_early,
# docks_middle, docks_late, downtown_early, downtown_middle, downtown_late and second_early.
set -euo pipefail
out=$1
playtest=${2:-build/release/playtest}
mkdir -p "$out"

where() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["CurrentLocation"])' "$1/Saves/Location.json"; }
at() { date -u -d "2030-01-07T12:00:00Z + $1 hours" +%Y-%m-%dT%H:%M:%SZ; }

old_quarter() {
    local name=$1 seconds=$2
    rm -rf "${out:?}/$name"
    printf 'until "Accept" 20\ntap "Accept"\nautoplay %s\nkill\n' "$seconds" |
        "$playtest" --data "$out/$name" --now "$(at 0)" - >"$out/$name.log" 2>&1
}

# NAME FROM LOCATION HOURS VISITS: a copy of FROM, whose location LOCATION is then finished if it is still the one in
# play, and VISITS visits, the first HOURS after the start.
later() {
    local name=$1 from=$2 location=$3 hours=$4 visits=$5
    rm -rf "${out:?}/$name"
    cp -r "$out/$from" "$out/$name"
    : >"$out/$name.log"
    if [[ -n $location && $(where "$out/$name") == "$location" ]]; then
        python3 - "$out/$name/Saves" "$location" <<'DONE'
import csv, json, pathlib, sys
# The old quarter ends with its master quests, the later locations with all their main quests.
saves, location = pathlib.Path(sys.argv[1]), sys.argv[2]
collection = f'MasterQuests_{location}' if location == 'OldQuarter' else f'MainQuests_{location}'
(saves / collection).mkdir(exist_ok=True)
group = ''
for row in csv.reader(open('content/sheets/Quests.csv')):
    group = row[0] if row and row[0] else group
    if group == collection and len(row) > 1 and row[1]:
        path = saves / collection / f'{row[1]}.json'
        record = json.loads(path.read_text()) if path.exists() else {'Time': 0.0}
        record['IsConditionsMet'] = record['IsRewardReceived'] = True
        path.write_text(json.dumps(record))
DONE
        printf 'until completeButton 30\nwait 3\nautoplay 300\n' |
            "$playtest" --data "$out/$name" --now "$(at "$hours")" - >>"$out/$name.log" 2>&1
    fi
    for ((visit = 1; visit <= visits; ++visit)); do
        printf 'until Hud 30\nautoplay 300\n' |
            "$playtest" --data "$out/$name" --now "$(at $((hours + 4 * visit)))" - >>"$out/$name.log" 2>&1
    done
}

old_quarter early 300 &
old_quarter middle 1500 &
old_quarter late 2100 &
old_quarter ends 2700 &
wait
later docks_early ends OldQuarter 2 0
later docks_middle docks_early '' 2 4 &
later docks_late docks_early '' 2 12 &
wait
later downtown_early docks_late Docks 60 0
later downtown_middle downtown_early '' 60 4 &
later downtown_late downtown_early '' 60 12 &
wait
later second_early downtown_late Downtown 120 1
for game in "$out"/*/; do
    echo "$(basename "$game"): $(where "$game")"
done
