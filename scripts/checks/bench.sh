# Runs every benchmark in bench/, one after another, and prints all that they measured as one table.
build release benches
for bench in bench/*Bench.cpp; do
    "build/release/bin/$(basename "$bench" .cpp)" --benchmark_format=csv 2>/dev/null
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
