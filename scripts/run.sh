#!/usr/bin/env bash
# Installs what is missing, builds and starts Kronvik. Arguments go to the program (/A2, /R40 ...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/src/kronvik "$@"
