# The tests of code that uses threads, under the thread sanitizer.
threaded=(base device core net devserver)
build tsan "${threaded[@]/%/_tests}"
run_tests tsan --label-regex "^($(IFS='|' && echo "${threaded[*]}"))\$"
