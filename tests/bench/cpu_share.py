"""CPU share of a running timer: kronvik with a run in progress at precision 3, and
KDE's Kronometer timing too, each for the same wall time under its own Xvfb.

The two are measured in turns, several rounds, and the medians compared, since a shared
machine's load comes and goes. Prints CPU seconds per wall second of each program's process
and their ratio.
"""
import os
import statistics
import subprocess
import time

from side_by_side import fresh_display, in_turns_with_kronometer  # puts harness on the path
from harness import Kronvik

SECONDS = float(os.environ.get("CPU_SHARE_SECONDS", "10"))
ROUNDS = int(os.environ.get("CPU_SHARE_ROUNDS", "3"))
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def measure(pid):
    start_cpu, start_wall = cpu_seconds(pid), time.monotonic()
    time.sleep(SECONDS)
    return (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start_wall)


def kronvik_share():
    with Kronvik() as kronvik:
        kronvik.key("Return")
        time.sleep(0.5)
        return measure(kronvik.process.pid)


def kronometer_share():
    with fresh_display("kronometer-") as (_, env):
        process = subprocess.Popen(["kronometer"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            window = None
            for _ in range(100):
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                        str(process.pid)], env=env, capture_output=True,
                                       text=True).stdout.split()
                if found:
                    window = found[0]
                    break
                time.sleep(0.1)
            if window is None:
                raise RuntimeError("no Kronometer window")
            time.sleep(1)
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
            subprocess.run(["xdotool", "key", "space"], env=env, check=True)
            time.sleep(0.5)
            return measure(process.pid)
        finally:
            process.kill()
            process.wait()


def main():
    figures = in_turns_with_kronometer(ROUNDS, kronvik_share, kronometer_share)
    if figures is None:
        return
    ours, theirs = figures
    print("kronvik    (5 ms ticks):  %s CPU s per wall s, median %.4f"
          % (" ".join("%.4f" % v for v in ours), statistics.median(ours)))
    print("kronometer (10 ms ticks): %s CPU s per wall s, median %.4f"
          % (" ".join("%.4f" % v for v in theirs), statistics.median(theirs)))
    print("ratio kronvik/kronometer: %.3f (goal <= 0.333)"
          % (statistics.median(ours) / statistics.median(theirs)))


if __name__ == "__main__":
    main()
