"""Kronvik as a screen reader meets it: the program on the desktop's accessibility bus."""
import unittest

import at_spi

at_spi.use_python_with_pyatspi()

from harness import Kronvik, XServer  # noqa: E402


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x = XServer()
        cls.bus = at_spi.AccessibilityBus(cls.x)
        cls.reader = cls.bus.reader()

    @classmethod
    def tearDownClass(cls):
        cls.bus.close()
        cls.x.close()

    def test_the_stopwatch_window_and_its_start_button_are_read(self):
        with Kronvik(x_server=self.x, extra_env=self.bus.env()) as kronvik:
            application = self.reader.application(kronvik.process.pid)
            self.assertIsNotNone(application, "Kronvik is not on the accessibility bus")
            self.assertTrue(self.reader.find(application, name="Kronvik"))
            self.assertTrue(self.reader.find(application, "push button", "START"))


if __name__ == "__main__":
    unittest.main()
