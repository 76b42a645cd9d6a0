"""Time from process start to the window being mapped: kronvik and KDE's Kronometer, in turns,
each under its own Xvfb with a fresh HOME, several rounds. window_map_time starts the program and
reports when the X server maps its first top-level window.

  KRONVIK_BIN=build/src/kronvik WINDOW_MAP_TIME=build/tests/bench/window_map_time \\
    python3 tests/bench/startup_time.py
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import XServer  # noqa: E402

ROUNDS = int(os.environ.get("STARTUP_ROUNDS", "7"))
TOOL = os.environ.get("WINDOW_MAP_TIME", "window_map_time")
KRONVIK = os.environ.get("KRONVIK_BIN", "kronvik")


def time_to_map(command):
    x = XServer()
    home = tempfile.mkdtemp(prefix="startup-")
    env = x.env()
    env.update(HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    try:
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
    finally:
        x.close()
        shutil.rmtree(home, ignore_errors=True)


def main():
    if not shutil.which("kronometer"):
        print("kronometer not installed (apt-get install kronometer)")
        return
    ours, theirs = [], []
    for _ in range(ROUNDS):
        ours.append(time_to_map([KRONVIK]))
        theirs.append(time_to_map(["kronometer"]))
    for name, values in (("kronvik   ", ours), ("kronometer", theirs)):
        print("%s start to window mapped: %s s, median %.3f s, worst %.3f s"
              % (name, " ".join("%.3f" % v for v in values), statistics.median(values),
                 max(values)))


if __name__ == "__main__":
    main()
