"""The protocol window's text with the real keyboard path: every character a keyboard types
reaches the saved file, Alt+Backspace undoes although Ctrl+Z is the zoom, and Ctrl+F finds a run
deep in a large protocol."""
import time
import unittest

from ending_test import EndingKronvik
from harness import wait_for

# One finished run as the program writes it.
RUN = ("START %d = 09:15:02 = Mo. 03.06.2024\r\nLAP 1 = 1,020\r\nSTOP: = 3,060\r\n\r\n")
RUNS = 100_010


class ProtocolEditing(unittest.TestCase):
    def save_on_escape(self, kronvik, window):
        """Esc closes the edited window; the question is answered with OK."""
        kronvik.xdotool("windowactivate", "--sync", window)
        kronvik.xdotool("key", "Escape")
        box = kronvik.wait_for_box()
        kronvik.xdotool("windowactivate", "--sync", box)
        kronvik.xdotool("key", "Return")
        self.assertTrue(wait_for(lambda: window not in kronvik.windows(), 30), "the window stays")
        with open(kronvik.protocol_path, "rb") as file:
            return file.read()

    def test_typed_characters_are_saved_and_alt_backspace_undoes(self):
        with EndingKronvik() as kronvik:
            kronvik.run_once()
            kronvik.key("Return")  # back to READY
            window = kronvik.open_protocol_window()
            kronvik.type_into(window, "typo")
            kronvik.xdotool("key", "alt+BackSpace")  # the whole word: one step
            # A character beyond 16 bits, and the zero width non-joiner that Persian keyboards
            # give on Shift+Space.
            kronvik.xdotool("type", "--delay", "60", "a\U0001F600b\u200cc")
            time.sleep(0.5)
            saved = self.save_on_escape(kronvik, window)
            self.assertTrue(saved.endswith("\r\n\r\na\U0001F600b\u200cc".encode()), saved[-40:])
            self.assertNotIn(b"typo", saved)

    def test_ctrl_f_finds_the_100000th_start_of_a_large_protocol(self):
        with EndingKronvik() as kronvik:
            with open(kronvik.protocol_path, "w", newline="", encoding="ascii") as file:
                for first in range(1, RUNS + 1, 10000):
                    file.write("".join(RUN % run for run in range(first, min(first + 10000,
                                                                             RUNS + 1))))
            window = kronvik.open_protocol_window()
            time.sleep(1.5)  # the file loads
            kronvik.xdotool("windowactivate", "--sync", window)
            kronvik.xdotool("key", "ctrl+f")
            time.sleep(0.3)
            kronvik.xdotool("type", "--delay", "30", "start 100000 ")
            kronvik.xdotool("key", "F3")
            time.sleep(1.5)  # the search goes through the text in slices
            kronvik.xdotool("key", "Escape")  # the find bar closes, the window stays
            time.sleep(0.3)
            self.assertIn(window, kronvik.windows())
            kronvik.xdotool("type", "--delay", "30", "FOUND ")  # over the selection
            saved = self.save_on_escape(kronvik, window).split(b"\r\n")
            found = [number for number, line in enumerate(saved) if line.startswith(b"FOUND ")]
            # Four lines a run: the 100,000th starts after 99,999 of them.
            self.assertEqual(found, [(100000 - 1) * 4], saved[found[0]] if found else None)
            self.assertEqual(saved[found[0]], b"FOUND = 09:15:02 = Mo. 03.06.2024")


if __name__ == "__main__":
    unittest.main()
