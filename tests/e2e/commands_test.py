import os
import shutil
import time
import unittest

from harness import KRONVIK, Kronvik, read_settings, settings_text, wait_for

LIME = (0, 255, 0)
START_BUTTON = (122, 126, 58, 25)
OPACITY_127 = str(round(127 / 255 * 0xFFFFFFFF))


def start_button_shows(kronvik):
    return kronvik.screenshot().count(*START_BUTTON, LIME) > 500


class HotKeys(unittest.TestCase):
    def test_hot_keys_run_the_timer_while_another_program_is_active(self):
        with Kronvik(window_manager=True) as kronvik:
            other = kronvik.other_client()
            kronvik.xdotool("windowactivate", "--sync", other)
            for key in ("ctrl+shift+F12", "ctrl+shift+F11", "ctrl+shift+F12"):
                time.sleep(0.4)
                kronvik.xdotool("key", key)
            time.sleep(0.5)
            lines = kronvik.protocol_lines()
            self.assertTrue(lines[0].startswith("START 1 = "), lines)
            # The keys' own pace decides the times; on a busy machine they pass a second.
            self.assertTrue(lines[1].startswith("LAP 1 = "), lines)
            self.assertTrue(lines[2].startswith("STOP: = "), lines)
            # The other program kept the focus.
            self.assertEqual(kronvik.xdotool("getactivewindow").strip(), other)

    def test_hot_keys_run_the_timer_while_the_popup_menu_is_open(self):
        with Kronvik(window_manager=True) as kronvik:
            windows = len(kronvik.windows())
            kronvik.key("ctrl+m")
            self.assertTrue(wait_for(lambda: len(kronvik.windows()) > windows), "no menu opened")
            for key in ("ctrl+shift+F12", "ctrl+shift+F11", "ctrl+shift+F12"):
                time.sleep(0.4)
                kronvik.xdotool("key", key)  # the menu holds the keyboard
            time.sleep(0.5)
            lines = kronvik.protocol_lines()
            self.assertEqual([line.split(" ")[0] for line in lines],
                             ["START", "LAP", "STOP:", "", ""], lines)
            self.assertGreater(len(kronvik.windows()), windows, "the menu stays open")

    def test_a_second_copy_starts_beside_the_first_and_works(self):
        with Kronvik(window_manager=True) as first:
            with Kronvik(x_server=first.x) as second:
                self.assertEqual(second.geometry(), (224, 224))
                second.run_once()
                time.sleep(0.3)
                self.assertTrue(second.protocol_lines()[1].startswith("STOP: = 0,"))
            first.xdotool("key", "ctrl+shift+F12")
            time.sleep(0.4)
            first.xdotool("key", "ctrl+shift+F12")
            time.sleep(0.4)
            self.assertTrue(first.protocol_lines()[0].startswith("START 1 = "))


class InactiveLook(unittest.TestCase):
    def check_look(self, settings, opacity):
        with Kronvik(window_manager=True, settings=settings) as kronvik:
            kronvik.focus()
            time.sleep(0.5)
            self.assertTrue(start_button_shows(kronvik))
            other = kronvik.other_client()
            kronvik.xdotool("windowactivate", "--sync", other)
            time.sleep(0.6)
            self.assertFalse(start_button_shows(kronvik))
            self.assertEqual(kronvik.property("_NET_WM_WINDOW_OPACITY"), opacity)
            kronvik.focus()
            time.sleep(0.6)
            self.assertTrue(start_button_shows(kronvik))
            self.assertIsNone(kronvik.property("_NET_WM_WINDOW_OPACITY"))

    def test_another_program_hides_the_buttons_and_makes_the_window_translucent(self):
        self.check_look(settings_text(), OPACITY_127)

    def test_without_transparency_the_buttons_hide_but_the_window_stays_opaque(self):
        self.check_look(settings_text(TranspW=0), None)


