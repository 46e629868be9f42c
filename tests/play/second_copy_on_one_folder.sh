# A second copy of playtest on a folder that another copy holds says so and ends, writing nothing; a lock left by a copy
# that was killed keeps nobody out.
source "$(dirname "$0")/support/new_game.sh"
play 2030-01-07T12:00:00Z <<'DONE'
until "Accept" 20
tap "Accept"
until Hud 30
kill
DONE
log=$(mktemp)
before=$(find "$DATA" -type f -newer "$DATA/lock" | sort; find "$DATA/Saves" -type f -exec md5sum {} + | sort)
if flock "$DATA/lock" "$PLAYTEST" --data "$DATA" - <<<'until Hud 30' >"$log" 2>&1; then
    echo "A second copy on a held folder played"
    exit 1
fi
grep -q "already running on the data folder" "$log" || { cat "$log"; exit 1; }
after=$(find "$DATA" -type f -newer "$DATA/lock" | sort; find "$DATA/Saves" -type f -exec md5sum {} + | sort)
[[ $before == "$after" ]] || { echo "The second copy wrote to the folder"; exit 1; }
play 2030-01-07T13:00:00Z <<'DONE'
until Hud 30
wait 1
DONE
