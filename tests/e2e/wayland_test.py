"""Kronvik on a Wayland compositor (headless sway), where it runs on XWayland and the
compositor takes the windows' outlines from their pixels, not from the X shape, places every
managed window itself and ignores the X opacity property."""
import time
import unittest

from harness import Kronvik, SwayServer, wait_for

BACKGROUND = (32, 64, 128)  # the compositor's background behind the windows
CORNERS = [(2, 2), (221, 2), (2, 221), (221, 221)]
# Points on the dial, the one beside its right edge included, which the panel's crescent
# must leave alone.
DIAL = [(112, 60), (170, 80), (60, 112), (200, 112), (216, 112)]


class Sway(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        try:
            cls.sway = SwayServer(BACKGROUND)
        except (OSError, RuntimeError) as error:
            raise unittest.SkipTest("sway cannot start here: %s" % error)

    @classmethod
    def tearDownClass(cls):
        cls.sway.close()

    def settled(self, condition):
        """The screen once condition holds for it, or the last one taken: the frames land late
        on a busy machine."""
        screens = []
        wait_for(lambda: condition(screens.append(self.sway.grab()) or screens[-1]),
                 timeout=10, step=0.3)
        return screens[-1]

    def check_outline(self, kronvik, window, background, face):
        """The points background show the compositor's background, the points face do not."""
        left, top = kronvik.position(window)

        def wrong(screen):
            return [(x, y) for x, y in background + face
                    if (screen.pixel(left + x, top + y) == BACKGROUND) != ((x, y) in background)]

        self.assertEqual(wrong(self.settled(lambda screen: not wrong(screen))), [],
                         "points that show the wrong side of the outline")

    def dial(self, screen, kronvik):
        left, top = kronvik.position()
        return [screen.pixel(left + x, top + y) for x, y in DIAL]

    def test_the_panel_comes_out_beside_the_dial_as_a_crescent(self):
        with Kronvik(x_server=self.sway) as kronvik:
            self.check_outline(kronvik, kronvik.window, CORNERS, [(170, 80), (1, 112), (112, 2)])
            dial = self.dial(self.sway.grab(), kronvik)
            kronvik.xdotool("key", "ctrl+c")
            panel = wait_for(lambda: [w for w in kronvik.windows() if w != kronvik.window])
            self.assertTrue(panel, "the panel did not open")
            left, top = kronvik.position()
            # Slid out by two thirds of its width less the last step, level with the dial.
            self.assertTrue(wait_for(lambda: kronvik.position(panel[0]) == (left + 148, top)),
                            "the panel is at %s, the dial at %s"
                            % (kronvik.position(panel[0]), (left, top)))
            self.check_outline(kronvik, panel[0], CORNERS, [(150, 112), (200, 112)])
            # The crescent's left side, which stays behind the dial, is cut out.
            self.assertEqual(self.dial(self.sway.grab(), kronvik), dial,
                             "the panel covers part of the dial")
            # It has the keyboard focus: Esc closes it.
            kronvik.xdotool("key", "Escape")
            self.assertTrue(wait_for(lambda: panel[0] not in kronvik.windows()),
                            "Esc did not close the panel")

    def test_an_inactive_window_lets_the_background_show_through(self):
        with Kronvik(x_server=self.sway) as kronvik:
            active = self.dial(self.settled(lambda screen: True), kronvik)
            kronvik.other_client()
            inactive = self.dial(self.settled(
                lambda screen: self.dial(screen, kronvik) != active), kronvik)
            for shown, opaque in zip(inactive, active):
                # Half the dial's colour, half the background's (alpha 127).
                for value, own, behind in zip(shown, opaque, BACKGROUND):
                    self.assertAlmostEqual(value, (own * 127 + behind * 128) / 255, delta=4,
                                           msg="%s active, %s inactive" % (active, inactive))
            # As a click on it would; sway only marks a window that asks for the focus.
            self.sway.command("[pid=%d]" % kronvik.process.pid, "focus")
            self.assertEqual(self.dial(self.settled(
                lambda screen: self.dial(screen, kronvik) == active), kronvik), active,
                "the active window is not opaque again")

if __name__ == "__main__":
    unittest.main()
