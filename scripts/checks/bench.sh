# Runs every benchmark in bench/.
build release benches
for bench in bench/*Bench.cpp; do
    "build/release/bin/$(basename "$bench" .cpp)" 2>/dev/null
done
