/*
 * Lets screen readers and other assistive tools read, select and edit a TextArea through Qt's
 * accessibility interfaces. It keeps no text or caret of its own: each call asks the widget for
 * its present state, and changes go back through the widget's Select and ReplaceRange. Callers
 * count in UTF-16 units held in an int, while the widget counts bytes of UTF-8, so places pass
 * through Offset on the way in and Position on the way out. Reading by character, word, sentence
 * or line rests on BoundsAt, which the text-at, text-before and text-after calls share.
 */
#include "widgets/text_area_accessible.h"

#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <climits>
#include <mutex>

#include "widgets/text_area.h"

namespace kronvik {
namespace {

// A larger text is no value to read out whole.
constexpr std::size_t kValueBytes = 1 << 20;
// How far from a place its word or sentence is looked for in a very long line.
constexpr std::size_t kNearBytes = 64 * 1024;

// The name is compared with the one in the meta object, which includes the namespace. That match
// is what makes the static_cast valid. A null result leaves the object to other factories.
QAccessibleInterface* TextAreaFactory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(TextArea::staticMetaObject.className()) && object != nullptr &&
      object->isWidgetType()) {
    return new TextAreaAccessible(static_cast<TextArea*>(object));
  }
  return nullptr;
}

}  // namespace

TextAreaAccessible::TextAreaAccessible(TextArea* area)
    : QAccessibleWidget(area, QAccessible::EditableText) {}

// Only the first call installs the factory, so repeated calls do no harm.
void TextAreaAccessible::Install() {
  static std::once_flag once;
  std::call_once(once, [] { QAccessible::installFactory(TextAreaFactory); });
}

// The cast holds because the constructor accepts nothing but a TextArea.
TextArea* TextAreaAccessible::Area() const { return static_cast<TextArea*>(widget()); }

// Negative positions count as 0, since a cast to std::size_t would otherwise turn -1 into a huge
// number.
std::size_t TextAreaAccessible::Offset(int position) const {
  return Area()->Lines().OffsetOfUtf16(static_cast<std::size_t>(std::max(0, position)));
}

// Places beyond INT_MAX are reported as INT_MAX rather than wrapping to negative numbers.
int TextAreaAccessible::Position(std::size_t offset) const {
  return static_cast<int>(std::min<std::size_t>(Area()->Lines().Utf16Before(offset), INT_MAX));
}

// Each interface is a separate base with its own address, so the pointer must be cast to that base
// before it becomes a void*; a plain this could point at the wrong one.
void* TextAreaAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// The limit is in bytes of UTF-8, 1048576 of them, not in characters. Above it the base class
// answers.
QString TextAreaAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value && Area()->Lines().Size() <= kValueBytes)
    return Area()->PlainText();
  return QAccessibleWidget::text(type);
}

QAccessible::State TextAreaAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.multiLine = true;
  state.selectableText = true;
  state.editable = !Area()->IsReadOnly();
  state.readOnly = Area()->IsReadOnly();
  return state;
}

// Both ends are set first, so an index other than 0 or an empty selection yields 0 and 0.
void TextAreaAccessible::selection(int selection_index, int* start_offset, int* end_offset) const {
  *start_offset = 0;
  *end_offset = 0;
  const auto [from, to] = Area()->Selection();
  if (selection_index != 0 || from == to) return;
  *start_offset = Position(from);
  *end_offset = Position(to);
}

int TextAreaAccessible::selectionCount() const {
  const auto [from, to] = Area()->Selection();
  return from == to ? 0 : 1;
}

// The area has a single selection, so adding one replaces what was selected.
void TextAreaAccessible::addSelection(int start_offset, int end_offset) {
  setSelection(0, start_offset, end_offset);
}

// Drops the selection but no text. Selection() gives its ends in order without telling which holds
// the caret, so the caret is asked for separately and stays where it is.
void TextAreaAccessible::removeSelection(int selection_index) {
  if (selection_index != 0) return;
  const std::size_t caret = Offset(cursorPosition());
  Area()->Select(caret, caret);
}

// The caret lands at end_offset.
void TextAreaAccessible::setSelection(int selection_index, int start_offset, int end_offset) {
  if (selection_index == 0) Area()->Select(Offset(start_offset), Offset(end_offset));
}

int TextAreaAccessible::cursorPosition() const {
  return static_cast<int>(std::min<qsizetype>(Area()->CursorPosition(), INT_MAX));
}

void TextAreaAccessible::setCursorPosition(int position) {
  const std::size_t offset = Offset(position);
  Area()->Select(offset, offset);
}

QString TextAreaAccessible::text(int start_offset, int end_offset) const {
  const TextLines& lines = Area()->Lines();
  // A reader asks with -1 for "to the end".
  const std::size_t to = end_offset < 0 ? lines.Size() : Offset(end_offset);
  // A start beyond the end gives an empty text instead of a reversed range.
  const std::size_t from = std::min(Offset(start_offset), to);
  return Utf16(lines.Slice(from, to));
}

