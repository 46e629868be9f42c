# A player with a hero raids the fish market from the list of turf: wins the first stage, loses the second to a
# stronger gang, is killed in the middle of a fight and finds nothing taken after the restart, then, with the hero
# raised, takes the rest and captures the market. Four days away, the market falls back to the gang, and the window
# that says so leads back to the list.
source "$(dirname "$0")/support/new_game.sh"
status() {
    python3 -c 'import json, sys
s = json.load(open(sys.argv[1]))
print(s["CurrentStatus"], s["Progress"])' "$DATA/Saves/Location/Areas/Area.1/Status.json"
}
set_hero_level() {
    python3 -c 'import json, sys
path = sys.argv[1]
inventory = json.load(open(path))
for item in inventory["Items"]:
    if item["$type"].startswith("cr.HeroItem,"):
        item["_level"] = int(sys.argv[2])
json.dump(inventory, open(path, "w"))' "$DATA/Saves/Inventory.json" "$1"
}
# From the clash button to the market's raid window, with the hero chosen.
to_the_market() {
    cat <<'LINES'
until clashButton 20
wait 2
tap clashButton
until market/goButton 5
wait 1
tap market/goButton
wait 2.5
tap market/tap
until HeroFightItem_Hero_Newsboy 5
wait 1
tap HeroFightItem_Hero_Newsboy
wait 0.5
LINES
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
SCRIPT
cp "$(dirname "$0")/fixtures/raid_hero/Inventory.json" "$DATA/Saves/Inventory.json"

# The newsboy's 100 and the crew's 6 beat the market's first 80; the stage's pay is shown, and the stage is taken
# once the player has collected it.
play 2030-01-07T12:10:00Z <<SCRIPT
$(to_the_market)
shot $DATA/raid.png
tap fightButton
wait 2
shot $DATA/fight.png
until RewardWindow 12
wait 1.5
shot $DATA/stage_reward.png
tap collectButton
wait 2
SCRIPT
[[ $(status) == "1 1" ]]

# Its second stage holds 120.
play 2030-01-07T12:20:00Z <<SCRIPT
$(to_the_market)
tap fightButton
wait 12
SCRIPT
[[ $(status) == "1 1" ]]

# Killed in the middle of a fight: the stage is neither won nor lost.
set_hero_level 20
play 2030-01-07T12:30:00Z <<SCRIPT
$(to_the_market)
tap fightButton
wait 1
kill
SCRIPT
[[ $(status) == "1 1" ]]

play 2030-01-07T12:40:00Z <<SCRIPT
$(to_the_market)
tap fightButton
until RewardWindow 12
wait 1.5
tap collectButton
wait 2
$(to_the_market)
tap fightButton
until RewardWindow 12
wait 1.5
tap collectButton
wait 2
tap clashButton
until "Taken" 5
wait 1
shot $DATA/captured.png
SCRIPT
[[ $(status) == "2 3" ]]

# Four days away: three stages back, the market the rivals' again.
play 2030-01-11T13:00:00Z <<SCRIPT
until "Turf lost" 20
wait 1.5
shot $DATA/lost.png
tap "Win it back"
until market/goButton 5
SCRIPT
[[ $(status) == "1 0" ]]
