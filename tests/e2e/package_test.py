"""The Debian package made with cpack from the build folder: its control fields, the
dependencies found by the shared-library scan, its files, and the program unpacked from it."""
import glob
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from harness import BUILD, VERSION, run_without_display

# What the program links against; each must come from the scan.
LINKED_PACKAGES = ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                   "libqt6multimedia6", "libqt6dbus6", "libxcb1")
FILES = ["usr/bin/kronvik", "usr/share/applications/kronvik.desktop",
         "usr/share/doc/kronvik/kronvik.html", "usr/share/doc/kronvik/kronvik.de.html",
         "usr/share/doc/kronvik/copyright",
         "usr/share/doc/kronvik/changelog.gz", "usr/share/man/man1/kronvik.1.gz"] + [
    "usr/share/icons/hicolor/%dx%d/apps/kronvik.png" % (size, size)
    for size in (16, 22, 24, 32, 48, 64, 128, 256)]


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp(prefix="kronvik-deb-")
        made = subprocess.run(["cpack", "-G", "DEB", "-B", cls.out], cwd=BUILD,
                              capture_output=True, text=True, timeout=600)
        if made.returncode != 0:
            raise RuntimeError("cpack failed:\n" + made.stdout + made.stderr)
        debs = glob.glob(os.path.join(cls.out, "*.deb"))
        if len(debs) != 1:
            raise RuntimeError("expected one package, found %s" % debs)
        cls.deb = debs[0]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out, ignore_errors=True)

    def dpkg_deb(self, *arguments):
        return subprocess.run(["dpkg-deb", *arguments], check=True, capture_output=True,
                              text=True).stdout

    def test_control_fields_and_dependencies_from_the_library_scan(self):
        field = lambda name: self.dpkg_deb("-f", self.deb, name).strip()
        self.assertEqual(field("Package"), "kronvik")
        self.assertEqual(field("Version"), VERSION)
        architecture = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                                      text=True, check=True).stdout.strip()
        self.assertEqual(field("Architecture"), architecture)
        self.assertTrue(field("Maintainer"))
        summary, *details = field("Description").splitlines()
        self.assertTrue(summary and details)
        self.assertTrue(all(len(line) < 80 for line in details), details)
        # The scan writes versioned names, such as "libqt6widgets6 (>= 6.3.0)".
        depends = {re.match(r"[^\s(]+", item.strip()).group(0): item.strip()
                   for item in field("Depends").split(",")}
        for package in LINKED_PACKAGES:
            self.assertIn(package, depends)
        # The modules, which alone link the MQTT client and Qt Multimedia, are scanned too.
        self.assertIn("libpaho-mqttpp3-1", depends)
        self.assertRegex(depends["libqt6widgets6"], r"\(>= 6\.")
        # Qt's own texts in the user's language come from the translations package.
        self.assertEqual(field("Recommends"), "qt6-translations-l10n")

    def test_files_and_the_program_unpacked_from_the_package(self):
        listed = {re.sub(r"^\./", "", line.split()[-1])
                  for line in self.dpkg_deb("-c", self.deb).splitlines()}
        for path in FILES:
            self.assertIn(path, listed)
        self.assertEqual([p for p in listed if p.startswith("usr/bin/") and p != "usr/bin/"],
                         ["usr/bin/kronvik"])
        # The modules (the course transport, the sound output), in the program's own library
        # folder (the Release build for /usr puts it below the architecture's folder).
        modules = sorted(p for p in listed if p.endswith(".so"))
        self.assertEqual(len(modules), 2, modules)
        for module, name in zip(modules, ("kronvik_course_mqtt", "kronvik_sound_output")):
            self.assertRegex(module, r"^usr/lib/([a-z0-9_-]+/)?kronvik/%s\.so$" % name)
        self.assertEqual(len([p for p in listed if p.startswith("usr/share/metainfo/")
                              and p.endswith(".metainfo.xml")]), 1)

        root = os.path.join(self.out, "root")
        self.dpkg_deb("-x", self.deb, root)
        validated = subprocess.run(["appstreamcli", "validate-tree", "--no-net", root],
                                   capture_output=True, text=True)
        self.assertEqual(validated.returncode, 0, validated.stdout + validated.stderr)
        program = os.path.join(root, "usr", "bin", "kronvik")
        version = run_without_display(program, "--version")
        self.assertEqual((version.returncode, version.stdout), (0, "Kronvik %s\n" % VERSION))
        # The unpacked program names its own documentation folder as the help's place.
        usage = run_without_display(program, "--help").stdout
        self.assertIn(os.path.join(root, "usr", "share", "doc", "kronvik"), usage)


if __name__ == "__main__":
    unittest.main()
