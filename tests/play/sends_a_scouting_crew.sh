# A player with a hero, a car and a booster opens the scouting map, seats the hero in the car with the booster and
# sends them on the first job; the car waits on a parking place with its countdown. After a restart past the job's
# end the player collects what it paid from the map.
source "$(dirname "$0")/support/new_game.sh"
scouting() { python3 -c '
import json, sys
data = json.load(open(sys.argv[1]))
print(len(data["MissionsInProgress"]), " ".join(data["ActiveMissionsIds"]))' "$DATA/Saves/ScoutingMissionsManager.json"; }
boosters() { python3 -c '
import json, sys
print(sum(i["Count"] for i in json.load(open(sys.argv[1]))["Items"] if "BoosterItem" in i["$type"]))' "$DATA/Saves/Inventory.json"; }
cash() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["Currencies"]["Cash"])' "$DATA/Saves/Wallet.json"; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
wait 2
SCRIPT

# A hero, a car and two boosters, as chests and the shop would leave them.
a_hero_and_a_car 2

play 2030-01-07T12:10:00Z <<SCRIPT
until Hud 20
wait 2
tap scoutingButton
until Mission_TailTheCourier 5
wait 1
shot $DATA/map.png
tap Mission_TailTheCourier
until SquadSettingsWindow 5
wait 1
shot $DATA/squad_empty.png
tap carButton
until SelectTransportWindow 5
wait 1
tap CarCell_Car_RustBucket
wait 0.5
shot $DATA/cars.png
tap selectButton
wait 1
tap seat0
until SelectFightersWindow 5
wait 1
tap HeroFightItem_Hero_Newsboy
wait 0.5
shot $DATA/fighters.png
tap doneButton
wait 1
tap boosterSlot
until SelectBoosterWindow 5
wait 1
tap BoosterCard_Nitro
wait 0.5
shot $DATA/boosters.png
tap doneButton
wait 1.5
shot $DATA/squad.png
tap goButton
wait 1.5
shot $DATA/map_running.png
tap closeButton
wait 2
drag 270 700 270 300
wait 2
shot $DATA/parked.png
SCRIPT
[[ $(scouting) == "1 TailTheCourier LeanOnTheBookie CharmTheClerk CaseTheWarehouse" ]]
[[ $(boosters) == 1 ]]
before=$(cash)

# The job takes a minute, less the nitro's share.
play 2030-01-07T12:15:00Z <<SCRIPT
until Hud 20
wait 2
see scoutingButton/badge
tap scoutingButton
until Mission_TailTheCourier 5
wait 1
shot $DATA/map_done.png
tap Mission_TailTheCourier
until RewardWindow 5
wait 2
shot $DATA/reward.png
SCRIPT
[[ $(scouting) == "0 LeanOnTheBookie CharmTheClerk CaseTheWarehouse" ]]
awk -v before="$before" -v after="$(cash)" 'BEGIN { exit !(after - before >= 400) }'
