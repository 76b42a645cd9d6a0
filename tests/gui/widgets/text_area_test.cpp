/*
 * Drives a TextArea with keys, mouse, clipboard, context menu and input method events and checks
 * its text, caret, selection, undo steps, scrolling and painting. init() gives each test a new
 * widget, already on the screen, and the test then loads its text with SetText(). Press() sends a
 * list of keys and typed strings, while CharacterCentre() turns a column and a line into a point
 * to click. That point and the search for painted lines rest on the same layout: a margin of 4
 * pixels and lines of LineHeight(). The clipboard is shared by all tests, so a test that depends
 * on it sets or clears it first.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <variant>

#include "widgets/text_area.h"

namespace kronvik {
namespace {

// A key with its modifiers, or text typed key by key.
using Step = std::variant<QKeyCombination, QString>;

// Of fixed pitch because CharacterCentre() multiplies the width of one "x" by the column.
QFont FixedFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(10);
  return font;
}

}  // namespace

class TextAreaTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TextArea> m_area;

  // In the lists of steps a bare Qt::Key becomes a key without modifiers and a string literal
  // becomes text to type, so the two can be mixed freely.
  void Press(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      if (const auto* key = std::get_if<QKeyCombination>(&step)) {
        QTest::keyClick(m_area.get(), key->key(), key->keyboardModifiers());
      } else {
        QTest::keyClicks(m_area.get(), std::get<QString>(step));
      }
    }
  }
  // Rounded up to whole pixels, as the lines are expected to be laid out: a font height of 16.3
  // gives lines of 17.
  int LineHeight() const { return qCeil(QFontMetricsF(m_area->font()).height()); }
  void SetText(const QString& text) { m_area->SetText(TextLines(text.toStdString())); }
  QPoint CharacterCentre(int column, int line) {
    const QFontMetrics metrics(m_area->font());
    return {4 + metrics.horizontalAdvance('x') * column + metrics.horizontalAdvance('x') / 3,
            4 + LineHeight() * line + LineHeight() / 2};
  }

 private slots:
  void init() {
    m_area = std::make_unique<TextArea>();
    m_area->setFont(FixedFont());
    m_area->resize(300, 200);
    m_area->show();
    // Clicks, page sizes and grabbed pictures depend on the widget's final size, so no test starts
    // before the window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
  }
  void cleanup() { m_area.reset(); }

  void keysEditAsInAPlainTextEditor() {
    using Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Down, Qt::Key_End, Qt::Key_Return,
        Qt::Key_Right, Qt::Key_Tab, Qt::Key_Home, Qt::Key_Up;
    const auto shift = [](Qt::Key key) { return QKeyCombination(Qt::ShiftModifier, key); };
    const auto control = [](Qt::Key key) { return QKeyCombination(Qt::ControlModifier, key); };
    struct Row {
      const char* name;
      QString text;
      std::vector<Step> steps;
      QString edited;
      QPoint place;  // column, line of the caret
    };
    const std::vector<Row> rows = {
        {"typing, Enter and Backspace",
         "ab",
         {Key_End, "c", Key_Return, "d", Key_Backspace, Key_Backspace},
         "abc",
         {3, 0}},
        {"Delete at a line's end joins the next line",
         "ab\ncd",
         {Key_End, Key_Delete},
         "abcd",
         {2, 0}},
        {"up and down keep the column across a shorter line",
         "abcdef\nx\nabcdef",
         {Key_Right, Key_Right, Key_Right, Key_Right, Key_Down, Key_Down},
         "abcdef\nx\nabcdef",
         {4, 2}},
        {"Up on the first line stays", "ab\ncd", {Key_Right, Key_Up}, "ab\ncd", {1, 0}},
        {"a selection is typed over",
         u"L\u00E4ufer"_qs,
         {shift(Key_Right), shift(Key_Right), shift(Key_Right), "Z"},
         "Zfer",
         {1, 0}},
        {"a character past 16 bits is one step and counts two columns",
         u"a\U0001F600b"_qs,
         {Key_Right, Key_Right},
         u"a\U0001F600b"_qs,
         {3, 0}},
        {"Backspace takes a whole character",
         u"\u20AC\U0001F600"_qs,
         {Key_End, Key_Backspace, Key_Backspace},
         "",
         {0, 0}},
        {"Ctrl+Backspace takes a word",
         "one two",
         {Key_End, control(Key_Backspace)},
         "one ",
         {4, 0}},
        {"Tab types a tab", "", {Key_Tab}, "\t", {1, 0}},
        {"Ctrl+End and Ctrl+Home",
         "a\nbc",
         {control(Key_End), "!", control(Key_Home), "?"},
         "?a\nbc!",
         {1, 0}},
        {"Home goes to the line's start",
         "ab\ncd",
         {Key_Down, Key_End, Key_Home, "x"},
         "ab\nxcd",
         {1, 1}},
        {"Shift+Up selects back", "ab\ncd", {control(Key_End), shift(Key_Up), "x"}, "abx", {3, 0}},
    };
    for (const Row& row : rows) {
      SetText(row.text);
      Press(row.steps);
      QCOMPARE(m_area->PlainText(), row.edited);
      QVERIFY2(m_area->SelectionEndPlace() == row.place, row.name);
    }
  }

  void undoTakesBackTypingAndTheMarkFollows() {
    SetText("STOP\n");
    // Created after the text is set, so that it counts only what the edits cause.
    QSignalSpy marks(m_area.get(), &TextArea::ModificationChanged);
    Press({QKeyCombination(Qt::ControlModifier, Qt::Key_End), "ab", Qt::Key_Return});
    QVERIFY(m_area->IsModified());
    // Three characters were typed, but the mark changed once, with the first of them.
    QCOMPARE(marks.size(), 1);
    // The line break is a step of its own, while "ab" was typed as one step and goes with the
    // second undo.
    QTest::keyClick(m_area.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_area->PlainText(), "STOP\nab");
    QTest::keyClick(m_area.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_area->PlainText(), "STOP\n");
    QVERIFY(!m_area->IsModified());
    // The second signal is the mark going off, since the undo reached the text as it was set.
    QCOMPARE(marks.size(), 2);
    // Brings back "ab" but not the line break, so one step is left to undo and one to redo.
    QTest::keyClick(m_area.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_area->PlainText(), "STOP\nab");
    QVERIFY(m_area->IsCaretAtEnd());
    // Lines added as no edit leave the mark and the steps alone.
    m_area->AppendUnrecorded("\n1. START\n", 1);
    QVERIFY(m_area->IsModified());
    QVERIFY(m_area->IsCaretAtEnd());
    // The "ab" now has lines after it. Undo has to take it out from among them and leave the added
    // lines where they are.
    QTest::keyClick(m_area.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_area->PlainText(), "STOP\n\n1. START\n");
    // The text is no longer the one that was set, yet it counts as unmodified: the added lines are
    // no change to save.
    QVERIFY(!m_area->IsModified());
  }

  void clipboardCopiesCutsAndPastesWithLineFeeds() {
    SetText(u"L\u00E4ufer\nZiel"_qs);
    Press({QKeyCombination(Qt::ControlModifier, Qt::Key_A),
           QKeyCombination(Qt::ControlModifier, Qt::Key_C)});
    QCOMPARE(QApplication::clipboard()->text(), u"L\u00E4ufer\nZiel"_qs);
    // Copying has left everything selected, so the cut empties the text.
    QTest::keyClick(m_area.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(m_area->PlainText(), QString());
    // One CR LF and one lone CR; each has to become a single line feed, which makes three lines.
    QApplication::clipboard()->setText("a\r\nb\rc");
    QTest::keyClick(m_area.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_area->PlainText(), "a\nb\nc");
    QCOMPARE(m_area->Lines().LineCount(), 3u);
  }

  // While a file loads or saves the text may be looked at and copied, not changed.
  void readOnlyTextMovesAndCopiesOnly() {
    SetText("STOP");
    m_area->SetReadOnly(true);
    // Serves twice: a paste that got through would show in the text, and the copy has to replace
    // it with "STOP".
    QApplication::clipboard()->setText("x");
    // The refused keys must not move the caret either, or Shift+End would select less than the
    // whole text.
    Press({"a", Qt::Key_Return, Qt::Key_Delete, QKeyCombination(Qt::ControlModifier, Qt::Key_V),
           QKeyCombination(Qt::ShiftModifier, Qt::Key_End),
           QKeyCombination(Qt::ControlModifier, Qt::Key_C)});
    QCOMPARE(m_area->PlainText(), "STOP");
    QVERIFY(!m_area->IsModified());
    QCOMPARE(QApplication::clipboard()->text(), "STOP");
  }

  // The right mouse button's menu offers what can be done now and does what is picked.
  void editMenuOffersAndCarriesOutCommands() {
    SetText("STOP");
    // The typed "x" gives Undo something to take back, and no selection is left for cutting or
    // copying.
    Press({QKeyCombination(Qt::ControlModifier, Qt::Key_End), "x"});
    QApplication::clipboard()->clear();
    QStringList offered;
    // The menu runs its own event loop inside sendEvent() below, so the timer has to be set
    // beforehand and fires while the menu is open.
    QTimer::singleShot(0, [&offered] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // If no menu opened, the list stays empty and the comparison after the event fails.
      if (menu == nullptr) return;
      for (const QAction* action : menu->actions()) {
        if (action->isEnabled() && !action->isSeparator()) offered << action->text();
      }
      // Picks "&Undo" by its letter. This also closes the menu, without which sendEvent() would
      // not return.
      QTest::keyClick(menu, Qt::Key_U);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, {10, 10},
                            m_area->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(m_area->viewport(), &event);
    QCOMPARE(offered, QStringList({"&Undo", "Select All"}));
    QCOMPARE(m_area->PlainText(), "STOP");
    QVERIFY(!m_area->IsModified());
  }

  void mousePlacesSelectsAndPicksWords() {
    SetText("1. 09:15:02  START\n00:01.02,345  STOP\n");
    QTest::mouseClick(m_area->viewport(), Qt::LeftButton, {}, CharacterCentre(3, 1));
    QCOMPARE(m_area->SelectionEndPlace(), QPoint(3, 1));
    QTest::mouseClick(m_area->viewport(), Qt::LeftButton, Qt::ShiftModifier, CharacterCentre(2, 0));
    QCOMPARE(m_area->SelectedText(), " 09:15:02  START\n00:");
    // The time takes columns 0 to 11 and two blanks follow, so column 14 is the "S" of "STOP".
    QTest::mouseDClick(m_area->viewport(), Qt::LeftButton, {}, CharacterCentre(14, 1));
    QCOMPARE(m_area->SelectedText(), "STOP");
    // Below the last line is the last line.
    QTest::mouseClick(m_area->viewport(), Qt::LeftButton, {}, CharacterCentre(5, 9));
    QVERIFY(m_area->IsCaretAtEnd());
    // A drag below the view goes on selecting while the mouse stands still.
    QString many;
    for (int line = 0; line < 100; ++line) many += "STOP\n";
    SetText(many);
    QTest::mousePress(m_area->viewport(), Qt::LeftButton, {}, CharacterCentre(0, 0));
    // Built by hand as a move with the left button held, 5 pixels below the viewport's lower edge.
    QMouseEvent drag(QEvent::MouseMove, QPointF(10, m_area->viewport()->height() + 5),
                     m_area->viewport()->mapToGlobal(QPointF(10, m_area->viewport()->height() + 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_area->viewport(), &drag);
    const int first = m_area->verticalScrollBar()->value();
    // No further mouse event is sent, so these three lines can only come from the widget scrolling
    // by itself.
    QTRY_VERIFY(m_area->verticalScrollBar()->value() >= first + 3);
    QTest::mouseRelease(m_area->viewport(), Qt::LeftButton, {}, CharacterCentre(0, 0));
    // Read after the release, which may itself move the caret. If the scrolling went on, the line
    // would change during the wait.
    const int after_release = m_area->SelectionEndPlace().y();
    QTest::qWait(150);
    QCOMPARE(m_area->SelectionEndPlace().y(), after_release);
  }

  void scrollBarCountsLinesAndFollowsTheCaret() {
    QString text;
    for (int line = 0; line < 1000; ++line) text += QString::number(line) + '\n';
    SetText(text);
    QScrollBar* bar = m_area->verticalScrollBar();
    // The bar counts in lines, so its page step is the number of lines shown.
    const int shown = bar->pageStep();
    QVERIFY(shown > 3);
    // The line feed after the last number adds an empty line, which makes 1001. The last position
    // still shows a full page: with 12 lines shown it is 989.
    QCOMPARE(bar->maximum(), 1001 - shown);
    QCOMPARE(bar->value(), 0);
    // A page down moves the view by a whole page, and the caret keeps its height in it.
    QTest::keyClick(m_area.get(), Qt::Key_PageDown);
    QCOMPARE(bar->value(), shown);
    QCOMPARE(m_area->SelectionEndPlace(), QPoint(0, shown + 1));
    m_area->MoveCaretToEnd();
    QCOMPARE(bar->value(), bar->maximum());
    // Lines count from 0, so the empty last one is 1000.
    QCOMPARE(m_area->SelectionEndPlace(), QPoint(0, 1000));
  }

  // There is no sideways scroll bar: the view follows the caret along a long line.
  void viewFollowsTheCaretSideways() {
    // 203 characters are far wider than the widget's 300 pixels.
    SetText(QString(200, 'x') + "END");
    const auto caret_x = [this] {
      return m_area->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    QTest::keyClick(m_area.get(), Qt::Key_End);
    QVERIFY(caret_x() > 0 && caret_x() < m_area->viewport()->width());
    QTest::keyClick(m_area.get(), Qt::Key_Home);
    // The left margin again, so the view has scrolled all the way back.
    QCOMPARE(caret_x(), 4);
  }

  // A line longer than a segment is laid out in parts; the caret and the mouse find their
  // places in any part of it, and up and down keep the caret's x across it.
  void longLineIsEditedAcrossItsSegments() {
    const int length = 50000;
    SetText(QString(length, 'x') + "END\nshort");
    const auto caret_rect = [this] {
      return m_area->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    QTest::keyClick(m_area.get(), Qt::Key_End);
    QCOMPARE(m_area->SelectionEndPlace(), QPoint(length + 3, 0));
    QVERIFY(caret_rect().x() > 0 && caret_rect().x() < m_area->viewport()->width());
    // Three Lefts put the caret before "END", at column 50000. Down can only reach the end of
    // "short", and Up has to return to the old x, not to column 5.
    Press({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up});
    QCOMPARE(m_area->SelectionEndPlace(), QPoint(length, 0));
    // The view is scrolled sideways here, so the point comes from the caret itself. Clicking it
    // must lead back to the same column.
    QTest::mouseClick(m_area->viewport(), Qt::LeftButton, {}, caret_rect().center());
    QCOMPARE(m_area->SelectionEndPlace(), QPoint(length, 0));
    QTest::keyClicks(m_area.get(), "!");
    QVERIFY(m_area->PlainText().startsWith(QString(length, 'x') + "!END\n"));
    QTest::keyClick(m_area.get(), Qt::Key_Home);
    QCOMPARE(caret_rect().x(), 4);
  }

  // Text an input method composes shows where the caret is, as the same text typed would, and
  // becomes part of the text once, when it is committed.
  void preeditShowsInPlaceAndCommitsOnce() {
    // Stops the caret's blinking, so that two pictures taken at different moments can be equal.
    QApplication::setCursorFlashTime(0);
    SetText("xy");
    m_area->setFocus();
    QTest::keyClick(m_area.get(), Qt::Key_Right);
    // The attribute puts the caret after both composed letters; its length of 1 makes the caret
    // visible.
    QInputMethodEvent composing("ab", {{QInputMethodEvent::Cursor, 2, 1}});
    QApplication::sendEvent(m_area.get(), &composing);
    QCOMPARE(m_area->PlainText(), "xy");
    // Taken while the letters are only composed, to be compared with the picture after they are
    // committed.
    const QImage shown = m_area->viewport()->grab().toImage();
    QInputMethodEvent commit;
    commit.setCommitString("ab");
    QApplication::sendEvent(m_area.get(), &commit);
    QCOMPARE(m_area->PlainText(), "xaby");
    QCOMPARE(m_area->CursorPosition(), 3);
    QCOMPARE(m_area->viewport()->grab().toImage(), shown);
    // An event with neither composed nor committed text must not insert the letters again.
    QInputMethodEvent nothing_more;
    QApplication::sendEvent(m_area.get(), &nothing_more);
    QCOMPARE(m_area->PlainText(), "xaby");
    QVERIFY(m_area->IsModified());
  }

  // An input method sees the caret's line and the caret and anchor in it, and may replace a
  // range around the caret.
  void inputMethodSeesTheCaretsLineAndReplacesRanges() {
    SetText(u"START\nL\u00E4ufer \U0001F600 Ziel\nSTOP"_qs);
    // The line has 14 units: six letters, a blank, two for the emoji, a blank and "Ziel". End goes
    // to 14 and two steps back to 12, while the anchor stays. Both count from the start of the
    // line, not of the text.
    Press({Qt::Key_Down, Qt::Key_End, QKeyCombination(Qt::ShiftModifier, Qt::Key_Left),
           QKeyCombination(Qt::ShiftModifier, Qt::Key_Left)});
    const auto query = [this](Qt::InputMethodQuery what) { return m_area->inputMethodQuery(what); };
    QCOMPARE(query(Qt::ImSurroundingText).toString(), u"L\u00E4ufer \U0001F600 Ziel"_qs);
    QCOMPARE(query(Qt::ImCursorPosition).toInt(), 12);
    QCOMPARE(query(Qt::ImAnchorPosition).toInt(), 14);
    QCOMPARE(query(Qt::ImCurrentSelection).toString(), "el");
    // Drops the selection and leaves the caret at its right end, 14.
    QTest::keyClick(m_area.get(), Qt::Key_Right);
    // The emoji before " Ziel" becomes a word; the caret stays after "Ziel".
    QInputMethodEvent replace;
    // Starts 7 units before the caret, 14 - 7 = 7, where the emoji is, and replaces its 2 units.
    replace.setCommitString("smile", -7, 2);
    QApplication::sendEvent(m_area.get(), &replace);
    QCOMPARE(m_area->PlainText(), u"START\nL\u00E4ufer smile Ziel\nSTOP"_qs);
    // Five units have replaced two before the caret, which moves it from 14 to 17.
    QCOMPARE(query(Qt::ImCursorPosition).toInt(), 17);
  }

  // The selection shows in the highlight colour, and only on the lines it covers.
  void selectionIsPaintedOnItsLines() {
    QPalette palette = m_area->palette();
    // A pure green that nothing else in the picture is expected to have, so a single such pixel
    // proves a painted selection.
    palette.setColor(QPalette::Highlight, Qt::green);
    m_area->setPalette(palette);
    SetText("START\nSTOP\n\nx");
    Press({QKeyCombination(Qt::ShiftModifier, Qt::Key_Down),
           QKeyCombination(Qt::ShiftModifier, Qt::Key_Down),
           QKeyCombination(Qt::ShiftModifier, Qt::Key_Down)});
    const QImage image = m_area->viewport()->grab().toImage();
    const int height = LineHeight();
    const auto green_in_line = [&](int line) {
      // Only the pixel rows of this one line are searched, so green from a neighbouring line is
      // not counted.
      for (int y = 4 + line * height; y < 4 + (line + 1) * height; ++y) {
        for (int x = 0; x < image.width(); ++x) {
          if (image.pixelColor(x, y) == Qt::green) return true;
        }
      }
      return false;
    };
    QVERIFY(green_in_line(0));
    QVERIFY(green_in_line(2));  // the empty line's end
    QVERIFY(!green_in_line(3));
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::TextAreaTest)
#include "text_area_test.moc"
