"""A key counts from when it was pressed, also while the program is too busy to read it."""
import os
import signal
import time
import unittest

from harness import Kronvik, clock_ms, wait_for

STALL = 0.6


def pressed(kronvik, key):
    """Presses key; returns the moment of the press, within the xdotool call."""
    before = time.monotonic()
    kronvik.xdotool("key", key)
    return (before + time.monotonic()) / 2


class StampedKeys(unittest.TestCase):
    def stalled_press(self, kronvik, key):
        """Presses key while the program stands still; returns the moment of the press."""
        # The X server queues the key with its time stamp while the program stands still.
        os.kill(kronvik.process.pid, signal.SIGSTOP)
        try:
            moment = pressed(kronvik, key)
            time.sleep(STALL)
        finally:
            os.kill(kronvik.process.pid, signal.SIGCONT)
        return moment

    def assert_entry_near(self, kronvik, prefix, expected_s):
        """The time of the first protocol line that starts with prefix lies near expected_s."""
        lines = wait_for(lambda: [line for line in kronvik.protocol_lines()
                                  if line.startswith(prefix)])
        self.assertTrue(lines, kronvik.protocol_lines())
        recorded = clock_ms(lines[0].split(" = ")[1].split(" ")[0])
        expected = round(expected_s * 1000)
        print("%s %d ms, pressed at %d ms: %+d ms" % (prefix, recorded, expected,
                                                      recorded - expected))
        self.assertLess(abs(recorded - expected), STALL * 1000 / 3, lines[0])

    def test_a_lap_pressed_during_a_stall_reads_the_time_of_the_press(self):
        # The lap key, and the system-wide hot key for a lap.
        for key in ("space", "ctrl+shift+F11"):
            with self.subTest(key), Kronvik() as kronvik:
                kronvik.focus()
                start = pressed(kronvik, "Return")
                time.sleep(1)
                lap = self.stalled_press(kronvik, key)
                time.sleep(0.3)
                kronvik.xdotool("key", "Return")
                self.assert_entry_near(kronvik, "LAP 1 = ", lap - start)

    def test_a_pause_pressed_during_a_stall_begins_at_the_press(self):
        with Kronvik() as kronvik:
            kronvik.focus()
            start = pressed(kronvik, "Return")
            time.sleep(1)
            pause = self.stalled_press(kronvik, "Pause")
            time.sleep(0.5)
            resume = pressed(kronvik, "Pause")
            time.sleep(0.5)
            stop = pressed(kronvik, "Return")
            self.assert_entry_near(kronvik, "STOP: = ", (stop - start) - (resume - pause))


if __name__ == "__main__":
    unittest.main()
