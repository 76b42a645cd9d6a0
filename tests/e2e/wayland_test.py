"""Kronvik on a Wayland compositor (headless sway), where it runs on XWayland and the
compositor takes the windows' outlines from their pixels, not from the X shape."""
import time
import unittest

from harness import Kronvik, SwayServer, wait_for

BACKGROUND = (32, 64, 128)  # the compositor's background behind the windows
SLIDE_TIME = 1.5  # the panel's slide out, with room to spare


class Shape(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        try:
            cls.sway = SwayServer(BACKGROUND)
        except (OSError, RuntimeError) as error:
            raise unittest.SkipTest("sway cannot start here: %s" % error)

    @classmethod
    def tearDownClass(cls):
        cls.sway.close()

    def check_outline(self, kronvik, window, background, face):
        """The points background show the compositor's background, the points face do not.
        The frames land late on a busy machine: the screen is taken again until they do."""
        left, top = kronvik.position(window)

        def shown(screen):
            return [(x, y) for x, y in background + face
                    if (screen.pixel(left + x, top + y) == BACKGROUND) != ((x, y) in background)]

        wrong = []
        wait_for(lambda: not wrong.append(shown(self.sway.grab())) and not wrong[-1],
                 timeout=10, step=0.3)
        self.assertEqual(wrong[-1], [], "points that show the wrong side of the outline")

    def test_window_and_panel_show_the_background_outside_their_shapes(self):
        with Kronvik(x_server=self.sway) as kronvik:
            corners = [(2, 2), (221, 2), (2, 221), (221, 221)]
            self.check_outline(kronvik, kronvik.window, corners, [(170, 80), (1, 112), (112, 2)])
            kronvik.xdotool("key", "ctrl+c")
            panel = wait_for(lambda: [w for w in kronvik.windows() if w != kronvik.window])
            self.assertTrue(panel, "the panel did not open")
            time.sleep(SLIDE_TIME)
            # Sway centres every new window, the panel over the dial: it goes to the top-left
            # corner instead, clear of the main window, so the background shows beside it.
            self.sway.command('[title="^Configuration$"]', "move", "absolute", "position", "0", "0")
            wait_for(lambda: kronvik.position(panel[0]) == (0, 0))
            # The crescent's left side is cut out by the part that stays behind the dial.
            self.check_outline(kronvik, panel[0], corners + [(5, 112), (60, 112)],
                               [(150, 112), (200, 112)])


if __name__ == "__main__":
    unittest.main()
