#!/usr/bin/env bash
# Run in src/ by the build. Each row of the table is a layer's folder, then the folders that it may include.
set -euo pipefail

grep -rnE '^#include "' --include='*.h' --include='*.cpp' . | awk -F'"' -v table="$1" '
    function layer_of(path) {
        while (sub("/[^/]*$", "", path)) if (path in layers) return path
    }
    BEGIN {
        while ((getline row < table) > 0) {
            count = split(row, folders, " ")
            layers[folders[1]]
            for (i = 1; i <= count; i++) allowed[folders[1], folders[i]]
        }
    }
    {
        place = substr($1, 3, index($1, ":#") - 3)
        from = layer_of(place)
        to = layer_of($2)
        if (to != "" && !((from, to) in allowed)) {
            print "src/" place ": error: the layer " from " may not include " $2
            failed = 1
        }
    }
    END { exit failed }'
