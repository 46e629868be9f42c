# A new player takes the racket's hero's papers free from the shop, sees the hero revealed, opens the heroes, raises
# the hero's level and a star part, and finds both in the save after a restart. The racket's overlay shows the hero.
# A hero still to unlock leads to recruiting from its card, and to the shop from its business's panel.
source "$(dirname "$0")/support/new_game.sh"
hero() {
    python3 -c 'import json, sys
items = json.load(open(sys.argv[1]))["Items"]
hero = [i for i in items if i["$type"].startswith("cr.HeroItem,")]
tokens = [i for i in items if i["$type"].startswith("cr.HeroTokenItem,")]
print(len(hero), hero[0]["_level"] if hero else -1, hero[0]["_starPartsCount"] if hero else -1, tokens[0]["Count"])' \
        "$DATA/Saves/Inventory.json"
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
tap shopButton
until "Special offers" 5
wait 1
drag 270 800 270 100
wait 1
drag 270 800 270 100
wait 1
drag 270 800 270 100
wait 1
see "Kit's papers"
tap 97 839
until "New hero!" 10
wait 2.5
shot $DATA/reveal.png
tap okButton
wait 1.5
tap closeButton
wait 1.5
shot $DATA/racket.png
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
# Ten of the twenty tokens opened the hero, and a star part took five more.
[[ $(hero) == "1 1 1 5" ]]

play 2030-01-07T14:00:00Z <<SCRIPT
until Hud 20
wait 2
tap heroesButton
until "LV.2" 5
wait 1
tap 97 518
until "Collect tokens to unlock this hero" 5
wait 1
shot $DATA/to_unlock.png
tap recruitButton
until "Recruiting" 5
wait 1
shot $DATA/recruiting.png
tap closeButton
wait 1
$(home_built_for_gems)
tap heroButton
until "Hire this hero" 5
wait 1
shot $DATA/hire.png
tap shopButton
until "Kit's papers" 5
SCRIPT
[[ $(hero) == "1 1 1 5" ]]

# The hero stands over the racket while the city is touched, and leaves with the finger.
play 2030-01-07T15:00:00Z <<SCRIPT
until Hud 20
wait 1
leave 10
wait 3
drag 200 600 230 620
wait 0.4
see HeroOverlay(Clone)/view
SCRIPT
