# A player opens the launderette, and the investor's car drives up; the player taps it, and on his next visit the
# briefcase over his car, watches an ad for three times his offer, and sees him drive off. With three Rust Buckets in
# the garage the player merges them into one of the next grade, tunes it up a level, and finds it there after a restart.
source "$(dirname "$0")/support/new_game.sh"
cash() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["Currencies"]["Cash"])' "$DATA/Saves/Wallet.json"; }
cars() { python3 -c '
import json, sys
items = json.load(open(sys.argv[1]))["Items"]
print(" ".join("%s:%d:%d" % (i["Config"], i["Grade"], i["Level"]) for i in items if "TransportItem" in i["$type"]))
' "$DATA/Saves/Inventory.json"; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
$(build home)
wait 10
SCRIPT

play 2030-01-07T13:00:00Z <<SCRIPT
$(the_launderette_built)
# Once the launderette stands he may come; he waits for a while without an upgrade.
until investorCar(Clone)/overlay 90
wait 8
see investorButton
tap investorButton
until InvestorWindow 5
wait 1
shot $DATA/investor.png
SCRIPT
before=$(cash)

play 2030-01-07T13:05:00Z <<SCRIPT
until Hud 20
until investorCar(Clone)/overlay 90
wait 8
# This time the briefcase over his car, held as long as a finger does while the camera still glides from a pan.
drag 300 300 200 250
hold InvestorOverlay_null/button 0.15
until InvestorWindow 5
wait 1
tap adButton
# The ad's card runs five seconds before it pays.
wait 9
shot $DATA/investor_paid.png
SCRIPT
after=$(cash)
# He pays 20 times the launderette's income of 8 a cycle, three times over for the ad.
awk -v before="$before" -v after="$after" 'BEGIN { exit !(after - before >= 480) }'

# Three cars of a kind, as the shop or a chest would leave them, in a file of the names that saves wrote before.
python3 - "$DATA/Saves/Inventory.json" <<'PY'
import json, sys
cars = [("car_rust_bucket", 0, 0), ("car_rust_bucket", 0, 3), ("car_rust_bucket", 0, 1), ("car_alley_cat", 1, 0)]
items = [{"$type": "TransportItem", "InstanceId": "00000000-0000-4000-8000-00000000000%d" % i, "config": c,
          "count": 1, "grade": g, "level": l} for i, (c, g, l) in enumerate(cars, 1)]
json.dump({"Items": items}, open(sys.argv[1], "w"))
PY

play 2030-01-07T14:00:00Z <<SCRIPT
until Hud 20
wait 2
tap garageButton
until GarageWindow 5
wait 1
shot $DATA/garage.png
tap mergeButton
until MergeWindow 5
wait 1
# The three Rust Buckets, by level.
tap 133 543
wait 0.3
tap 224 543
wait 0.3
tap 315 543
wait 0.5
shot $DATA/merge.png
tap "Merge"
until MergeResultWindow 5
wait 5
shot $DATA/merge_result.png
tap closeArea
wait 1
tap closeButton
wait 1
# The merged car comes second, after the Alley Cat, which has the higher number; it is chosen and tuned up.
tap 152 800
wait 0.5
tap upgradeButton
wait 1
shot $DATA/garage_after.png
SCRIPT
[[ $(cars) == "car_alley_cat:1:0 car_rust_bucket:1:4" ]]

play 2030-01-07T15:00:00Z <<SCRIPT
until Hud 20
wait 1
SCRIPT
[[ $(cars) == "car_alley_cat:1:0 car_rust_bucket:1:4" ]]
