# Every test under the address and undefined-behaviour sanitizers.
build asan
run_tests asan
