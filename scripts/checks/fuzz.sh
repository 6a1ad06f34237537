# Runs each program of tests/fuzz under libFuzzer: ./test.sh fuzz [seconds each, 300 by default]. A folder
# tests/fuzz/<target>/<Name> holds inputs to start from. Inputs found, any that crash, and each run's log are kept in
# build/fuzz/found.
scripts/install.sh clang-16 libclang-rt-16-dev llvm-16
build fuzz fuzzers
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
export UBSAN_OPTIONS=print_stacktrace=1
for source in tests/fuzz/*/*.cpp; do
    name=$(basename "$source" .cpp)
    inputs=("build/fuzz/found/$name")
    [[ -d ${source%.cpp} ]] && inputs+=("${source%.cpp}")
    mkdir -p "${inputs[0]}"
    echo "Fuzzing $name"
    log=build/fuzz/found/$name.log
    if ! "build/fuzz/bin/$name" -max_total_time="${1:-300}" -timeout=20 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/found/$name-" "${inputs[@]}" >"$log" 2>&1; then
        tail -n 60 "$log"
        exit 1
    fi
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log"
done
