# In the old quarter one rival at a time comes for a business once the storage stands. A minute before, the HUD warns;
# then the storage's guard leaves his post, runs the rival down, and the wave is over. Knocking the rival down wins it,
# and the next one is due a few minutes later.
source "$(dirname "$0")/support/new_game.sh"
play() { "$PLAYTEST" --data "$DATA" --seed 2 --now "$1" -; }
wave() {
    python3 -c 'import json, sys
print(json.load(open(sys.argv[1]))["BattleWave"])' "$DATA/Saves/Location/StorageBattle.json"
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
kill
SCRIPT
# A player a quarter of an hour in: the crew house, the launderette with a washer and the storage with a guard stand,
# and the wave timer has almost run (a restart adds five minutes to it).
python3 - "$DATA/Saves" <<'PY'
import json, os, sys
saves = sys.argv[1]
def put(path, record):
    os.makedirs(os.path.dirname(os.path.join(saves, path)), exist_ok=True)
    json.dump(record, open(os.path.join(saves, path), "w"))
built = {"IsConstructing": False, "UpgradeEndTime": "2030-01-07T12:05:00Z", "UpgradeStartTime": "2030-01-07T12:04:00Z"}
put("Location/Businesses/Home_1/Upgrade.json", dict(built, Level=2, ParameterLevels={"Beds": 1}))
put("Location/Businesses/Laundromat_1/Upgrade.json", dict(built, Level=1, ParameterLevels={"Income": 0, "Time": 0, "Workers": 0}))
put("Location/Businesses/Laundromat_1/Work.json", {"WorkersCount": 1})
put("Location/Businesses/Storage_1/Upgrade.json", dict(built, Level=1, ParameterLevels={"Guards": 2, "Income": 0, "Time": 0, "Workers": 0}))
put("Location/Businesses/Storage_1/Work.json", {"WorkersCount": 1})
put("Location/StorageBattle.json", {"CurrentWaveTimer": 100.0, "BattleWave": 1, "RaidLevel": 1})
PY

play 2030-01-07T12:15:00Z <<SCRIPT
until "While you were away" 20
wait 1
tap "Take"
wait 2
tap Businesses/laundromat/tap
wait 2
tap closeButton
pinch 0.7
until "Rivals in the streets!" 90
until "Under attack" 90
wait 6
shot $DATA/rival.png
wait 5
shot $DATA/rival2.png
wait 5
shot $DATA/rival3.png
wait 60
SCRIPT
(( $(wave) >= 2 ))
