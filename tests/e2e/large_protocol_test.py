"""A protocol of tens of megabytes opened in the protocol window while a run goes on: the
interface keeps serving, so a lap is timed when it is pressed."""
import time
import unittest

from harness import Kronvik, clock_ms, wait_for

# One finished run as the program writes it, about 100 bytes.
RUN = ("START %d = 09:15:02 = Mo. 03.06.2024\r\nLAP 1 = 1,020\r\nLAP 2 = 2,040\r\n"
       "STOP: = 3,060\r\n\r\n")
MEGABYTES = 60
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


if __name__ == "__main__":
    unittest.main()
