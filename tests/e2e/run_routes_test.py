"""Runs through the real program's keys: a countdown with a pause, laps past 99."""
import time
import unittest

from harness import Kronvik, clock_ms, settings_text, wait_for


def seconds(entry):
    """The time of an entry such as "PAUSE = 2,503" or "STOP: = 1.02,789" in seconds."""
    return clock_ms(entry.split("= ")[-1]) / 1000


class CountdownWithAPause(unittest.TestCase):
    def test_paused_time_does_not_count_down(self):
        with Kronvik(settings=settings_text(CountDown=1, CountDownT=3000)) as kronvik:
            kronvik.key("Return")
            time.sleep(1.0)
            kronvik.key("Pause")
            time.sleep(2.5)  # beyond the preset: a counted pause would end the countdown
            kronvik.key("Pause")
            time.sleep(0.5)
            self.assertEqual(kronvik.protocol_lines(), [], "the countdown ended during the pause")
            lines = wait_for(kronvik.protocol_lines, 5)
            self.assertIsNotNone(lines, "the countdown never ended")
            self.assertRegex(lines[0], r"^START 1 = ")
            self.assertRegex(lines[1], r"^PAUSE = \d,\d{3}$")
            self.assertAlmostEqual(seconds(lines[1]), 2.5, delta=0.5)
            self.assertEqual(lines[2:], ["STOP: = 0,000", "", ""])

    def test_stop_while_paused_holds_the_time_left_before_the_pause(self):
        with Kronvik(settings=settings_text(CountDown=1, CountDownT=4000)) as kronvik:
            kronvik.key("Return")
            time.sleep(1.0)
            kronvik.key("Pause")
            time.sleep(1.5)
            kronvik.key("Return")  # STOP while paused: the countdown is held
            time.sleep(1.0)
            self.assertEqual(kronvik.protocol_lines(), [])
            kronvik.key("Return")  # resumed
            lines = wait_for(kronvik.protocol_lines, 6)
            self.assertIsNotNone(lines, "the resumed countdown never ended")
            self.assertRegex(lines[0], r"^START 1 = ")
            self.assertRegex(lines[1], r"^PAUSE= \d,\d{3}$")
            self.assertAlmostEqual(seconds(lines[1]), 1.5, delta=0.5)
            self.assertRegex(lines[2], r"^STOP: = \d,\d{3}$")
            self.assertAlmostEqual(seconds(lines[2]), 3.0, delta=0.5)  # neither pause nor hold
            self.assertRegex(lines[3], r"^START 1 = ")
            self.assertEqual(lines[4:], ["STOP: = 0,000", "", ""])


class LapsPast99(unittest.TestCase):
    def test_every_lap_is_written_in_order(self):
        with Kronvik() as kronvik:
            kronvik.key("Return")
            kronvik.focus()
            kronvik.xdotool("key", "--delay", "15", *(["space"] * 101), timeout=60)
            time.sleep(0.3)
            kronvik.key("Return")
            lines = wait_for(kronvik.protocol_lines, 5)
            laps = lines[1:102]
            for number, entry in enumerate(laps, 1):
                prefix = "LAP %d = " % number if number < 10 else "LAP%d = " % number
                self.assertTrue(entry.startswith(prefix), entry)
                self.assertRegex(entry, r" = \d+,\d{3}$")
            times = [seconds(entry) for entry in laps]
            # Rising, but for the display jitter of up to 9 ms of laps taken close together.
            for earlier, later in zip(times, times[1:]):
                self.assertGreaterEqual(later, earlier - 0.009)
            self.assertRegex(lines[102], r"^STOP: = \d+,\d{3}$")
            self.assertEqual(lines[103:], ["", ""])


if __name__ == "__main__":
    unittest.main()
