"""Kronvik in German, French and Spanish: the menu, the panel's captions, a message box and the
help speak the user's language, and every caption stays inside its control. One start per
language; what the program says is read as a screen reader reads it, where the captions lie
from the screen."""
import os
import shutil
import time
import unittest

import at_spi

at_spi.use_python_with_pyatspi()

from harness import KRONVIK, Kronvik, XServer, settings_text, wait_for  # noqa: E402

FACE = (128, 128, 255)  # the colour face: the captions stand on one colour
FACE_SETTING = 0xFF8080  # the same as the settings keep it, 0x00BBGGRR
ROOT = (64, 96, 64)
SLIDE_TIME = 1.5
# Places in the main window at normal size (left, top, width, height).
START_BUTTON = (122, 126, 58, 25)
DATE_INSIDE = (48, 49, 172, 67)  # left, top, right, bottom inside the date's bevel
MODE_ROWS = (129, 141)
BEST_ROWS = (72, 91)
BEST_TIME_LEFT = 80
BEST_LEFTMOST = 8
RED = (255, 0, 0)

LANGUAGES = {
    "de_DE": {
        "box": "Ungültiger Datentyp für „Alg“.",
        "captions": ["START", "STOPP", "RESET"],
        "menu": ["Einstellungen …", "Protokoll …", "Als CSV exportieren …", "Im Texteditor öffnen …",
                 "Zurücksetzen", "Doppelte Größe", "Bestzeit", "Hardware", "Hilfe", "Beenden"],
        "keys": "Strg+C",
        "panel": ["Einstellungen", "Protokolldatei:", "Bild:", "oder Farbe:", "Runden:", "Timer:"],
        "help": ("Kronvik-Hilfe", "Kronvik ist eine kleine runde Stoppuhr"),
    },
    "fr_FR": {
        "box": "Type de donnée non valide pour «\u00a0Alg\u00a0».",
        "captions": ["DÉPART", "ARRÊT", "RAZ"],
        "menu": ["Configuration…", "Journal…", "Exporter en CSV…", "Ouvrir dans l’éditeur de texte…",
                 "Remettre à zéro", "Double taille", "Record", "Matériel", "Aide", "Quitter"],
        "keys": "Ctrl+C",
        "panel": ["Configuration", "Fichier journal\u00a0:", "Image\u00a0:", "ou couleur\u00a0:",
                  "Tours\u00a0:", "Durée\u00a0:"],
        "help": ("Aide de Kronvik", "Kronvik is a small round stopwatch"),
    },
    "es_ES": {
        "box": "Tipo de dato no válido para «Alg».",
        "captions": ["INICIAR", "PARAR", "A CERO"],
        "menu": ["Configuración…", "Registro…", "Exportar a CSV…", "Abrir en el editor de texto…",
                 "Poner a cero", "Tamaño doble", "Mejor tiempo", "Hardware", "Ayuda", "Salir"],
        "keys": "Control+C",
        "panel": ["Configuración", "Registro:", "Imagen:", "o color:", "Vueltas:",
                  "Tiempo:"],
        "help": ("Ayuda de Kronvik", "Kronvik is a small round stopwatch"),
    },
}


def ink_columns(shot, left, top, right, bottom, background):
    """The columns from left to right that hold a pixel other than background."""
    return [x for x in range(left, right + 1)
            if any(shot.pixel(x, y) != background for y in range(top, bottom + 1))]


