#!/usr/bin/env bash
# Builds and prints the benchmark figures: the micro-benchmarks; the clock's calibration error and
# the DSR edge to recorded time, idle and beside two busy loops; the start-up time and the CPU
# share of the whole program beside KDE's Kronometer. Arguments go to the micro-benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if ! command -v kronometer >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends kronometer
fi
scripts/build.sh
bench=build/tests/bench/kronvik_bench
# The serial benchmarks run the POSIX back end on the preloaded fake device.
preload="$PWD/build/tests/preload/libkronvik_fake_serial.so"
long='CalibrationError|DsrEdgeToRecordedTime'

# As an ordinary user, whom the system refuses raised priorities.
as_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp "$@"
  else
    "$@"
  fi
}

# Runs the command beside two programs that keep a processor busy each.
with_busy_loops() {
  local loops=() status=0
  for _ in 1 2; do
    sh -c 'while :; do :; done' &
    loops+=($!)
  done
  "$@" || status=$?
  kill "${loops[@]}"
  wait "${loops[@]}" 2>/dev/null || true
  return $status
}

LD_PRELOAD="$preload" $bench --benchmark_filter="-$long" --benchmark_min_time=0.2 "$@"

echo "== Calibration error against a 20 s reference, as an ordinary user: idle, then two busy loops"
as_user $bench --benchmark_filter=CalibrationError
with_busy_loops as_user $bench --benchmark_filter=CalibrationError

edges() { LD_PRELOAD="$preload" "$@" $bench --benchmark_filter=DsrEdgeToRecordedTime; }
if [ "$(id -u)" -eq 0 ]; then
  echo "== DSR edge to recorded time, event thread raised (root): idle, then two busy loops"
  edges
  with_busy_loops edges
fi
echo "== DSR edge to recorded time, event thread not raised (ordinary user): idle, then two busy loops"
edges as_user
with_busy_loops edges as_user

if [ "$(id -u)" -eq 0 ]; then
  echo "== Course timing over the loopback of two network namespaces: edge to event and to run shown"
  KRONVIK_BIN=build/src/app/kronvik KRONVIK_COURSE_MODULE=build/src/app/kronvik_course_mqtt.so \
    KRONVIK_FAKE_SERIAL_LIB="$preload" KRONVIK_FAKE_SERIAL_TOOL=build/tests/preload/kronvik_fake_serial \
    python3 tests/bench/course_latency.py 200
fi
KRONVIK_BIN=build/src/app/kronvik WINDOW_MAP_TIME=build/tests/bench/window_map_time \
  BARE_WINDOW=build/tests/bench/bare_window \
  python3 tests/bench/startup_time.py
KRONVIK_BIN=build/src/app/kronvik python3 tests/bench/cpu_share.py
echo "== The protocol window with a 60 MB protocol: open, save, export"
QT_QPA_PLATFORM=offscreen build/tests/bench/protocol_window_stall 60
