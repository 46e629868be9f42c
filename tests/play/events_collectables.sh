# Valuables lie about the old quarter; the player flies to each with the quest's go-to, picks it up, takes what it
# pays and claims the quest. They come again; one is picked up, a second pick-up is cut short by closing the game and
# starts over after it. The docks then have their own, found and claimed there.
source "$(dirname "$0")/support/new_game.sh"
source "$(dirname "$0")/support/events.sh"
play() { "$PLAYTEST" --data "$DATA" --content content --content tests/play/events/collectables --now "$1" -; }
collected() {
    python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["Collected"]))' \
        "$DATA/Saves/InteractiveEvents/Collectables.json"
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(open_the_launderette)
until browseButton 30
wait 1
shot $DATA/collectables.png
$(collect_next)
$(collect_next)
$(collect_next)
shot $DATA/collectables_found.png
until claimButton 10
tap claimButton
$(started Collectables)
$(collect_next)
until browseButton 30
tap browseButton
until PickUpButton 5
wait 1.5
tap PickUpButton
until PickUpProgress 2
kill
SCRIPT
expect "$(finished Win)" 1 "the claimed quest ends the event"
expect "$(collected)" 1 "the pick-up that the restart cut short does not count"

play 2030-01-07T13:00:00Z <<SCRIPT
until Hud 20
$(started Collectables)
$(collect_next)
$(collect_next)
until claimButton 10
tap claimButton
wait 1
SCRIPT
expect "$(finished Win)" 2 "the second event ends after the restart"

play 2030-01-07T14:00:00Z <<SCRIPT
until Hud 20
$(started Collectables)
$(collect_next)
kill
SCRIPT
move_to_docks
play 2030-01-07T15:00:00Z <<SCRIPT
until Hud 20
$(started Collectables)
$(collect_next unpaid)
$(collect_next unpaid)
$(collect_next unpaid)
until claimButton 10
tap claimButton
wait 1
SCRIPT
expect "$(finished Win)" 3 "the event that was running at the move starts anew in the docks and ends there"
