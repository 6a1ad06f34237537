#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing: those that every build needs, and any named as arguments. Then the
# npm packages of package.json, whose material the content is packed from.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build ccache mold pkg-config clang-format
    libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev libfreetype-dev libstb-dev libopenal-dev
    libprotobuf-dev protobuf-compiler libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libfmt-dev libzip-dev
    libyaml-cpp-dev libcpp-httplib-dev libsqlite3-dev
    fonts-lato fonts-materialdesignicons-webfont
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool
    "$@"
)
# A Node.js from elsewhere brings its own npm.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm notes what it installed; the lock file names the versions and their checksums.
if [[ ! node_modules/.package-lock.json -nt package-lock.json ]]; then
    npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
fi
