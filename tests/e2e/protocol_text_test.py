"""The protocol window's text under a real X server: what the mouse or the keyboard selects
becomes the primary selection, and the middle button pastes it, as in other X programs."""
import time
import unittest

from ending_test import EndingKronvik
from harness import wait_for


class ProtocolText(unittest.TestCase):
    def test_the_middle_button_pastes_the_word_a_double_click_selected(self):
        with EndingKronvik() as kronvik:
            kronvik.run_once()
            kronvik.key("Return")  # back to READY
            window = kronvik.open_protocol_window()
            kronvik.xdotool("windowactivate", "--sync", window)
            time.sleep(0.3)
            # The first word of the text, "START", then below the last line, which is empty.
            kronvik.xdotool("mousemove", "--window", window, "20", "10")
            kronvik.xdotool("click", "--repeat", "2", "--delay", "80", "1")
            saved = self.paste_below_the_text_and_save(kronvik, window)
            self.assertTrue(saved.startswith(b"START 1 = "), saved)
            self.assertTrue(saved.endswith(b"\r\n\r\nSTART"), saved)

    def test_the_middle_button_pastes_what_the_keyboard_selected(self):
        with EndingKronvik() as kronvik:
            kronvik.run_once()
            kronvik.key("Return")  # back to READY
            window = kronvik.open_protocol_window()
            kronvik.xdotool("windowactivate", "--sync", window)
            time.sleep(0.3)
            # "START" at the text's start, selected by the keyboard, then pasted below the last
            # line.
            kronvik.xdotool("key", "ctrl+Home", "shift+ctrl+Right", "shift+Left")
            saved = self.paste_below_the_text_and_save(kronvik, window)
            self.assertTrue(saved.endswith(b"\r\n\r\nSTART"), saved)

    def paste_below_the_text_and_save(self, kronvik, window):
        """Pastes the primary selection below the last line with the middle button, saves on
        closing the window, and gives the file's bytes."""
        kronvik.xdotool("mousemove", "--window", window, "100", "300")
        kronvik.xdotool("click", "2")
        kronvik.xdotool("key", "Escape")
        box = kronvik.wait_for_box()
        kronvik.xdotool("windowactivate", "--sync", box)
        kronvik.xdotool("key", "Return")
        self.assertTrue(wait_for(lambda: window not in kronvik.windows()), "the window stays")
        with open(kronvik.protocol_path, "rb") as file:
            return file.read()


if __name__ == "__main__":
    unittest.main()
