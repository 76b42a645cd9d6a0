import subprocess
import time
import unittest

from hardware_test import FakeSerialKronvik, wait_open
from harness import Kronvik, XServer, read_settings, settings_text, wait_for

ROOT = (64, 96, 64)  # the screen's color behind the windows
SLIDE_TIME = 1.5  # the slide out, at 37 steps of 10 ms, with room to spare


def open_panel(kronvik):
    kronvik.key("ctrl+c")
    time.sleep(SLIDE_TIME)


class Panel(unittest.TestCase):
    def test_ctrl_c_shows_the_crescent_right_of_the_dial_and_enter_cancels(self):
        with Kronvik(window_manager=True) as kronvik:
            kronvik.paint_root(ROOT)
            left, top = kronvik.position()
            open_panel(kronvik)
            screen = kronvik.screen()
            # Beside the dial the crescent shows; above it and beyond its end the screen.
            self.assertNotEqual(screen.pixel(left + 224 + 40, top + 112), ROOT)
            self.assertEqual(screen.pixel(left + 148 + 230, top + 112), ROOT)
            self.assertEqual(screen.pixel(left + 208, top + 3), ROOT)
            kronvik.xdotool("key", "Return")
            time.sleep(1.0)
            self.assertEqual(kronvik.screen().pixel(left + 224 + 40, top + 112), ROOT)
            self.assertEqual(kronvik.terminate(), 0)
            settings = read_settings(kronvik.settings_path)
            self.assertEqual((settings["CountDownT"], settings["TranspW"]), ("60000", "1"))

    def test_a_typed_preset_and_a_cleared_check_box_are_kept(self):
        with Kronvik(window_manager=True) as kronvik:
            open_panel(kronvik)
            # Cancel, protocol file, picture, colour, laps, then the countdown box.
            kronvik.xdotool("key", "--delay", "80", "Tab", "Tab", "Tab", "Tab", "Tab")
            kronvik.xdotool("type", "--delay", "60", "00000500")
            kronvik.xdotool("key", "Return")
            time.sleep(1.0)
            open_panel(kronvik)
            # On to the check box beside OK, clear it and confirm from there.
            kronvik.xdotool("key", "--delay", "80", *["Tab"] * 7, "space", "Return")
            time.sleep(1.0)
            self.assertEqual(kronvik.terminate(), 0)
            settings = read_settings(kronvik.settings_path)
            self.assertEqual((settings["CountDownT"], settings["TranspW"]), ("5000", "0"))

    def test_the_picture_dialog_opens_above_the_main_window(self):
        with Kronvik(window_manager=True) as kronvik:
            left, top = kronvik.position()
            open_panel(kronvik)
            # The picture box, 80, 92, 113 by 21 on the panel, which slid 148 pixels out.
            kronvik.xdotool("mousemove", str(left + 148 + 130), str(top + 102),
                            "click", "--repeat", "2", "--delay", "80", "1")
            dialogs = wait_for(kronvik.dialogs, timeout=20)
            self.assertTrue(dialogs, "no picture dialog")
            stacking = wait_for(lambda: [w for w in kronvik.stacking()
                                         if w in (kronvik.window, dialogs[0])], timeout=20)
            self.assertEqual(stacking, [kronvik.window, dialogs[0]])
            kronvik.xdotool("key", "Escape")

    def test_the_main_window_is_active_after_the_panel_closes(self):
        with Kronvik(window_manager=True) as kronvik:
            other = kronvik.other_client()
            open_panel(kronvik)
            panel = [w for w in kronvik.windows() if kronvik.title(w) == "Configuration"][0]
            # Another program is active for a while, then the panel again.
            kronvik.xdotool("windowactivate", "--sync", other)
            time.sleep(0.5)
            kronvik.xdotool("windowactivate", "--sync", panel)
            kronvik.xdotool("key", "Escape")

            def active():
                return int(kronvik.xdotool("getactivewindow").strip()) == int(kronvik.window)

            self.assertTrue(wait_for(active, timeout=20), "the main window is not active")

    def test_room_for_the_panel_is_made_on_the_window_s_own_monitor(self):
        # Two monitors side by side on one screen; the window near the second one's right edge.
        x_server = XServer(window_manager=True, size="2048x768x24")
        try:
            for monitor in (["left", "1024/270x768/203+0+0", "screen"],
                            ["right", "1024/270x768/203+1024+0", "none"]):
                subprocess.run(["xrandr", "--setmonitor", *monitor], env=x_server.env(),
                               check=True, capture_output=True)
            with Kronvik(settings=settings_text(Left=1900, Top=100),
                         x_server=x_server) as kronvik:
                self.assertEqual(kronvik.position(), (1900, 100))
                kronvik.key("ctrl+c")
                # The window and the slid-out two thirds of the panel end at 2048.
                self.assertTrue(wait_for(lambda: kronvik.position() == (1676, 100)),
                                kronvik.position())
        finally:
            x_server.close()

    def test_a_run_goes_on_while_the_panel_is_open(self):
        with Kronvik(window_manager=True) as kronvik:
            kronvik.key("Return")
            open_panel(kronvik)
            before = kronvik.screenshot().pixels
            time.sleep(0.3)
            self.assertNotEqual(kronvik.screenshot().pixels, before)
            kronvik.xdotool("key", "Escape")
            time.sleep(1.0)
            kronvik.key("Return")
            time.sleep(0.3)
            lines = kronvik.protocol_lines()
            self.assertTrue(lines[1].startswith("STOP: = "), lines)

    def test_a_switch_on_the_serial_port_starts_and_stops_a_run_while_the_panel_is_open(self):
        with FakeSerialKronvik(Alg=0) as kronvik:
            wait_open(self, kronvik)
            open_panel(kronvik)
            for level in (1, 0, 1, 0):
                kronvik.dsr(level)
            lines = kronvik.protocol_lines()
            self.assertTrue(lines[0].startswith("START 1 = "), lines)
            self.assertTrue(lines[1].startswith("STOP: = 0,"), lines)


if __name__ == "__main__":
    unittest.main()
