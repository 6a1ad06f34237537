#!/usr/bin/env bash
# Records the stored battles anew, after an intended change to the rules or the balance: store-battles.sh [preset]
source "$(dirname "$0")/common.sh"

preset=${1:-release}
build "$preset" battle_lab
"build/$preset/bin/battle_lab" store tests/battle/stored
