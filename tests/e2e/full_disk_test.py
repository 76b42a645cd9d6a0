"""A protocol file on a full disk: a finished run is never lost. It is said at once in a box that
stops nothing, kept, written as soon as the file takes it again, and rescued at the end."""
import os
import subprocess
import tempfile
import time
import unittest

from harness import Kronvik, read_settings, settings_text, wait_for

RUN_START = b"START "


class SmallDisk:
    """A tmpfs of a few pages (size as mount takes it), filled up until it takes no byte more;
    mode: its folder's permissions."""

    def __init__(self, size="64k", mode="0777"):
        self.path = tempfile.mkdtemp(prefix="kronvik-full-")
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%s,mode=%s" % (size, mode), "tmpfs",
                        self.path], check=True)
        self.filler = os.path.join(self.path, "filler")

    def fill(self):
        fd = os.open(self.filler, os.O_WRONLY | os.O_CREAT | os.O_APPEND)
        try:
            while os.write(fd, b"x" * 512):
                pass
        except OSError:
            pass
        finally:
            os.close(fd)

    def free(self):
        os.remove(self.filler)

    def close(self):
        subprocess.run(["umount", "-l", self.path], check=False)
        os.rmdir(self.path)


@unittest.skipUnless(os.geteuid() == 0, "mounting a small disk needs root")
class FullDisk(unittest.TestCase):
    def setUp(self):
        self.disk = SmallDisk()
        self.addCleanup(self.disk.close)
        self.protocol = os.path.join(self.disk.path, "Protocol.txt")

    def start(self):
        kronvik = Kronvik(window_manager=True, settings=settings_text(FileName=self.protocol))
        self.addCleanup(kronvik.close)
        return kronvik

    def runs_in_file(self):
        if not os.path.exists(self.protocol):
            return 0
        with open(self.protocol, "rb") as file:
            return file.read().count(RUN_START)

    def test_a_run_the_full_disk_does_not_take_is_said_kept_and_written_later(self):
        kronvik = self.start()
        self.disk.fill()
        kronvik.run_once()
        box = wait_for(kronvik.dialogs)
        self.assertTrue(box, "nothing said of the run the disk did not take")
        self.assertEqual(self.runs_in_file(), 0)
        # The box stops nothing: the stopwatch resets and runs again meanwhile.
        kronvik.key("Return")
        kronvik.run_once()
        self.assertEqual(self.runs_in_file(), 0)
        self.disk.free()
        # The retry writes both runs, in their order, without a new run.
        self.assertTrue(wait_for(lambda: self.runs_in_file() == 2, timeout=5))
        with open(self.protocol, "rb") as file:
            self.assertEqual(file.read().count(b"\r\n\r\n"), 2)  # two whole blocks
        self.assertEqual(kronvik.terminate(), 0)
        self.assertEqual(read_settings(kronvik.settings_path)["DayCounter"], "2")

    def test_runs_kept_at_the_end_are_rescued_and_named_at_the_next_start(self):
        kronvik = self.start()
        self.disk.fill()
        kronvik.run_once()
        self.assertTrue(wait_for(kronvik.dialogs))
        self.assertEqual(kronvik.terminate(), 0)
        # The disk takes no rescue file either: it goes to the data folder.
        rescue = os.path.join(kronvik.home, ".local", "share", "kronvik",
                              "Protocol.txt.unwritten")
        self.assertTrue(os.path.exists(rescue), os.listdir(os.path.dirname(rescue)))
        with open(rescue, "rb") as file:
            block = file.read()
        self.assertTrue(block.startswith(b"START 1 = ") and block.endswith(b"\r\n\r\n"), block)
        self.assertEqual(read_settings(kronvik.settings_path)["DayCounter"], "0")

        kronvik.start_again()
        self.assertTrue(wait_for(kronvik.dialogs), "the rescued runs are not named at the start")


if __name__ == "__main__":
    unittest.main()
