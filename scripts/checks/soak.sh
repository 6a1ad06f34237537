# Plays seeded battles on all cores and replays each, then lets a monkey loose on the whole game, one game per core
# at most: ./test.sh soak [battles] [preset] [monkey's actions]. VORLEN_MONKEY_SEED sets the first game's seed.
battles=${1:-1000}
preset=${2:-release}
actions=${3:-100000}
build "$preset" battle_lab play_tests

reports=build/$preset/soak
rm -rf "$reports" && mkdir -p "$reports/battles" "$reports/monkey"
share=$(((battles + $(nproc) - 1) / $(nproc)))
workers=()
for ((first = 0; first < battles; first += share)); do
    "build/$preset/bin/battle_lab" soak $first $((battles - first < share ? battles - first : share)) \
        >"$reports/battles/$first" &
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
    }' "$reports"/battles/* || failed=1

seed=${VORLEN_MONKEY_SEED:-$RANDOM}
# A game has the actions to get through the tutorial, seldom more than 5,000, and is then to cover the whole game. A
# long run has no more games than can each have that many, whatever the number of cores; a short one may end inside
# the tutorial.
whole_game_actions=6000
games=$(nproc)
whole_game=$((actions >= whole_game_actions))
((whole_game && actions / games < whole_game_actions)) && games=$((actions / whole_game_actions))
echo "The monkey plays $actions actions in $games games, with seeds from $seed"
monkeys=()
for ((game = 0; game < games; ++game)); do
    VORLEN_MONKEY_SEED=$((seed + game)) VORLEN_MONKEY_ACTIONS=$(((actions + games - 1) / games)) \
        "build/$preset/bin/play_tests" --gtest_filter='Monkey.*' >"$reports/monkey/$((seed + game))" 2>&1 &
    monkeys+=($!)
done
for ((game = 0; game < games; ++game)); do
    report=$reports/monkey/$((seed + game))
    if wait "${monkeys[game]}"; then
        ((whole_game)) && grep -q 'The tutorial was never over' "$report" || continue
        echo "The game with seed $((seed + game)) never left the tutorial"
    else
        echo "The game with seed $((seed + game)) failed:"
        grep -v '^\[' "$report" | tail -n 40
    fi
    failed=1
done
((failed == 0))
