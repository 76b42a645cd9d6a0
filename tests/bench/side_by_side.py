"""Shared by the benchmarks that set kronvik beside KDE's Kronometer: each program runs under an
Xvfb of its own with a fresh HOME, and the two are measured in turns, several rounds, since a
shared machine's load comes and goes."""
import contextlib
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import XServer  # noqa: E402


@contextlib.contextmanager
def fresh_display(prefix):
    """Yields (home, env): a fresh HOME and the environment of a program run on a new Xvfb
    there. Both go when the block ends."""
    x = XServer()
    home = tempfile.mkdtemp(prefix=prefix)
    env = x.env()
    env.update(HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    try:
        yield home, env
    finally:
        x.close()
        shutil.rmtree(home, ignore_errors=True)


def in_turns_with_kronometer(rounds, ours, theirs):
    """The figures of ours() and theirs(), called in turns: two lists of `rounds` values each.
    None, with a note printed, when Kronometer is not installed."""
    if not shutil.which("kronometer"):
        print("kronometer not installed (apt-get install kronometer)")
        return None
    ours_values, theirs_values = [], []
    for _ in range(rounds):
        ours_values.append(ours())
        theirs_values.append(theirs())
    return ours_values, theirs_values
