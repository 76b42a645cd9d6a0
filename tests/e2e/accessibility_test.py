"""Kronvik as a screen reader meets it: the program on the desktop's accessibility bus, its
windows' controls with their roles and names, the time told after a run, the open menu."""
import os
import time
import unittest

import at_spi

at_spi.use_python_with_pyatspi()

from harness import Kronvik, XServer, wait_for  # noqa: E402

# The display's digit cells 9 to 1 as their left inside the display panel (at 15, 91), top 4,
# 16 x 25; the separators between them as the display text writes them.
DIGIT_LEFTS = [4, 22, 49, 67, 94, 112, 139, 157, 175]
DISPLAY_LEFT, DISPLAY_TOP = 15, 91
SEPARATORS = {2: ":", 4: ".", 6: ","}
# The middles of the segments a to g of a digit cell, and the segments each digit lights.
SEGMENT_MIDDLES = [(7, 1), (13, 6), (13, 17), (7, 22), (1, 17), (1, 6), (7, 11)]
DIGIT_SEGMENTS = [0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F]
LIT = (0, 255, 0)


def shown_time(shot):
    """The time the display shows, read from its digits, as the display text writes it."""
    text = ""
    for index, left in enumerate(DIGIT_LEFTS):
        lit = 0
        for segment, (x, y) in enumerate(SEGMENT_MIDDLES):
            if shot.pixel(DISPLAY_LEFT + left + x, DISPLAY_TOP + 4 + y) == LIT:
                lit |= 1 << segment
        text += SEPARATORS.get(index, "") + str(DIGIT_SEGMENTS.index(lit))
    return text


