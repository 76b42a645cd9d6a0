"""A protocol of tens of megabytes opened in the protocol window while a run goes on: the
interface keeps serving, so a lap is timed when it is pressed, and a protocol of one long line
holds neither a run nor the program's end."""
import subprocess
import time
import unittest

from harness import Kronvik, clock_ms, read_settings, wait_for

# One finished run as the program writes it, about 100 bytes.
RUN = ("START %d = 09:15:02 = Mo. 03.06.2024\r\nLAP 1 = 1,020\r\nLAP 2 = 2,040\r\n"
       "STOP: = 3,060\r\n\r\n")
MEGABYTES = 60
LONG_LINE_MEGABYTES = 20
# How far the recorded lap may lie from the press: the key's way through X and a busy machine.
TOLERANCE_MS = 100


def write_protocol(path, megabytes):
    with open(path, "w", newline="", encoding="ascii") as file:
        run, size = 1, 0
        while size < megabytes << 20:
            text = "".join(RUN % number for number in range(run, run + 10000))
            file.write(text)
            run, size = run + 10000, size + len(text)


def last_lines(path):
    with open(path, "rb") as file:
        file.seek(-4096, 2)
        return file.read().decode("ascii").split("\r\n")


def kinds(lines):
    return [line.split(" ")[0] for line in lines]


class LargeProtocol(unittest.TestCase):
    def timed_key(self, kronvik, name):
        """Presses the key and returns the wall-clock window the press lies in."""
        kronvik.focus()
        before = time.monotonic()
        kronvik.xdotool("key", name)
        return before, time.monotonic()

    def test_a_lap_pressed_while_the_window_loads_is_timed_at_the_press(self):
        with Kronvik() as kronvik:
            write_protocol(kronvik.protocol_path, MEGABYTES)
            start = self.timed_key(kronvik, "Return")
            time.sleep(0.5)
            kronvik.key("ctrl+p")
            self.assertTrue(wait_for(lambda: len(kronvik.windows()) > 1, timeout=30),
                            "no protocol window")
            time.sleep(1.0)  # the file is being read now, or just shown
            lap = self.timed_key(kronvik, "space")
            time.sleep(0.5)
            kronvik.key("Return")
            # The written run: START, LAP 1, STOP and the empty line.
            lines = wait_for(lambda: (lambda tail: kinds(tail[-5:-2]) == ["START", "LAP", "STOP:"]
                                      and tail)(last_lines(kronvik.protocol_path)), timeout=60)
            self.assertTrue(lines, "the run was not written: %s" % last_lines(kronvik.protocol_path))
            recorded = clock_ms(lines[-4].split("= ", 1)[1])
            earliest = (lap[0] - start[1]) * 1000 - TOLERANCE_MS
            latest = (lap[1] - start[0]) * 1000 + TOLERANCE_MS
            self.assertTrue(earliest <= recorded <= latest,
                            "lap recorded at %d ms, pressed between %d and %d ms"
                            % (recorded, earliest + TOLERANCE_MS, latest - TOLERANCE_MS))
            # Ending with the large text in the window ends cleanly.
            self.assertEqual(kronvik.terminate(), 0, kronvik.output())

    def test_a_protocol_of_one_long_line_holds_neither_runs_nor_the_end(self):
        with Kronvik() as kronvik:
            with open(kronvik.protocol_path, "w", newline="", encoding="ascii") as file:
                piece = "START 1 = 09:15:02 " * 10000
                for _ in range(LONG_LINE_MEGABYTES * (1 << 20) // len(piece) + 1):
                    file.write(piece)
            kronvik.key("Return")
            kronvik.key("ctrl+p")
            self.assertTrue(wait_for(lambda: len(kronvik.windows()) > 1, timeout=30),
                            "no protocol window")
            time.sleep(2.0)  # the file is read and its line shown
            kronvik.key("Return")
            # The run is written at once, after the long line.
            self.assertTrue(wait_for(lambda: (lambda tail: len(tail) > 2 and tail[-3].startswith(
                "STOP: = "))(last_lines(kronvik.protocol_path)), timeout=10),
                "the run was not written")
            kronvik.process.terminate()
            try:
                self.assertEqual(kronvik.process.wait(2), 0, kronvik.output())
            except subprocess.TimeoutExpired:
                self.fail("SIGTERM did not end the program within 2 s")
            self.assertEqual(read_settings(kronvik.settings_path)["DayCounter"], "1")


if __name__ == "__main__":
    unittest.main()
