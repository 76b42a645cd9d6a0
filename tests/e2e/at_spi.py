"""What a screen reader sees of Kronvik: a private session bus with the AT-SPI registry on it,
and a reader of the accessibility tree and its events through pyatspi.

The reader must run under a Python with pyatspi (Debian's python3-pyatspi); a test calls
use_python_with_pyatspi() first, which starts it again under /usr/bin/python3 when needed.
pyatspi binds to the bus it first meets, so one bus serves one test process.
"""
import os
import subprocess
import sys
import tempfile
import time

from harness import stop, wait_for

DEBIAN_PYTHON = "/usr/bin/python3"


def use_python_with_pyatspi():
    """Runs this test again under Debian's python3 when this Python has no pyatspi."""
    try:
        import gi  # noqa: F401
        gi.require_version("Atspi", "2.0")
        return
    except (ImportError, ValueError):
        if os.path.realpath(sys.executable) == os.path.realpath(DEBIAN_PYTHON):
            raise
    os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON, *sys.argv])


def _started(arguments, env):
    """Starts a daemon that writes its address to the file descriptor in place of {fd}."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen([word.replace("{fd}", str(write_end)) for word in arguments],
                               env=env, pass_fds=(write_end,), start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        line = pipe.readline().strip()
    if not line:
        stop(process)
        raise RuntimeError(arguments[0] + " did not start")
    return process, line


def _dbus_call(address, destination, path, method, *arguments):
    return subprocess.run(["dbus-send", "--bus=" + address, "--print-reply=literal",
                           "--dest=" + destination, path, method, *arguments],
                          capture_output=True, text=True, timeout=10)


class AccessibilityBus:
    """A session bus of our own for x_server, with the accessibility bus and registry that a
    desktop starts for its screen reader. env() is what a program needs to be read on it."""

    def __init__(self, x_server):
        self.root = tempfile.mkdtemp(prefix="kronvik-at-spi-")
        env = {key: value for key, value in x_server.env().items()
               if key not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
        env.update(XDG_RUNTIME_DIR=self.root, GSETTINGS_BACKEND="memory")
        self.processes = []
        try:
            bus, self.address = _started(
                ["dbus-daemon", "--session", "--nofork", "--print-address={fd}",
                 "--address=unix:dir=" + self.root], env)
            self.processes.append(bus)
            env["DBUS_SESSION_BUS_ADDRESS"] = self.address
            self.processes.append(subprocess.Popen(
                ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                env=env, start_new_session=True, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL))
            owned = wait_for(lambda: "true" in _dbus_call(
                self.address, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus").stdout, timeout=10)
            if not owned:
                raise RuntimeError("no accessibility bus")
            a11y = _dbus_call(self.address, "org.a11y.Bus", "/org/a11y/bus",
                              "org.a11y.Bus.GetAddress").stdout.strip()
            # The registry starts on its first call; before the program, not with it.
            _dbus_call(a11y, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                       "org.a11y.atspi.Registry.GetRegisteredEvents")
        except Exception:
            self.close()
            raise
        self.display = env["DISPLAY"]

    def env(self):
        # Qt 6.4 finds the accessibility bus through the session bus only: with
        # AT_SPI_BUS_ADDRESS set it never switches its bridge on.
        return {"DBUS_SESSION_BUS_ADDRESS": self.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def reader(self):
        """The screen reader's view, for this process."""
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=self.address, DISPLAY=self.display)
        return Reader()

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, 15)
        stop(*self.processes)
        subprocess.run(["rm", "-rf", self.root], check=False)


class Reader:
    """The accessibility tree and its events, read as a screen reader reads them."""

    def __init__(self):
        import warnings
        warnings.filterwarnings("ignore", category=ImportWarning)  # gi's importer, at import
        # pyatspi's own calls of libatspi's older names
        warnings.filterwarnings("ignore", category=DeprecationWarning)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        import pyatspi
        self.atspi = Atspi
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(
            lambda event: self.events.append((event.type, event.source, event.detail1)),
            "object:property-change:accessible-name", "object:text-caret-moved",
            "object:text-changed", "object:text-selection-changed", "object:state-changed")

    def pump(self, condition, timeout=5.0):
        """Serves the events until condition gives a true value, which is returned."""
        deadline = time.time() + timeout
        while True:
            while self.context.pending():
                self.context.iteration(False)
            value = condition()
            if value or time.time() > deadline:
                return value or None
            time.sleep(0.01)

    def application(self, pid, timeout=15):
        """The program with that process id as the desktop lists it, read live."""
        def found():
            for application in self.pyatspi.Registry.getDesktop(0):
                if application and application.get_process_id() == pid:
                    return application
            return None
        application = self.pump(found, timeout)
        if application:
            application.set_cache_mask(self.atspi.Cache.NONE)
        return application

    def rows(self, accessible, depth=0, rows=None):
        """(depth, role, name, description, accessible) for accessible and all below it."""
        rows = [] if rows is None else rows
        rows.append((depth, accessible.getRoleName(), accessible.name or "",
                     accessible.description or "", accessible))
        for child in accessible:
            if child is not None:
                self.rows(child, depth + 1, rows)
        return rows

    def find(self, accessible, role=None, name=None):
        """The accessibles below accessible with that role and name (None: any)."""
        return [row[4] for row in self.rows(accessible)
                if role in (None, row[1]) and name in (None, row[2])]

    def event(self, kind, since, condition=lambda event: True, timeout=5.0):
        """The first event of that kind after the first `since` events that meets condition."""
        return self.pump(lambda: next((event for event in self.events[since:]
                                       if event[0].startswith(kind) and condition(event)),
                                      None), timeout)
