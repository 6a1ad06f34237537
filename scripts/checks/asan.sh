# Every test under the address and undefined-behaviour sanitizers.
build asan
export LSAN_OPTIONS="suppressions=$PWD/scripts/checks/foreign-leaks.txt"
run_tests asan
