"""Two copies of the program on one protocol file: saving the protocol window of one keeps the
run the other appended meanwhile."""
import os
import shutil
import tempfile
import time
import unittest

from ending_test import EndingKronvik
from harness import Kronvik, settings_text, wait_for

EDIT = "checked by hand"


class SharedProtocol(unittest.TestCase):
    def setUp(self):
        folder = tempfile.mkdtemp(prefix="kronvik-shared-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        self.shared = os.path.join(folder, "Protocol.txt")

    def content(self):
        if not os.path.exists(self.shared):
            return b""
        with open(self.shared, "rb") as file:
            return file.read()

    def appended_run(self, before):
        """The run appended to the shared file past before, once it is all there."""
        run = wait_for(lambda: (lambda new: new.endswith(b"\r\n\r\n") and new)(
            self.content()[len(before):]))
        self.assertTrue(run, "no run appended to %r" % before)
        return run

    def test_a_save_keeps_the_run_another_copy_appended(self):
        with EndingKronvik(settings=settings_text(FileName=self.shared)) as first, \
                Kronvik(x_server=first.x, settings=settings_text(FileName=self.shared, Left=500)) \
                as second:
            first.protocol_path = second.protocol_path = self.shared
            first.run_once()
            window = first.open_protocol_window()
            first.type_into(window, EDIT)
            # A longer run, so that its lines differ from the first copy's.
            read = self.content()
            second.key("Return")
            time.sleep(0.8)
            second.key("Return")
            other_run = self.appended_run(read)
            first.key("Return")  # back to READY, then a run of its own while the text is edited
            first.run_once()
            own_run = self.appended_run(read + other_run)
            first.xdotool("windowactivate", "--sync", window)
            first.xdotool("key", "Escape")
            box = first.wait_for_box()
            first.xdotool("windowactivate", "--sync", box)
            first.xdotool("key", "Return")
            self.assertTrue(wait_for(lambda: window not in first.windows()), "the window stays")
            time.sleep(0.3)
            self.assertEqual(first.dialogs(), [], "nothing else to ask")
            # The file's blocks: the text with the window's own run as lines added to it, then
            # the other copy's run as a block of its own after an empty line.
            self.assertEqual(self.content(), read + EDIT.encode() + b"\r\n" +
                             own_run.rstrip(b"\r\n") + b"\r\n" + b"\r\n" + other_run)

    def test_a_file_changed_where_it_was_read_is_only_saved_over_when_confirmed(self):
        with EndingKronvik(settings=settings_text(FileName=self.shared)) as kronvik:
            kronvik.protocol_path = self.shared
            kronvik.run_once()
            window = kronvik.open_protocol_window()
            kronvik.type_into(window, EDIT)
            changed = b"saved by another program\r\n"
            with open(self.shared, "wb") as file:
                file.write(changed)

            def close_and_answer(*answers):
                """Closes the window with Esc; answers each box in turn with its keys."""
                kronvik.xdotool("windowactivate", "--sync", window)
                kronvik.xdotool("key", "Escape")
                for answer in answers:
                    box = kronvik.wait_for_box()
                    kronvik.xdotool("windowactivate", "--sync", box)
                    kronvik.xdotool("key", "--delay", "100", *answer.split())
                    self.assertTrue(wait_for(lambda: box not in kronvik.dialogs()), answer)

            # OK to "Save file ?", then Enter on the question about the other change: Cancel.
            close_and_answer("Return", "Return")
            time.sleep(0.3)
            self.assertIn(window, kronvik.windows(), "the window with the edits stays")
            self.assertEqual(self.content(), changed)
            # Save, the button before the default Cancel: save over it.
            close_and_answer("Return", "shift+Tab space")
            self.assertTrue(wait_for(lambda: window not in kronvik.windows()), "the window stays")
            self.assertTrue(self.content().endswith(EDIT.encode()), self.content())
            self.assertNotIn(changed, self.content())


if __name__ == "__main__":
    unittest.main()
