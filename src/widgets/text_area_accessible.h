#pragma once

#include <QAccessibleWidget>
#include <cstddef>
#include <utility>

namespace kronvik {

class TextArea;

// What a screen reader meets in a TextArea: an editable text with its characters, caret and
// selections, read and changed as Qt's own plain text editor is. Places count UTF-16 units of
// the whole text; lines, words and sentences are found in the line at hand, so no question
// reads the whole of a large text.
class TextAreaAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit TextAreaAccessible(TextArea* area);
  // Makes every text area meet screen readers through this interface.
  static void Install();

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;

  void selection(int selection_index, int* start_offset, int* end_offset) const override;
  int selectionCount() const override;
  void addSelection(int start_offset, int end_offset) override;
  void removeSelection(int selection_index) override;
  void setSelection(int selection_index, int start_offset, int end_offset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start_offset, int end_offset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                           int* start_offset, int* end_offset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                          int* start_offset, int* end_offset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary_type, int* start_offset,
                       int* end_offset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start_index, int end_index) override;
  QString attributes(int offset, int* start_offset, int* end_offset) const override;

  void deleteText(int start_offset, int end_offset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start_offset, int end_offset, const QString& text) override;

 private:
  TextArea* Area() const;
  std::size_t Offset(int position) const;
  int Position(std::size_t offset) const;
  // The piece of text of that kind at position (UTF-16 places), found within its line.
  std::pair<int, int> BoundsAt(int position, QAccessible::TextBoundaryType boundary_type) const;
};

}  // namespace kronvik
