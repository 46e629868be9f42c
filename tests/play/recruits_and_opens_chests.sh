# A player opens the recruiting, takes the free family safe, then the free golden vault, whose key opens the vault once
# more from the chest, and spends the key that it gave on the safe. An hour later the safe is free again and the vault
# waits for the next day.
source "$(dirname "$0")/support/new_game.sh"
# What the expression gives of the saved record, as d.
saved() {
    python3 -c "import json,sys; print(eval(sys.argv[2], {'d': json.load(open(sys.argv[1]))}))" "$DATA/Saves/$1.json" "$2"
}
# The recruiting opens of that type ("free" or "key") in the analytics journal.
opens() {
    python3 -c "import json,sys; print(sum(1 for l in open(sys.argv[1]) for e in [json.loads(l)]
        if e['event'] == 'Hero_Recruit_LootBox_Open' and e['parameters']['LootBox_OpenType'] == sys.argv[2]))" \
        "$DATA/analytics.jsonl" "$1"
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
tap recruitingButton
until "Recruiting" 5
wait 1
shot $DATA/recruiting.png
tap advancedPanel/row/onceButton
wait 6.5
shot $DATA/chest.png
tap tapArea
wait 1.5
tap epicPanel/row/onceButton
wait 6.5
see "Open again"
tap currencyBlock/openButton
wait 6.5
tap tapArea
wait 1.5
tap advancedPanel/row/onceButton
wait 6.5
tap tapArea
wait 2
# With tokens in hand the heroes open, and recruit from there too.
tap closeButton
wait 1
tap heroesButton
until recruitButton 5
wait 1
tap recruitButton
until "Recruiting" 5
SCRIPT
test "$(saved HeroRecruiting "[r['CountFreeOpenToday'] for r in d['Datas']]")" = "[1, 1]"
test "$(opens free)" = 2
test "$(opens key)" = 2
keys=$(saved Wallet "d['Currencies'].get('Keys', 0)")
awk -v keys="$keys" 'BEGIN { exit !(keys >= 0 && keys <= 2) }'

play 2030-01-07T13:00:00Z <<SCRIPT
until Hud 20
wait 1
tap heroesButton
until recruitButton 5
wait 1
tap recruitButton
until "Recruiting" 5
wait 1.5
see "Daily free recruitments: 2"
tap advancedPanel/row/onceButton
wait 6.5
tap tapArea
wait 1
SCRIPT
test "$(saved HeroRecruiting "d['Datas'][0]['CountFreeOpenToday']")" = 2
test "$(opens free)" = 3
