# Shared by play.sh, test.sh and the checks. Source it; it moves to the project's folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# VORLEN_JOBS limits the compile jobs and parallel tests, on a machine that others share.
jobs=${VORLEN_JOBS:-$(nproc)}

# For builds under the address sanitizer. It guesses where a loaded driver's thread-local storage lies, and a wrong
# guess crashes its leak check.
export ASAN_OPTIONS=intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$PWD/scripts/checks/foreign-leaks.txt"

# build <preset> [targets]
build() {
    local preset=$1
    shift
    scripts/install.sh
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    ninja -C "build/$preset" -j "$jobs" "$@"
}

# run_tests <preset> [ctest options]
run_tests() {
    local preset=$1
    shift
    ctest --test-dir "build/$preset" -j "$jobs" --output-on-failure --no-tests=error "$@"
}
