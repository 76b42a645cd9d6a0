"""The installed program: the build installed into a throw-away root, its desktop files checked
with the desktop's own validators, and the installed program started where it lies."""
import os
import shutil
import struct
import subprocess
import tempfile
import unittest

from harness import BUILD, Kronvik, settings_text, wait_for

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def desktop_entry(path):
    """The keys of a desktop file's [Desktop Entry] group."""
    entry, group = {}, None
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, _, value = line.partition("=")
                entry[key.strip()] = value.strip()
    return entry


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG")
    return struct.unpack(">II", header[16:24])


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Installed under /usr inside a temporary DESTDIR, so nothing reaches the real system.
        cls.root = tempfile.mkdtemp(prefix="kronvik-install-")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", "/usr"],
                       env={**os.environ, "DESTDIR": cls.root}, check=True, capture_output=True,
                       timeout=120)
        cls.usr = os.path.join(cls.root, "usr")
        cls.program = os.path.join(cls.usr, "bin", "kronvik")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def share(self, *parts):
        return os.path.join(self.usr, "share", *parts)

    def run_tool(self, *command):
        result = subprocess.run(command, capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result

    def test_desktop_entry_metainfo_icons_and_manual_page(self):
        desktop = self.share("applications", "kronvik.desktop")
        self.assertEqual(self.run_tool("desktop-file-validate", desktop).stdout, "")
        entry = desktop_entry(desktop)
        self.assertEqual(entry["Name"], "Kronvik")
        self.assertEqual(entry["Icon"], "kronvik")
        self.assertEqual(entry["Categories"].split(";")[:2], ["Utility", "Clock"])
        self.assertTrue(os.access(os.path.join(self.usr, "bin", entry["Exec"].split()[0]), os.X_OK))

        metainfo = os.listdir(self.share("metainfo"))
        self.assertEqual(len(metainfo), 1, metainfo)
        self.run_tool("appstreamcli", "validate", "--no-net", self.share("metainfo", metainfo[0]))
        # The whole tree: the metainfo's launchable names the installed desktop entry.
        self.run_tool("appstreamcli", "validate-tree", "--no-net", self.root)

        for size in ICON_SIZES:
            icon = self.share("icons", "hicolor", "%dx%d" % (size, size), "apps", "kronvik.png")
            self.assertEqual(png_size(icon), (size, size), icon)

        manual = self.share("man", "man1", "kronvik.1.gz")
        page = self.run_tool("man", "-l", manual).stdout
        for heading in ("NAME", "SYNOPSIS", "OPTIONS", "FILES"):
            self.assertIn(heading, page)
        for switch in ("/A", "/D", "/R", "--help", "--version"):
            self.assertIn(switch, page)
        # No warnings from the formatter.
        text = subprocess.run(["gzip", "-dc", manual], capture_output=True, check=True).stdout
        checked = subprocess.run(["groff", "-man", "-ww", "-z"], input=text, capture_output=True)
        self.assertEqual(checked.stderr.decode(), "")

    def test_installed_program_shows_its_window_and_opens_the_installed_help(self):
        for page in ("kronvik.html", "kronvik.de.html"):
            self.assertTrue(os.path.isfile(self.share("doc", "kronvik", page)), page)
        self.assertFalse(os.path.exists(os.path.join(self.usr, "bin", "kronvik.html")))
        wm_class = desktop_entry(self.share("applications", "kronvik.desktop"))["StartupWMClass"]
        with Kronvik(window_manager=True, installed=self.program) as kronvik:
            # The desktop groups the window under the menu entry by its class, the second name.
            self.assertEqual(kronvik.property("WM_CLASS").split(", ")[1], '"%s"' % wm_class)
            kronvik.key("F1")
            wait_for(lambda: "Kronvik Help" in kronvik.titles())
            self.assertIn("Kronvik Help", kronvik.titles())
            # The sound output comes from the program's own library folder.
            self.assertTrue(wait_for(lambda: self.module_mapped(kronvik, "kronvik_sound_output")))


    def test_installed_program_loads_the_installed_course_module(self):
        login = os.path.join(self.root, "login")
        with open(login, "w") as file:
            file.write("start-1\nsecret\n")
        os.chmod(login, 0o600)
        course = ("\n[Course]\nName=race\nRole=start\nStation=start-1\nBroker=127.0.0.1:1\n"
                  "CaFile=/nonexistent/ca.crt\nPasswordFile=%s\n" % login)
        with Kronvik(installed=self.program, settings=settings_text() + course) as kronvik:
            self.assertTrue(wait_for(lambda: self.module_mapped(kronvik, "kronvik_course_mqtt")))

    def module_mapped(self, kronvik, name):
        with open("/proc/%d/maps" % kronvik.process.pid, encoding="utf-8") as maps:
            return any(line.split()[-1].startswith(self.usr + "/lib/") and
                       line.rstrip().endswith("/kronvik/%s.so" % name) for line in maps)


if __name__ == "__main__":
    unittest.main()
