# A player builds the crew house and skips its construction for gems, buys its beds in the business panel, comes
# back to the dice game's takings, levels the house up and watches an ad to finish that construction, and finds it
# all in the saves.
source "$(dirname "$0")/support/new_game.sh"
home() { cat "$DATA/Saves/Location/Businesses/Home_1/Upgrade.json"; }
gems() { grep -o '"Gems":[0-9.]*' "$DATA/Saves/Wallet.json" | cut -d: -f2; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
$(home_built_for_gems)
tap upgradeButton
wait 1
tap ParameterView(Clone)/column/upgradeButton
wait 1
tap ParameterView(Clone)/column/upgradeButton
wait 1
shot $DATA/panel.png
SCRIPT
home | grep -q '"Level":1'
home | grep -q '"Beds":2'
[[ $(gems) == 8* ]]

play 2030-01-07T13:00:00Z <<SCRIPT
$(collect_the_dice_game)
tap Businesses/home/tap
until "LEVEL UP" 5
wait 1
tap "LEVEL UP"
until "Build" 5
wait 1
tap "Build"
until "Free" 5
wait 1
tap adRewardButton
# The ad's card runs five seconds before it pays.
wait 9
shot $DATA/after_ad.png
SCRIPT
home | grep -q '"Level":2'
