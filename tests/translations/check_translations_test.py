"""scripts/check-translations.sh: quiet on the project as it is, and failing with the file and
line of a text that has no finished German, French or Spanish translation."""
import os
import shutil
import subprocess
import tempfile
import unittest

PROJECT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(PROJECT, "scripts", "check-translations.sh")
TRANSLATIONS = os.path.join("resources", "translations")


def check(project):
    return subprocess.run([CHECK, project], capture_output=True, text=True, timeout=120)


def contents(folder):
    return {name: open(os.path.join(folder, name), "rb").read()
            for name in sorted(os.listdir(folder))}


class TranslationCheck(unittest.TestCase):
    def setUp(self):
        self.copy = tempfile.mkdtemp(prefix="kronvik-translations-")
        self.addCleanup(shutil.rmtree, self.copy)
        shutil.copytree(os.path.join(PROJECT, "src"), os.path.join(self.copy, "src"))
        shutil.copytree(os.path.join(PROJECT, TRANSLATIONS), os.path.join(self.copy, TRANSLATIONS))

    def edit(self, path, old, new):
        path = os.path.join(self.copy, path)
        with open(path, encoding="utf-8") as file:
            text = file.read()
        self.assertIn(old, text)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text.replace(old, new, 1))
        return text[:text.index(old)].count("\n") + 1

    def test_every_text_is_translated_and_the_tracked_files_stay_as_they_are(self):
        before = contents(os.path.join(PROJECT, TRANSLATIONS))
        done = check(PROJECT)
        self.assertEqual((done.returncode, done.stdout), (0, ""), done.stdout + done.stderr)
        self.assertEqual(contents(os.path.join(PROJECT, TRANSLATIONS)), before)

    def test_a_new_text_fails_in_every_language_with_its_file_and_line(self):
        line = self.edit(os.path.join("src", "ui", "help_window.cpp"),
                         'tr("Kronvik Help")', 'tr("The help of Kronvik")')
        done = check(self.copy)
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        where = "src/ui/help_window.cpp:%d:" % line
        for language in ("de_DE", "es_ES", "fr_FR"):
            self.assertIn("%s %s message not translated" % (where, language), done.stdout)

    def test_an_unfinished_translation_fails_with_its_file_and_line(self):
        self.edit(os.path.join(TRANSLATIONS, "kronvik_fr.ts"), "<translation>Quitter</translation>",
                  '<translation type="unfinished">Quitter</translation>')
        done = check(self.copy)
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        self.assertRegex(done.stdout, r"src/app/main_menu\.cpp:\d+: fr_FR message unfinished "
                                      r"in MainMenu: 'Exit'")
        self.assertNotIn("de_DE", done.stdout)


if __name__ == "__main__":
    unittest.main()
