# A player builds the crew house and the laundromat, and while the laundromat's crew is busy, wants the crew house
# raised too. The full queue offers a second crew; the player buys it, sees the place it gave, and the crew house's
# construction starts at once. After a restart the
# queue still has its two places and the offer stays bought.
source "$(dirname "$0")/support/new_game.sh"
saved() { python3 -c "import json,sys; print(eval(sys.argv[2], {'d': json.load(open(sys.argv[1]))}))" "$DATA/Saves/$1.json" "$2"; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
# The starter offer pays for what follows.
tap shopButton
until "Special offers" 5
wait 1
tap offers/items/item(Clone)/pay
wait 1
tap closeButton
wait 1
$(build home)
wait 1
tap closeButton
wait 10
tap Businesses/home/tap
until "LEVEL UP" 5
wait 1
tap ParameterView(Clone)/column/upgradeButton
wait 0.5
tap ParameterView(Clone)/column/upgradeButton
wait 0.5
tap ParameterView(Clone)/column/upgradeButton
wait 0.5
tap closeButton
wait 1
$(build laundromat)
wait 1
tap closeButton
wait 1.5
tap Businesses/home/tap
until "LEVEL UP" 5
wait 1
tap panel/row/upgradeButton
until "Build" 5
wait 1
tap defaultUpgradeButton
until "Second crew" 5
wait 2
shot $DATA/offer.png
tap buy
until "Collect" 5
wait 1.5
shot $DATA/reward.png
tap "Collect"
wait 2
SCRIPT
test "$(saved ConstructionQueue "d['CurrentCapacity']")" = 2
test "$(saved OfferManager "d['BoughtOffers']")" = "['StarterPack', 'BuildingQueue']"
test "$(saved Location/Businesses/Home_1/Upgrade "d['IsConstructing']")" = True

play 2030-01-07T13:00:00Z <<SCRIPT
until Hud 20
wait 2
SCRIPT
test "$(saved ConstructionQueue "d['CurrentCapacity']")" = 2
test "$(saved OfferManager "d['BoughtOffers']")" = "['StarterPack', 'BuildingQueue']"
