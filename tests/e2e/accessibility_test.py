"""Kronvik as a screen reader meets it: the program on the desktop's accessibility bus."""
import unittest

import at_spi

at_spi.use_python_with_pyatspi()

from harness import Kronvik, XServer, wait_for  # noqa: E402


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

    def test_the_protocol_text_is_read_with_its_content_and_caret(self):
        with Kronvik(x_server=self.x, extra_env=self.bus.env()) as kronvik:
            with open(kronvik.protocol_path, "wb") as file:
                file.write("START 1 = 09:15:02\r\nL\u00e4ufer \U0001F600\r\n\r\n".encode())
            shown = "START 1 = 09:15:02\nL\u00e4ufer \U0001F600\n\n"
            kronvik.key("ctrl+p")
            window = wait_for(lambda: [w for w in kronvik.windows()
                                       if "Protocol.txt" in kronvik.title(w)])
            self.assertTrue(window, "no protocol window")
            application = self.reader.application(kronvik.process.pid)
            found = self.reader.pump(lambda: self.reader.find(application, "text", "Protocol"), 15)
            self.assertTrue(found, "the protocol text is not on the bus")
            text = found[0].queryText()
            self.assertTrue(self.reader.pump(lambda: text.getText(0, -1) == shown),
                            text.getText(0, -1))
            # The caret stands at the end; a character beyond 16 bits counts as two, as in Qt.
            self.assertEqual(text.caretOffset, len(shown.encode("utf-16-le")) // 2)
            self.assertTrue(self.reader.find(application, "label", "Not edited"))
            since = len(self.reader.events)
            kronvik.xdotool("windowfocus", "--sync", window[0])
            kronvik.xdotool("key", "ctrl+Home", "Down")
            moved = self.reader.event("object:text-caret-moved", since,
                                      lambda event: event[2] == 19)
            self.assertTrue(moved, "no caret-moved event")
            self.assertEqual(text.caretOffset, 19)
            line, start, end = text.getTextAtOffset(19,
                                                    self.reader.pyatspi.TEXT_BOUNDARY_LINE_START)
            self.assertEqual((line, start, end), ("L\u00e4ufer \U0001F600\n", 19, 29))
            since = len(self.reader.events)
            kronvik.xdotool("type", "x")
            inserted = self.reader.event("object:text-changed:insert", since,
                                         lambda event: event[2] == 19)
            self.assertTrue(inserted, "no text-changed event")
            self.assertTrue(self.reader.pump(
                lambda: self.reader.find(application, "label", "Edited")))


if __name__ == "__main__":
    unittest.main()
