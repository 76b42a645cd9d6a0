#pragma once

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "core/text/edit_history.h"
#include "core/text/text_lines.h"
#include "widgets/line_layout.h"
#include "widgets/text_key.h"
#include "widgets/text_places.h"

namespace kronvik {

// An editable plain text without wrapping, for texts of any size, that behaves as Qt's plain
// text editor does. It holds the text as pieces of UTF-8 (TextLines), lays out only the lines
// in view and of a long line only what is in view, and takes its steps by the size of the edit,
// never by the size of the text. The vertical scroll bar counts lines; the view follows the
// caret sideways. Screen readers read it as an editable text (TextAreaAccessible).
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
  // Adds text (UTF-8, line feeds) at the end as no edit of the user's, given by origin: it
  // leaves the modified mark and the steps to undo as they are. A caret at the end stays at the
  // end.
  void AppendUnrecorded(std::string_view text, TextOrigin origin);

  bool IsModified() const { return m_history.IsModified(); }
  void SetModified(bool modified);
  bool IsReadOnly() const { return m_read_only; }
  void SetReadOnly(bool read_only);

  void MoveCaretToStart();
  // Shows the end of the text with the caret there.
  void MoveCaretToEnd();
  bool IsCaretAtEnd() const { return m_caret == m_lines.Size() && m_anchor == m_caret; }
  // Selects the bytes from..to with the caret at to, and shows them.
  void Select(std::size_t from, std::size_t to);
  // The selection as byte offsets, the first before the second; the caret twice when nothing is
  // selected.
  std::pair<std::size_t, std::size_t> Selection() const;
  // The column (UTF-16 units) and the line, both from 0, of the end of the selection: the caret
  // when nothing is selected.
  QPoint SelectionEndPlace() const;
  QString SelectedText() const;
  // The caret and the selection's other end as UTF-16 places of the whole text, as a
  // QTextCursor counts them.
  qsizetype CursorPosition() const;
  qsizetype AnchorPosition() const;
  // Where the character at offset stands in the viewport; the offset nearest to a point of it.
  QRect CharacterRect(std::size_t offset) const;
  std::size_t OffsetAt(QPoint point) const;
  // Replaces the bytes from..to as the user's edit, the caret after the new text; for screen
  // readers and input methods.
  void ReplaceRange(std::size_t from, std::size_t to, const QString& text);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  void CaretMoved();
  void ModificationChanged();
  // The text changed, by an edit or an append.
  void TextChanged();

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
  TextPlaces Places() const;
  qreal TextWidth() const;
  int LineHeight() const { return m_line_height; }
  void TakeFont();
  std::size_t TopLine() const;
  // The lines a page holds, as a plain text editor counts them.
  int PageLines() const;
  // Where a line's top stands in the viewport: the margin above the text shows only while the
  // first line is at the top, as in a plain text editor.
  qreal RowY(std::size_t line) const;
  QPointF LineTopLeft(std::size_t line) const;
  QRect CaretRect() const;
  const Preedit* PreeditOn(std::size_t line) const;

  // Puts the caret at offset; the anchor follows unless the selection is to be extended.
  void SetCaret(std::size_t offset, bool extend);
  void Move(TextMotion motion, bool extend);
  // Page Down and Page Up as a plain text editor takes them: the view moves by a page and the
  // caret keeps its height in the view.
  void MovePage(bool down, bool extend);
  void Replace(std::size_t from, std::size_t to, std::string_view text);
  void ReplaceWithPieces(std::size_t from, std::size_t to, const TextPieces& pieces);
  void Delete(TextMotion motion);
  void Undo();
  void Redo();
  void TakeHistoryStep(bool undo);
  void Cut();
  void Copy();
  void Paste();
  void PasteFrom(QClipboard::Mode mode);
  void SelectAll();
  // What is selected becomes the primary selection, for a middle click anywhere.
  void OfferSelection();
  // Undo, redo, cut, copy, paste or select all; nothing for any other action.
  void Carry(TextAction action);
  void AfterTextChange(bool was_modified);
  // What screen readers are told an edit removes: the text of the bytes from..to (or of
  // pieces); none when they are not listening or it is too much to read out.
  std::optional<QString> AnnouncedText(std::size_t from, std::size_t to) const;
  std::optional<QString> AnnouncedText(const TextPieces& pieces) const;
  // Tells screen readers that at `at` removed went and the bytes up to inserted_to came; without
  // removed, only that the text changed there.
  void AnnounceChange(std::size_t at, const std::optional<QString>& removed,
                      std::size_t inserted_to);
  void EnsureCaretVisible();
  void SetTopLine(std::size_t line);
  void UpdateScrollRange();
  void RestartBlink();
  void TakePreedit(const QInputMethodEvent& event);
  // The part of the caret's line an input method sees, so that a long line is not handed over
  // whole: its start and end.
  std::pair<std::size_t, std::size_t> SurroundingRange() const;

  TextLines m_lines;
  EditHistory m_history;
  std::size_t m_anchor = 0;
  std::size_t m_caret = 0;
  // Where up and down aim: the caret's x when it last moved along its line; negative when the
  // caret's own x is to be taken.
  qreal m_goal_x = -1;
  // The caret's height in the view that page steps keep, while they follow each other.
  std::optional<qreal> m_page_y;
  qreal m_x_offset = 0;
  int m_line_height = 1;
  bool m_read_only = false;
  bool m_caret_shown = true;
  QTimer m_blink;
  // Where the mouse stands while it drags a selection.
  QPoint m_drag_point;
  QTimer m_drag_scroll;
  // A press this soon after a double click, near it, is a triple click.
  QElapsedTimer m_since_double_click;
  QPoint m_double_click_point;
  std::optional<Preedit> m_preedit;
};

}  // namespace kronvik
