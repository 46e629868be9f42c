#!/usr/bin/env bash
# Spoils every save file of a saved game in turn, in every way that mutate_save.py knows, and starts the game on it.
# The game must come up, play on without a logged error, and keep a file that it could not read beside it as
# "<name>.damaged".
#     [FILES="Saves/Wallet.json ..."] tools/faults/corrupt.sh SAVED_GAME OUT [PARALLEL]
set -uo pipefail
game=$1
out=$2
parallel=${3:-3}
playtest=${PLAYTEST:-build/release/playtest}
here=$(dirname "$0")
mkdir -p "$out"

one_case() {
    local file=$1 how=$2 name data
    name=$(echo "$file-$how" | tr '/' '_')
    data="$out/$name"
    rm -rf "$data"
    cp -r "$game" "$data"
    python3 "$here/mutate_save.py" "$data/$file" "$how"
    local before
    before=$(sha1sum <"$data/$file")
    if ! printf 'until Hud 30\nautoplay %s\n' "${PLAY_SECONDS:-20}" |
        "$playtest" --data "$data" --now 2030-03-01T12:00:00Z - >"$data.log" 2>&1; then
        echo "$file $how: FAILED, see $data.log"
        return
    fi
    if [[ -e $data/$file.damaged && $(sha1sum <"$data/$file.damaged") != "$before" ]]; then
        echo "$file $how: the damaged file was not kept as it was"
        return
    fi
    # Half a document never reads: it is set aside when it is read, and left as it is when the game has no need of it
    # (a location's records while another is in play). Whatever was set aside must have been told.
    if [[ $how == truncated && ! -e $data/$file.damaged && $(sha1sum <"$data/$file") != "$before" ]]; then
        echo "$file $how: the unreadable file was not kept"
        return
    fi
    if [[ -e $data/$file.damaged ]] && ! grep -q 'damaged and was set aside' "$data.log"; then
        echo "$file $how: the file was set aside without a word"
        return
    fi
    rm -rf "$data"
    echo "$file $how: passed"
}

# FILES, when set, names the files to spoil in place of all: such as one of each kind of record.
files=${FILES:-$(cd "$game" && find . -name '*.json' | sed 's|^\./||' | sort)}
for file in $files; do
    for how in ${HOWS:-truncated empty types huge unknown indices}; do
        while (($(jobs -rp | wc -l) >= parallel)); do
            wait -n
        done
        one_case "$file" "$how" &
    done
done
wait
