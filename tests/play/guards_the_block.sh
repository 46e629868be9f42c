# Downtown's security firm: the story asks for the crew's power, which its guards make. Hiring guards raises the
# power in the firm's panel; at the mark the quest is done, and with it the last of downtown's story.
source "$(dirname "$0")/support/new_game.sh"
met() {
    python3 -c 'import json, sys
print(int(json.load(open(sys.argv[1]))["IsConditionsMet"]))' "$DATA/Saves/MainQuests_Downtown/DT_Main_27.json"
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
SCRIPT
# A player far into downtown's story, whose security firm has just opened.
in_downtown
built Home_1 3 '"Beds": 6'
built Nightclub_3 1 ''
built Vault_3 1 '"Guards": 2'
built Security_3 1 '"Guards": 1, "Workers": 2'
mkdir -p "$DATA/Saves/MainQuests_Downtown"
for quest in $(seq -w 1 26); do
    echo '{ "IsConditionsMet": true, "IsRewardReceived": true, "Time": 1 }' >"$DATA/Saves/MainQuests_Downtown/DT_Main_$quest.json"
done

# The quest's button flies to the firm; three guards bring the power to the mark.
play 2030-01-07T12:10:00Z <<SCRIPT
until Hud 30
wait 30
tap "Raise the crew's power to 60"
until workersPanel/addButton 5
wait 1.5
see "Defence"
tap workersPanel/addButton
wait 1
tap workersPanel/addButton
wait 1
tap workersPanel/addButton
wait 1
see "60"
shot $DATA/guards.png
tap closeButton
wait 2
see taskNotification
tap taskLableBtn
wait 2
shot /tmp/gq3.png
until "District taken" 10
shot $DATA/district_taken.png
SCRIPT
(( $(met) == 1 ))
