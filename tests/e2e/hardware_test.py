import os
import subprocess
import time
import unittest

from harness import Kronvik, settings_text

TOOL = os.environ.get("KRONVIK_FAKE_SERIAL_TOOL", "kronvik_fake_serial")
LIBRARY = os.environ.get("KRONVIK_FAKE_SERIAL_LIB", "libkronvik_fake_serial.so")


class FakeSerialKronvik(Kronvik):
    """kronvik with a fake serial device as COM3 and its settings choosing it. more_settings:
    settings text after the main values (other groups); kronvik: more arguments of Kronvik."""

    def __init__(self, more_settings="", kronvik=None, **settings):
        self.device = None
        super().__init__(settings=settings_text(Port=3, **settings) + more_settings, extra_env={
            "LD_PRELOAD": LIBRARY, "KRONVIK_FAKE_SERIAL": self._prepare()}, **(kronvik or {}))

    def _prepare(self):
        import tempfile
        folder = tempfile.mkdtemp(prefix="kronvik-serial-")
        self.device = os.path.join(folder, "ttyFAKE")
        subprocess.run([TOOL, "create", self.device], check=True)
        return self.device

    def _find_window(self):
        with open(os.path.join(self.config, "kronvik.ports"), "w") as ports:
            ports.write("COM3=%s\n" % self.device)
        return super()._find_window()

    def line(self, name):
        return subprocess.run([TOOL, "get", self.device, name], check=True, capture_output=True,
                              text=True).stdout.strip()

    def dsr(self, level):
        subprocess.run([TOOL, "set", self.device, "DSR", str(level)], check=True)
        time.sleep(0.25)

    def timed_dsr(self, level):
        """Changes DSR at once and returns when: CLOCK_REALTIME in ns right before and right
        after the change."""
        before, after = subprocess.run([TOOL, "set-timed", self.device, "DSR", str(level)],
                                       check=True, capture_output=True, text=True).stdout.split()
        return int(before), int(after)


def wait_open(test, kronvik):
    """Waits until the program has opened the fake port, which raises its DTR line."""
    deadline = time.time() + 10
    while kronvik.line("DTR") != "1":
        test.assertLess(time.time(), deadline, "the port was not opened")
        time.sleep(0.1)


class HardwareTrigger(unittest.TestCase):

    def test_on_edges_start_stop_and_reset_under_algorithm_0(self):
        with FakeSerialKronvik(Alg=0) as kronvik:
            wait_open(self, kronvik)
            kronvik.dsr(1)  # start
            kronvik.dsr(0)
            self.assertEqual(kronvik.protocol_lines(), [])
            kronvik.dsr(1)  # stop: the run is written
            lines = kronvik.protocol_lines()
            self.assertTrue(lines[0].startswith("START 1 = "), lines)
            self.assertTrue(lines[1].startswith("STOP: = 0,"), lines)
            self.assertEqual(lines[2:], ["", ""])
            kronvik.dsr(0)
            kronvik.dsr(1)  # reset: nothing more is written
            self.assertEqual(kronvik.protocol_lines(), lines)
            self.assertEqual(kronvik.terminate(), 0)

    def test_lap_limit_under_algorithm_4(self):
        with FakeSerialKronvik(Alg=4, Laps=3) as kronvik:
            wait_open(self, kronvik)
            kronvik.dsr(1)  # start
            for _ in range(3):  # LAP 1, LAP 2, and one at the limit that records nothing
                kronvik.dsr(0)
                kronvik.dsr(1)
            self.assertEqual(kronvik.protocol_lines(), [], "no stop yet")
            kronvik.dsr(0)  # the Lap button is off now: this change stops the run
            lines = kronvik.protocol_lines()
            self.assertTrue(lines[0].startswith("START 1 = "), lines)
            self.assertTrue(lines[1].startswith("LAP 1 = "), lines)
            self.assertTrue(lines[2].startswith("LAP 2 = "), lines)
            self.assertTrue(lines[3].startswith("STOP: = "), lines)
            self.assertEqual(lines[4:], ["", ""])


if __name__ == "__main__":
    unittest.main()
