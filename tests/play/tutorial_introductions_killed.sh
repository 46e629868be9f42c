# The game is killed at each step of the Don's later lessons in turn, and in the middle of the fights. Each restart
# finds the lesson at the step it was on, pointing again at what to tap, and the lessons can still be finished.
source "$(dirname "$0")/support/new_game.sh"
step() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["CurrentStep"].get(sys.argv[2], ""))' \
        "$DATA/Saves/Tutorial.json" "$1"
}
hero=4a7d2e91-3b5c-4f6e-8a1d-9c0b2e3f4a71
raid=7da05124-6e8f-4c91-bd40-2f3e5b6c7da4
scouting=c2f5a679-b3d4-41e6-a295-7e8dab0c2f19

at_the_later_lessons

# Killed while the Don speaks of the crew, then with the crew button framed.
play 2030-01-07T12:10:00Z <<SCRIPT || true
until "Somebody worth having wants in. Every crew needs names." 20
kill
SCRIPT
[[ $(step $hero) == 5b8e3f02-4c6d-4a7f-9b2e-0d1c3f4a5b82 ]]
play 2030-01-07T12:11:00Z <<SCRIPT || true
$(talk "Somebody worth having wants in. Every crew needs names.")
until TutorialHighlight/frame 5
wait 1
kill
SCRIPT

# Killed in the heroes window while the Don speaks of the cards: the crew button is framed again, and he speaks
# over the window that it opens.
play 2030-01-07T12:11:30Z <<SCRIPT || true
$(talk "Somebody worth having wants in. Every crew needs names.")
$(pointed heroesButton)
until "Raise them with cash and tokens. Put one on a business and it earns more." 5
kill
SCRIPT
[[ $(step $hero) == 6c9f4013-5d7e-4b80-ac3f-1e2d4a5b6c93 ]]

# The crew, then killed in the middle of the staged fight: it is staged again.
play 2030-01-07T12:12:00Z <<SCRIPT || true
$(pointed heroesButton)
until HeroesWindow 5
$(talk "Raise them with cash and tokens. Put one on a business and it earns more.")
see HeroesWindow
tap closeButton
$(talk "Before you pick a fight, see how one goes.")
wait 3
kill
SCRIPT
[[ $(step $raid) == 2b5c8d3e-1f4a-4e6b-9c7d-8a0b1c2d3e45 ]]

# Killed with the turf's market framed.
play 2030-01-07T12:12:30Z <<SCRIPT || true
$(talk "Before you pick a fight, see how one goes.")
$(talk "That market pays the Red Hand. Time it paid us." 60)
$(pointed clashButton)
until market/goButton 5
wait 1.5
kill
SCRIPT
[[ $(step $raid) == 8eb16235-7f90-4da2-8e51-3a4f6c7d8eb5 ]]

# Killed with the market's ground pointed at, and again in the middle of the fight: the stage is neither won nor
# lost, and the restart points at the ground once more.
play 2030-01-07T12:13:00Z <<SCRIPT || true
$(talk "That market pays the Red Hand. Time it paid us.")
$(pointed clashButton)
$(pointed market/goButton)
until TutorialWorldHighlight/ring 5
wait 2
kill
SCRIPT
[[ $(step $raid) == 9fc27346-80a1-4eb3-9f62-4b5a7d8e9fc6 ]]
play 2030-01-07T12:14:00Z <<SCRIPT || true
until TutorialWorldHighlight/ring 20
wait 2
tap TutorialWorldHighlight/ring
$(pointed HeroFightItem_Hero_Newsboy)
$(pointed fightButton)
wait 2
kill
SCRIPT
[[ $(step $raid) == 9fc27346-80a1-4eb3-9f62-4b5a7d8e9fc6 ]]

# The raid to its end, then killed with the scouting map open.
play 2030-01-07T12:15:00Z <<SCRIPT || true
until TutorialWorldHighlight/ring 20
wait 2
tap TutorialWorldHighlight/ring
$(pointed HeroFightItem_Hero_Newsboy)
$(pointed fightButton)
$(collected)
$(talk "That's how a block changes hands. Keep going.")
$(talk "Some jobs need a car and a quiet word.")
$(pointed scoutingButton)
until Mission_TailTheCourier 5
wait 1.5
kill
SCRIPT
[[ $(step $scouting) == e417c89b-d5f6-4308-84b7-90afcd2e4131 ]]

# The crew that the lesson seated is still seated, and the job goes out.
play 2030-01-07T12:16:00Z <<SCRIPT
$(pointed scoutingButton)
$(pointed Mission_TailTheCourier)
$(pointed goButton)
$(talk "They'll be back with something. Check the map later.")
wait 2
SCRIPT
python3 - "$DATA/Saves" <<'PY'
import json, sys
done = json.load(open(sys.argv[1] + "/Tutorial.json"))["CompletedTutorials"]
for lesson in ["4a7d2e91-3b5c-4f6e-8a1d-9c0b2e3f4a71", "7da05124-6e8f-4c91-bd40-2f3e5b6c7da4",
               "c2f5a679-b3d4-41e6-a295-7e8dab0c2f19"]:
    assert lesson in done, done
market = json.load(open(sys.argv[1] + "/Location/Areas/Area.1/Status.json"))
assert market["Progress"] == 1, market
scouting = json.load(open(sys.argv[1] + "/ScoutingMissionsManager.json"))
assert len(scouting["MissionsInProgress"]) == 1, scouting
PY
