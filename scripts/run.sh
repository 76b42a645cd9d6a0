#!/usr/bin/env bash
# Installs what is missing, builds and starts Kronvik. Arguments go to the program (/A2, /R40 ...).
# Only the program is built, not the tests, so a first start is quick.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --target kronvik
exec build/src/app/kronvik "$@"
