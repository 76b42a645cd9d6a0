import os
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

from harness import Kronvik, read_settings, settings_text

ROOT = (255, 0, 255)  # the screen's color behind the window
GREEN = (0, 255, 0)
FREE_SPOT = (170, 80)  # a point of the face that no control covers


def face_pixel(kronvik, screen, x, y):
    left, top = kronvik.position()
    return screen.pixel(left + x, top + y)


def write_bmp(path, width, height, color):
    """A 24-bit BMP of one color, written row by row so a large one costs no memory here."""
    row = bytes(reversed(color)) * width
    row += bytes(-len(row) % 4)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(row) * height, 0, 0, 54)
    header += struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(row) * height,
                          2835, 2835, 0, 0)
    with open(path, "wb") as file:
        file.write(header)
        for _ in range(height):
            file.write(row)


def resident_peak_kb(pid):
    """The most resident memory the process has had, from /proc."""
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM for %d" % pid)


class Shape(unittest.TestCase):
    def test_round_window_shows_the_screen_behind_its_corners(self):
        with Kronvik(window_manager=True) as kronvik:
            kronvik.paint_root(ROOT)
            screen = kronvik.screen()
            for corner in [(2, 2), (221, 2), (2, 221), (221, 221)]:
                self.assertEqual(face_pixel(kronvik, screen, *corner), ROOT, corner)
            self.assertNotEqual(face_pixel(kronvik, screen, *FREE_SPOT), ROOT)
            # The widest row reaches from the second to the last column.
            self.assertNotEqual(face_pixel(kronvik, screen, 1, 112), ROOT)
            self.assertNotEqual(face_pixel(kronvik, screen, 223, 112), ROOT)

    def test_square_window_leaves_out_only_its_top_row_and_left_column(self):
        with Kronvik("/R0", window_manager=True) as kronvik:
            kronvik.paint_root(ROOT)
            screen = kronvik.screen()
            self.assertEqual(face_pixel(kronvik, screen, 0, 100), ROOT)
            self.assertEqual(face_pixel(kronvik, screen, 100, 0), ROOT)
            for corner in [(1, 1), (223, 1), (1, 223), (223, 223)]:
                self.assertNotEqual(face_pixel(kronvik, screen, *corner), ROOT, corner)


class Background(unittest.TestCase):
    def test_color_face_is_drawn_after_restart(self):
        with Kronvik(settings=settings_text(Color=255)) as kronvik:
            shot = kronvik.screenshot()
            self.assertEqual(shot.pixel(*FREE_SPOT), (255, 0, 0))
            # The rim darkens towards the edge: black outside, 13/15 red at the last ring.
            self.assertEqual(shot.pixel(112, 223), (0, 0, 0))
            self.assertEqual(shot.pixel(112, 210), (221, 0, 0))

    def test_picture_files_show_as_the_face_and_a_missing_one_leaves_the_dial(self):
        folder = tempfile.mkdtemp(prefix="kronvik-face-")
        try:
            cases = [("face.png", (51, 102, 204)), ("face.bmp", (204, 153, 0))]
            for name, color in cases:
                path = os.path.join(folder, name)
                subprocess.run(["convert", "-size", "60x50", "xc:#%02x%02x%02x" % color, path],
                               check=True)
                with self.subTest(name), Kronvik(settings=settings_text(Fon=path)) as kronvik:
                    self.assertEqual(kronvik.screenshot().pixel(*FREE_SPOT), color)
            with Kronvik() as plain:
                dial = plain.screenshot().pixel(*FREE_SPOT)
            # A pipe would hold the start in its open until something wrote to it.
            pipe = os.path.join(folder, "pipe.bmp")
            os.mkfifo(pipe)
            for unreadable in (os.path.join(folder, "gone.png"), pipe):
                with self.subTest(unreadable), \
                        Kronvik(settings=settings_text(Fon=unreadable)) as kronvik:
                    self.assertEqual(kronvik.screenshot().pixel(*FREE_SPOT), dial)
                    self.assertEqual(kronvik.terminate(), 0)
                    self.assertEqual(read_settings(kronvik.settings_path)["Fon"], unreadable)
        finally:
            shutil.rmtree(folder)

    def test_a_picture_beyond_qts_allocation_limit_shows_within_bounded_memory(self):
        color = (30, 144, 255)
        width = height = 7000
        with tempfile.TemporaryDirectory(prefix="kronvik-face-") as folder:
            path = os.path.join(folder, "large.bmp")
            write_bmp(path, width, height, color)
            with Kronvik(settings=settings_text(Fon=path)) as kronvik:
                self.assertEqual(kronvik.screenshot().pixel(*FREE_SPOT), color)
                peak = resident_peak_kb(kronvik.process.pid)
        # Read whole in 32 bits the picture alone takes 187 MB.
        self.assertLess(peak, 400 * 1024)


