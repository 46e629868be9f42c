# The playtest tool works every control of the street corner, and one seed gives one picture.
play() { "$PLAYTEST" --data "$DATA/$1" --content content --content tests/fixtures --scene street_corner --seed 7 -; }

for run in a b; do
    play $run <<SCRIPT
until "Collect" 1
tap button
tap field
type "Rosa"
key Enter
see "Rosa"
tap dropdown
tap "Market"
see "Market"
drag 480 885 100 885
until ring 2
pinch 1.5
hold toggle 0.2
away 60
monkey 5
shot $DATA/$run.png
SCRIPT
done
cmp "$DATA/a.png" "$DATA/b.png"

# What is off screen or absent fails, and the line is named.
for command in 'tap ring' 'see "Nobody"' 'dance'; do
    if printf 'wait 0.1\n%s\n' "$command" | play c &>"$DATA/output"; then
        echo "'$command' should have failed"
        exit 1
    fi
    grep -q -e '-:2: ' "$DATA/output"
done
