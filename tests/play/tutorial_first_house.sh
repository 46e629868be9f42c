# A new boss is led by the Don from the greeting to the first house and its first bed, tapping only what the
# tutorial points at (and the dialogues, and the settings it asked to open), and sees the lessons end in praise.
WITH_LESSONS=1
source "$(dirname "$0")/support/new_game.sh"
done_lessons() { grep -q "3e51a7c4-8d2b-4c6a-9f0e-6b1d2c3a4e51\"\]" "$DATA/Saves/Tutorial.json"; }

out=$(play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
$(first_lessons "$DATA")
SCRIPT
)
python3 - "$DATA/Saves/Location/Businesses/Home_1/Upgrade.json" <<'PY'
import json, sys
house = json.load(open(sys.argv[1]))
assert house["Level"] == 1 and house["ParameterLevels"]["Beds"] == 1, house
PY
python3 - "$DATA/Saves/Tutorial.json" <<'PY'
import json, sys
done = json.load(open(sys.argv[1]))["CompletedTutorials"]
assert "3e51a7c4-8d2b-4c6a-9f0e-6b1d2c3a4e51" in done, done
PY

# The job board paid the first quest's 50, and the dice game its hour.
python3 - "$DATA/Saves/Wallet.json" <<'PY'
import json, sys
cash = json.load(open(sys.argv[1]))["Currencies"]["Cash"]
assert cash >= 200 - 50 - 40 + 50 + 3000, cash
PY

# Once learned, the lessons never come again.
again=$(printf 'until Hud 20\nwait 4\nlist\n' | "$PLAYTEST" --data "$DATA" --now 2030-01-07T13:00:00Z -)
! grep -qF "A boss needs a roof" <<<"$again"