class MenuAndKeys(unittest.TestCase):
    def test_ctrl_m_opens_the_popup_below_the_menu_button_62_pixels_left(self):
        for zoom, button in ((0, (100, 19, 24)), (1, (200, 38, 48))):
            with self.subTest(zoom=zoom), Kronvik(window_manager=True,
                                                  settings=settings_text(Zoom=zoom)) as kronvik:
                left, top = kronvik.position()
                kronvik.key("ctrl+m")
                time.sleep(0.5)
                popups = [w for w in kronvik.windows() if w != kronvik.window]
                self.assertEqual(len(popups), 1)
                self.assertEqual(kronvik.position(popups[0]),
                                 (left + button[0] - 62, top + button[1] + button[2]))

    def test_ctrl_s_toggles_the_sound_and_num_lock_changes_nothing(self):
        with Kronvik(window_manager=True) as kronvik:
            kronvik.focus()
            time.sleep(0.3)
            sound_on = kronvik.screenshot().pixels
            kronvik.key("Num_Lock")
            time.sleep(0.3)
            self.assertEqual(kronvik.screenshot().pixels, sound_on)
            kronvik.key("ctrl+s")
            time.sleep(0.3)
            self.assertNotEqual(kronvik.screenshot().pixels, sound_on)
            self.assertEqual(kronvik.terminate(), 0)
            self.assertEqual(read_settings(kronvik.settings_path)["Sound"], "0")

    def test_date_panel_opens_the_calendar_over_the_display_and_esc_closes_it(self):
        with Kronvik(window_manager=True) as kronvik:
            left, top = kronvik.position()
            display_digits = kronvik.screenshot().count(15, 91, 195, 33, LIME)
            kronvik.xdotool("mousemove", str(left + 110), str(top + 58), "click", "1")
            time.sleep(0.5)
            self.assertLess(kronvik.screenshot().count(15, 91, 195, 33, LIME), display_digits / 4)
            kronvik.key("Escape")
            time.sleep(0.5)
            self.assertEqual(kronvik.screenshot().count(15, 91, 195, 33, LIME), display_digits)


class AboutAndHelp(unittest.TestCase):
    def test_ctrl_a_opens_about_and_f1_the_help_beside_the_program(self):
        with Kronvik(window_manager=True) as kronvik:
            help_page = os.path.join(os.path.dirname(KRONVIK), "kronvik.html")
            shutil.copy(help_page, kronvik.app_dir)
            kronvik.key("ctrl+a")
            time.sleep(0.6)
            self.assertIn("About", kronvik.titles())
            kronvik.xdotool("key", "Escape")
            time.sleep(0.4)
            self.assertNotIn("About", kronvik.titles())
            kronvik.key("F1")
            time.sleep(0.6)
            self.assertIn("Kronvik Help", kronvik.titles())

    def test_about_cannot_be_minimised_nor_take_the_main_window_with_it(self):
        with Kronvik(window_manager=True) as kronvik:
            kronvik.key("ctrl+a")
            about = wait_for(lambda: [w for w in kronvik.windows() if w != kronvik.window],
                             timeout=20)[0]
            time.sleep(0.5)
            actions = kronvik.window_property(about, "_NET_WM_ALLOWED_ACTIONS")
            for offered in ("MAXIMIZE", "FULLSCREEN"):
                self.assertNotIn(offered, actions)
            # The box asks for neither minimising nor maximising (the Motif functions: close,
            # move and resize only). openbox offers minimising to every dialog whatever the
            # hints say; the box then comes back at once, as below. A window manager that
            # honours the hints offers neither (the next test).
            flags, functions = (int(value, 16) for value in
                                kronvik.window_property(about, "_MOTIF_WM_HINTS").split(", ")[:2])
            self.assertTrue(flags & 0x1)
            self.assertEqual(functions & (0x8 | 0x10), 0)
            # Above the always-on-top main window.
            self.assertEqual([w for w in kronvik.stacking() if w in (kronvik.window, about)],
                             [kronvik.window, about])
            kronvik.xdotool("windowminimize", about)
            time.sleep(1.0)
            shown = wait_for(lambda: set(kronvik.windows()) >= {kronvik.window, about}, timeout=20)
            self.assertTrue(shown, "the About box or the main window stays minimised")
            kronvik.xdotool("windowactivate", "--sync", about)
            kronvik.xdotool("key", "Escape")
            self.assertTrue(wait_for(lambda: "About" not in kronvik.titles(), timeout=20))

    def test_a_window_manager_that_honours_the_hints_offers_about_no_minimise_nor_full_screen(self):
        with Kronvik(window_manager=["metacity"]) as kronvik:
            kronvik.key("ctrl+a")
            about = wait_for(lambda: [w for w in kronvik.windows() if w != kronvik.window],
                             timeout=20)[0]
            actions = wait_for(
                lambda: kronvik.window_property(about, "_NET_WM_ALLOWED_ACTIONS"), timeout=20)
            self.assertIn("CLOSE", actions)
            for offered in ("MINIMIZE", "MAXIMIZE", "FULLSCREEN"):
                self.assertNotIn(offered, actions)

    def test_a_missing_help_page_or_a_pipe_in_its_place_is_named_in_a_message(self):
        for pipe in (False, True):
            with self.subTest(pipe=pipe), Kronvik(window_manager=True) as kronvik:
                if pipe:  # read, it would hold the window until something wrote to it
                    os.mkfifo(os.path.join(kronvik.app_dir, "kronvik.html"))
                kronvik.key("F1")
                boxes = wait_for(lambda: [w for w in kronvik.windows() if w != kronvik.window])
                self.assertEqual(len(boxes or []), 1)
                self.assertNotIn("Kronvik Help", kronvik.titles())


