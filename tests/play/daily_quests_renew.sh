# A player claims the crew's check-in from the daily jobs and the arrival from the records, spends a day away, finds
# the daily jobs renewed on looking again, and after a restart the next day finds a fresh set with the bar empty.
source "$(dirname "$0")/support/new_game.sh"
# The value of a field of a save, by key and field.
field() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$DATA/Saves/$1.json" "$2"; }
respect() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["Currencies"].get("Respect", 0))' \
    "$DATA/Saves/Wallet.json"; }
# Opens the quests window on its daily jobs.
daily_jobs() { printf 'tap taskButton\nuntil dailyTabButton 5\nwait 1\ntap dailyTabButton\nwait 1\n'; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
until Hud 20
wait 2
$(daily_jobs)
see "Check in with the crew"
tap QuestView_OQ_Daily_01/claimButton
wait 1
tap achievementsTabButton
wait 1
see "Arrive in the old quarter"
tap QuestView_OQ_Side_01/claimButton
wait 1
tap questsCloseButton
wait 1
SCRIPT
test "$(field Daily_OldQuarter/OQ_Daily_01 IsRewardReceived)" = True
test "$(field Achievements_OldQuarter_Side/OQ_Side_01 IsRewardReceived)" = True
test "$(respect)" = 20.0

# A day in the background: the next look at the daily jobs renews them.
play 2030-01-07T12:30:00Z <<SCRIPT
until Hud 20
wait 2
away 86400
wait 3
$(daily_jobs)
see "Check in with the crew"
see QuestView_OQ_Daily_01/claimButton
shot $DATA/renewed.png
SCRIPT
test "$(field Daily_OldQuarter/OQ_Daily_01 IsRewardReceived)" = False
test "$(respect)" = 0.0

# Claimed again, then a restart a day later starts the set afresh.
play 2030-01-08T13:00:00Z <<SCRIPT
until Hud 20
wait 2
$(daily_jobs)
tap QuestView_OQ_Daily_01/claimButton
wait 1
SCRIPT
test "$(field Daily_OldQuarter/OQ_Daily_01 IsRewardReceived)" = True

play 2030-01-09T13:00:00Z <<SCRIPT
until Hud 20
wait 2
SCRIPT
test "$(field Daily_OldQuarter/OQ_Daily_01 IsRewardReceived)" = False
test "$(respect)" = 0.0
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert "OQ_Daily_01" in d["ActiveQuests"] and not d["ClaimedRewards"], d' \
    "$DATA/Saves/DailyQuests.json"
test "$(field Achievements_OldQuarter_Side/OQ_Side_01 IsRewardReceived)" = True
