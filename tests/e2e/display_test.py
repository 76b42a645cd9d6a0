import unittest

from harness import Kronvik

GREEN = (0, 255, 0)
BLACK = (0, 0, 0)
# Digit cells 9..1 as (left inside the display panel, cell number); top 4, 16 x 25.
DIGIT_CELLS = [(4, 9), (22, 8), (49, 7), (67, 6), (94, 5), (112, 4), (139, 3), (157, 2), (175, 1)]
PANEL_TOP = 91


class StartupDisplay(unittest.TestCase):
    def check(self, arguments, panel_left, cell1_lit):
        with Kronvik(*arguments) as kronvik:
            self.assertEqual(kronvik.geometry(), (224, 224))
            shot = kronvik.screenshot()
            self.assertEqual((shot.width, shot.height), (224, 224))
            for cell_left, number in DIGIT_CELLS:
                lit = shot.count(panel_left + cell_left, PANEL_TOP + 4, 16, 25, GREEN)
                if number == 1 and not cell1_lit:
                    # The narrower panel ends inside cell 1's place: no digit there, and
                    # the panel's face up to its bevel stays black.
                    self.assertEqual(lit, 0, "cell 1 must be empty")
                    self.assertEqual(shot.count(panel_left + 173, PANEL_TOP + 4, 2, 25, BLACK),
                                     2 * 25)
                else:
                    self.assertGreater(lit, 20, "cell %d shows no digit" % number)

    def test_default_precision_shows_all_nine_digits(self):
        self.check([], panel_left=15, cell1_lit=True)

    def test_precision_two_hides_cell_one(self):
        self.check(["/A2"], panel_left=23, cell1_lit=False)

    def test_precision_zero_hides_cell_one(self):
        self.check(["/A0"], panel_left=23, cell1_lit=False)


if __name__ == "__main__":
    unittest.main()