class MouseAndKeypad(unittest.TestCase):
    def test_right_press_on_start_only_acts_and_the_mode_label_takes_left_clicks_only(self):
        with Kronvik(window_manager=True) as kronvik:
            left, top = kronvik.position()
            label = kronvik.screenshot()
            label_area = (56, 128, 50, 14)
            before = [label.pixel(x, y) for x in range(56, 106) for y in range(128, 142)]

            def label_pixels():
                shot = kronvik.screenshot()
                return [shot.pixel(x, y) for x in range(56, 106) for y in range(128, 142)]

            # Middle click, and a left press dragged off the label before its release.
            kronvik.xdotool("mousemove", str(left + 70), str(top + 134), "click", "2")
            kronvik.xdotool("mousemove", str(left + 70), str(top + 134), "mousedown", "1")
            kronvik.xdotool("mousemove", str(left + 170), str(top + 60), "mouseup", "1")
            time.sleep(0.4)
            self.assertEqual(label_pixels(), before, label_area)
            kronvik.xdotool("mousemove", str(left + 70), str(top + 134), "click", "1")
            time.sleep(0.4)
            self.assertNotEqual(label_pixels(), before)  # "CountDown" now
            kronvik.xdotool("mousemove", str(left + 70), str(top + 134), "click", "1")

            kronvik.xdotool("mousemove", str(left + 150), str(top + 138), "click", "3")
            time.sleep(0.5)
            self.assertEqual(kronvik.windows(), [kronvik.window])  # no popup
            kronvik.key("space")  # a lap reaches the window: nothing swallowed it
            kronvik.key("Return")
            time.sleep(0.3)
            lines = kronvik.protocol_lines()
            self.assertTrue(lines[1].startswith("LAP 1 = "), lines)
            self.assertTrue(lines[2].startswith("STOP: = "), lines)

    def test_keypad_zero_is_no_reset_and_keypad_enter_is_enter(self):
        with Kronvik(window_manager=True) as kronvik:
            kronvik.key("KP_Enter")
            time.sleep(0.3)
            kronvik.key("KP_0", "KP_Insert")
            time.sleep(0.3)
            kronvik.key("KP_Enter")
            time.sleep(0.3)
            lines = kronvik.protocol_lines()
            self.assertTrue(lines[0].startswith("START 1 = "), lines)
            self.assertTrue(lines[1].startswith("STOP: = "), lines)
            kronvik.key("0")  # the main row's 0 resets
            kronvik.key("Return", "0")
            time.sleep(0.3)
            self.assertEqual(len(kronvik.protocol_lines()), 4)  # no second run written


if __name__ == "__main__":
    unittest.main()
