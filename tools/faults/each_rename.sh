# What the runs that kill a game at each rename share; source it.

# Runs one_kill N, a function of the script that sources this, for every EVERY-th rename N of the RENAMES that the
# uncut run made, in PARALLEL lanes at once, and writes what they print to FILE.
#     at_each_rename RENAMES EVERY PARALLEL FILE
at_each_rename() {
    local renames=$1 every=$2 parallel=$3 start
    lane() {
        local number
        for ((number = $1; number <= renames; number += every * parallel)); do
            one_kill "$number"
        done
    }
    for ((start = 1; start <= parallel; ++start)); do
        lane $((1 + (start - 1) * every)) &
    done >"$4" 2>/dev/null
    wait
}
