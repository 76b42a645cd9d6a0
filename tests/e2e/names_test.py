"""The program is named by the name it was started by; its windows are captioned as the user
expects."""
import os
import time
import unittest

from harness import Kronvik, wait_for


class Names(unittest.TestCase):
    def test_a_link_under_another_name_is_a_program_of_its_own(self):
        with Kronvik(started_as="bin/timer2") as kronvik:
            kronvik.run_once()
            self.assertEqual(kronvik.terminate(), 0)
            self.assertTrue(os.path.exists(os.path.join(kronvik.config, "timer2.conf")))
            self.assertFalse(os.path.exists(os.path.join(kronvik.config, "kronvik.conf")))
            # The default protocol file lies beside the link, not beside the executable.
            self.assertTrue(os.path.exists(os.path.join(kronvik.root, "bin", "Protocol.txt")))
            self.assertFalse(os.path.exists(os.path.join(kronvik.app_dir, "Protocol.txt")))

    def test_a_folder_name_that_is_not_utf8_keeps_the_name(self):
        # "\udcff" stands for the byte 0xFF, which no UTF-8 text holds.
        with Kronvik(app_folder="b\udcffn") as kronvik:
            kronvik.run_once()
            self.assertEqual(kronvik.terminate(), 0)
            self.assertEqual(sorted(os.listdir(kronvik.config)), ["kronvik.conf"])
            # A folder Qt cannot name takes no protocol: the user's data folder does.
            data = os.path.join(kronvik.home, ".local", "share", "kronvik", "Protocol.txt")
            self.assertTrue(os.path.exists(data))

    def test_the_protocol_window_is_captioned_with_the_path_alone(self):
        with Kronvik() as kronvik:
            kronvik.run_once()
            time.sleep(0.3)
            kronvik.key("ctrl+p")
            protocol = kronvik.protocol_path
            titles = wait_for(lambda: [kronvik.title(w) for w in kronvik.windows()
                                       if "Protocol.txt" in kronvik.title(w)])
            self.assertEqual(titles, [protocol])


if __name__ == "__main__":
    unittest.main()
