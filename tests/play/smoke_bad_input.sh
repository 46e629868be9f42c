# Whatever keeps the game from starting is told plainly, with a non-zero exit.
refuses() {
    local message=$1
    shift
    if env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=x11 "$@" &>"$DATA/output" || ! grep -q "$message" "$DATA/output"; then
        echo "Expected '$message' from $*, but got:"
        cat "$DATA/output"
        exit 1
    fi
}

mkdir -p "$DATA/broken/scenes" "$DATA/held"
printf '{\n"Bootstrop": {} }' >"$DATA/broken/scenes/boot.jsonc"
touch "$DATA/file"

refuses 'Usage:' "$GAME" --nonsense
refuses 'scenes/boot.jsonc:2: expected a class' "$GAME" --data "$DATA/saves" --content "$DATA/broken"
# A data folder that cannot be made keeps no one from playing: the game goes on without saves, as far as the display.
refuses 'no display' "$GAME" --data "$DATA/file/saves"
refuses 'Another copy of the game' flock "$DATA/held/lock" "$GAME" --data "$DATA/held"
refuses 'no display' "$GAME" --data "$DATA/saves"
