"""Ending the program from every state: a signal, or the user closing the window, never loses
the settings or the protocol window's edits and never leaves the program stuck."""
import os
import time
import unittest

from harness import Kronvik, read_settings, settings_text, wait_for

EDIT = "checked by hand"


class EndingKronvik(Kronvik):
    """kronvik with a window manager, so boxes and windows are stacked and activated."""

    def __init__(self, **options):
        super().__init__(window_manager=True, **options)

    def main_window(self):
        return next((window for window in self.windows()
                     if self.title(window) == "Kronvik" and window not in self.dialogs()), None)

    def run_once(self):
        """One finished run: the protocol file exists and the best time is set."""
        super().run_once()
        self.assertion(wait_for(lambda: os.path.exists(self.protocol_path)), "no protocol file")

    def open_protocol_window(self):
        self.key("ctrl+p")
        window = wait_for(lambda: [w for w in self.windows() if "Protocol.txt" in self.title(w)])
        self.assertion(window, "no protocol window")
        return window[0]

    def type_into(self, window, text):
        self.xdotool("windowactivate", "--sync", window)
        time.sleep(0.2)
        self.xdotool("type", "--delay", "30", text)

    def wait_for_box(self):
        box = wait_for(self.dialogs)
        self.assertion(box, "no box opened")
        time.sleep(0.3)
        return box[0]

    @staticmethod
    def assertion(value, message):
        if not value:
            raise AssertionError(message)


class EndingBySignal(unittest.TestCase):
    def assert_settings_saved(self, kronvik, **expected):
        settings = read_settings(kronvik.settings_path)
        self.assertIn("LeaderOn", settings)  # the last value: every value was written
        for name, value in expected.items():
            self.assertEqual(settings[name], value, name)

    def test_a_signal_closes_the_open_box_and_saves(self):
        def settings_error(kronvik):
            pass  # the box of a value missing from the settings comes during the start-up

        def protocol_file_missing(kronvik):
            kronvik.key("ctrl+p")

        without_zoom = "\n".join(line for line in settings_text(CountDownT=7000).splitlines()
                                 if not line.startswith("Zoom="))
        cases = {
            "start-up settings error": (settings_error, without_zoom),
            "error box": (protocol_file_missing, settings_text(CountDownT=7000)),
        }
        for name, (open_box, settings) in cases.items():
            with self.subTest(name), EndingKronvik(settings=settings) as kronvik:
                open_box(kronvik)
                kronvik.wait_for_box()
                self.assertEqual(kronvik.terminate(15), 0)
                self.assert_settings_saved(kronvik, CountDownT="7000", Zoom="0")

    def test_edits_of_the_protocol_window_are_kept_beside_the_file(self):
        def no_box(kronvik, window):
            pass

        def save_question(kronvik, window):
            kronvik.xdotool("key", "Escape")  # closing the edited window asks
            kronvik.wait_for_box()

        for name, open_box in {"no box": no_box, "save question": save_question}.items():
            with self.subTest(name), EndingKronvik() as kronvik:
                kronvik.run_once()
                with open(kronvik.protocol_path, "rb") as file:
                    protocol = file.read()
                window = kronvik.open_protocol_window()
                kronvik.type_into(window, EDIT)
                open_box(kronvik, window)
                self.assertEqual(kronvik.terminate(15), 0)

                self.assert_settings_saved(kronvik, DayCounter="1")
                self.assertNotEqual(read_settings(kronvik.settings_path)["Leader"], "2147483647")
                with open(kronvik.protocol_path, "rb") as file:
                    self.assertEqual(file.read(), protocol)
                with open(kronvik.protocol_path + ".unsaved", "rb") as file:
                    self.assertEqual(file.read(), protocol + EDIT.encode())


    def test_edits_kept_for_a_relative_protocol_path_are_named_at_the_next_start(self):
        with EndingKronvik(settings=settings_text(FileName="Protocol.txt")) as kronvik:
            kronvik.run_once()
            kronvik.type_into(kronvik.open_protocol_window(), EDIT)
            self.assertEqual(kronvik.terminate(15), 0)
            self.assertTrue(os.path.exists(kronvik.protocol_path + ".unsaved"))
            kronvik.start_again()
            self.assertTrue(kronvik.wait_for_box(), "the kept edits are not named")


class EndingByTheXServer(unittest.TestCase):
    def test_the_settings_and_edits_are_kept_when_the_x_server_goes(self):
        with EndingKronvik() as kronvik:
            kronvik.run_once()
            window = kronvik.open_protocol_window()
            kronvik.type_into(window, EDIT)
            kronvik.xdotool("windowmove", "--sync", window, "200", "150")
            time.sleep(0.3)
            kronvik.x.process.kill()
            self.assertTrue(wait_for(lambda: kronvik.process.poll() is not None, 20),
                            "the program must end with its display")
            self.assertTrue(os.path.exists(kronvik.settings_path), "no settings saved")
            settings = read_settings(kronvik.settings_path)
            self.assertEqual(settings["DayCounter"], "1")
            self.assertNotEqual(settings["Leader"], "2147483647")
            self.assertEqual((settings["LeftP"], settings["TopP"]), ("200", "150"))
            with open(kronvik.protocol_path + ".unsaved", "rb") as file:
                self.assertTrue(file.read().endswith(EDIT.encode()))


class EndingByTheUser(unittest.TestCase):
    def close_with_edits(self, kronvik, answer="Return", before_closing=lambda: None):
        """Closes the main window while the protocol window holds edits; answers the question
        with the key answer (Return: OK, save; Escape: Cancel, discard)."""
        kronvik.run_once()
        window = kronvik.open_protocol_window()
        kronvik.type_into(window, EDIT)
        before_closing()
        kronvik.xdotool("windowactivate", "--sync", kronvik.main_window())
        kronvik.xdotool("key", "alt+F4")
        box = kronvik.wait_for_box()
        kronvik.xdotool("windowactivate", "--sync", box)
        kronvik.xdotool("key", answer)

    def test_edits_are_asked_for_once(self):
        for answer, saved in (("Return", True), ("Escape", False)):
            with self.subTest(answer), EndingKronvik() as kronvik:
                self.close_with_edits(kronvik, answer)
                self.assertTrue(wait_for(lambda: kronvik.process.poll() is not None, 10),
                                "the program must end after one answer")
                self.assertEqual(kronvik.process.returncode, 0)
                with open(kronvik.protocol_path, "rb") as file:
                    self.assertEqual(file.read().endswith(EDIT.encode()), saved)

    def test_a_failed_save_keeps_the_program_open_with_the_edits(self):
        with EndingKronvik() as kronvik:
            def no_file_can_be_written():
                os.remove(kronvik.protocol_path)
                os.mkdir(kronvik.protocol_path)

            self.close_with_edits(kronvik, before_closing=no_file_can_be_written)
            error = kronvik.wait_for_box()
            kronvik.xdotool("windowactivate", "--sync", error)
            kronvik.xdotool("key", "Return")
            time.sleep(1)
            self.assertIsNone(kronvik.process.poll(), "the program must stay open")
            self.assertTrue(kronvik.main_window(), "the main window must stay")
            self.assertEqual(kronvik.terminate(), 0)
            with open(kronvik.protocol_path + ".unsaved", "rb") as file:
                self.assertTrue(file.read().endswith(EDIT.encode()))


if __name__ == "__main__":
    unittest.main()
