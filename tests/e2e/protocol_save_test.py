"""Saving the protocol window never costs a run or the file: not on a disk that is full, not
beside another copy appending as fast as it can, and not for another user who owns the file."""
import fcntl
import os
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

from ending_test import EndingKronvik
from full_disk_test import SmallDisk
from harness import settings_text, wait_for

NOBODY = 65534
BLOCK = b"START 1 = 10:00:00 = Mo. 01.06.2026\r\nSTOP: = 1,000\r\n\r\n"


def save_with_edit(kronvik, text, at_start=False):
    """Opens the protocol window, adds text at its end (or start) and saves it by closing the
    window with Esc, answering the question with OK. Returns the window."""
    window = kronvik.open_protocol_window()
    if at_start:
        kronvik.xdotool("windowactivate", "--sync", window)
        kronvik.xdotool("key", "ctrl+Home")
    kronvik.type_into(window, text)
    kronvik.xdotool("key", "Escape")
    box = kronvik.wait_for_box()
    kronvik.xdotool("windowactivate", "--sync", box)
    kronvik.xdotool("key", "Return")
    return window


class AnotherCopy(threading.Thread):
    """Appends runs to the protocol as another copy of the program does: under the file's lock,
    never waiting for it, and to the file that is at the path once it has the lock."""

    def __init__(self, path):
        super().__init__(daemon=True)
        self.path = path
        self.runs = 0
        self.stop = threading.Event()

    def append(self, block):
        fd = os.open(self.path, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o666)
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
            if os.fstat(fd).st_ino != os.stat(self.path).st_ino:
                return False  # a save put a new file there: try again on that one
            os.write(fd, block)
            return True
        except BlockingIOError:
            return False
        finally:
            os.close(fd)

    def run(self):
        while not self.stop.is_set():
            block = b"START %d = 09:00:00 = other copy\r\nSTOP: = 1,000\r\n\r\n" % (self.runs + 1)
            if self.append(block):
                self.runs += 1
            time.sleep(0.002)


class ProtocolSave(unittest.TestCase):
    def setUp(self):
        folder = tempfile.mkdtemp(prefix="kronvik-save-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        os.chmod(folder, 0o777)
        self.protocol = os.path.join(folder, "Protocol.txt")

    def start(self):
        kronvik = EndingKronvik(settings=settings_text(FileName=self.protocol))
        self.addCleanup(kronvik.close)
        kronvik.protocol_path = self.protocol
        return kronvik

    def content(self):
        with open(self.protocol, "rb") as file:
            return file.read()

    def test_no_run_of_another_copy_is_lost_while_the_window_saves(self):
        with open(self.protocol, "wb") as file:
            file.write(BLOCK)
        kronvik = self.start()
        other = AnotherCopy(self.protocol)
        other.start()
        try:
            for save in range(4):
                window = save_with_edit(kronvik, "save %d" % save)
                self.assertTrue(wait_for(lambda: window not in kronvik.windows()),
                                "the save did not go through")
        finally:
            other.stop.set()
            other.join()
        saved = self.content()
        self.assertGreater(other.runs, 100)
        for run in range(1, other.runs + 1):
            block = b"START %d = 09:00:00 = other copy\r\nSTOP: = 1,000\r\n\r\n" % run
            self.assertEqual(saved.count(block), 1, "run %d of %d" % (run, other.runs))

    @unittest.skipUnless(os.geteuid() == 0, "giving a file to another user needs root")
    def test_a_save_keeps_the_files_owner_so_their_next_run_is_written(self):
        with open(self.protocol, "wb") as file:
            file.write(BLOCK)
        os.chown(self.protocol, NOBODY, NOBODY)
        os.chmod(self.protocol, 0o664)
        kronvik = self.start()
        window = save_with_edit(kronvik, "checked")
        self.assertTrue(wait_for(lambda: window not in kronvik.windows()))
        info = os.stat(self.protocol)
        self.assertEqual((info.st_uid, info.st_gid, info.st_mode & 0o7777), (NOBODY, NOBODY, 0o664))
        self.assertTrue(self.content().endswith(b"checked"))
        appended = subprocess.run(
            ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "sh", "-c",
             "printf 'START 2\\r\\n\\r\\n' >> '%s'" % self.protocol])
        self.assertEqual(appended.returncode, 0, "the owner can no longer write the file")


@unittest.skipUnless(os.geteuid() == 0, "mounting a small disk needs root")
class FullDiskSave(unittest.TestCase):
    """A shared folder on a full disk: the user may change the protocol but not make a file
    beside it, and the disk has no page left for it to grow."""

    def setUp(self):
        disk = SmallDisk(size="256k", mode="0755")
        self.addCleanup(disk.close)
        self.protocol = os.path.join(disk.path, "Protocol.txt")
        # Whole pages of runs: one byte more needs a page the disk no longer has.
        runs = BLOCK * (16 * 4096 // len(BLOCK))
        with open(self.protocol, "wb") as file:
            file.write(runs + b"x" * (16 * 4096 - len(runs)))
        os.chown(self.protocol, NOBODY, NOBODY)
        disk.fill()
        with open(self.protocol, "rb") as file:
            self.before = file.read()

    def test_a_save_the_disk_cannot_take_leaves_the_file_whole_and_says_why(self):
        kronvik = EndingKronvik(settings=settings_text(FileName=self.protocol), as_nobody=True)
        self.addCleanup(kronvik.close)
        kronvik.protocol_path = self.protocol
        # Typed at the start, so that every byte of the file would change.
        window = save_with_edit(kronvik, "y", at_start=True)
        time.sleep(0.5)  # the question goes, the error box comes
        self.assertTrue(kronvik.wait_for_box())
        self.assertIn(window, kronvik.windows(), "the window with its edits must stay")
        with open(self.protocol, "rb") as file:
            self.assertEqual(file.read(), self.before)


if __name__ == "__main__":
    unittest.main()
