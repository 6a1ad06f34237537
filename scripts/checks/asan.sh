# Every test under the address and undefined-behaviour sanitizers.
build asan
# The sanitizer guesses where a loaded driver's thread-local storage lies. A wrong guess crashes its leak check.
export ASAN_OPTIONS=intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$PWD/scripts/checks/foreign-leaks.txt"
run_tests asan