class Languages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x = XServer(window_manager=True)
        cls.bus = at_spi.AccessibilityBus(cls.x)
        cls.reader = cls.bus.reader()

    @classmethod
    def tearDownClass(cls):
        cls.bus.close()
        cls.x.close()

    def find(self, application, role, name=None, showing_only=True):
        pyatspi = self.reader.pyatspi

        def found():
            for row in self.reader.rows(application):
                accessible = row[4]
                if row[1] == role and name in (None, row[2]) and (
                        not showing_only
                        or accessible.getState().contains(pyatspi.STATE_SHOWING)):
                    return accessible
            return None
        accessible = self.reader.pump(found, timeout=10)
        self.assertIsNotNone(accessible, "no %s %r" % (role, name))
        return accessible

    def extents(self, accessible):
        """left, top, right, bottom of accessible on the screen."""
        box = accessible.queryComponent().getExtents(self.reader.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.x + box.width - 1, box.y + box.height - 1

    def check(self, locale):
        texts = LANGUAGES[locale]
        kronvik = Kronvik(x_server=self.x, extra_env={
            **self.bus.env(), "LANG": locale + ".UTF-8", "LANGUAGE": "", "LC_ALL": "",
            "LC_MESSAGES": ""},
            settings=settings_text(Color=FACE_SETTING, Alg="x", Left=100, Top=100))
        self.addCleanup(kronvik.close)
        for page in ("kronvik.html", "kronvik.de.html"):
            shutil.copy(os.path.join(os.path.dirname(KRONVIK), page), kronvik.app_dir)
        application = self.reader.application(kronvik.process.pid)
        self.assertIsNotNone(application)

        # A damaged value is reported at the start, in a box in the user's language.
        box = self.find(application, "alert")
        self.assertIn(texts["box"], [row[2] for row in self.reader.rows(box)])
        kronvik.xdotool("key", "Return")
        kronvik.window = wait_for(lambda: next(
            (window for window in kronvik.windows()
             if kronvik.title(window) == "Kronvik" and window not in kronvik.dialogs()), None))
        kronvik.paint_root(ROOT)
        left, top = kronvik.position()

        # The start button's three captions keep clear of its edges.
        faces = [(0, 255, 0), (255, 0, 0), (255, 255, 0)]
        for caption, face in zip(texts["captions"], faces):
            self.find(application, "push button", caption)
            time.sleep(0.2)
            shot = kronvik.screenshot()
            # Inside the raised edge, the focus frame's dotted columns left out: a caption too
            # wide would reach the columns beside them.
            x, y, width, height = START_BUTTON
            right = x + width - 1
            ink = [column for column in ink_columns(shot, x + 3, y + 5, right - 3,
                                                    y + height - 6, face)
                   if column not in (x + 4, right - 4)]
            self.assertTrue(ink, caption)
            self.assertGreaterEqual(ink[0], x + 5, caption)
            self.assertLessEqual(ink[-1], right - 5, caption)
            kronvik.key("Return")

        # The date stays inside its bevel.
        shot = kronvik.screenshot()
        date_left, date_top, date_right, date_bottom = DATE_INSIDE
        ink = ink_columns(shot, date_left, date_top, date_right, date_bottom, (0, 0, 0))
        self.assertTrue(ink)
        self.assertGreater(ink[0], date_left)
        self.assertLess(ink[-1], date_right)
        # The red best caption lies inside the face and ends before the best time.
        red = [x for x in range(0, BEST_TIME_LEFT + 20)
               for y in range(*BEST_ROWS) if shot.pixel(x, y) == RED]
        self.assertTrue(red)
        self.assertGreaterEqual(min(red), BEST_LEFTMOST)
        self.assertLess(max(red), BEST_TIME_LEFT)

        # In countdown mode the mode's caption ends before the start button.
        kronvik.xdotool("mousemove", str(left + 44), str(top + 135), "click", "1")
        time.sleep(0.4)
        shot = kronvik.screenshot()
        ink = ink_columns(shot, 54, MODE_ROWS[0], START_BUTTON[0] - 1, MODE_ROWS[1], FACE)
        self.assertTrue(ink)
        self.assertLess(ink[-1], START_BUTTON[0] - 1)

        # The menu, in the language, with the desktop's names of the keys.
        kronvik.key("ctrl+m")
        menu = self.find(application, "popup menu")
        items = [child.name for child in menu if child.getRoleName() == "menu item"]
        self.assertEqual([item.split("\t")[0] for item in items], texts["menu"])
        self.assertEqual(items[0].split("\t")[1], texts["keys"])
        kronvik.xdotool("key", "Escape")
        time.sleep(0.3)

        # The panel's captions, each inside its place.
        kronvik.key("ctrl+c")
        time.sleep(SLIDE_TIME)
        panel = self.find(application, "dialog", texts["panel"][0])
        shot = kronvik.screen()
        # Protocol file and picture stand at the left of their places, the others at the right.
        for index, caption in enumerate(texts["panel"][1:]):
            label = next((row[4] for row in self.reader.rows(panel)
                          if row[1] == "label" and row[2].strip() == caption), None)
            self.assertIsNotNone(label, caption)
            label_left, label_top, label_right, label_bottom = self.extents(label)
            rows = range(label_top, label_bottom + 1)
            ink = ink_columns(shot, label_left, label_top, label_right, label_bottom, FACE)
            self.assertTrue(ink, caption)
            # A caption cut off reaches the edge it is not aligned to. Where the dial's rim
            # lies in a place (the timer's, as the layout puts it at the crescent's edge), the
            # fonts' test holds the caption to it.
            if index < 2:
                self.assertLess(ink[-1], label_right, caption)
            elif all(shot.pixel(label_left, y) == FACE for y in rows):
                self.assertGreater(ink[0], label_left, caption)
        kronvik.xdotool("key", "Escape")
        time.sleep(SLIDE_TIME)

        # The help, in the language when there is a page in it.
        kronvik.key("F1")
        title, words = texts["help"]
        page = self.find(application, "frame", title)
        text = next(row[4] for row in self.reader.rows(page) if row[2] == title and row[1] == "label")
        self.assertIn(words, text.queryText().getText(0, 600))

    def test_german(self):
        self.check("de_DE")

    def test_french(self):
        self.check("fr_FR")

    def test_spanish(self):
        self.check("es_ES")


if __name__ == "__main__":
    unittest.main()
