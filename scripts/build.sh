#!/usr/bin/env bash
# Configures and builds into ./build; arguments go to the build (for example --target kronvik).
# ccache, when installed, is used and shared between checkouts of the project.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRONVIK_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build build -j"$(nproc)" "$@"
