// The text area against Qt's own plain text editor: the same keys, clicks and pastes go to a
// TextArea and to a QPlainTextEdit holding the same text, and both must end with the same text,
// caret and selection.
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <variant>

#include "widgets/text_area.h"

namespace kronvik {
namespace {

// A key with its modifiers.
using Key = QKeyCombination;
// A character typed by one key press, as the keyboard layout gives it: its key and its text.
struct Typed {
  // Counted in keys, not in UTF-16 units: a character beyond 16 bits is one Typed with a text of
  // two units.
  QString text;
  // Stays unknown unless a row names the key, so that the editors have only the text to go by.
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
// Clicks, the first of them inside the character at this place of the text: two or three.
struct Clicks {
  // Counted in UTF-16 units from the start of the whole text, line feeds included, as QTextCursor
  // counts. In "first line\nsecond line\nthird" place 14 is the "o" of "second", since the second
  // line starts at 11.
  int position = 0;
  int count = 2;
};
// The clipboard's text is pasted with Ctrl+V.
struct Paste {
  QString text;
};
using Step = std::variant<Key, Typed, Clicks, Paste>;

// Both widgets get this font: a point measured in one of them has to hit the same character in the
// other.
QFont FixedFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(10);
  return font;
}

Key Shift(Qt::Key key) { return Key(Qt::ShiftModifier, key); }
Key Control(Qt::Key key) { return Key(Qt::ControlModifier, key); }

// One case of the comparison. The steps are written as keys: a bare Qt::Key in a list becomes a
// Key without modifiers.
struct Row {
  const char* name;
  QString text;
  std::vector<Step> steps;
  // Where the text area differs on purpose: why, and the steps that do the same in
  // QPlainTextEdit.
  const char* differs_because = nullptr;
  // Used only when differs_because is set; otherwise both widgets take the same steps.
  std::vector<Step> plain_steps;
};

// Each character typed by a key of its own.
std::vector<Step> TypedText(const QString& text) {
  std::vector<Step> steps;
  for (qsizetype at = 0; at < text.size(); ++at) {
    // A surrogate pair has to go out in one key press, or the editors would be given half a
    // character. "a\U0001F600b" has four units and gives three steps, at 0, 1 and 3.
    const qsizetype length = text.at(at).isHighSurrogate() ? 2 : 1;
    steps.push_back(Typed{text.mid(at, length)});
    // The loop adds one itself, so only the second unit of a pair is skipped here.
    at += length - 1;
  }
  return steps;
}

}  // namespace

// Rows() lists the cases, Difference() runs one of them in both widgets through Apply() and
// describes what differs, and the test counts the descriptions. One pair of widgets serves all
// rows, so each row begins by setting the text of both.
class TextAreaDifferentialTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TextArea> m_area;
  std::unique_ptr<QPlainTextEdit> m_plain;

  // The place of a character in the plain editor: the text area lays its lines out alike.
  QPoint InsideCharacter(int position) {
    // Halfway between the caret's place before the character and the one after it, which holds for
    // either writing direction. The character must not be a line feed, as the caret after it
    // stands on another line. The plain editor must already hold the row's text.
    QTextCursor cursor(m_plain->document());
    cursor.setPosition(position);
    const QRect before = m_plain->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = m_plain->cursorRect(cursor);
    return {(before.x() + after.x()) / 2, before.center().y()};
  }
  // Keys go to the widget itself, but clicks to its viewport, which is the child that gets the
  // mouse events of a scroll area and whose coordinates InsideCharacter() returns.
  void Apply(QWidget* widget, QWidget* viewport, const Step& step) {
    if (const auto* key = std::get_if<Key>(&step)) {
      QTest::keyClick(widget, key->key(), key->keyboardModifiers());
    } else if (const auto* typed = std::get_if<Typed>(&step)) {
      // The text is sent as given. QTest::keyClick would make it from the key, which cannot yield
      // a joiner or an emoji.
      QTest::sendKeyEvent(QTest::Click, widget, typed->key, typed->text, typed->modifiers);
    } else if (const auto* clicks = std::get_if<Clicks>(&step)) {
      // Measured in the plain editor for both widgets, after that editor has taken all its steps.
      // Rows with clicks hold nothing but the clicks, so the text measured is still the row's own;
      // an edit before a click would break this.
      const QPoint point = InsideCharacter(clicks->position);
      QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
      // A triple-click is a double-click followed at once by one more click at the same point.
      if (clicks->count == 3) QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    } else {
      // Set right before each paste, because the clipboard is shared by both widgets and keeps its
      // text from row to row.
      QApplication::clipboard()->setText(std::get<Paste>(step).text);
      QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    }
  }

