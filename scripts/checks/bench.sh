# Runs every benchmark in bench/, one after another, and prints all that they measured as one table. Under callgrind
# the battle rows count their instructions too, a figure that does not move with the machine's load.
build release benches
counts=$(mktemp -d)
trap 'rm -rf "$counts"' EXIT
# One family of benchmarks at a time: a table in this format needs the same measures in every row.
for bench in bench/*Bench.cpp; do
    program=build/release/bin/$(basename "$bench" .cpp)
    for family in $("$program" --benchmark_list_tests | cut -d/ -f1 | uniq); do
        "$program" --benchmark_format=csv --benchmark_filter="^$family(/|$)" 2>/dev/null
    done
done | awk -F, '
    BEGIN { print "| benchmark | measure | value |"; print "|---|---|---|" }
    { gsub(/"/, "") }
    $1 == "name" { for (i = 1; i <= NF; i++) column[i] = $i; next }
    {
        name = $1
        gsub(/\/(iterations|process_time|real_time)[^/]*/, "", name)
        printf "| %s | time (%s) | %.4g |\n", name, $5, $3
        for (i = 11; i <= NF; i++) if ($i != "") printf "| %s | %s | %.4g |\n", name, column[i], $i
    }'
if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --callgrind-out-file="$counts/battle.%p" build/release/bin/BattleBench >/dev/null 2>&1
    # Each battle's file begins with the row and its unit ticks, and sums its instructions.
    cat "$counts"/battle.*.* | awk '
        /^desc: Trigger: Client Request: / { name = $5; unitTicks[name] += $6 }
        /^summary: / { instructions[name] += $2 }
        END {
            for (name in unitTicks) {
                printf "| %s | instructions per unit and tick | %.4g |\n", name, instructions[name] / unitTicks[name]
            }
        }' | sort
fi
