# Shared by play.sh, test.sh and the checks. Source it; it moves to the project's folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# build <preset> [targets]
build() {
    local preset=$1
    shift
    scripts/install.sh
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    ninja -C "build/$preset" -j "$(nproc)" "$@"
}

# run_tests <preset> [ctest options]
run_tests() {
    local preset=$1
    shift
    ctest --test-dir "build/$preset" -j "$(nproc)" --output-on-failure --no-tests=error "$@"
}
