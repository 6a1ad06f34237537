#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing: those that every build needs, and any named as arguments.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache mold pkg-config clang-format
    libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev libfreetype-dev libstb-dev libopenal-dev
    libprotobuf-dev protobuf-compiler libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libfmt-dev libzip-dev
    libyaml-cpp-dev libcpp-httplib-dev libsqlite3-dev
    fonts-lato fonts-materialdesignicons-webfont
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
