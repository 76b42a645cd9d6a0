import signal
import unittest

from harness import Kronvik


class Termination(unittest.TestCase):
    def test_sigterm_and_sigint_end_the_program_normally(self):
        for number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=number.name), Kronvik() as kronvik:
                kronvik.process.send_signal(number)
                self.assertEqual(kronvik.process.wait(20), 0)


if __name__ == "__main__":
    unittest.main()
