import time
import unittest

from harness import Kronvik, read_settings, settings_text

MAIN_VALUES = ["Left", "Top", "CountDown", "CountDownT", "FileName", "Color", "Fon", "Sound",
               "DayCounter", "Date", "Leader", "Zoom", "Port", "Alg", "Laps", "TranspW",
               "LeaderOn"]


class Persistence(unittest.TestCase):
    def test_a_run_is_written_and_the_settings_are_saved_at_sigterm(self):
        with Kronvik() as kronvik:
            kronvik.key("Return")
            time.sleep(0.4)
            kronvik.key("Return")
            time.sleep(0.3)
            lines = kronvik.protocol_lines()
            self.assertTrue(lines[0].startswith("START 1 = "), lines)
            self.assertTrue(lines[1].startswith("STOP: = 0,"), lines)
            self.assertEqual(lines[2:], ["", ""])

            self.assertEqual(kronvik.terminate(), 0)
            settings = read_settings(kronvik.settings_path)
            for name in MAIN_VALUES:
                self.assertIn(name, settings)
            self.assertEqual(settings["FileName"], kronvik.protocol_path)
            self.assertEqual(settings["DayCounter"], "1")
            self.assertEqual(settings["CountDown"], "0")

    def test_a_position_x_cannot_take_is_saved_where_the_window_is(self):
        # X positions are 16 bits wide: the window shows somewhere else than the stored value.
        for left, top in ((2147483647, 100), (100, -40000)):
            with self.subTest(left=left, top=top), \
                    Kronvik(settings=settings_text(Left=left, Top=top)) as kronvik:
                shown = kronvik.position()
                self.assertNotEqual(shown, (left, top))
                self.assertEqual(kronvik.terminate(), 0)
                settings = read_settings(kronvik.settings_path)
                self.assertEqual((int(settings["Left"]), int(settings["Top"])), shown)

    def test_a_stored_countdown_runs_down_and_is_written(self):
        with Kronvik() as first:
            self.assertEqual(first.terminate(), 0)
            with open(first.settings_path, encoding="utf-8") as file:
                settings = file.read()
        settings = settings.replace("CountDown=0", "CountDown=1")
        settings = settings.replace("CountDownT=60000", "CountDownT=3000")
        # The stored path names the first copy's folder; empty means beside the program.
        settings = "\n".join("FileName=" if line.startswith("FileName=") else line
                             for line in settings.splitlines())
        with Kronvik(settings=settings) as kronvik:
            kronvik.key("Return")
            time.sleep(3.5)
            lines = kronvik.protocol_lines()
            self.assertTrue(lines[0].startswith("START 1 = "), lines)
            self.assertEqual(lines[1:], ["STOP: = 0,000", "", ""])


if __name__ == "__main__":
    unittest.main()
