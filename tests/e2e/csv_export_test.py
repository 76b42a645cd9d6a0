import csv
import io
import os
import re
import subprocess
import tempfile
import time
import unittest

from harness import KRONVIK, Kronvik, clock_ms, run_without_display


def clock_text(ms):
    """Milliseconds as the split list writes them at precision 3: 5,123 or 1.02,789."""
    hours, rest = divmod(ms, 3600000)
    minutes, rest = divmod(rest, 60000)
    seconds, fraction = divmod(rest, 1000)
    if hours:
        return "%d:%02d.%02d,%03d" % (hours, minutes, seconds, fraction)
    if minutes:
        return "%d.%02d,%03d" % (minutes, seconds, fraction)
    return "%d,%03d" % (seconds, fraction)


def expected_rows(protocol_lines):
    """The rows the export must give for one count-up run, worked out from the protocol."""
    start = protocol_lines[0]
    number, stamp = re.fullmatch(r"START (\d+) = (.*)", start).groups()
    start_time, date = stamp.split(" = ", 1)
    rows, previous, pauses = [], 0, 0
    for line in protocol_lines[1:]:
        label, time_text = line.split("= ", 1)
        ms = clock_ms(time_text)
        if label.startswith("LAP"):
            event, count, duration = "lap", re.search(r"\d+", label).group(), ms - previous
            previous = ms
        elif label.startswith("PAUSE"):
            pauses += 1
            event, count, duration = "pause", str(pauses), None
        else:
            event, count, duration = "stop", "", ms - previous
        rows.append([number, date, start_time, "count-up", event, count, time_text, str(ms),
                     "" if duration is None else clock_text(duration),
                     "" if duration is None else str(duration)])
    return rows


class CsvExport(unittest.TestCase):
    def test_a_run_by_keys_exports_rows_and_durations_that_match_the_protocol(self):
        with Kronvik() as kronvik:
            for key, pause in (("Return", 0.6), ("space", 0.4), ("Pause", 0.5), ("Pause", 0.4),
                               ("space", 0.4), ("Return", 0.3)):
                kronvik.key(key)
                time.sleep(pause)
            protocol = kronvik.protocol_path
            lines = kronvik.protocol_lines()
            self.assertEqual(lines[-2:], ["", ""], lines)
            lines = lines[:-2]
            self.assertEqual([line.split(" ")[0] for line in lines],
                             ["START", "LAP", "PAUSE", "LAP", "STOP:"], lines)

            # No display: the export must not need one.
            env = {key: value for key, value in kronvik.env.items() if key != "DISPLAY"}
            to_stdout = subprocess.run([kronvik.exe, "--export-csv", protocol], env=env,
                                       capture_output=True, timeout=30)
            self.assertEqual(to_stdout.returncode, 0, to_stdout.stderr)
            self.assertIn(b"0 line(s) skipped", to_stdout.stderr)

            output = os.path.join(kronvik.root, "runs.csv")
            to_file = subprocess.run([kronvik.exe, "--export-csv", protocol, output], env=env,
                                     capture_output=True, timeout=30)
            self.assertEqual(to_file.returncode, 0, to_file.stderr)
            with open(output, newline="", encoding="utf-8") as file:
                records = list(csv.reader(file, strict=True))
            self.assertEqual(records, list(csv.reader(io.StringIO(to_stdout.stdout.decode("utf-8"),
                                                                  newline=""))))

        header, rows = records[0], records[1:]
        self.assertEqual(header[:3], ["Run", "Date", "Start time"])
        self.assertEqual(rows, expected_rows(lines))
        lap_1, lap_2, stop = (int(row[9]) for row in rows if row[9])
        self.assertEqual(lap_1 + lap_2 + stop, clock_ms(lines[-1].split("= ", 1)[1]))
        self.assertGreater(lap_2, 0)

    def test_a_protocol_cut_between_cr_and_lf_exports_to_its_end(self):
        with tempfile.TemporaryDirectory() as folder:
            protocol = os.path.join(folder, "Protocol.txt")
            with open(protocol, "wb") as file:
                file.write(b"START 1 = 10:15:00 = Mo. 03.06.2024\r\nLAP 1 = 5,123\r\n"
                           b"STOP: = 9,000\r")
            done = run_without_display(KRONVIK, "--export-csv", protocol)
        self.assertEqual(done.returncode, 0, done.stderr)
        rows = list(csv.reader(io.StringIO(done.stdout, newline="")))[1:]
        self.assertEqual([row[4:8] for row in rows],
                         [["lap", "1", "5,123", "5123"], ["stop", "", "9,000", "9000"]])

    def test_a_pipe_as_protocol_is_refused_at_once(self):
        with tempfile.TemporaryDirectory() as folder:
            pipe = os.path.join(folder, "Protocol.txt")
            os.mkfifo(pipe)
            for output in ((), (os.path.join(folder, "runs.csv"),)):
                done = run_without_display(KRONVIK, "--export-csv", pipe, *output)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertIn("It is not a regular file", done.stderr)
            self.assertFalse(os.path.exists(os.path.join(folder, "runs.csv")))


if __name__ == "__main__":
    unittest.main()
