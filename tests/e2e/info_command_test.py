"""--help and --version answer on the terminal and end without a window: run here without any
display, where opening a window would fail."""
import os
import shutil
import tempfile
import unittest

from harness import KRONVIK, VERSION, run_without_display


class InfoCommands(unittest.TestCase):
    def test_help_and_version_exit_at_once(self):
        rows = [
            (["--version"], ["Kronvik %s\n" % VERSION]),
            (["--help"], ["/A<n>", "/D<n>", "/R<n>", "default 3", "default 9", "(default 100)",
                          "--export-csv PROTOCOL [OUTPUT]", "kronvik.conf", "kronvik.ports",
                          "Protocol.txt", "kronvik.html"]),
            (["--help", "/A2"], ["/A<n>"]),
        ]
        for arguments, texts in rows:
            with self.subTest(arguments=arguments):
                result = run_without_display(KRONVIK, *arguments)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                for text in texts:
                    self.assertIn(text, result.stdout)

    def test_help_names_the_files_after_the_executable(self):
        folder = tempfile.mkdtemp(prefix="kronvik-info-")
        try:
            copy = os.path.join(folder, "lapclock")
            shutil.copy2(KRONVIK, copy)
            usage = run_without_display(copy, "--help").stdout
            for name in ("lapclock.conf", "lapclock.ports", "lapclock.html", "Usage: lapclock"):
                self.assertIn(name, usage)
            self.assertNotIn("kronvik.conf", usage)
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
