# Plays seeded battles on all cores and replays each: ./test.sh soak [battles] [preset]
battles=${1:-1000}
preset=${2:-release}
build "$preset" battle_lab

reports=build/$preset/soak
rm -rf "$reports" && mkdir "$reports"
share=$(((battles + $(nproc) - 1) / $(nproc)))
workers=()
for ((first = 0; first < battles; first += share)); do
    "build/$preset/bin/battle_lab" soak $first $((battles - first < share ? battles - first : share)) >"$reports/$first" &
    workers+=($!)
done
failed=0
for worker in "${workers[@]}"; do wait "$worker" || failed=1; done

# A worker's peak memory may still grow a little in its second half, when a larger battle comes. The address sanitizer
# holds freed memory back, and looks for leaks itself.
awk -v battles="$battles" -v preset="$preset" '
    $1 == "battle" && $4 == "agrees" { agreed++; next }
    $1 == "memory" { if ($3 - $2 > growth) growth = $3 - $2; if ($3 > peak) peak = $3; next }
    { print }
    END {
        printf "%d of %d battles agreed with their replays\n", agreed, battles
        printf "peak memory %.1f MB, grown by at most %.1f MB in the second half\n", peak / 1024, growth / 1024
        exit agreed != battles || (preset != "asan" && growth > 4096)
    }' "$reports"/*
((failed == 0))
