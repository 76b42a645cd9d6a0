#!/usr/bin/env bash
# Builds and prints the benchmark figures: the micro-benchmarks, then the whole
# program's CPU share beside KDE's Kronometer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if ! command -v kronometer >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends kronometer
fi
scripts/build.sh
# The serial benchmarks run the POSIX back end on the preloaded fake device.
LD_PRELOAD="$PWD/build/tests/preload/libkronvik_fake_serial.so" \
  build/tests/bench/kronvik_bench --benchmark_min_time=0.2 "$@"
KRONVIK_BIN=build/src/kronvik python3 tests/bench/cpu_share.py