// Finds the piece around position as UTF-16 places, the end exclusive. Callers clamp position to
// 0..characterCount() first.
std::pair<int, int> TextAreaAccessible::BoundsAt(
    int position, QAccessible::TextBoundaryType boundary_type) const {
  const TextLines& lines = Area()->Lines();
  const std::size_t offset = Offset(position);
  const std::size_t line = lines.LineOf(offset);
  const std::size_t start = lines.LineStart(line);
  const std::size_t end = lines.LineEnd(line);
  switch (boundary_type) {
    case QAccessible::NoBoundary:
      return {0, characterCount()};
    // Lines are not wrapped, so a line and a paragraph are the same here. In "ab\ncd", position 1
    // gives 0..3 and position 4 gives 3..5, as the last line has no line end to add.
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
      // A line with its line end, as a reader reads lines.
      return {Position(start), Position(std::min(end + 1, lines.Size()))};
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary:
      break;
  }
  // The search starts at the line's start or, far into a long line, kNearBytes before offset:
  // 100000 bytes in, it starts 65536 bytes back.
  const std::size_t near_from = offset - std::min(offset - start, kNearBytes);
  const std::size_t near_to = offset + std::min(end - offset, kNearBytes);
  const int first = Position(near_from);
  // The slice takes in the line end, so that a position just before it still has a character to
  // report.
  const QString text =
      Utf16(lines.Slice(near_from, std::max(near_to, std::min(end + 1, lines.Size()))));
  const QTextBoundaryFinder::BoundaryType kind =
      boundary_type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
      : boundary_type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                   : QTextBoundaryFinder::Sentence;
  QTextBoundaryFinder finder(kind, text);
  finder.setPosition(position - first);
  // A position on a boundary begins its own piece; toPreviousBoundary would step back to the piece
  // before. In "ab cd", word boundaries are 0, 2, 3 and 5: position 3 gives 3..5, and so does
  // position 4.
  qsizetype before = finder.isAtBoundary() ? position - first : finder.toPreviousBoundary();
  // toPreviousBoundary moves the finder, so it is put back before the search forward.
  finder.setPosition(position - first);
  qsizetype after = finder.toNextBoundary();
  // The finder returns -1 when it finds no boundary; the slice's own ends then serve. At the very
  // end of the text this gives an empty piece.
  if (before < 0) before = 0;
  if (after < 0) after = text.size();
  return {first + static_cast<int>(before), first + static_cast<int>(after)};
}

QString TextAreaAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                                         int* start_offset, int* end_offset) const {
  const auto [first, last] = BoundsAt(std::clamp(offset, 0, characterCount()), boundary_type);
  *start_offset = first;
  *end_offset = last;
  return text(first, last);
}

QString TextAreaAccessible::textBeforeOffset(int offset,
                                             QAccessible::TextBoundaryType boundary_type,
                                             int* start_offset, int* end_offset) const {
  // The piece before is the one holding the unit just ahead of the current piece. In "ab cd" by
  // words, offset 4 lies in 3..5, so position 2 is looked up and the space at 2..3 comes back.
  const int first = BoundsAt(std::clamp(offset, 0, characterCount()), boundary_type).first;
  if (first <= 0) {
    *start_offset = *end_offset = -1;
    return {};
  }
  return textAtOffset(first - 1, boundary_type, start_offset, end_offset);
}

QString TextAreaAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                                            int* start_offset, int* end_offset) const {
  // Ends are exclusive, so the current piece's end is where the next one starts. When that is the
  // end of the text there is no next piece, and both offsets become -1.
  const int last = BoundsAt(std::clamp(offset, 0, characterCount()), boundary_type).second;
  if (last >= characterCount()) {
    *start_offset = *end_offset = -1;
    return {};
  }
  return textAtOffset(last, boundary_type, start_offset, end_offset);
}

int TextAreaAccessible::characterCount() const {
  return static_cast<int>(std::min<std::size_t>(Area()->Lines().Utf16Size(), INT_MAX));
}

// The widget answers in viewport coordinates, while accessibility clients expect screen
// coordinates.
QRect TextAreaAccessible::characterRect(int offset) const {
  const QRect rect = Area()->CharacterRect(Offset(offset));
  return {Area()->viewport()->mapToGlobal(rect.topLeft()), rect.size()};
}

int TextAreaAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint inside = Area()->viewport()->mapFromGlobal(point);
  // OffsetAt gives the nearest character even for a point outside, so such points must be turned
  // away first.
  if (!Area()->viewport()->rect().contains(inside)) return -1;
  return Position(Area()->OffsetAt(inside));
}

// The scroll bar counts lines, so the line number is its value. The bar limits it to its range, so
// a line near the end may show below the top of the view.
void TextAreaAccessible::scrollToSubstring(int start_index, int /*end_index*/) {
  const TextLines& lines = Area()->Lines();
  Area()->verticalScrollBar()->setValue(
      static_cast<int>(std::min<std::size_t>(lines.LineOf(Offset(start_index)), INT_MAX)));
}

QString TextAreaAccessible::attributes(int /*offset*/, int* start_offset, int* end_offset) const {
  // One plain text: the same attributes throughout.
  *start_offset = 0;
  *end_offset = characterCount();
  return {};
}

void TextAreaAccessible::deleteText(int start_offset, int end_offset) {
  replaceText(start_offset, end_offset, {});
}

void TextAreaAccessible::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

// The ends may come in either order. Both are turned into byte offsets before the edit, while they
// still refer to the old text. Equal ends make it an insertion, an empty text a deletion.
void TextAreaAccessible::replaceText(int start_offset, int end_offset, const QString& text) {
  const std::size_t from = Offset(std::min(start_offset, end_offset));
  Area()->ReplaceRange(from, Offset(std::max(start_offset, end_offset)), text);
}

}  // namespace kronvik
