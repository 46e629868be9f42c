# Downtown's vault arms the crew by its guards and the gun shop hands out its guns; when a rival wave comes at the
# nightclub the free workers meet it with what they carry, and beat it off. A restart during the wait loses nothing.
source "$(dirname "$0")/support/new_game.sh"

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
SCRIPT
# A player who has got on downtown: beds, a nightclub, the gun shop, and a vault with four levels of guards.
in_downtown
built Home_1 2 '"Beds": 4'
built Nightclub_3 1 ''
built GunShop_3 2 ''
built Vault_3 1 '"Guards": 4'
# Two waves have been beaten here already, so the next one that is beaten tells what the rivals left.
echo '{ "CurrentWaveTimer": 0, "BattleWave": 3, "RaidLevel": 1 }' >"$DATA/Saves/Location/LocationBattle.json"

# The vault's panel shows the gun that its guards give now and the next one; the turf window lists downtown's
# districts.
play 2030-01-07T12:10:00Z <<SCRIPT
until Hud 30
wait 2
drag 150 550 450 250
wait 1
tap Businesses/vault/tap
until ParameterAmmunitionView(Clone)/column/upgradeButton 5
wait 1.5
see "Guards"
see ParameterAmmunitionView(Clone)/slot/next/icon
shot $DATA/vault.png
tap closeButton
wait 1.5
tap clashButton
until avenue/goButton 5
see theatre_row/goButton
see exchange/goButton
SCRIPT

# Back a quarter of an hour later: the next wave comes while the player looks on, and is beaten off.
play 2030-01-07T12:20:00Z <<SCRIPT
until Hud 30
until "Rivals in the streets!" 420
wait 1
tap showFightButton
wait 3
shot $DATA/fight.png
until "Beaten off" 120
shot $DATA/beaten.png
wait 1
tap "Take it"
wait 2
SCRIPT
(( $(battle_wave) >= 4 ))
