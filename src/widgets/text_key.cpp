/*
 * Maps a key press to a text area's action and decides, as a separate question, whether the press
 * types characters. TextKeyOf tries the platform's standard shortcuts in table order, then a few
 * fixed combinations, and otherwise returns a default TextKey. That default has the action kType
 * even for keys without any text, so it takes TypesText, which looks at the event's text and
 * modifiers, to tell whether there is something to insert. Both work from the event alone and keep
 * nothing between calls.
 */
#include "widgets/text_key.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <array>

namespace kronvik {
namespace {

// One row of the table: Qt supplies the actual keys of the shortcut for the platform, so the table
// names none itself. Rows that leave out the last value of meaning get select = false.
struct StandardTextKey {
  QKeySequence::StandardKey key;
  TextKey meaning;
};

using enum TextAction;
using enum TextMotion;

// Deleting keys come before moving ones: on some platforms a deleting key also matches a move.
constexpr std::array kStandardKeys = {
    StandardTextKey{QKeySequence::Undo, {kUndo}},
    StandardTextKey{QKeySequence::Redo, {kRedo}},
    StandardTextKey{QKeySequence::Cut, {kCut}},
    StandardTextKey{QKeySequence::Copy, {kCopy}},
    StandardTextKey{QKeySequence::Paste, {kPaste}},
    StandardTextKey{QKeySequence::SelectAll, {kSelectAll}},
    StandardTextKey{QKeySequence::Delete, {kDelete, kNextCharacter}},
    StandardTextKey{QKeySequence::Backspace, {kDelete, kPreviousCharacter}},
    StandardTextKey{QKeySequence::DeleteEndOfWord, {kDelete, kNextWord}},
    StandardTextKey{QKeySequence::DeleteStartOfWord, {kDelete, kPreviousWord}},
    StandardTextKey{QKeySequence::MoveToNextChar, {kMove, kRightCharacter}},
    StandardTextKey{QKeySequence::MoveToPreviousChar, {kMove, kLeftCharacter}},
    StandardTextKey{QKeySequence::MoveToNextWord, {kMove, kNextWord}},
    StandardTextKey{QKeySequence::MoveToPreviousWord, {kMove, kPreviousWord}},
    StandardTextKey{QKeySequence::MoveToNextLine, {kMove, kNextLine}},
    StandardTextKey{QKeySequence::MoveToPreviousLine, {kMove, kPreviousLine}},
    StandardTextKey{QKeySequence::MoveToStartOfLine, {kMove, kStartOfLine}},
    StandardTextKey{QKeySequence::MoveToEndOfLine, {kMove, kEndOfLine}},
    StandardTextKey{QKeySequence::MoveToStartOfDocument, {kMove, kStartOfText}},
    StandardTextKey{QKeySequence::MoveToEndOfDocument, {kMove, kEndOfText}},
    StandardTextKey{QKeySequence::MoveToNextPage, {kMove, kNextPage}},
    StandardTextKey{QKeySequence::MoveToPreviousPage, {kMove, kPreviousPage}},
    StandardTextKey{QKeySequence::SelectNextChar, {kMove, kRightCharacter, true}},
    StandardTextKey{QKeySequence::SelectPreviousChar, {kMove, kLeftCharacter, true}},
    StandardTextKey{QKeySequence::SelectNextWord, {kMove, kNextWord, true}},
    StandardTextKey{QKeySequence::SelectPreviousWord, {kMove, kPreviousWord, true}},
    StandardTextKey{QKeySequence::SelectNextLine, {kMove, kNextLine, true}},
    StandardTextKey{QKeySequence::SelectPreviousLine, {kMove, kPreviousLine, true}},
    StandardTextKey{QKeySequence::SelectStartOfLine, {kMove, kStartOfLine, true}},
    StandardTextKey{QKeySequence::SelectEndOfLine, {kMove, kEndOfLine, true}},
    StandardTextKey{QKeySequence::SelectStartOfDocument, {kMove, kStartOfText, true}},
    StandardTextKey{QKeySequence::SelectEndOfDocument, {kMove, kEndOfText, true}},
    StandardTextKey{QKeySequence::SelectNextPage, {kMove, kNextPage, true}},
    StandardTextKey{QKeySequence::SelectPreviousPage, {kMove, kPreviousPage, true}},
};

}  // namespace

// The first matching row wins, so where one key press matches two standard shortcuts, the order of
// the table decides.
TextKey TextKeyOf(const QKeyEvent& event) {
  for (const StandardTextKey& standard : kStandardKeys) {
    if (event.matches(standard.key)) return standard.meaning;
  }
  // Without the keypad flag the modifiers can be compared for equality below.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  // Shift+Backspace deletes as Backspace does.
  if (event.key() == Qt::Key_Backspace && (modifiers & ~Qt::ShiftModifier) == 0) {
    // Ctrl+Shift+Backspace does not get here: with Shift masked out, Ctrl is still left.
    return {kDelete, kPreviousCharacter};
  }
  // Where Ctrl+Z is taken for something else, Alt+Backspace undoes and Ctrl+Y redoes, on every
  // platform.
  if (event.key() == Qt::Key_Backspace && modifiers == Qt::AltModifier) return {kUndo};
  // The comparison is exact, so Ctrl+Shift+Y falls through to the default.
  if (event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) return {kRedo};
  return {};
}

// The order of the checks matters: a shaping character is accepted before the modifiers are looked
// at, because the Ctrl+Shift test would turn it away.
bool TypesText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  // Only the start of the text decides; the check for empty text has to come first, as at(0) needs
  // a character.
  const QChar first = text.at(0);
  // Some keyboards give the shaping characters with Ctrl+Shift.
  if (first.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  // Ctrl with Alt is AltGr on some keyboards, and types.
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
    return false;
  // Private use characters, surrogates and the tab are listed because isPrint() is false for them.
  // A character beyond 16 bits comes as two units, U+1F600 as D83D DE00, so both halves are
  // checked. Enter's carriage return fails every test and is not typed here.
  return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
         (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) ||
         first == '\t';
}

}  // namespace kronvik
