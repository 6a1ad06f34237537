#!/usr/bin/env bash
# Builds and runs every test, or one of the slower checks in scripts/checks.
source "$(dirname "$0")/scripts/common.sh"

if (($# == 0)); then
    build release
    run_tests release
elif [[ -f scripts/checks/$1.sh ]]; then
    check=$1
    shift
    source "scripts/checks/$check.sh"
else
    echo "usage: ./test.sh [$(basename -s .sh scripts/checks/*.sh | paste -sd'|')]" >&2
    exit 2
fi
