"""The main window and the settings panel paint on faces of their own: their captions and
glyphs stay readable whatever the desktop's palette, light or dark."""
import time
import unittest

from harness import Kronvik, settings_text

TEXT = 4.5  # the least contrast of a text against what lies behind it
GLYPH = 3.0  # and of a glyph
SLIDE_TIME = 1.5

# Areas inside each control (x, y, width, height at normal size), clear of their edges.
START_STOP_CAPTION = (130, 131, 42, 15)
LAP_CAPTION = (92, 183, 43, 17)
GLYPHS = {"sound": (77, 26, 14, 14), "menu": (103, 22, 20, 18), "minimise": (135, 31, 11, 9),
          "pause": (182, 129, 15, 19)}
MODE_CAPTION = (55, 128, 40, 12)
BEST_TIME = (82, 73, 60, 14)
# The settings panel's captions, on the panel slid out 148 pixels right of the window.
PANEL_CAPTIONS = {"protocol": (72, 40, 60, 13), "laps": (91, 140, 32, 13)}
LED = (36, 127)


class ReadableFaces(unittest.TestCase):
    def assert_readable(self, shot, areas, least, offset=(0, 0)):
        for name, (x, y, width, height) in areas.items():
            behind, most = shot.area_contrast(x + offset[0], y + offset[1], width, height)
            self.assertGreaterEqual(most, least, "%s on %s" % (name, behind))

    def check(self, dark):
        with Kronvik(window_manager=True, dark=dark,
                     settings=settings_text(Leader=65432)) as kronvik:
            idle = kronvik.screenshot()
            self.assert_readable(idle, {"START": START_STOP_CAPTION, "mode": MODE_CAPTION,
                                        "best time": BEST_TIME}, TEXT)
            self.assert_readable(idle, {name: GLYPHS[name]
                                        for name in ("sound", "menu", "minimise")}, GLYPH)
            kronvik.key("Return")
            time.sleep(0.3)
            running = kronvik.screenshot()
            self.assert_readable(running, {"STOP": START_STOP_CAPTION, "Lap": LAP_CAPTION},
                                 TEXT)
            self.assert_readable(running, {"pause": GLYPHS["pause"]}, GLYPH)
            kronvik.key("Return")
            time.sleep(0.3)
            self.assert_readable(kronvik.screenshot(), {"RESET": START_STOP_CAPTION}, TEXT)
            kronvik.key("Return", "ctrl+c")
            time.sleep(SLIDE_TIME)
            left, top = kronvik.position()
            self.assert_readable(kronvik.screen(), PANEL_CAPTIONS, TEXT, (left + 148, top))

    def test_light_palette(self):
        self.check(dark=False)

    def test_dark_palette(self):
        self.check(dark=True)

    def test_the_led_s_corners_show_the_window_s_colour(self):
        red = (255, 0, 0)
        for dark in (False, True):
            with self.subTest(dark=dark), Kronvik(dark=dark,
                                                  settings=settings_text(Color=255)) as kronvik:
                shot = kronvik.screenshot()
                for corner in ((0, 0), (15, 0), (0, 15), (15, 15)):
                    self.assertEqual(shot.pixel(LED[0] + corner[0], LED[1] + corner[1]), red,
                                     corner)

    def test_the_countdown_caption_ends_before_the_start_button(self):
        with Kronvik(window_manager=True) as kronvik:
            left, top = kronvik.position()
            kronvik.xdotool("mousemove", str(left + LED[0] + 8), str(top + LED[1] + 8),
                            "click", "1")
            time.sleep(0.3)
            shot = kronvik.screenshot()
            self.assertGreater(shot.area_contrast(55, 128, 10, 13)[1], TEXT)  # it shows
            # The column left of the button stays clear: no letter runs on beneath it.
            self.assertLess(shot.area_contrast(121, 128, 1, 13)[1], 1.5)


if __name__ == "__main__":
    unittest.main()
