# A boss who has learned the first house meets the Don's later lessons as each opens, tapping only what the lesson
# points at (and the dialogues, and the pay of the raid): the crew's first hero, a fight staged on the fish market, a
# raid of the player's own there, a first scouting job with the car and hero that the lesson seats, and, once the
# house has grown, the shop's daily deals.
source "$(dirname "$0")/support/new_game.sh"
completed() {
    python3 -c 'import json, sys; print(" ".join(json.load(open(sys.argv[1]))["CompletedTutorials"]))' \
        "$DATA/Saves/Tutorial.json"
}

at_the_later_lessons

play 2030-01-07T12:10:00Z <<SCRIPT
$(talk "Somebody worth having wants in. Every crew needs names.")
$(pointed heroesButton)
until HeroesWindow 5
$(talk "Raise them with cash and tokens. Put one on a business and it earns more.")
see HeroesWindow
tap closeButton
$(talk "Before you pick a fight, see how one goes.")
$(talk "That market pays the Red Hand. Time it paid us." 60)
$(pointed clashButton)
$(pointed market/goButton)
until TutorialWorldHighlight/ring 5
wait 2
tap TutorialWorldHighlight/ring
$(pointed HeroFightItem_Hero_Newsboy)
$(pointed fightButton)
$(collected)
$(talk "That's how a block changes hands. Keep going.")
$(talk "Some jobs need a car and a quiet word.")
$(pointed scoutingButton)
$(pointed Mission_TailTheCourier)
$(pointed goButton)
$(talk "They'll be back with something. Check the map later.")
wait 2
SCRIPT
for lesson in 4a7d2e91-3b5c-4f6e-8a1d-9c0b2e3f4a71 7da05124-6e8f-4c91-bd40-2f3e5b6c7da4 \
    c2f5a679-b3d4-41e6-a295-7e8dab0c2f19; do
    [[ " $(completed) " == *" $lesson "* ]]
done
python3 - "$DATA/Saves" <<'PY'
import json, sys
market = json.load(open(sys.argv[1] + "/Location/Areas/Area.1/Status.json"))
assert market["Progress"] == 1, market
scouting = json.load(open(sys.argv[1] + "/ScoutingMissionsManager.json"))
assert len(scouting["MissionsInProgress"]) == 1, scouting
PY

# The house has grown: the shop opens on its daily deals.
python3 - "$DATA/Saves/Location/Businesses/Home_1/Upgrade.json" <<'PY'
import json, sys
house = json.load(open(sys.argv[1]))
house["Level"] = 2
json.dump(house, open(sys.argv[1], "w"))
PY
play 2030-01-07T12:20:00Z <<SCRIPT
$(talk "A growing outfit needs supplies.")
until ShopWindow 5
wait 1.5
tap closeButton
wait 1.5
SCRIPT
[[ " $(completed) " == *" 0639eabd-f718-452a-a6d9-b2c1ef4a6353 "* ]]

# Once learned, the lessons never come again.
again=$(printf 'until Hud 20\nwait 4\nlist\n' | "$PLAYTEST" --data "$DATA" --now 2030-01-07T13:00:00Z -)
! grep -qF "Tap to continue" <<<"$again"
