"""Settings that cannot be written are said, never passed over, and never hold the program: a
settings file that is a pipe, a folder in its place, a configuration folder that is a file."""
import os
import time
import unittest

from harness import Kronvik, wait_for

FAILED = "Failed to set data for 'Left'"


class SettingsFailures(unittest.TestCase):
    def test_a_settings_file_that_is_a_pipe_neither_holds_the_start_nor_the_end(self):
        kronvik = Kronvik(window_manager=True)
        self.addCleanup(kronvik.close)
        self.assertEqual(kronvik.terminate(), 0)
        os.remove(kronvik.settings_path)
        os.mkfifo(kronvik.settings_path)
        kronvik.start_again()
        kronvik.run_once()  # a protocol to edit
        kronvik.key("ctrl+p")
        window = wait_for(lambda: [w for w in kronvik.windows() if "Protocol" in kronvik.title(w)])
        self.assertTrue(window, "no protocol window")
        kronvik.xdotool("windowactivate", "--sync", window[0])
        kronvik.xdotool("type", "--delay", "30", "edit")
        started = time.time()
        self.assertEqual(kronvik.terminate(timeout=10), 0)
        self.assertLess(time.time() - started, 5)
        self.assertIn(FAILED, kronvik.output())  # an end by a signal says it on stderr
        with open(kronvik.protocol_path + ".unsaved", "rb") as kept:
            self.assertTrue(kept.read().endswith(b"edit"))

    def test_settings_that_cannot_be_written_are_said_in_a_box_at_a_normal_end(self):
        for case in ("folder in place of the file", "configuration folder is a file"):
            with self.subTest(case):
                kronvik = Kronvik(window_manager=True)
                self.addCleanup(kronvik.close)
                self.assertEqual(kronvik.terminate(), 0)
                if case == "folder in place of the file":
                    os.remove(kronvik.settings_path)
                    os.mkdir(kronvik.settings_path)
                else:
                    config = os.path.join(kronvik.root, "config-file")
                    open(config, "w").close()
                    kronvik.env["XDG_CONFIG_HOME"] = config
                kronvik.start_again()
                kronvik.key("ctrl+m")
                time.sleep(0.5)
                kronvik.xdotool("key", "Up", "Return")  # Exit, the menu's last item
                self.assertTrue(wait_for(kronvik.dialogs), "nothing said of the lost settings")
                # One box for the protocol window's values, one for the main window's.
                boxes = 0
                while kronvik.process.poll() is None and wait_for(kronvik.dialogs, timeout=3):
                    kronvik.xdotool("key", "Return")
                    boxes += 1
                    time.sleep(0.3)
                self.assertTrue(wait_for(lambda: kronvik.process.poll() is not None))
                self.assertEqual(boxes, 2)


if __name__ == "__main__":
    unittest.main()
