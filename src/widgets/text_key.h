#pragma once

class QKeyEvent;

namespace kronvik {

// Where a caret step goes. The next and previous character are so in the text; left and right,
// on the screen.
enum class TextMotion {
  kNone,
  kNextCharacter,
  kPreviousCharacter,
  kLeftCharacter,
  kRightCharacter,
  kNextWord,
  kPreviousWord,
  kNextLine,
  kPreviousLine,
  kStartOfLine,
  kEndOfLine,
  kStartOfText,
  kEndOfText,
  kNextPage,
  kPreviousPage,
};

enum class TextAction { kType, kMove, kDelete, kUndo, kRedo, kCut, kCopy, kPaste, kSelectAll };

// What a key does in a text area, on this platform's keys. kMove moves the caret (extending the
// selection when select is set); kDelete deletes the selection, or from the caret to where the
// motion leads. kType: the key types its text, if any.
struct TextKey {
  TextAction action = TextAction::kType;
  TextMotion motion = TextMotion::kNone;
  bool select = false;
};

TextKey TextKeyOf(const QKeyEvent& event);

// The key types its text into a plain text editor: what Qt's own editors take, including the
// characters that shape others (ZWJ, ZWNJ, direction marks), private use characters, characters
// beyond 16 bits and the tab; not Ctrl with a key, unless the text is such a shaping character.
bool TypesText(const QKeyEvent& event);

}  // namespace kronvik
