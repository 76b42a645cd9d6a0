#pragma once

class QKeyEvent;

namespace kronvik {

// Where a caret step goes.
enum class TextMotion {
  kNone,
  kNextCharacter,
  kPreviousCharacter,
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

}  // namespace kronvik
