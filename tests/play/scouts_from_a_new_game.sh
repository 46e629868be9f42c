# A new boss reaches a scouting job by taps alone, as the lessons lead: the first house, the newsboy's free papers
# in the shop, the raid on the fish market whose first block pays the crew its first car, and the job that the Don
# seats the crew for. Once the car is back, a second crew goes out with the car chosen from the list.
WITH_LESSONS=1
source "$(dirname "$0")/support/new_game.sh"
scouting() { python3 -c '
import json, sys
data = json.load(open(sys.argv[1]))
print(data["MissionTotalStartsCount"], len(data["MissionsInProgress"]))' "$DATA/Saves/ScoutingMissionsManager.json"; }
cars() { python3 -c '
import json, sys
print(sum(1 for i in json.load(open(sys.argv[1]))["Items"] if "TransportItem" in i["$type"]))' "$DATA/Saves/Inventory.json"; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
$(first_lessons)
SCRIPT
[[ $(cars) == 0 ]]

play 2030-01-07T12:01:00Z <<SCRIPT
until Hud 20
wait 2
tap shopButton
until ShopWindow 5
wait 1.5
drag 270 850 270 150
wait 1
drag 270 850 270 150
wait 1
drag 270 850 270 150
wait 1.5
shot $DATA/shop.png
see "Kit's papers"
# The newsboy's papers are the last pack of the recruits, free the first time.
tap 97 841
until "New hero!" 5
wait 2.5
tap okButton
wait 2
tap closeButton
$(talk "Somebody worth having wants in. Every crew needs names.")
$(pointed heroesButton)
until HeroesWindow 5
$(talk "Raise them with cash and tokens. Put one on a business and it earns more.")
tap closeButton
$(talk "Before you pick a fight, see how one goes.")
$(talk "That market pays the Red Hand. Time it paid us." 60)
$(pointed clashButton)
$(pointed market/goButton)
until TutorialWorldHighlight/ring 5
wait 2
tap TutorialWorldHighlight/ring
$(pointed HeroFightItem_Hero_Newsboy)
$(pointed fightButton)
$(collected)
$(talk "That's how a block changes hands. Keep going.")
$(talk "Some jobs need a car and a quiet word.")
$(pointed scoutingButton)
$(pointed Mission_TailTheCourier)
shot $DATA/first_squad.png
$(pointed goButton)
$(talk "They'll be back with something. Check the map later.")
wait 2
SCRIPT
[[ $(cars) == 1 ]]
[[ $(scouting) == "1 1" ]]

# Back once the first job is done: its pay is taken from the map, and the next crew is put together by hand.
play 2030-01-07T12:10:00Z <<SCRIPT
until Hud 20
wait 2
tap scoutingButton
until Mission_TailTheCourier 5
wait 1.5
tap Mission_TailTheCourier
until RewardWindow 5
wait 2
tap collectButton
wait 1.5
tap Mission_LeanOnTheBookie
until SquadSettingsWindow 5
wait 1
see "Choose a car first: its seats hold the crew"
tap carButton
until SelectTransportWindow 5
wait 1
tap CarCell_Car_RustBucket
wait 0.5
tap selectButton
wait 1
see "Tap a seat to put a hero in the car"
tap seat0
until SelectFightersWindow 5
wait 1
tap HeroFightItem_Hero_Newsboy
wait 0.5
tap doneButton
wait 1
shot $DATA/second_squad.png
tap goButton
wait 1.5
SCRIPT
[[ $(scouting) == "2 1" ]]
