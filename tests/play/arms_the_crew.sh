# The customs shed's guards decide what the crew carries: the business panel shows the weapon that they have now
# beside the one that more guards bring, and buying a level of guards stays bought across a restart.
source "$(dirname "$0")/support/new_game.sh"
guards() {
    python3 -c 'import json, sys
print(json.load(open(sys.argv[1]))["ParameterLevels"]["Guards"])' "$DATA/Saves/Location/Businesses/Storage_2/Upgrade.json"
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
SCRIPT
# A player in the docks whose customs shed stands, with the cash for more guards.
python3 -c 'import json, sys
json.dump({"CurrentLocationIndex": 1, "CurrentLocation": "Docks", "LevelTime": 0, "IsNewLocation": False},
          open(sys.argv[1], "w"))' "$DATA/Saves/Location.json"
mkdir -p "$DATA/Saves/Location/Businesses/Storage_2"
echo '{ "Level": 1, "ParameterLevels": { "Guards": 0 } }' >"$DATA/Saves/Location/Businesses/Storage_2/Upgrade.json"
python3 -c 'import json, sys
wallet = json.load(open(sys.argv[1]))
wallet["Currencies"]["Cash"] = 1000
json.dump(wallet, open(sys.argv[1], "w"))' "$DATA/Saves/Wallet.json"

open_customs_shed() {
    cat <<LINES
until Hud 30
wait 2
drag 150 550 450 250
wait 1
tap Businesses/customs_shed/tap
until ParameterAmmunitionView(Clone)/column/upgradeButton 5
wait 1.5
LINES
}

play 2030-01-07T12:10:00Z <<SCRIPT
$(open_customs_shed)
see "Guards"
see ParameterAmmunitionView(Clone)/slot/next/icon
shot $DATA/guards.png
tap ParameterAmmunitionView(Clone)/column/upgradeButton
wait 1
SCRIPT
(( $(guards) == 1 ))

play 2030-01-07T12:20:00Z <<SCRIPT
$(open_customs_shed)
see "lv. 2"
SCRIPT
