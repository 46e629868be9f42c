# A greedy player is half way through the old quarter when the game is killed; its last milestones are then paid
# through their records. The game is killed again while the level-complete window shows, and once more while the
# docks load. Each restart goes on from where the kill struck: the window again, then the docks, and never a third
# location or back to the old quarter.
source "$(dirname "$0")/support/new_game.sh"
location() { python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(d["CurrentLocationIndex"], d["CurrentLocation"])' \
    "$DATA/Saves/Location.json"; }
# The master quests of the old quarter that are done and paid.
paid_masters() {
    python3 - "$DATA"/Saves/MasterQuests_OldQuarter/*.json <<'DONE'
import json, sys
print(sum(1 for path in sys.argv[1:] if json.load(open(path)).get("IsRewardReceived")))
DONE
}

play 2030-01-07T12:00:00Z <<SCRIPT
tap "Accept"
autoplay 600
kill
SCRIPT
[[ $(location) == "0 OldQuarter" ]]
(( $(paid_masters) >= 1 ))

pay_the_old_quarter
# Today's gift was taken too, should the greedy player have opened the calendar: it would show over the
# level-complete window.
python3 - "$DATA/Saves/DailyGiftsManager.json" <<'DONE'
import json, sys
days = 14
record = {"LastDateTime": "2030-01-07T00:00:00Z", "CurrentDay": 0, "TakeRewardCount": 1,
          "HaveRewards": [1] + [0] * (days - 1), "ReceivedRewards": [1] + [0] * (days - 1),
          "IsFinishedGeneralDays": False}
with open(sys.argv[1], "w") as file:
    json.dump(record, file)
DONE

# Killed while the window shows: the old quarter is still the current location.
play 2030-01-07T12:07:00Z <<SCRIPT
until completeButton 30
wait 1
shot $DATA/complete.png
kill
SCRIPT
[[ $(location) == "0 OldQuarter" ]]

# Back an hour later, the window shows again. The takings while away are not offered over it: the hour since the last
# run, the killed ones' play not counted, stays banked for the docks. The window's button starts the docks, and the game
# is killed while they load.
play 2030-01-07T13:00:00Z <<SCRIPT
until completeButton 30
wait 3
kill
SCRIPT
python3 -c 'import json,sys; t=json.load(open(sys.argv[1]))["TimeOutOfPlay"]; assert 3000 < t < 3300, t' \
    "$DATA/Saves/OutOfPlayManager.json"
[[ $(location) == "0 OldQuarter" ]]

play 2030-01-07T13:01:00Z <<SCRIPT
until completeButton 30
wait 3
tap completeButton
until LoadingScreen 5
shot $DATA/loading.png
kill
SCRIPT
[[ $(location) == "1 Docks" ]]

# The restart opens the docks, and a greedy player carries on there without being moved again.
play 2030-01-07T13:02:00Z <<SCRIPT
until Hud 30
wait 2
see "Build Crew House"
autoplay 120
SCRIPT
[[ $(location) == "1 Docks" ]]
(( $(paid_masters) == 3 ))
