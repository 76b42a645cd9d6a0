"""The program's boxes open above its always-on-top main window and belong to it, so that
none hides behind it and looks like a frozen program."""
import os
import shutil
import tempfile
import unittest

from harness import Kronvik, settings_text, wait_for


class Boxes(unittest.TestCase):
    def assert_above_and_owned(self, kronvik, box, owner):
        self.assertEqual(int(kronvik.window_property(box, "WM_TRANSIENT_FOR").split()[-1], 16),
                         int(owner))
        stacking = kronvik.stacking()
        self.assertGreater(stacking.index(box), stacking.index(owner))

    def test_an_error_box_opens_above_the_main_window(self):
        with Kronvik(window_manager=True) as kronvik:
            kronvik.key("ctrl+p")  # no protocol file yet: an error box
            box = wait_for(kronvik.dialogs)
            self.assertTrue(box, "no error box")
            self.assert_above_and_owned(kronvik, box[0], kronvik.window)

    def test_the_start_names_edits_kept_from_an_earlier_end(self):
        folder = tempfile.mkdtemp(prefix="kronvik-kept-")
        try:
            protocol = os.path.join(folder, "Protocol.txt")
            for path, text in ((protocol, b"run\r\n"), (protocol + ".unsaved", b"run\r\nedit")):
                with open(path, "wb") as file:
                    file.write(text)
            with Kronvik(window_manager=True, settings=settings_text(FileName=protocol)) as kronvik:
                box = wait_for(kronvik.dialogs)
                self.assertTrue(box, "no message about the kept edits")
                main = next(w for w in kronvik.windows() if w not in box)
                self.assert_above_and_owned(kronvik, box[0], main)
                self.assertEqual(kronvik.terminate(), 0)
        finally:
            shutil.rmtree(folder)


if __name__ == "__main__":
    unittest.main()
