# Helpers of the city events' play-throughs. Each play-through runs the game with one event alone in the rotation
# (tests/play/events/NAME), so that it comes again a few seconds after it ends.

# A field of the launcher's record.
launch() {
    python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' \
        "$DATA/Saves/InteractiveEvents/Launch.json" "$1"
}

# How many events have been reported finished with the result.
finished() {
    python3 - "$DATA/analytics.jsonl" "$1" <<'PY'
import json, sys
count = 0
for line in open(sys.argv[1]):
    event = json.loads(line)
    if event.get("event") == "CoreEvent_Finish" and event["parameters"].get("CoreEvent_Result") == sys.argv[2]:
        count += 1
print(count)
PY
}

expect() {
    if [ "$1" != "$2" ]; then
        echo "expected $2, got $1: $3" >&2
        exit 1
    fi
}

# The move to the docks, as the completion of the old quarter makes it: the next index, and the old quarter's
# records gone.
move_to_docks() {
    python3 - "$DATA/Saves/Location.json" <<'PY'
import json, sys
record = json.load(open(sys.argv[1]))
record.update({"CurrentLocationIndex": 1, "CurrentLocation": "Docks", "IsNewLocation": True, "LevelTime": 0})
json.dump(record, open(sys.argv[1], "w"), indent=2)
PY
    rm -rf "$DATA/Saves/Location"
}

# A new game up to the opening of the launderette, which lets the events begin, and its window closed. Each event's
# own lines below wait for it to show.
open_the_launderette() {
    past_the_greeting
    build home
    echo "wait 12"
    build laundromat
    echo "wait 14"
}

# Five taps put the gang car out of action, once it is out.
wreck_gang_car() {
    printf 'until GangAttackBar 30\nuntil gangCar 10\n'
    for tap in 1 2 3 4 5; do
        printf 'tap gangCar\nwait 0.3\n'
    done
}

# Six taps on the patrol car set the suspect free, once it stands and calls for them.
free_the_suspect() {
    printf 'until EventButtonOverlay 40\nuntil policeCar 10\n'
    for tap in 1 2 3 4 5 6; do
        printf 'tap policeCar\nwait 0.3\n'
    done
}

# Flies to the next marked wall with the quest's go-to, opens it with its spray can and sprays it over.
paint_next_wall() {
    cat <<'LINES'
until browseButton 30
tap browseButton
until SprayButton 5
wait 1.5
tap SprayButton
until GraffitiFillWindow 5
wait 1
LINES
    for y in 400 420 440 460 480 500 520 540 560 580; do
        echo "drag 110 $y 430 $y"
    done
    echo "wait 3.5"
}

# Flies to the next collectable with the quest's go-to and picks it up; then takes what it pays, unless the location
# earns nothing yet (as the docks at first), when it pays nothing.
collect_next() {
    cat <<'LINES'
until browseButton 30
tap browseButton
until PickUpButton 5
wait 1.5
tap PickUpButton
until PickUpProgress 2
LINES
    if [ "${1:-paid}" = paid ]; then
        printf 'until RewardItem(Clone) 6\nwait 0.5\ntap RewardItem(Clone)\nwait 1\n'
    else
        echo "wait 3.5"
    fi
}

# Waits for the announcement of an event's start, also of one that resumes after a restart.
started() {
    case $1 in
        Collectables) echo 'until "Valuables lie about the streets. Find them first!" 30' ;;
        Graffiti) echo 'until "The Rats have marked our walls. Paint over them!" 30' ;;
        Police) echo 'until "The cops are making an arrest. Tap their car to set our man free!" 30' ;;
        GangAttack) echo 'until "A gang car is shooting up the street! Tap it to stop it." 30' ;;
    esac
}