  // What a row leaves in the text area and in the plain editor, where they differ.
  QString Difference(const Row& row) {
    m_plain->setPlainText(row.text);
    m_area->SetText(TextLines(row.text.toStdString()));
    // The text area always takes row.steps; only the plain editor's steps are exchanged.
    const std::vector<Step>& plain_steps =
        row.differs_because != nullptr ? row.plain_steps : row.steps;
    for (const Step& step : plain_steps) Apply(m_plain.get(), m_plain->viewport(), step);
    for (const Step& step : row.steps) Apply(m_area.get(), m_area->viewport(), step);
    // A click of the next row must not count as a third one.
    if (std::any_of(row.steps.begin(), row.steps.end(),
                    [](const Step& step) { return std::holds_alternative<Clicks>(step); })) {
      // Longer than the interval in which clicks are counted together. Only rows with clicks pay
      // for the wait.
      QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    const QTextCursor cursor = m_plain->textCursor();
    // Anchor and caret are kept apart and in this order, so a selection made backwards differs
    // from the same one made forwards: all of "abc" selected from its end reads "abc" 3..0.
    const auto state = [](QString text, qsizetype anchor, qsizetype caret) {
      text.replace('\n', "\\n");
      // A long text is cut to 40 characters, 20 from its start, three dots and 17 from its end.
      // Line feeds are already escaped here and count as two.
      if (text.size() > 40) text = text.left(20) + "..." + text.right(17);
      return QString("\"%1\" %2..%3").arg(text).arg(anchor).arg(caret);
    };
    const QString area =
        state(m_area->PlainText(), m_area->AnchorPosition(), m_area->CursorPosition());
    const QString plain = state(m_plain->toPlainText(), cursor.anchor(), cursor.position());
    // An empty string means that both agree, which is what the test goes by.
    return area == plain
               ? QString()
               : QString("%1: %2, in QPlainTextEdit %3%4")
                     .arg(row.name, area, plain,
                          row.differs_because != nullptr
                              ? QString(" (differs on purpose: %1)").arg(row.differs_because)
                              : QString());
  }

  std::vector<Row> Rows() {
    std::vector<Row> rows;
    using Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_Left,
        Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Up;
    QString many_lines;
    for (int line = 1; line <= 60; ++line) many_lines += QString("%1. START\n").arg(line);
    const auto row = [&rows](const char* name, const QString& text, std::vector<Step> steps) {
      rows.push_back({name, text, std::move(steps), nullptr, {}});
    };
    const auto on_purpose = [&rows](const char* name, const QString& text, std::vector<Step> steps,
                                    const char* why, std::vector<Step> plain_steps) {
      rows.push_back({name, text, std::move(steps), why, std::move(plain_steps)});
    };
    // Joins two lists of steps, so that typed text can stand between single keys. The first list
    // is a copy of its own and may be a temporary.
    const auto then = [](std::vector<Step> first, const std::vector<Step>& more) {
      first.insert(first.end(), more.begin(), more.end());
      return first;
    };

    // Every character a keyboard or an input method gives is typed, as in Qt's own editors.
    row("a character beyond 16 bits", "", TypedText(u"a\U0001F600b"_qs));
    // Two emoji with a joiner between them: three key presses, five UTF-16 units.
    row("zero width joiner", "", TypedText(u"\U0001F469\u200D\U0001F4BB"_qs));
    // The key is Space but its text is the non-joiner, so an editor that went by the key would
    // type a blank.
    row("zero width non-joiner by Shift+Space (Persian)", "",
        {Typed{u"\u0645\u06CC"_qs}, Typed{u"\u200C"_qs, Qt::Key_Space, Qt::ShiftModifier},
         Typed{u"\u062E\u0648\u0627\u0647\u0645"_qs}});
    row("left-to-right and right-to-left marks", "", TypedText(u"a\u200Eb\u200Fc"_qs));
    row("private use characters", "", TypedText(u"\uE000\U000F0001"_qs));
    row("a combining accent", "", TypedText(u"cafe\u0301"_qs));
    // The key is named here because a Tab press can also be taken to move the focus.
    row("a tab", "", {Typed{"\t", Qt::Key_Tab}});

    // Down goes to place 3, the first Backspace joins the lines to "abcd" and the second takes the
    // "b", leaving "acd" with the caret at 1.
    row("Backspace across a line end", "ab\ncd", {Key_Down, Key_Backspace, Key_Backspace});
    row("Delete across a line end", "ab\ncd", {Key_End, Key_Delete, Key_Delete});
    row("Shift+Backspace deletes as Backspace", "ab\ncd",
        {Control(Key_End), Shift(Key_Backspace), Shift(Key_Backspace), Shift(Key_Backspace)});
    // Each deletion has to take both units of the emoji; "ab" is left with the caret at 2.
    row("Backspace and Delete of a character beyond 16 bits", u"a\U0001F600b\U0001F600"_qs,
        {Key_Right, Key_Delete, Control(Key_End), Key_Backspace});
    row("word moves over punctuation and line ends", "one, two.three\n  four five",
        {Control(Key_Right), Control(Key_Right), Control(Key_Right), Control(Key_Right),
         Control(Key_Right), Shift(Key_Left), Control(Key_Left), Control(Key_Left)});
    row("word deletes", "one two three\nfour",
        {Control(Key_Right), Control(Key_Delete), Control(Key_End), Control(Key_Backspace),
         Control(Key_Backspace)});
    // The blanks in front tell two kinds of Home apart: from the line's end at 15 the selection
    // goes back to 0, or only to 2 if Home stopped at the first letter.
    row("Home and End, with Shift", "  indented line\nnext",
        {Key_Right, Key_Right, Key_Right, Key_End, Shift(Key_Home), Key_Down, Shift(Key_End)});
    row("Down on the last line", "abc\ndef", {Key_Down, Key_Right, Key_Down});
    row("Up on the first line", "abc\ndef", {Control(Key_End), Key_Up, Key_Left, Key_Up});
    row("Shift+Down on the last line", "abc\ndef", {Key_Down, Shift(Key_Down)});
    // The caret is already at 3, the end of the text, so both Rights have nowhere to go and the
    // "x" lands after the line feed.
    row("Right at the very end, then typing", "ab\n",
        then({Control(Key_End), Key_Right, Key_Right}, TypedText("x")));
    row("Left at the very start, then typing", "ab",
        then({Key_Left, Shift(Key_Left)}, TypedText("x")));
    row("Page Down from the first line", many_lines, {Key_Right, Key_PageDown});
    row("Page Down twice and Page Up", many_lines, {Key_PageDown, Key_PageDown, Key_PageUp});
    row("Shift+Page Down and Shift+Page Up", many_lines,
        {Key_Right, Shift(Key_PageDown), Shift(Key_PageDown), Shift(Key_PageUp)});
    row("Page Down to the end and Page Up to the start", "a\nb\nc",
        {Key_PageDown, Shift(Key_PageUp)});
    row("Arabic line: the arrows move on the screen",
        u"\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645"_qs,
        {Key_Left, Key_Left, Key_Left, Key_Right, Shift(Key_Left), Shift(Key_Left)});
    row("Hebrew line, then a Latin one", u"\u05E9\u05DC\u05D5\u05DD\nabc"_qs,
        {Key_Left, Key_Left, Key_Down, Key_Right, Key_Up, Key_Left});
    // Digits run left to right inside a right-to-left line, so places in the text do not simply
    // count up or down as the caret crosses the screen.
    row("Hebrew with digits: the arrows follow the screen", u"\u05D0\u05D1 123 \u05D2"_qs,
        {Key_End, Key_Right, Key_Right, Key_Right, Key_Right, Key_Right, Key_Right});

    row("double-click inside the first word of a line", "START 1 = 09:15\nLAP 2", {Clicks{2, 2}});
    // Place 5 is the "f". The word runs from 3 to 8, because the accent is a unit of its own after
    // the "e".
    row("double-click selects a word with a combining accent", u"le cafe\u0301 noir"_qs,
        {Clicks{5, 2}});
    row("double-click selects a word with underscores", "a word_with_under b", {Clicks{6, 2}});
    row("double-click on a line's second line", "first\nsecond word", {Clicks{7, 2}});
    row("triple-click selects the line", "first line\nsecond line\nthird", {Clicks{14, 3}});
    // No line feed follows this line, unlike the one in the row above.
    row("triple-click on the last line", "first\nlast line", {Clicks{8, 3}});

    row("undo and redo after typing", "START\n",
        then(then({Control(Key_End)}, TypedText("abc def")),
             {Control(Qt::Key_Z), Shift(Key_End), Control(Qt::Key_Y)}));
    row("undo after typing and a line break", "",
        then(then(TypedText("ab"), {Qt::Key_Return}),
             then(TypedText("cd"), {Control(Qt::Key_Z), Control(Qt::Key_Z)})));
    row("undo after Backspaces", "START STOP",
        {Control(Key_End), Key_Backspace, Key_Backspace, Key_Backspace, Control(Qt::Key_Z)});
    row("undo after Deletes, then redo", "START STOP",
        {Key_Delete, Key_Delete, Control(Qt::Key_Z), Key_End,
         QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)});
    row("undo after typing over a selection", "START STOP",
        then(then({Shift(Key_End)}, TypedText("xy")), {Control(Qt::Key_Z)}));
    // Moving the caret between the two characters shows whether one undo takes back both or only
    // the "2".
    row("undo after typing at two places", "abc",
        then(then(TypedText("1"), {Key_End}), then(TypedText("2"), {Control(Qt::Key_Z)})));

    // Ctrl+Z belongs to the zoom in the protocol window, so the text area also takes the
    // platform's second undo key, which QPlainTextEdit takes on Windows only.
    const char* zoom_takes_ctrl_z = "Ctrl+Z is the zoom; Alt+Backspace undoes on every platform";
    on_purpose(
        "Alt+Backspace undoes typing", "START\n",
        then(then({Control(Key_End)}, TypedText("abc")), {Key(Qt::AltModifier, Key_Backspace)}),
        zoom_takes_ctrl_z, then(then({Control(Key_End)}, TypedText("abc")), {Control(Qt::Key_Z)}));
    // Home takes the caret away from the edit before the redo is pressed.
    on_purpose("Alt+Backspace undoes Backspaces, Ctrl+Y redoes", "START STOP",
               {Control(Key_End), Key_Backspace, Key_Backspace, Key(Qt::AltModifier, Key_Backspace),
                Key_Home, Control(Qt::Key_Y)},
               zoom_takes_ctrl_z,
               {Control(Key_End), Key_Backspace, Key_Backspace, Control(Qt::Key_Z), Key_Home,
                Control(Qt::Key_Y)});

    row("Ctrl+K deletes to the line's end", "one two\nthree", {Key_Right, Control(Qt::Key_K)});
    // If Insert switched to overwriting, the "x" would replace the "a" instead of going in front
    // of it.
    row("Insert, then typing", "abc", then({Qt::Key_Insert}, TypedText("x")));
    // QPlainTextEdit may hold a line separator here, but toPlainText() gives it back as a line
    // feed, and that is what is compared.
    row("Shift+Enter", "ab", {Key_Right, Shift(Qt::Key_Return)});
    row("Ctrl+Shift+End and Ctrl+Shift+Home", "ab\ncd\nef",
        {Key_Down, Key_Right, Control(Key_End),
         QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Key_Home)});
    row("Shift+Delete cuts, Shift+Insert pastes", "abc",
        {Shift(Key_Right), Shift(Key_Delete), Key_End, Shift(Qt::Key_Insert)});
    // With each pair taken as one line end the text becomes "a1\n2\nb" with the caret at 5; taken
    // as two, it would gain empty lines.
    row("paste of CR LF", "ab", {Key_Right, Paste{"1\r\n2\r\n"}});
    row("paste of a lone CR", "ab", {Key_Right, Paste{"1\r2\r"}});
    row("paste over a selection, then undo", "abc",
        {Shift(Key_End), Paste{"x\ny"}, Control(Qt::Key_Z)});
    return rows;
  }

 private slots:
  void init() {
    // The same size, font and scroll bars for both, and no wrapping.
    m_plain = std::make_unique<QPlainTextEdit>();
    m_plain->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_area = std::make_unique<TextArea>();
    // One loop sets up both, so that no setting can be made for one widget only.
    for (QAbstractScrollArea* widget : {static_cast<QAbstractScrollArea*>(m_plain.get()),
                                        static_cast<QAbstractScrollArea*>(m_area.get())}) {
      widget->setFont(FixedFont());
      // Fixed policies keep the viewport's size independent of the text: a scroll bar that came
      // and went would change how many lines a page holds.
      widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      widget->resize(300, 160);
      widget->show();
      // The rows need a finished layout, for the places of clicks as well as for the height of a
      // page.
      QVERIFY(QTest::qWaitForWindowExposed(widget));
    }
  }
  void cleanup() {
    m_area.reset();
    m_plain.reset();
  }

  void sameKeysClicksAndPastesGiveTheSameTextCaretAndSelection() {
    // Rows that differ are counted and reported rather than ending the test, so one run shows all
    // of them.
    int differing = 0;
    for (const Row& row : Rows()) {
      const QString difference = Difference(row);
      if (difference.isEmpty()) continue;
      // Without noquote() the quotes and backslashes in the description would be escaped once
      // more.
      qWarning().noquote() << difference;
      ++differing;
    }
    QCOMPARE(differing, 0);
  }
};

}  // namespace kronvik

// Makes the QApplication that widgets and the clipboard need before any test runs.
QTEST_MAIN(kronvik::TextAreaDifferentialTest)
#include "text_area_differential_test.moc"
