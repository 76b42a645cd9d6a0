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
    def test_a_lap_pressed_during_a_stall_reads_the_time_of_the_press(self):
        with Kronvik() as kronvik:
            kronvik.focus()
            start = pressed(kronvik, "Return")
            time.sleep(1)
            # The X server queues the key with its time stamp while the program stands still.
            os.kill(kronvik.process.pid, signal.SIGSTOP)
            try:
                lap = pressed(kronvik, "space")
                time.sleep(STALL)
            finally:
                os.kill(kronvik.process.pid, signal.SIGCONT)
            time.sleep(0.3)
            kronvik.xdotool("key", "Return")
            lines = wait_for(lambda: [line for line in kronvik.protocol_lines()
                                      if line.startswith("LAP 1 = ")])
            self.assertTrue(lines, kronvik.protocol_lines())
            recorded = clock_ms(lines[0].split(" = ")[1].split(" ")[0])
            expected = round((lap - start) * 1000)
            print("lap %d ms, pressed at %d ms: %+d ms" % (recorded, expected, recorded - expected))
            self.assertLess(abs(recorded - expected), STALL * 1000 / 3, lines[0])


if __name__ == "__main__":
    unittest.main()
