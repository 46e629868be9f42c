#!/usr/bin/env bash
# Plays a saved game on a disk that is full (a small tmpfs, so it needs root), then frees the disk and starts again.
# On the full disk the game must play on (what it logs there is counted, not failed), with every save file still
# whole; once there is room it must start without a logged error and save again.
#     tools/faults/full_disk.sh SAVED_GAME OUT
set -uo pipefail
game=$1
out=$2
playtest=${PLAYTEST:-build/release/playtest}
here=$(dirname "$0")
disk="$out/disk"
mkdir -p "$disk"
mountpoint -q "$disk" && umount "$disk"
mount -t tmpfs -o size=4m tmpfs "$disk" || exit 1
trap 'umount "$disk"' EXIT
cp -r "$game/." "$disk/"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
status=0
# The failed writes are logged as errors, so this run counts them and plays on.
if ! printf 'until Hud 30\nautoplay 60\n' |
    "$playtest" --play-on-errors --data "$disk" --now 2030-02-01T12:00:00Z - >"$out/full.log" 2>&1; then
    echo "FAILED: the game did not play on on the full disk, see $out/full.log"
    status=1
fi
echo "on the full disk, what it logged:"
grep -vE '^\s*$|^(text|tap) ' "$out/full.log" | sed 's|/[^ ]*/Saves/|…/Saves/|' | sort | uniq -c | sort -rn | head -10
python3 "$here/check_saves.py" "$disk" || { echo "FAILED: the saves are not whole"; status=1; }
rm "$disk/filler"
if printf 'until Hud 30\nautoplay 30\n' | "$playtest" --data "$disk" --now 2030-02-01T14:00:00Z - >"$out/freed.log" 2>&1 &&
    python3 "$here/check_saves.py" "$disk"; then
    echo "with room again: passed"
else
    echo "with room again: FAILED, see $out/freed.log"
    status=1
fi
exit $status