class DateCaption(unittest.TestCase):
    def test_the_c_locales_long_date_stays_clear_of_the_panels_inner_edges(self):
        # The date panel lies at 45, 46, 131 by 25 with a bevel of 3: inside it is black.
        inner_left, inner_right, inner_top, inner_bottom = 48, 172, 49, 67
        for zoom in (0, 1):
            with self.subTest(zoom=zoom), Kronvik(settings=settings_text(Zoom=zoom),
                                                  extra_env={"LANG": "C", "LC_ALL": "C"}) as kronvik:
                shot = kronvik.screenshot()
                scale = zoom + 1
                rows = range(inner_top * scale, (inner_bottom + 1) * scale)
                for x in (inner_left * scale, inner_right * scale + scale - 1):
                    touched = [y for y in rows if shot.pixel(x, y) != (0, 0, 0)]
                    self.assertEqual(touched, [], "column %d" % x)
                middle = 58 * scale
                caption = [x for x in range(inner_left * scale, inner_right * scale)
                           if shot.pixel(x, middle) != (0, 0, 0)]
                self.assertTrue(caption, "no caption drawn")


class Zoom(unittest.TestCase):
    def test_ctrl_z_doubles_the_window_and_its_digits_and_the_level_is_kept(self):
        with Kronvik(window_manager=True) as kronvik:
            kronvik.key("ctrl+z")
            time.sleep(0.5)
            self.assertEqual(kronvik.geometry(), (448, 448))
            shot = kronvik.screenshot()
            # Cell 9 of the display, stretched to 32 x 50 inside the panel at (30, 182).
            self.assertGreater(shot.count(30 + 8, 182 + 8, 32, 50, GREEN), 4 * 20)
            kronvik.key("ctrl+z")
            time.sleep(0.5)
            self.assertEqual(kronvik.geometry(), (224, 224))
            kronvik.key("ctrl+z")
            time.sleep(0.5)
            self.assertEqual(kronvik.terminate(), 0)
            with open(kronvik.settings_path, encoding="utf-8") as file:
                settings = file.read()
        self.assertIn("Zoom=1", settings)
        with Kronvik(settings=settings) as restarted:
            self.assertEqual(restarted.geometry(), (448, 448))


class Dragging(unittest.TestCase):
    def test_left_and_right_button_drags_move_the_window_by_the_distance(self):
        with Kronvik(window_manager=True) as kronvik:
            for button in ("1", "3"):
                with self.subTest(button=button):
                    left, top = kronvik.position()
                    x, y = left + FREE_SPOT[0], top + FREE_SPOT[1]
                    kronvik.xdotool("mousemove", str(x), str(y), "mousedown", button)
                    for step in range(1, 6):
                        kronvik.xdotool("mousemove", str(x + 8 * step), str(y + 6 * step))
                        time.sleep(0.05)
                    kronvik.xdotool("mouseup", button)
                    time.sleep(0.3)
                    self.assertEqual(kronvik.position(), (left + 40, top + 30))

    def test_a_move_by_the_window_manager_is_the_position_saved(self):
        with Kronvik(window_manager=True) as kronvik:
            kronvik.xdotool("windowmove", "--sync", kronvik.window, "321", "234")
            time.sleep(0.3)
            self.assertEqual(kronvik.terminate(), 0)
            settings = read_settings(kronvik.settings_path)
            self.assertEqual((settings["Left"], settings["Top"]), ("321", "234"))


if __name__ == "__main__":
    unittest.main()
