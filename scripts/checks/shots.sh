# Pictures of the game for a person to judge, in build/shots.
build release
rm -rf build/shots
VORLEN_SHOTS=$PWD/build/shots run_tests release --tests-regex 'Shots\.'
ls build/shots/*.png
