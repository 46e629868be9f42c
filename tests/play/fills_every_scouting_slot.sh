# A player with three crews sends two of them out, which takes both mission slots. The third start offers a parking
# place instead; once it is bought the third crew goes, its car parks on the third place, and a full queue after that
# only says that every crew is out. On the way the player takes a closer look at a booster and takes it from there.
source "$(dirname "$0")/support/new_game.sh"
saved() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(*[$2])" "$DATA/Saves/$1.json"; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
wait 2
SCRIPT

python3 - "$DATA/Saves/Inventory.json" <<'PY'
import json, sys
items = []
for n, hero in enumerate(["hero_newsboy", "hero_mechanic", "hero_bookkeeper"]):
    items.append({"$type": "HeroItem", "InstanceId": f"00000000-0000-4000-8000-00000000001{n}", "Config": hero,
                  "Count": 1})
for n, car in enumerate(["car_rust_bucket", "car_alley_cat", "car_bootlegger"]):
    items.append({"$type": "TransportItem", "InstanceId": f"00000000-0000-4000-8000-00000000002{n}", "Config": car,
                  "Count": 1})
items.append({"$type": "BoosterItem", "InstanceId": "00000000-0000-4000-8000-000000000030", "Config": "booster_nitro",
              "Count": 1})
items.append({"$type": "BoosterItem", "InstanceId": "00000000-0000-4000-8000-000000000031",
              "Config": "booster_lucky_dice", "Count": 1})
json.dump({"Items": items}, open(sys.argv[1], "w"))
PY

# One crew: the nth free car and hero, the booster looked at in the larger view for the first.
crew() {
    cat <<LINES
tap Mission_$1
until SquadSettingsWindow 5
wait 1
tap carButton
until SelectTransportWindow 5
wait 1
tap $2
wait 0.5
tap selectButton
wait 1
tap seat0
until SelectFightersWindow 5
wait 1
tap $3
wait 0.5
tap doneButton
wait 1
LINES
}

play 2030-01-07T12:10:00Z <<SCRIPT
until Hud 20
wait 2
tap scoutingButton
until Mission_TailTheCourier 5
wait 1
$(crew TailTheCourier CarCell_Car_RustBucket HeroFightItem_Hero_Newsboy)
tap boosterSlot
until SelectBoosterWindow 5
wait 1
tap viewButton
until BoostersPreviewWindow 5
wait 1
tap boosters/content/BoosterCard_LuckyDice
wait 0.5
shot $DATA/booster_preview.png
tap selectButton
wait 1
tap doneButton
wait 1
shot $DATA/squad.png
tap goButton
wait 1.5
$(crew LeanOnTheBookie CarCell_Car_AlleyCat HeroFightItem_Hero_Mechanic)
tap goButton
wait 1.5
$(crew CharmTheClerk CarCell_Car_Bootlegger HeroFightItem_Hero_Bookkeeper)
tap goButton
until ParkingOfferWindow 5
wait 2
shot $DATA/parking_offer.png
tap buy
wait 2
SCRIPT
test "$(saved ScoutingMissionsManager "len(d['MissionsInProgress']), d['MaxInProgressMissionsCount']")" = "2 3"
test "$(saved OfferManager "'ParkingPlace' in d['BoughtOffers']")" = "True"

# The bought place is there at the next start too.
play 2030-01-07T12:12:00Z <<SCRIPT
until Hud 20
wait 2
tap scoutingButton
until Mission_CharmTheClerk 5
wait 1
$(crew CharmTheClerk CarCell_Car_Bootlegger HeroFightItem_Hero_Bookkeeper)
tap goButton
wait 1.5
shot $DATA/map_full.png
tap closeButton
wait 2
shot $DATA/garage.png
SCRIPT
test "$(saved ScoutingMissionsManager "len(d['MissionsInProgress']), d['MaxInProgressMissionsCount']")" = "3 3"
