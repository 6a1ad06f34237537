#!/usr/bin/env bash
# Builds the game and plays it against a local server, which ends with it. Arguments go to the server.
source "$(dirname "$0")/scripts/common.sh"

build release vorlen vorlen-devserver

# Beside the game's own folder, which is wiped when another player logs in.
players=${XDG_DATA_HOME:-$HOME/.local/share}/vorlen-server
exec {addresses}< <(exec build/release/bin/vorlen-devserver --data "$players" --port 0 "$@")
server=$!
trap 'kill "$server" 2>/dev/null && wait "$server"' EXIT

if ! read -r -u "$addresses" _ storage; then
    echo "The local server did not start" >&2
    exit 1
fi
VORLEN_STORAGE_URL=$storage build/release/bin/vorlen
