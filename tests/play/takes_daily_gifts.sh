# A player who runs a canteen meets the login calendar. Over sixteen days, with restarts and days away, the player
# takes each day's gift by tapping it or by closing the window, except on the seventh day, when the player quits with
# the window open. The first calendar then ends a day early, with that gift lost, and the repeating week begins.
source "$(dirname "$0")/support/new_game.sh"
saved() { python3 -c "import json,sys; print(eval(sys.argv[2], {'d': json.load(open(sys.argv[1]))}))" "$DATA/Saves/$1.json" "$2"; }
claims() {
    python3 -c "import json,sys; print(sum(1 for l in open(sys.argv[1]) if json.loads(l)['event'] == 'Daily_Reward'))" \
        "$DATA/analytics.jsonl"
}
# Closes the calendar of the day, then lets a day pass away from the game.
close_and_away() {
    for _ in $(seq "$1"); do
        printf 'until "Daily gifts" 10\nwait 1.5\ntap closeButton\nwait 1\naway 86400\n'
    done
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
SCRIPT
# The player's canteen stands, which opens the calendar.
cp "$(dirname "$0")/fixtures/canteen/Upgrade.json" "$DATA/Saves/Location/Businesses/Canteen_1/Upgrade.json"

# Day 1 is taken by a tap on its cell, days 2 to 6 by closing, and day 7 is left open when the player quits.
play 2030-01-08T12:00:00Z <<SCRIPT
until "Daily gifts" 20
wait 1.5
shot $DATA/gifts_first.png
tap week0/day0
wait 1
tap closeButton
wait 1
away 86400
$(close_and_away 5)
until "Daily gifts" 10
wait 1
SCRIPT
test "$(saved DailyGiftsManager "(d['CurrentDay'], d['TakeRewardCount'], d['ReceivedRewards'][6])")" = "(6, 6, False)"

# Days 8 to 14 finish the first calendar save for the lost gift, and on day 15 the repeating week starts.
play 2030-01-15T12:00:00Z <<SCRIPT
until "Daily gifts" 20
wait 1.5
shot $DATA/gifts_second_week.png
tap closeButton
wait 1
away 86400
$(close_and_away 6)
until "Daily gifts" 10
wait 1.5
shot $DATA/gifts_extra.png
tap closeButton
wait 1
SCRIPT
test "$(saved DailyGiftsManager "(d['IsFinishedGeneralDays'], d['CurrentDay'], d['TakeRewardCount'], len(d['HaveRewards']))")" = "(True, 0, 1, 7)"

# The day after the repeating week began, as the last run left the clock.
play 2030-01-23T12:00:00Z <<SCRIPT
until "Daily gifts" 20
wait 1.5
tap week0/day1
wait 1
tap closeButton
wait 1
SCRIPT
test "$(saved DailyGiftsManager "(d['IsFinishedGeneralDays'], d['CurrentDay'], d['TakeRewardCount'])")" = "(True, 1, 2)"
# Sixteen days, one gift lost.
test "$(claims)" = 15
