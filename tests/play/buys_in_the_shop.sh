# A player opens the shop and buys from each of its blocks: the starter offer, a promotion, the free deal of the
# day, a pack of gems and the first free box of recruits.
source "$(dirname "$0")/support/new_game.sh"
saved() { python3 -c "import json,sys; print(eval(sys.argv[2], {'d': json.load(open(sys.argv[1]))}))" "$DATA/Saves/$1.json" "$2"; }
# How often the item was bought, by its block's kind (Offer 1, Daily 3, Crystals 4, Hero 5) and its id.
bought() { saved Shop "[i['CountBuy'] for i in d['Items'][str($1)]['Items'] if i['ShopItemConfig'] == '$2'][0]"; }

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
tap shopButton
until "Special offers" 5
wait 1
shot $DATA/shop.png
tap offers/items/item(Clone)/pay
wait 1
tap promotions/items/item(Clone)/pay
wait 1
tap daily/items/item(Clone)/buy
wait 1
drag 270 800 270 100
wait 1
drag 270 800 270 100
wait 1
shot $DATA/shop_end.png
tap gems/items/item(Clone)/pay
wait 1
tap heroes/items/item(Clone)/buy
until "Tap to collect" 8
wait 6
tap tapArea
wait 2
SCRIPT
test "$(bought 1 OldQuarter.offer_starter)" = 1
test "$(bought 3 OldQuarter.daily_free)" = 1
test "$(bought 4 OldQuarter.gems_pouch)" = 1
test "$(bought 5 OldQuarter.hero_crate)" = 1
test "$(saved Shop "sum(i['CountBuy'] for i in d['Items']['2']['Items'])")" = 1
test "$(saved OfferManager "d['BoughtOffers']")" = "['StarterPack']"
# The starting ten, the starter's 150, a promotion's 40 or 30, the pouch's 80, and what the free deal and the box gave.
gems=$(saved Wallet "d['Currencies'].get('Gems', 0)")
awk -v gems="$gems" 'BEGIN { exit !(gems >= 270 && gems <= 400) }'
