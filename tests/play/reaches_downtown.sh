# A new boss takes the Don's first lessons by tapping what they point at, and then plays on as a greedy player, in
# one sitting, through the old quarter and the docks: downtown is reached without a wall on the way, its first
# quests are taken, and the raids of the docks were fought on the way.
WITH_LESSONS=1
source "$(dirname "$0")/support/new_game.sh"
location() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["CurrentLocationIndex"])' "$DATA/Saves/Location.json"; }
finished() { grep -c '"level_finish"' "$DATA/analytics.jsonl" || true; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
$(first_lessons)
autoplay 9000
SCRIPT
[[ $(location) == 2 ]]
(($(finished) == 2))
grep -q '"Clash_DistrictName":"Docks_Quay"' "$DATA/analytics.jsonl"
grep -q '"Quest_Id":"DT_Main_02"' "$DATA/analytics.jsonl"
