"""--help and --version answer on the terminal and end without a window: run here without any
display, where opening a window would fail."""
import os
import shutil
import subprocess
import tempfile
import unittest

KRONVIK = os.environ["KRONVIK_BIN"]
VERSION = os.environ["KRONVIK_VERSION"]


def run_without_display(program, *arguments):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([program, *arguments], env=env, capture_output=True, text=True,
                          timeout=30)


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
