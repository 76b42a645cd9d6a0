#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "core/text/edit_history.h"
#include "core/text/text_lines.h"
#include "widgets/text_key.h"
#include "widgets/text_places.h"

namespace kronvik {

// An editable plain text without wrapping, for texts of any size: it holds the text's UTF-8
// bytes and where each line starts, and lays out only the lines in view. A plain text editor
// keeps some hundred bytes per line, many times a protocol's own size. The vertical scroll bar
// counts lines; the view follows the caret sideways.
class TextArea : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TextArea(QWidget* parent = nullptr);
  ~TextArea() override;

  const TextLines& Lines() const { return m_lines; }
  QString PlainText() const;
  // Takes a whole new text, unmodified and with no steps to undo, the caret at its start.
  void SetText(TextLines lines);
  // Puts text where the caret is, over the selection, as typing does.
  void InsertText(const QString& text);
  // Adds text (UTF-8, line feeds) at the end as no edit of the user's: it leaves the modified
  // mark and the steps to undo as they are. A caret at the end stays at the end.
  void AppendUnrecorded(std::string_view text);

  bool IsModified() const { return m_history.IsModified(); }
  void SetModified(bool modified);
  bool IsReadOnly() const { return m_read_only; }
  void SetReadOnly(bool read_only);

  void MoveCaretToStart();
  // Shows the end of the text with the caret there.
  void MoveCaretToEnd();
  bool IsCaretAtEnd() const { return m_caret == m_lines.Size() && m_anchor == m_caret; }
  // The column (UTF-16 units) and the line, both from 0, of the end of the selection: the caret
  // when nothing is selected.
  QPoint SelectionEndPlace() const;
  QString SelectedText() const;
  // The caret's place, for input methods.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  void CaretMoved();
  void ModificationChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // Tab types a tab.
  bool focusNextPrevChild(bool next) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  std::pair<std::size_t, std::size_t> Selection() const;
  TextPlaces Places() const;
  std::size_t OffsetAt(QPoint point) const;
  std::size_t Target(TextMotion motion);
  int LineHeight() const;
  void TakeFont();
  int VisibleLines() const;
  QPointF LineTopLeft(std::size_t line) const;
  QRect CaretRect() const;

  // Puts the caret at offset; the anchor follows unless the selection is to be extended.
  void SetCaret(std::size_t offset, bool extend);
  void Move(TextMotion motion, bool extend);
  void Replace(std::size_t from, std::size_t to, std::string_view text);
  void Delete(TextMotion motion);
  void Undo();
  void Redo();
  void TakeHistoryStep(std::optional<std::size_t> (EditHistory::*step)(TextLines&));
  void Cut();
  void Copy();
  void Paste();
  void SelectAll();
  // Undo, redo, cut, copy, paste or select all; nothing for any other action.
  void Carry(TextAction action);
  void AfterTextChange(bool was_modified);
  void EnsureCaretVisible();
  void UpdateScrollRange();
  void RestartBlink();

  TextLines m_lines;
  EditHistory m_history;
  std::size_t m_anchor = 0;
  std::size_t m_caret = 0;
  // Where up and down aim: the caret's x when it last moved along its line; negative when the
  // caret's own x is to be taken.
  qreal m_goal_x = -1;
  int m_x_offset = 0;
  int m_line_height = 1;
  bool m_read_only = false;
  bool m_caret_shown = true;
  QTimer m_blink;
  // Where the mouse stands while it drags a selection.
  QPoint m_drag_point;
  QTimer m_drag_scroll;
};

}  // namespace kronvik
