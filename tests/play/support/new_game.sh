# Script lines that the play-throughs share. Each function prints lines for a playtest script: use them as
# $(past_the_greeting) inside a script given with <<SCRIPT.

# A first start: the consent, then the Don's greeting and the gear that it points at.
past_the_greeting() {
    cat <<'LINES'
tap "Accept"
until "Tap to continue" 20
wait 0.5
tap tapArea
wait 1
tap settingsButton
until closeButton 5
wait 1
tap closeButton
wait 1
LINES
}

# Taps a business's plot and buys its build. A window takes taps once it has opened.
build() {
    cat <<LINES
until Businesses/$1/tap 20
wait 2
tap Businesses/$1/tap
until "Build" 5
wait 1
tap "Build"
LINES
}
