# A disk that refuses the saves never strands the player: on a full or read-only disk a first start leads past the
# consent into the city, and a saved game plays its new day; the player is told once, calmly, and the next start on a
# sound disk saves again. A folder or a pipe in the place of the preferences or of a save is set aside, and the start
# goes on.
source "$(dirname "$0")/support/new_game.sh"
notice="\"Your progress can't be saved right now. Play on: it is saved again as soon as it can be.\""
log=$DATA/run.log

# Plays the script on stdin at a time on a disk that refuses every write (full or read-only). Only the failed saves may
# be logged as errors, and nothing of the game's may be written.
refused() {
    local disk=$1 time=$2 marker=$DATA/before
    touch "$marker"
    "$PLAYTEST" --disk "$disk" --play-on-errors --data "$DATA" --now "$time" - >"$log" 2>&1 || { cat "$log"; exit 1; }
    if grep '^error: ' "$log" | grep -vE 'not saved: Cannot change .*: (No space left on device|Read-only file system)$' |
        grep -vE 'The save folder cannot be made: (No space left on device|Read-only file system)$'; then
        exit 1
    fi
    local written
    written=$(find "$DATA" -mindepth 1 -newer "$marker" ! -name lock ! -name analytics.jsonl ! -name run.log)
    [[ -z $written ]] || { echo "Written on a disk that refuses writes: $written"; exit 1; }
}

# Once the toast has gone, it does not come again while the disk still refuses; not_told_again reads the lists.
told_once() {
    cat <<LINES
until $notice 10
wait 4
list
wait 4
list
LINES
}

# The city takes taps: the HUD's settings open and close.
city_takes_taps() {
    cat <<'LINES'
tap settingsButton
until closeButton 5
wait 1
tap closeButton
wait 1
LINES
}

not_told_again() { [[ $(grep -c "^text .* $notice" "$log") == 0 ]] || { cat "$log"; exit 1; }; }

for disk in read-only full; do
    rm -rf "${DATA:?}"/*
    lessons_learned "$DATA"
    refused $disk 2030-01-07T12:00:00Z <<SCRIPT
until "Accept" 20
tap "Accept"
until Hud 30
$(told_once)
$(past_the_greeting | tail -n +2)
$(city_takes_taps)
SCRIPT
    not_told_again
    # Nothing was kept, so the consent is asked again; this time the answer and the game are saved.
    play 2030-01-07T13:00:00Z <<SCRIPT >"$log"
until "Accept" 20
$(past_the_greeting)
until Hud 30
wait 2
SCRIPT
    [[ -s $DATA/preferences.txt && -s $DATA/Saves/Wallet.json ]]
done

# A first start where the data folder cannot be made, as the default one under a read-only home cannot: the game plays
# its lessons without saves and makes nothing (the toast waits for the lessons' windows, as it does on a read-only
# folder). The next start on a sound disk makes the folder, asks for the consent again, since nothing was kept, and
# saves.
rm -rf "${DATA:?}"/*
home=$DATA/home/.local/share/copper-row
"$PLAYTEST" --disk read-only --play-on-errors --data "$home" --now 2030-01-07T12:00:00Z - <<SCRIPT >"$log" 2>&1 ||
until "Accept" 20
$(past_the_greeting)
leave 30
$(city_takes_taps)
until "Build Crew House" 5
SCRIPT
    { cat "$log"; exit 1; }
grep -q "The save folder cannot be made: Read-only file system" "$log" || { cat "$log"; exit 1; }
if grep '^error: ' "$log" | grep -vE '(not saved|cannot be made): .*Read-only file system$'; then
    exit 1
fi
[[ ! -e $DATA/home ]] || { echo "Made on a disk that refuses writes: $(find "$DATA/home")"; exit 1; }
"$PLAYTEST" --data "$home" --now 2030-01-07T13:00:00Z - <<SCRIPT >"$log" 2>&1 || { cat "$log"; exit 1; }
until "Accept" 20
$(past_the_greeting)
until Hud 30
wait 2
SCRIPT
[[ -s $home/preferences.txt && -s $home/Saves/Wallet.json && -e $home/lock ]]

# A saved game on a read-only disk on a new day: the daily records cannot be cleared, and the city plays on, its texts
# uncovered and its buttons working. The toast waits for the windows of the start to close, so as to hide none of them.
rm -rf "${DATA:?}"/*
lessons_learned "$DATA"
play 2030-01-07T12:00:00Z <<'SCRIPT' >"$log"
until "Accept" 20
tap "Accept"
autoplay 120
kill
SCRIPT
grep -q '"FinishData":"2030-01-08T00:00:00Z"' "$DATA/Saves/DailyQuests.json"
refused read-only 2030-01-08T12:00:00Z <<SCRIPT
until Hud 30
until "While you were away" 20
wait 1
list
wait 1
list
wait 1
list
leave 30
$(told_once)
$(city_takes_taps)
list
SCRIPT
not_told_again
grep -qx 'text [0-9]* [0-9]* "SHOP"' "$log" || { cat "$log"; exit 1; }
play 2030-01-08T12:30:00Z <<'SCRIPT' >"$log"
until Hud 30
leave 30
wait 2
SCRIPT
grep -q '"FinishData":"2030-01-09T00:00:00Z"' "$DATA/Saves/DailyQuests.json"

# A folder named like the preferences file, and pipes in the place of the preferences and of the wallet: each is set
# aside, and the game reads and writes its own files again. A pipe in the place of the analytics journal is left be.
rm -rf "${DATA:?}"/*
lessons_learned "$DATA"
mkdir "$DATA/preferences.txt"
play 2030-01-07T12:00:00Z <<'SCRIPT' >"$log" 2>&1
until "Accept" 20
tap "Accept"
until Hud 30
wait 2
SCRIPT
grep -q "preferences.txt was no file, and was set aside" "$log"
[[ -f $DATA/preferences.txt && -d $DATA/preferences.txt.damaged ]]

rm -rf "$DATA/preferences.txt" "$DATA/preferences.txt.damaged" "$DATA/analytics.jsonl"
mkfifo "$DATA/preferences.txt" "$DATA/Saves/Wallet.json.new" "$DATA/analytics.jsonl"
mv "$DATA/Saves/Wallet.json.new" "$DATA/Saves/Wallet.json"
timeout 60 "$PLAYTEST" --data "$DATA" --now 2030-01-07T13:00:00Z - <<'SCRIPT' >"$log" 2>&1 || { cat "$log"; exit 1; }
until "Accept" 20
tap "Accept"
until Hud 30
wait 2
SCRIPT
grep -q "preferences.txt was no file, and was set aside" "$log"
grep -q "Wallet.json is damaged and was set aside" "$log"
[[ -p $DATA/preferences.txt.damaged && -p $DATA/Saves/Wallet.json.damaged ]]
[[ -f $DATA/preferences.txt && -f $DATA/Saves/Wallet.json && -p $DATA/analytics.jsonl ]]
play 2030-01-07T14:00:00Z <<'SCRIPT'
until Hud 30
wait 1
SCRIPT
