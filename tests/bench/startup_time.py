"""Time from process start to the window being mapped: kronvik and KDE's Kronometer, in turns,
each under its own Xvfb with a fresh HOME, several rounds. window_map_time starts the program and
reports when the X server maps its first top-level window.

  KRONVIK_BIN=build/src/app/kronvik WINDOW_MAP_TIME=build/tests/bench/window_map_time \\
    python3 tests/bench/startup_time.py
"""
import os
import shutil
import statistics
import subprocess

from side_by_side import fresh_display, in_turns_with_kronometer  # puts harness on the path
from harness import KRONVIK

ROUNDS = int(os.environ.get("STARTUP_ROUNDS", "7"))
TOOL = os.environ.get("WINDOW_MAP_TIME", "window_map_time")


def time_to_map(command):
    with fresh_display("startup-") as (home, env):
        # The executable's own folder receives the protocol file: run a copy.
        if command[0] == KRONVIK:
            copy = os.path.join(home, "kronvik")
            shutil.copy(KRONVIK, copy)
            command = [copy] + command[1:]
        result = subprocess.run([TOOL] + command, env=env, capture_output=True, text=True,
                                timeout=60)
        if result.returncode != 0:
            raise RuntimeError("%s: no window mapped (%s)" % (command[0], result.stderr.strip()))
        return float(result.stdout.split()[0])


def main():
    figures = in_turns_with_kronometer(ROUNDS, lambda: time_to_map([KRONVIK]),
                                       lambda: time_to_map(["kronometer"]))
    if figures is None:
        return
    ours, theirs = figures
    for name, values in (("kronvik   ", ours), ("kronometer", theirs)):
        print("%s start to window mapped: %s s, median %.3f s, worst %.3f s"
              % (name, " ".join("%.3f" % v for v in values), statistics.median(values),
                 max(values)))


if __name__ == "__main__":
    main()