def showing(reader, accessible):
    return accessible.getState().contains(reader.pyatspi.STATE_SHOWING)


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x = XServer(window_manager=True)
        cls.bus = at_spi.AccessibilityBus(cls.x)
        cls.reader = cls.bus.reader()

    @classmethod
    def tearDownClass(cls):
        cls.bus.close()
        cls.x.close()

    def start(self):
        kronvik = Kronvik(x_server=self.x, extra_env=self.bus.env())
        self.addCleanup(kronvik.close)
        application = self.reader.application(kronvik.process.pid)
        self.assertIsNotNone(application, "Kronvik is not on the accessibility bus")
        return kronvik, application

    def window(self, application, role, name):
        """The program's showing window of that role and name."""
        found = self.reader.pump(lambda: next(
            (child for child in application if child is not None and child.getRoleName() == role
             and child.name == name and showing(self.reader, child)), None))
        self.assertIsNotNone(found, "no %s %r showing" % (role, name))
        return found

    def shown_rows(self, accessible, leave_out=()):
        """(role, name, accessible) of accessible and all below it that show on the screen,
        without the controls in leave_out and what lies below them."""
        rows = [(accessible.getRoleName(), accessible.name or "", accessible)]
        for child in accessible:
            if child is not None and showing(self.reader, child) and child not in leave_out:
                rows += self.shown_rows(child, leave_out)
        return rows

    def check_rows(self, window, rows, leave_out=()):
        """Each (control, role, name) row is a control showing in window; every focusable
        control there has a name."""
        shown = self.shown_rows(window, leave_out)
        for control, role, name in rows:
            self.assertIn((role, name), [row[:2] for row in shown], control)
        for role, name, accessible in shown:
            # A cell is an item of its table, not a control: the calendar's corner above its
            # week numbers is empty.
            if role == "table cell":
                continue
            if accessible.getState().contains(self.reader.pyatspi.STATE_FOCUSABLE):
                self.assertTrue(name, "a focusable %s without a name" % role)

    def test_the_windows_tell_what_each_control_is(self):
        kronvik, application = self.start()
        main = self.window(application, "frame", "Kronvik")
        self.check_rows(main, [
            ("time display", "label", "00:00.00,000"),
            ("start button", "push button", "START"),
            ("lap button", "push button", "Lap"),
            ("mode LED", "push button", "CountDown is OFF"),
            ("mode caption", "label", "Kronvik"),
            ("best time", "label", "Best time 0,000"),
            ("sound button", "push button", "Sound on"),
            ("menu button", "push button", "Main Menu"),
            ("minimise button", "push button", "Minimize"),
        ])
        # The date takes clicks only: it offers its click to be pressed, and opens the calendar.
        date = next(row[2] for row in self.shown_rows(main)
                    if row[2].get_description() == "Show Calendar")
        actions = [date.get_action_name(i) for i in range(date.get_n_actions())]
        self.assertIn("Press", actions)
        date.do_action(actions.index("Press"))
        time.sleep(0.5)
        self.check_rows(main, [
            ("calendar", "table", "Calendar"),
            ("previous month", "push button", "Previous month"),
            ("next month", "push button", "Next month"),
            ("the days", "table", "Days of the month"),
        ])
        kronvik.key("Escape")
        kronvik.key("Return")
        time.sleep(0.3)
        self.check_rows(main, [("stop button", "push button", "STOP"),
                               ("pause button", "push button", "Pause")])
        # The split list's entries, also while its drop-down is closed.
        entries = [row[2] for row in self.reader.rows(main) if row[1] == "list item"]
        self.assertEqual(len(entries), 1)
        self.assertTrue(entries[0].startswith("START 1 = "), entries)
        kronvik.key("Return")

        kronvik.key("ctrl+c")
        time.sleep(1.5)  # OK and Cancel show once the panel has slid out
        panel = self.window(application, "dialog", "Configuration")
        self.check_rows(panel, [
            ("protocol file", "text", "Protocol file"),
            ("picture", "text", "Picture"),
            ("colour swatch", "push button", "Color: none, the picture is shown"),
            ("laps", "spin button", "Laps"),
            ("countdown preset", "text", "Timer"),
            ("translucency", "check box", "Transparent Window"),
            ("OK", "push button", "OK"),
            ("Cancel", "push button", "Cancel"),
            ("colour caption", "label", "   or Color:"),
        ])
        kronvik.xdotool("key", "Escape")
        time.sleep(1.0)

        kronvik.key("ctrl+a")
        about = self.window(application, "dialog", "About")
        self.check_rows(about, [
            ("name", "label", "Kronvik"),
            ("version", "label", "Version " + os.environ.get("KRONVIK_VERSION", "2.6")),
            ("help link", "label", "Kronvik Help"),
            ("OK", "push button", "OK"),
        ])
        kronvik.xdotool("key", "Escape")
        time.sleep(0.4)

        kronvik.key("ctrl+p")
        protocol = self.window(application, "frame", kronvik.protocol_path)
        # The text area, the focusable container that fills the window, is read by its own
        # interface (the editor's); outside it the status bar tells the caret's place.
        text_area = [child for child in protocol if child.getRoleName() == "filler"]
        self.check_rows(protocol, [("status bar", "status bar", ""),
                                   ("caret position", "label", "Column 1, line 4")], leave_out=text_area)

    def test_the_display_tells_the_time_it_shows_when_the_run_stops(self):
        kronvik, application = self.start()
        display = next(row[4] for row in self.reader.rows(application)
                       if row[3] == "The time of the run")
        kronvik.key("Return")
        time.sleep(1.3)
        since = len(self.reader.events)
        kronvik.key("Return")
        renamed = self.reader.event(
            "object:property-change:accessible-name", since,
            lambda event: event[1].get_description() == "The time of the run")
        self.assertIsNotNone(renamed, "the STOP raised no name change of the display")
        time.sleep(0.3)
        shown = shown_time(kronvik.screenshot())
        self.assertEqual(display.name, shown)
        stop_entry = kronvik.protocol_lines()[1]
        self.assertTrue(shown.endswith(stop_entry.split(" = ")[1]), (shown, stop_entry))

    def test_the_open_menu_and_its_items_are_read(self):
        kronvik, application = self.start()
        kronvik.key("ctrl+m")
        menu = self.reader.pump(lambda: next(
            (child for child in application
             if child is not None and child.getRoleName() == "popup menu"), None))
        self.assertIsNotNone(menu, "the open menu is not among the program's children")
        self.assertEqual(menu.name, "Main Menu")
        items = [child.name.split("\t")[0] for child in menu if child.getRoleName() == "menu item"]
        self.assertEqual(items, ["Configuration ..", "Protocol ..", "Export CSV ..", "Notepad ..",
                                 "Reset", "Zoom", "Best", "Hardware", "Help", "Exit"])
        kronvik.xdotool("key", "Escape")
        self.assertTrue(self.reader.pump(lambda: all(
            child is None or child.getRoleName() != "popup menu" for child in application)),
            "the closed menu stays in the tree")

    def test_the_protocol_text_is_read_with_its_content_and_caret(self):
        with Kronvik(x_server=self.x, extra_env=self.bus.env()) as kronvik:
            with open(kronvik.protocol_path, "wb") as file:
                file.write("START 1 = 09:15:02\r\nL\u00e4ufer \U0001F600\r\n\r\n".encode())
            shown = "START 1 = 09:15:02\nL\u00e4ufer \U0001F600\n\n"
            kronvik.key("ctrl+p")
            window = wait_for(lambda: [w for w in kronvik.windows()
                                       if "Protocol.txt" in kronvik.title(w)])
            self.assertTrue(window, "no protocol window")
            application = self.reader.application(kronvik.process.pid)
            found = self.reader.pump(lambda: self.reader.find(application, "text", "Protocol"), 15)
            self.assertTrue(found, "the protocol text is not on the bus")
            text = found[0].queryText()
            self.assertTrue(self.reader.pump(lambda: text.getText(0, -1) == shown),
                            text.getText(0, -1))
            # The caret stands at the end; a character beyond 16 bits counts as two, as in Qt.
            self.assertEqual(text.caretOffset, len(shown.encode("utf-16-le")) // 2)
            self.assertTrue(self.reader.find(application, "label", "Not edited"))
            since = len(self.reader.events)
            kronvik.xdotool("windowfocus", "--sync", window[0])
            kronvik.xdotool("key", "ctrl+Home", "Down")
            moved = self.reader.event("object:text-caret-moved", since,
                                      lambda event: event[2] == 19)
            self.assertTrue(moved, "no caret-moved event")
            self.assertEqual(text.caretOffset, 19)
            line, start, end = text.getTextAtOffset(19,
                                                    self.reader.pyatspi.TEXT_BOUNDARY_LINE_START)
            self.assertEqual((line, start, end), ("L\u00e4ufer \U0001F600\n", 19, 29))
            since = len(self.reader.events)
            kronvik.xdotool("type", "x")
            inserted = self.reader.event("object:text-changed:insert", since,
                                         lambda event: event[2] == 19)
            self.assertTrue(inserted, "no text-changed event")
            self.assertTrue(self.reader.pump(
                lambda: self.reader.find(application, "label", "Edited")))


if __name__ == "__main__":
    unittest.main()
