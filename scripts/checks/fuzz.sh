# Runs each program of tests/fuzz under libFuzzer: ./test.sh fuzz [seconds each]. A folder tests/fuzz/<target>/<Name>
# may hold inputs to start from. Inputs found, and any that crash, are kept in build/fuzz/found.
scripts/install.sh clang-16 libclang-rt-16-dev
build fuzz fuzzers
for source in tests/fuzz/*/*.cpp; do
    name=$(basename "$source" .cpp)
    inputs=("build/fuzz/found/$name")
    [[ -d ${source%.cpp} ]] && inputs+=("${source%.cpp}")
    mkdir -p "${inputs[0]}"
    echo "Fuzzing $name"
    "build/fuzz/bin/$name" -max_total_time="${1:-30}" -timeout=20 -verbosity=0 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/found/$name-" "${inputs[@]}"
done
