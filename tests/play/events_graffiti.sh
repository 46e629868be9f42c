# The rivals mark three walls; the player flies to each with the quest's go-to, sprays it over and claims the quest.
# The marks come again; one wall is painted, and after a restart the same walls are marked and one is painted. The
# docks then have marks of their own, painted and claimed there.
source "$(dirname "$0")/support/new_game.sh"
source "$(dirname "$0")/support/events.sh"
play() { "$PLAYTEST" --data "$DATA" --content content --content tests/play/events/graffiti --now "$1" -; }
painted() {
    python3 -c 'import json,sys; print(sum(w["IsPainted"] for w in json.load(open(sys.argv[1]))["ActiveGraffities"].values()))' \
        "$DATA/Saves/InteractiveEvents/Graffiti.json"
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(open_the_launderette)
until browseButton 30
wait 1
shot $DATA/graffiti_walls.png
$(paint_next_wall)
$(paint_next_wall)
$(paint_next_wall)
shot $DATA/graffiti_painted.png
until claimButton 10
tap claimButton
$(started Graffiti)
$(paint_next_wall)
kill
SCRIPT
expect "$(finished Win)" 1 "the claimed quest ends the event"
expect "$(painted)" 1 "a wall of the second event is painted"

play 2030-01-07T13:00:00Z <<SCRIPT
until Hud 20
$(started Graffiti)
$(paint_next_wall)
SCRIPT
expect "$(painted)" 2 "the second event goes on after the restart"

move_to_docks
play 2030-01-07T14:00:00Z <<SCRIPT
until Hud 20
$(started Graffiti)
$(paint_next_wall)
$(paint_next_wall)
$(paint_next_wall)
until claimButton 10
tap claimButton
wait 1
SCRIPT
expect "$(finished Win)" 2 "the docks' walls end the event there"
