# A player who has collected a hero's tokens sees the hero revealed, opens the heroes, raises the hero's level and a
# star part, and finds both in the save after a restart.
source "$(dirname "$0")/support/new_game.sh"
play() { "$PLAYTEST" --data "$DATA" --now "$1" -; }
hero() {
    python3 -c 'import json, sys
items = json.load(open(sys.argv[1]))["Items"]
hero = [i for i in items if i["$type"].startswith("cr.HeroItem,")]
tokens = [i for i in items if i["$type"].startswith("cr.HeroTokenItem,")]
print(len(hero), hero[0]["level"] if hero else -1, hero[0]["starPartsCount"] if hero else -1, tokens[0]["count"])' \
        "$DATA/Saves/Inventory.json"
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
SCRIPT
# Tokens that the player already holds, as a balance change leaves them: 17 of the newsboy's, who opens with 10.
cp "$(dirname "$0")/fixtures/hero_tokens/Inventory.json" "$DATA/Saves/Inventory.json"

play 2030-01-07T13:00:00Z <<SCRIPT
until "New hero!" 20
wait 2.5
shot $DATA/reveal.png
tap okButton
wait 1
tap heroesButton
until "LV.1" 5
wait 1
tap "LV.1"
until "LEVEL UP" 5
wait 1
tap upgradeButton
wait 1
tap starsButton
until "ADD A STAR PART" 5
wait 1
tap upgradeButton
wait 1
SCRIPT
[[ $(hero) == "1 1 1 2" ]]

play 2030-01-07T14:00:00Z <<SCRIPT
until Hud 20
wait 1
tap heroesButton
until "LV.2" 5
SCRIPT
[[ $(hero) == "1 1 1 2" ]]
