"""The hot keys of a Wayland session, through the desktop's GlobalShortcuts portal: here a
portal of our own (fake_portal.py) on a session bus of our own."""
import json
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from harness import Kronvik, stop, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
# A bus with no services to start, so nothing from the machine answers.
BUS_CONFIG = ('<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>'
              '<policy context="default"><allow send_destination="*" eavesdrop="true"/>'
              '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>')


def python_with_dbus():
    """A Python that has the dbus and gi modules: this one, else the system's."""
    for python in (sys.executable, "/usr/bin/python3"):
        if subprocess.run([python, "-c", "import dbus, gi"], capture_output=True).returncode == 0:
            return python
    raise unittest.SkipTest("no Python with the dbus and gi modules")


class SessionBus:
    """A dbus-daemon of our own, optionally with the fake portal on it."""

    def __init__(self, portal):
        self.root = tempfile.mkdtemp(prefix="kronvik-bus-")
        config = os.path.join(self.root, "bus.conf")
        with open(config, "w", encoding="utf-8") as file:
            file.write(BUS_CONFIG)
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1",
             "--nopidfile"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.daemon.stdout.readline().strip()
        self.portal = None
        self.events = queue.Queue()
        if portal:
            self.portal = subprocess.Popen(
                [python_with_dbus(), os.path.join(HERE, "fake_portal.py")],
                env={**os.environ, "DBUS_SESSION_BUS_ADDRESS": self.address},
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            threading.Thread(target=self._read, daemon=True).start()
            self.next_event("ready")

    def _read(self):
        for line in self.portal.stdout:
            self.events.put(json.loads(line))

    def next_event(self, call, timeout=20):
        """The portal's next event of that call, skipping others."""
        deadline = time.time() + timeout
        while True:
            event = self.events.get(timeout=max(0.1, deadline - time.time()))
            if event["call"] == call:
                return event

    def activate(self, shortcut_id):
        self.portal.stdin.write("activate %s\n" % shortcut_id)
        self.portal.stdin.flush()
        self.next_event("pressed")

    def close(self):
        if self.portal:
            self.portal.stdin.close()
        stop(self.portal, self.daemon)
        for process in (self.portal, self.daemon):
            if process:
                process.stdout.close()
        shutil.rmtree(self.root, ignore_errors=True)


class PortalHotKeys(unittest.TestCase):
    def start(self, portal):
        bus = SessionBus(portal)
        self.addCleanup(bus.close)
        kronvik = Kronvik(window_manager=True, extra_env={
            "DBUS_SESSION_BUS_ADDRESS": bus.address, "XDG_SESSION_TYPE": "wayland"})
        self.addCleanup(kronvik.close)
        # The keys go to another program, as they would on a desktop.
        kronvik.xdotool("windowactivate", "--sync", kronvik.other_client())
        return bus, kronvik

    def test_the_portal_binds_both_shortcuts_and_their_activations_run_the_commands(self):
        bus, kronvik = self.start(portal=True)
        created = bus.next_event("CreateSession")
        self.assertEqual(created["options"], ["handle_token", "session_handle_token"])
        bound = bus.next_event("BindShortcuts")
        self.assertTrue(bound["known_session"], bound)
        triggers = {id: shortcut["preferred_trigger"] for id, shortcut in bound["shortcuts"].items()}
        self.assertEqual(sorted(triggers.values()), ["CTRL+SHIFT+F11", "CTRL+SHIFT+F12"])
        self.assertTrue(all(shortcut["description"] for shortcut in bound["shortcuts"].values()))
        by_trigger = {trigger: id for id, trigger in triggers.items()}
        # Once the portal holds the keys the X grabs are gone, so no press counts twice: had this
        # one started a run, the portal's presses would stop it and lap nothing.
        time.sleep(0.5)
        kronvik.xdotool("key", "ctrl+shift+F12")
        time.sleep(0.5)
        for trigger in ("CTRL+SHIFT+F12", "CTRL+SHIFT+F11", "CTRL+SHIFT+F12"):
            bus.activate(by_trigger[trigger])
            time.sleep(0.3)
        lines = wait_for(lambda: len(kronvik.protocol_lines()) >= 3 and kronvik.protocol_lines())
        self.assertTrue(lines, kronvik.protocol_lines())
        self.assertTrue(lines[0].startswith("START 1 = "), lines)
        self.assertTrue(lines[1].startswith("LAP 1 = "), lines)
        self.assertTrue(lines[2].startswith("STOP: = "), lines)
        self.assertEqual(kronvik.terminate(), 0)

    def test_without_a_portal_the_x_hot_keys_stay_and_nothing_is_reported(self):
        bus, kronvik = self.start(portal=False)
        for _ in range(2):
            time.sleep(0.5)
            kronvik.xdotool("key", "ctrl+shift+F12")
        lines = wait_for(lambda: kronvik.protocol_lines())
        self.assertTrue(lines, kronvik.output())
        self.assertTrue(lines[0].startswith("START 1 = "), lines)
        self.assertTrue(lines[1].startswith("STOP: = "), lines)
        self.assertEqual(kronvik.terminate(), 0)
        for word in ("portal", "dbus", "shortcut"):
            self.assertNotIn(word, kronvik.output().lower())


if __name__ == "__main__":
    unittest.main()
