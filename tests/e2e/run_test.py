import time
import unittest

from harness import Kronvik

LIME, RED, YELLOW = (0, 255, 0), (255, 0, 0), (255, 255, 0)
# A spot on the START/STOP/RESET button's face, clear of its caption and edge.
FACE = (122 + 5, 126 + 12)


class RunWithTheKeyboard(unittest.TestCase):
    def test_enter_steps_the_button_through_its_colors(self):
        with Kronvik() as kronvik:
            seen = [kronvik.screenshot().pixel(*FACE)]
            for _ in range(3):
                kronvik.key("Return")
                time.sleep(0.3)
                seen.append(kronvik.screenshot().pixel(*FACE))
            self.assertEqual(seen, [LIME, RED, YELLOW, LIME])

    def test_display_runs_and_freezes_while_paused(self):
        with Kronvik() as kronvik:
            display = (15 + 4, 91 + 4, 191 - 4, 25)  # digit cells 9..1
            kronvik.key("Return")
            time.sleep(0.5)
            running = [kronvik.screenshot().pixels for _ in range(2)]
            self.assertNotEqual(running[0], running[1], "display must run")
            kronvik.key("Pause")
            time.sleep(0.3)
            before = crop(kronvik.screenshot(), display)
            time.sleep(0.3)
            self.assertEqual(before, crop(kronvik.screenshot(), display),
                             "display must freeze while paused")


def crop(shot, box):
    left, top, width, height = box
    return [shot.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width)]


if __name__ == "__main__":
    unittest.main()
