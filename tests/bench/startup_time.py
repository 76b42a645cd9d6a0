"""Time from process start to the window being mapped: kronvik, a bare Qt window built beside
this benchmark (the floor; once more writing one line of text, the floor of any window with
text) and KDE's Kronometer when installed, in turns, each under its own Xvfb
with a fresh HOME, several rounds. window_map_time starts a program, reports when the X server
maps its first top-level window and how many shared libraries the program had loaded by then, and
its resident memory 3 s later.

  KRONVIK_BIN=build/src/app/kronvik WINDOW_MAP_TIME=build/tests/bench/window_map_time \\
    BARE_WINDOW=build/tests/bench/bare_window python3 tests/bench/startup_time.py
"""
import os
import shutil
import statistics
import subprocess

from side_by_side import fresh_display  # puts harness on the path
from harness import KRONVIK

ROUNDS = int(os.environ.get("STARTUP_ROUNDS", "7"))
TOOL = os.environ.get("WINDOW_MAP_TIME", "window_map_time")
BARE = os.environ.get("BARE_WINDOW", "bare_window")
RESIDENT_AFTER = "3"


def start_once(command):
    """(seconds to the mapping, libraries loaded by then, resident kB 3 s later)"""
    with fresh_display("startup-") as (home, env):
        # The executable's own folder receives the protocol file: run a copy, with the sound
        # output module it loads from beside itself.
        if command[0] == KRONVIK:
            copy = os.path.join(home, "kronvik")
            shutil.copy(KRONVIK, copy)
            shutil.copy(os.path.join(os.path.dirname(KRONVIK), "kronvik_sound_output.so"), home)
            command = [copy] + command[1:]
        result = subprocess.run([TOOL, "--resident-after", RESIDENT_AFTER] + command, env=env,
                                capture_output=True, text=True, timeout=60)
        if result.returncode != 0:
            raise RuntimeError("%s: no window mapped (%s)" % (command[0], result.stderr.strip()))
        seconds, libraries, resident = result.stdout.split()[:3]
        return float(seconds), int(libraries), int(resident)


def main():
    programs = [("kronvik", [KRONVIK]), ("bare Qt window", [BARE]),
                ("bare with text", [BARE, "--text"])]
    if shutil.which("kronometer"):
        programs.append(("kronometer", ["kronometer"]))
    else:
        print("kronometer not installed (apt-get install kronometer)")
    figures = {name: [] for name, _ in programs}
    for _ in range(ROUNDS):
        for name, command in programs:
            figures[name].append(start_once(command))
    medians = {}
    for name, _ in programs:
        times = [seconds for seconds, _, _ in figures[name]]
        medians[name] = statistics.median(times)
        print("%-15s start to window mapped: %s s, median %.3f s, worst %.3f s; libraries "
              "loaded by then %d; resident %s s later %.1f MB"
              % (name, " ".join("%.3f" % v for v in times), medians[name], max(times),
                 statistics.median(libraries for _, libraries, _ in figures[name]),
                 RESIDENT_AFTER,
                 statistics.median(resident for _, _, resident in figures[name]) / 1024))
    bare = medians["bare Qt window"]
    print("kronvik / bare Qt window: %.2f" % (medians["kronvik"] / bare))
    print("kronvik / bare window with one line of text: %.2f"
          % (medians["kronvik"] / medians["bare with text"]))
    if "kronometer" in medians:
        print("kronvik / kronometer: %.2f" % (medians["kronvik"] / medians["kronometer"]))


if __name__ == "__main__":
    main()
