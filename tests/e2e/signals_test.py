import os
import signal
import unittest

from harness import Kronvik, read_settings, wait_for


class Termination(unittest.TestCase):
    def test_a_signal_ends_the_program_normally_and_saves(self):
        # SIGHUP comes when the terminal closes or the session ends.
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=number.name), Kronvik() as kronvik:
                kronvik.run_once()
                self.assertTrue(wait_for(lambda: os.path.exists(kronvik.protocol_path)))
                kronvik.process.send_signal(number)
                self.assertEqual(kronvik.process.wait(20), 0)
                settings = read_settings(kronvik.settings_path)
                self.assertEqual(settings["DayCounter"], "1")
                self.assertNotEqual(settings["Leader"], "2147483647")


if __name__ == "__main__":
    unittest.main()
