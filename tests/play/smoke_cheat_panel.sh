# The developer's build has a cheat panel behind a small button at the left edge. Every button of every tab is
# pressed in a new game and again in a late one (the first run's quest cheats finish the old quarter), and the game plays on; Reset, on its own, ends the game, and the
# next start is a new game. The released game has no panel at all.
source "$(dirname "$0")/support/new_game.sh"

if [[ $PLAYTEST != */debug/* ]]; then
    play 2030-01-07T12:00:00Z <<SCRIPT >"$DATA/list.txt"
$(past_the_greeting)
list
SCRIPT
    ! grep -q openButton "$DATA/list.txt"
    exit 0
fi

# Presses each listed button of a tab: press TAB LABEL...
press() {
    echo "tap \"$1\""
    echo "wait 0.5"
    shift
    press_here "$@"
}

# Presses buttons of the tab that is open: press_here LABEL...
press_here() {
    for label in "$@"; do
        echo "tap \"$label\""
        echo "wait 0.3"
    done
}

# Every button once; $1 is the index of the location in play, by which the quest buttons are labelled.
every_cheat() {
    echo "tap openButton"
    echo "until \"Cheats\" 5"
    press Wallets Clear "Add 1" "Add 10" "Add 100" "Add 1000" "Add 1 000 000" x2 x10
    press Business "Ignore Construction Queue" "Increase Construction Queue Capacity" "Complete Upgrade" \
        "Assign Workers" "Upgrade Parameters" "Upgrade Level" "Upgrade one level home (Ignor logic)" \
        "Upgrade max level home (Ignor logic)" "Upgrade all businesses to max home (Ignor logic)"
    press Time "Add Minute" "Add Hour" Rewind Clear Reset
    press ChangeDayNight "Active night" "Active day"
    press Ad "Show Mediation Debugger" "Show Ad Content Debugger" "Show Reward Ad"
    echo "wait 6"
    press Language English
    press Tutorial Skip
    press "Main Quests" "Complete All Level $1"
    press "Daily Quests" "Complete All Level $1"
    press Heroes "Add all" "Set Max All Heroes Levels" "Set Max All Heroes Stars" "Reset All Heroes Level" \
        "Reset All Heroes Stars" "Delete All" "Add Dot Kowalski" "Add Iron Gus" "Add Kit Malloy" "Add Ledger Lou" \
        "Add Lucky Vito" "Add Sam Rourke" "Add Velvet Mae"
    # The rest of a long tab is further down its list.
    echo "drag 270 850 270 250"
    echo "wait 1"
    press_here "Add Cap Harlan" "Add Clara Vance" "Add Madame Noire" "Add Ruby Fontaine" "Add The Don"
    press "Heroes Tokens" "Add all" "Delete All" "Add token Cap Harlan" "Add token Clara Vance" "Add token Dot Kowalski" \
        "Add token Iron Gus" "Add token Kit Malloy" "Add token Ledger Lou" "Add token Lucky Vito"
    echo "drag 270 850 270 250"
    echo "wait 1"
    press_here "Add token Madame Noire" "Add token Ruby Fontaine" "Add token Sam Rourke" "Add token Velvet Mae" \
        "Add token The Don"
    press Core "Call investor"
    press Attack "Start Attack" "Start Attack 10s" "Start Attack 60s" "Force Win Attack" "Force Stop Attack"
    press Raids "Unlock Raids" "Enable Force Win Raids" "Enable Force Lose Raids" "Clear Force Lose And Win"
    press Boosters "Add all" "Add Brass Knuckles" "Add Fence's Tip" "Add Lucky Dice" "Add Nitro" "Delete All"
    press Transport "Add all" "Add Rust Bucket" "Add Alley Cat" "Add Bootlegger" "Add Laundry Van" "Add Getaway Coupe" \
        "Add The Boss" "Delete All"
    press Scouting "Complete Stage" Skip "Increase Queue Capacity" "Reset Progress"
    press DailyGifts DailyGiftsWindow NextDay LastDay ClearData
    press Offer "Open Offer BuildingQueue" "Open Offer ParkingPlace" "Open Offer KeyRing" "Open Offer Newsboy" \
        "Open Offer StarterPack"
    press Windows "Squad Settings" "Hero Recruiting" Garage MaxCountBuildingWindow "Reward Window Reward" \
        "Reward Window Victory" "Reward Window Defeat" OutOfPlayWindow DailyGiftsWindow LevelCompleteWindow \
        "Area Raid Window New"
    press Events "Launch Random" "Launch gang_attack_event" "Launch police_event" "Launch graffiti_event" \
        "Launch collectables_event"
    echo "tap closeButton"
    echo "wait 1"
}

play 2030-01-07T12:00:00Z <<SCRIPT
$(past_the_greeting)
$(every_cheat 0)
shot $DATA/new_game.png
monkey 20
SCRIPT

play 2030-01-07T13:00:00Z <<SCRIPT
until Hud 20
wait 3
autoplay 300
$(every_cheat 1)
monkey 20
SCRIPT

play 2030-01-07T14:00:00Z <<SCRIPT
until Hud 20
wait 3
tap openButton
until "Cheats" 5
tap "Data"
wait 0.5
tap "Reset"
SCRIPT
[[ ! -e $DATA/Saves/Wallet.json ]]

# The consent answer belongs to the platform and stays; the game itself starts anew, with the Don's greeting.
play 2030-01-07T15:00:00Z <<SCRIPT
until "Tap to continue" 20
SCRIPT
