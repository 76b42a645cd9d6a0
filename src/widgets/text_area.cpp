/*
 * Shows and edits a plain text held in TextLines, with the selection kept as two byte offsets,
 * m_anchor and m_caret. Keys, mouse, menu and input methods lead to a few functions: Replace,
 * ReplaceWithPieces and TakeHistoryStep change the text through m_history, and SetCaret moves the
 * caret, scrolls to it and raises CaretMoved. An edit runs AfterTextChange, AnnounceChange and
 * SetCaret in that order, so the scroll range fits the new text before the caret is scrolled to.
 * The vertical scroll bar counts lines, while m_x_offset holds the horizontal scroll in pixels.
 */
#include "widgets/text_area.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCharFormat>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "widgets/edit_menu.h"
#include "widgets/text_area_accessible.h"
#include "widgets/text_mime_data.h"

namespace kronvik {
namespace {

// Space around the text, as in a plain text editor.
constexpr int kMargin = 4;
// A line per step while a drag selects past the view's edge.
constexpr int kDragScrollMs = 50;
// Edits up to this size are told to screen readers with their text; a larger one is only
// said to have changed the text, since no reader reads megabytes out.
constexpr std::size_t kAnnouncedBytes = 64 * 1024;
// How much of the caret's line an input method sees on either side of the caret.
constexpr std::size_t kSurroundingBytes = 1024;

// A place of the text as a QTextCursor counts: in UTF-16 units.
int Units(std::size_t units) { return static_cast<int>(std::min<std::size_t>(units, INT_MAX)); }

}  // namespace

TextArea::TextArea(QWidget* parent) : QAbstractScrollArea(parent) {
  TextAreaAccessible::Install();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // The scroll bar's value is the number of the top line, so one step is one line.
  verticalScrollBar()->setSingleStep(1);
  // Repeats the last drag position: a point past the view's edge maps to a line outside it, and
  // SetCaret scrolls there, which makes the next round reach further.
  connect(&m_drag_scroll, &QTimer::timeout, this,
          [this] { SetCaret(OffsetAt(m_drag_point), true); });
  connect(&m_blink, &QTimer::timeout, this, [this] {
    m_caret_shown = !m_caret_shown;
    viewport()->update(CaretRect().adjusted(-1, 0, 1, 0));
  });
  TakeFont();
}

TextArea::~TextArea() = default;

QString TextArea::PlainText() const { return Utf16(m_lines.Text()); }

void TextArea::SetText(TextLines lines) {
  // Read before the history is replaced, since AfterTextChange compares it with the state
  // afterwards.
  const bool was_modified = IsModified();
  m_lines = std::move(lines);
  // The recorded edits belong to the old text and cannot be undone in the new one.
  m_history = EditHistory();
  // Both offsets go back to 0 before the signals of AfterTextChange, since the old ones may lie
  // past the new text's end.
  m_anchor = 0;
  m_caret = 0;
  m_goal_x = -1;
  m_x_offset = 0;
  m_preedit.reset();
  AfterTextChange(was_modified);
  AnnounceChange(0, std::nullopt, m_lines.Size());
  SetCaret(0, false);
}

void TextArea::InsertText(const QString& text) {
  const auto [from, to] = Selection();
  Replace(from, to, WithLineFeeds(text.toStdString()));
}

void TextArea::ReplaceRange(std::size_t from, std::size_t to, const QString& text) {
  Replace(from, to, WithLineFeeds(text.toStdString()));
}

// Goes past m_history, so Undo has no step for the added text, and it works on a read-only area
// too. A selection or caret that ends before the text's end is left where it is.
void TextArea::AppendUnrecorded(std::string_view text, TextOrigin origin) {
  const std::size_t end = m_lines.Size();
  m_lines.Put(end, text, origin);
  // A caret at the end stays there, as typing there goes on after the added text.
  if (m_anchor == end) m_anchor = m_lines.Size();
  if (m_caret == end) m_caret = m_lines.Size();
  UpdateScrollRange();
  viewport()->update();
  // An empty string, not nullopt, says that nothing was removed, so the added text itself can be
  // announced.
  AnnounceChange(end, QString(), m_lines.Size());
  emit TextChanged();
}

void TextArea::SetModified(bool modified) {
  const bool was_modified = IsModified();
  m_history.SetModified(modified);
  if (was_modified != modified) emit ModificationChanged();
}

void TextArea::SetReadOnly(bool read_only) {
  m_read_only = read_only;
  setAttribute(Qt::WA_InputMethodEnabled, !read_only);
  viewport()->update();
}

void TextArea::MoveCaretToStart() { SetCaret(0, false); }

void TextArea::MoveCaretToEnd() { SetCaret(m_lines.Size(), false); }

// The caret ends up at to, which may be the smaller of the two. The anchor is set first because
// SetCaret keeps it when extending.
void TextArea::Select(std::size_t from, std::size_t to) {
  m_anchor = from;
  SetCaret(to, true);
}

// The smaller offset comes first, whichever end the caret is at. The values are copied out of the
// references minmax gives, so a result held by a caller does not follow later caret moves.
std::pair<std::size_t, std::size_t> TextArea::Selection() const {
  return std::minmax(m_anchor, m_caret);
}

// The x is the column in UTF-16 units within the line and the y the line's number, both counted
// from 0.
QPoint TextArea::SelectionEndPlace() const {
  const std::size_t end = Selection().second;
  const std::size_t line = m_lines.LineOf(end);
  return {Units(m_lines.Utf16Before(end) - m_lines.Utf16Before(m_lines.LineStart(line))),
          static_cast<int>(line)};
}

QString TextArea::SelectedText() const {
  const auto [from, to] = Selection();
  return Utf16(m_lines.Slice(from, to));
}

qsizetype TextArea::CursorPosition() const {
  return static_cast<qsizetype>(m_lines.Utf16Before(m_caret));
}

qsizetype TextArea::AnchorPosition() const {
  return static_cast<qsizetype>(m_lines.Utf16Before(m_anchor));
}

TextPlaces TextArea::Places() const { return {m_lines, font(), TextWidth()}; }

qreal TextArea::TextWidth() const { return std::max(0, viewport()->width() - 2 * kMargin); }

void TextArea::TakeFont() {
  // As high as a laid out line is, so that the selection's background meets the next line's.
  const TextLines empty;
  // At least 1, because PageLines and OffsetAt divide by the line height.
  m_line_height =
      std::max(1, static_cast<int>(std::ceil(LineLayout(empty, 0, font(), 0).Height())));
  UpdateScrollRange();
  EnsureCaretVisible();
}

std::size_t TextArea::TopLine() const {
  return static_cast<std::size_t>(verticalScrollBar()->value());
}

int TextArea::PageLines() const { return std::max(1, viewport()->height() / LineHeight()); }

qreal TextArea::RowY(std::size_t line) const {
  const std::size_t top = TopLine();
  const qreal margin = top == 0 ? kMargin : 0;
  return margin + (static_cast<qreal>(line) - static_cast<qreal>(top)) * LineHeight();
}

QPointF TextArea::LineTopLeft(std::size_t line) const { return {kMargin - m_x_offset, RowY(line)}; }

std::size_t TextArea::OffsetAt(QPoint point) const {
  const std::size_t top = TopLine();
  const qreal margin = top == 0 ? kMargin : 0;
  const qreal row = std::floor((point.y() - margin) / LineHeight());
  const auto line = static_cast<std::size_t>(
      std::clamp(static_cast<qreal>(top) + row, 0.0, static_cast<qreal>(m_lines.LineCount() - 1)));
  return Places().OffsetAt(line, point.x() - LineTopLeft(line).x());
}

// Points into m_preedit, so the result, and a LineLayout made with it, must not be used after
// m_preedit changes.
const Preedit* TextArea::PreeditOn(std::size_t line) const {
  return m_preedit && m_lines.LineOf(m_preedit->offset) == line ? &*m_preedit : nullptr;
}

QRect TextArea::CharacterRect(std::size_t offset) const {
  const std::size_t line = m_lines.LineOf(offset);
  const LineLayout layout(m_lines, line, font(), TextWidth());
  const QPointF top_left = LineTopLeft(line);
  const qreal x = layout.X(offset);
  // Right-to-left text has its next place on the left, hence the min and abs. At a line's end both
  // places are the same and the width becomes 1.
  const qreal next = offset < m_lines.LineEnd(line) ? layout.X(layout.Next(offset, false)) : x;
  return QRectF(top_left.x() + std::min(x, next), top_left.y(),
                std::max<qreal>(1, std::abs(next - x)), LineHeight())
      .toAlignedRect();
}

QRect TextArea::CaretRect() const {
  const std::size_t line = m_lines.LineOf(m_caret);
  const LineLayout layout(m_lines, line, font(), TextWidth(), PreeditOn(line));
  const QPointF top_left = LineTopLeft(line);
  return QRectF(top_left.x() + layout.X(m_caret), top_left.y(), 1, LineHeight()).toAlignedRect();
}

// Leaves m_goal_x alone: callers that end a run of vertical steps set it to -1 themselves, and
// those that go on with one store it afterwards.
void TextArea::SetCaret(std::size_t offset, bool extend) {
  const auto old_selection = Selection();
  const std::size_t old_caret = m_caret;
  m_caret = offset;
  if (!extend) m_anchor = offset;
  // Any other caret move ends a run of page steps; MovePage puts the value back after its own
  // call.
  m_page_y.reset();
  RestartBlink();
  EnsureCaretVisible();
  viewport()->update();
  // The old selection and caret are compared so that a screen reader hears only of what changed,
  // while CaretMoved below is raised at each call.
  if (QAccessible::isActive()) {
    if (Selection() != old_selection) {
      QAccessibleTextSelectionEvent event(this, Units(m_lines.Utf16Before(Selection().first)),
                                          Units(m_lines.Utf16Before(Selection().second)));
      event.setCursorPosition(static_cast<int>(CursorPosition()));
      QAccessible::updateAccessibility(&event);
    }
    if (m_caret != old_caret) {
      QAccessibleTextCursorEvent event(this, static_cast<int>(CursorPosition()));
      QAccessible::updateAccessibility(&event);
    }
  }
  emit CaretMoved();
}

void TextArea::Move(TextMotion motion, bool extend) {
  if (motion == TextMotion::kNextPage || motion == TextMotion::kPreviousPage)
    return MovePage(motion == TextMotion::kNextPage, extend);
  const bool vertical = motion == TextMotion::kNextLine || motion == TextMotion::kPreviousLine;
  // The goal is the x that vertical steps aim for, kept so that passing a short line does not lose
  // it; -1 means none.
  if (!vertical) m_goal_x = -1;
  const auto [from, to] = Selection();
  // A step to either side without Shift ends a selection at its own side.
  const bool ends_selection = !extend && from != to;
  // With 3..8 selected, a step left puts the caret at 3 and a step right at 8, wherever it was in
  // the selection.
  if (ends_selection && motion == TextMotion::kLeftCharacter) {
    SetCaret(from, false);
  } else if (ends_selection && motion == TextMotion::kRightCharacter) {
    SetCaret(to, false);
  } else {
    qreal goal_x = m_goal_x;
    // The goal is passed as a copy that Target can fill in, and what it leaves there is stored for
    // the next step.
    const std::size_t target = Places().Target(motion, m_caret, goal_x, extend);
    SetCaret(target, extend);
    m_goal_x = goal_x;
  }
  if (extend) OfferSelection();
}

void TextArea::MovePage(bool down, bool extend) {
  // The scroll bar may have taken the caret out of view; it is brought back first, so that the
  // height kept below is one inside the view.
  EnsureCaretVisible();
  const std::size_t caret_line = m_lines.LineOf(m_caret);
  // The height in the view the caret keeps: where it stood when these page steps began.
  const qreal kept_y = m_page_y.value_or(RowY(caret_line));
  qreal wanted_y = kept_y;
  const std::size_t top = TopLine();
  const auto page = static_cast<std::size_t>(PageLines());
  const std::size_t last = m_lines.LineCount() - 1;
  std::size_t line = caret_line;
  if (down) {
    // With no page below the view the caret goes to the last line.
    if (top + page > last) {
      wanted_y = INT_MAX;
    } else {
      SetTopLine(top + page);
    }
    do {
      if (line == last) break;
      ++line;
    } while (RowY(line) < wanted_y);
  } else {
    // With the first line at the top already the caret goes to the first line.
    if (top == 0) wanted_y = INT_MIN;
    // The test comes before the subtraction because line numbers are unsigned: with fewer than a
    // page of lines above, the top becomes 0.
    SetTopLine(top > page ? top - page : 0);
    do {
      if (line == 0) break;
      --line;
    } while (RowY(line) > wanted_y);
  }
  const TextPlaces places = Places();
  const qreal goal_x = m_goal_x < 0 ? places.X(m_caret) : m_goal_x;
  // The line is unchanged only when the caret was already on the first or last line; then it stays
  // where it is instead of moving to the goal.
  SetCaret(line == caret_line ? m_caret : places.OffsetAt(line, goal_x), extend);
  m_goal_x = goal_x;
  // Stored after SetCaret, which clears it. The height from the start of the run is kept, not the
  // one just reached, so rounding to whole rows does not add up from page to page.
  m_page_y = kept_y;
  if (extend) OfferSelection();
}

void TextArea::Replace(std::size_t from, std::size_t to, std::string_view text) {
  if (m_read_only) return;
  const bool was_modified = IsModified();
  // Taken before the edit, since the bytes are no longer in the range afterwards.
  const std::optional<QString> removed = AnnouncedText(from, to);
  m_history.Replace(m_lines, from, to, text);
  m_goal_x = -1;
  AfterTextChange(was_modified);
  AnnounceChange(from, removed, from + text.size());
  SetCaret(from + text.size(), false);
}

// The same steps as Replace, with the new content given as pieces of the buffers instead of as
// bytes.
void TextArea::ReplaceWithPieces(std::size_t from, std::size_t to, const TextPieces& pieces) {
  if (m_read_only) return;
  const bool was_modified = IsModified();
  const std::optional<QString> removed = AnnouncedText(from, to);
  m_history.Replace(m_lines, from, to, pieces);
  m_goal_x = -1;
  AfterTextChange(was_modified);
  AnnounceChange(from, removed, from + pieces.Size());
  SetCaret(from + pieces.Size(), false);
}

// No value means either that accessibility is inactive or that the range is over the limit: 65536
// bytes are still returned, 65537 are not.
std::optional<QString> TextArea::AnnouncedText(std::size_t from, std::size_t to) const {
  if (!QAccessible::isActive() || to - from > kAnnouncedBytes) return std::nullopt;
  return Utf16(m_lines.Slice(from, to));
}

std::optional<QString> TextArea::AnnouncedText(const TextPieces& pieces) const {
  if (!QAccessible::isActive() || pieces.Size() > kAnnouncedBytes) return std::nullopt;
  return Utf16(m_lines.BytesOf(pieces));
}

void TextArea::AnnounceChange(std::size_t at, const std::optional<QString>& removed,
                              std::size_t inserted_to) {
  if (!QAccessible::isActive()) return;
  // Called after the edit, yet the position holds for the old text as well, because nothing before
  // at has changed.
  const int position = Units(m_lines.Utf16Before(at));
  if (!removed || inserted_to - at > kAnnouncedBytes) {
    // Too much to read out: the text is said to have changed, without its characters.
    QAccessibleTextUpdateEvent event(this, position, QString(), QString());
    QAccessible::updateAccessibility(&event);
    return;
  }
  // A replacement is told as a removal and then an insertion at the same position, matching the
  // order in which a reader can follow it.
  if (!removed->isEmpty()) {
    QAccessibleTextRemoveEvent event(this, position, *removed);
    QAccessible::updateAccessibility(&event);
  }
  if (inserted_to > at) {
    QAccessibleTextInsertEvent event(this, position, Utf16(m_lines.Slice(at, inserted_to)));
    QAccessible::updateAccessibility(&event);
  }
}

// A selection is deleted whatever the motion; without one, the text between the caret and the
// motion's target goes.
void TextArea::Delete(TextMotion motion) {
  auto [from, to] = Selection();
  if (from == to) {
    qreal goal_x = -1;
    // Here minmax returns references, one of them to Target's result; tie copies both values
    // within this statement, before that result is gone.
    std::tie(from, to) = std::minmax(m_caret, Places().Target(motion, m_caret, goal_x, false));
  }
  Replace(from, to, {});
}

void TextArea::Undo() { TakeHistoryStep(true); }

void TextArea::Redo() { TakeHistoryStep(false); }

void TextArea::TakeHistoryStep(bool undo) {
  if (m_read_only) return;
  const auto change = undo ? m_history.NextUndo() : m_history.NextRedo();
  if (!change) return;
  const bool was_modified = IsModified();
  // Position, length and removed text are read before the step, because the change refers to the
  // history that Undo and Redo work on.
  const std::size_t at = change->at;
  const std::size_t put_in = change->put_in->Size();
  const std::optional<QString> removed = AnnouncedText(*change->taken_out);
  if (undo) {
    m_history.Undo(m_lines);
  } else {
    m_history.Redo(m_lines);
  }
  AfterTextChange(was_modified);
  AnnounceChange(at, removed, at + put_in);
  // The caret goes after what the step put in: 5 bytes brought back at 10 leave it at 15.
  SetCaret(at + put_in, false);
}

void TextArea::Cut() {
  if (m_read_only) return;
  // Copied first, as the deletion below takes the selection away.
  Copy();
  Delete(TextMotion::kNone);
}

void TextArea::Copy() {
  const auto [from, to] = Selection();
  // Without a selection the clipboard keeps what it holds. It takes ownership of the new data
  // object.
  if (from != to)
    QGuiApplication::clipboard()->setMimeData(new TextMimeData(m_lines.Part(from, to)));
}

void TextArea::Paste() { PasteFrom(QClipboard::Clipboard); }

void TextArea::PasteFrom(QClipboard::Mode mode) {
  if (m_read_only) return;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
  // Gives null both for data of another class and when there is no data, so the first branch needs
  // no further test.
  const auto* ours = qobject_cast<const TextMimeData*>(data);
  const auto [from, to] = Selection();
  // Copied from this text: its pieces go back in, and no byte moves.
  if (ours != nullptr && ours->Text().SharesBuffers(m_lines)) {
    ReplaceWithPieces(from, to, ours->Text().Pieces(0, ours->Text().Size()));
  } else if (data != nullptr && data->hasText()) {
    Replace(from, to, WithLineFeeds(data->text().toStdString()));
  }
}

void TextArea::SelectAll() {
  m_anchor = 0;
  SetCaret(m_lines.Size(), true);
  OfferSelection();
}

void TextArea::OfferSelection() {
  const auto [from, to] = Selection();
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Where the platform has a separate selection clipboard, it follows the selection made here; an
  // empty selection leaves its content in place.
  if (from != to && clipboard->supportsSelection())
    clipboard->setMimeData(new TextMimeData(m_lines.Part(from, to)), QClipboard::Selection);
}

void TextArea::AfterTextChange(bool was_modified) {
  UpdateScrollRange();
  viewport()->update();
  // The caller has to read was_modified before its edit; by now the history already gives the new
  // state.
  if (IsModified() != was_modified) emit ModificationChanged();
  emit TextChanged();
}

void TextArea::UpdateScrollRange() {
  const int lines = static_cast<int>(std::min<std::size_t>(m_lines.LineCount(), INT_MAX));
  verticalScrollBar()->setPageStep(PageLines());
  // With 100 lines and a page of 30 the highest top line is 70, which puts the last line at the
  // bottom of the view.
  verticalScrollBar()->setRange(0, std::max(0, lines - PageLines()));
}

void TextArea::SetTopLine(std::size_t line) {
  verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(line, INT_MAX)));
}

void TextArea::EnsureCaretVisible() {
  const std::size_t line = m_lines.LineOf(m_caret);
  const std::size_t top = TopLine();
  if (line < top) SetTopLine(line);
  // Compared with the top line from before any scrolling, so a caret on the top line does not
  // scroll a view lower than one line.
  if (RowY(line) + LineHeight() > viewport()->height() && line > top) {
    const auto page = static_cast<std::size_t>(PageLines());
    SetTopLine(line + 1 > page ? line + 1 - page : 0);
  }
  // CaretRect is in view coordinates; adding the scroll and taking off the margin gives the x
  // within the line.
  const qreal x = CaretRect().x() + m_x_offset - kMargin;
  const qreal width = std::max(0, viewport()->width() - 2 * kMargin - 1);
  // Scrolls no further than needed: with a width of 200 and the caret at 250, an offset of 0
  // becomes 50, while any offset from 50 to 250 stays.
  const qreal offset = std::clamp(m_x_offset, std::max<qreal>(0, x - width), std::max<qreal>(0, x));
  if (offset != m_x_offset) {
    m_x_offset = offset;
    viewport()->update();
  }
}

void TextArea::RestartBlink() {
  // The caret shows at once after each move. The flash time covers a whole cycle, so each phase
  // lasts half of it; with a time of 0 or less the caret stays on.
  m_caret_shown = true;
  const int flash = QApplication::cursorFlashTime();
  if (hasFocus() && flash > 0) {
    m_blink.start(flash / 2);
  } else {
    m_blink.stop();
  }
}

void TextArea::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  const auto [from, to] = Selection();
  const std::size_t caret_line = m_lines.LineOf(m_caret);
  const bool caret = hasFocus() && m_caret_shown && !m_read_only;
  // Only the lines and the part of them the event asks for are laid out: the caret's blink
  // repaints one line.
  const QRect area = event->rect();
  for (std::size_t line = TopLine(); line < m_lines.LineCount() && RowY(line) <= area.bottom();
       ++line) {
    if (RowY(line) + LineHeight() <= area.top()) continue;
    const LineLayout layout(m_lines, line, font(), TextWidth(), PreeditOn(line));
    const std::size_t end = m_lines.LineEnd(line);
    // The line break is selected only when the selection goes past the line's last byte: for a
    // line of bytes 0..5, a selection 2..6 includes it and 2..5 does not.
    const bool line_end_selected = from < to && from <= end && to > end;
    // QRect's right is the last pixel inside the area, so 1 is added to get its edge.
    layout.Draw(painter, LineTopLeft(line), from, to, line_end_selected, palette(), area.left(),
                area.right() + 1);
    if (caret && line == caret_line) layout.DrawCaret(painter, LineTopLeft(line), m_caret);
  }
}

void TextArea::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The page length, and with it the scroll range, depends on the view's height.
  UpdateScrollRange();
}

void TextArea::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) TakeFont();
}

void TextArea::keyPressEvent(QKeyEvent* event) {
  const TextKey key = TextKeyOf(*event);
  if (key.action == TextAction::kMove) {
    Move(key.motion, key.select);
  } else if (key.action == TextAction::kDelete) {
    Delete(key.motion);
  } else if (key.action != TextAction::kType) {
    Carry(key.action);
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    InsertText("\n");
  } else if (TypesText(*event) && !m_read_only) {
    InsertText(event->text());
  } else {
    // Left unaccepted, the key can go on to the parent widget; this includes typed characters in a
    // read-only area.
    event->ignore();
    return;
  }
  event->accept();
}

// An action that is not in the table does nothing.
void TextArea::Carry(TextAction action) {
  static constexpr std::array<std::pair<TextAction, void (TextArea::*)()>, 6> kCommands = {{
      {TextAction::kUndo, &TextArea::Undo},
      {TextAction::kRedo, &TextArea::Redo},
      {TextAction::kCut, &TextArea::Cut},
      {TextAction::kCopy, &TextArea::Copy},
      {TextAction::kPaste, &TextArea::Paste},
      {TextAction::kSelectAll, &TextArea::SelectAll},
  }};
  for (const auto& [each, command] : kCommands) {
    if (each == action) (this->*command)();
  }
}

void TextArea::mousePressEvent(QMouseEvent* event) {
  m_goal_x = -1;
  const QPoint point = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    // Qt delivers the third click as an ordinary press, so it is recognised by its time and
    // distance from the double click.
    const bool triple =
        m_since_double_click.isValid() &&
        m_since_double_click.elapsed() < QApplication::doubleClickInterval() &&
        (point - m_double_click_point).manhattanLength() < QApplication::startDragDistance();
    // Each double click is used for one press only, so a fourth click sets the caret again.
    m_since_double_click.invalidate();
    if (triple) {
      const auto [first, last] = Places().LineAround(OffsetAt(point));
      Select(first, last);
      OfferSelection();
      // Going on would set the caret at the point and undo the line's selection.
      return;
    }
    SetCaret(OffsetAt(point), (event->modifiers() & Qt::ShiftModifier) != 0);
  } else if (event->button() == Qt::MiddleButton && !m_read_only &&
             QGuiApplication::clipboard()->supportsSelection()) {
    // X11's primary selection, pasted where the middle button is pressed.
    SetCaret(OffsetAt(point), false);
    // The caret was just set without extending, so the selection is empty and the paste inserts
    // without replacing anything.
    PasteFrom(QClipboard::Selection);
  }
}

void TextArea::mouseReleaseEvent(QMouseEvent* event) {
  m_drag_scroll.stop();
  if (event->button() == Qt::LeftButton) OfferSelection();
}

void TextArea::mouseMoveEvent(QMouseEvent* event) {
  // Moves with no left button held do not select.
  if (!(event->buttons() & Qt::LeftButton)) return;
  m_drag_point = event->position().toPoint();
  SetCaret(OffsetAt(m_drag_point), true);
  // Above or below the view the selection goes on growing while the mouse stands still.
  const bool outside = m_drag_point.y() < 0 || m_drag_point.y() >= viewport()->height();
  // A running timer is not started again, since each mouse move would put its next step off.
  if (outside && !m_drag_scroll.isActive()) m_drag_scroll.start(kDragScrollMs);
  if (!outside) m_drag_scroll.stop();
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_double_click_point = event->position().toPoint();
  // Starts the time in which another press nearby counts as a triple click.
  m_since_double_click.start();
  const auto [first, last] = Places().WordAround(OffsetAt(m_double_click_point));
  Select(first, last);
  OfferSelection();
}

void TextArea::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  RestartBlink();
  viewport()->update();
}

void TextArea::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  m_blink.stop();
  viewport()->update();
}

void TextArea::contextMenuEvent(QContextMenuEvent* event) {
  EditMenuState state;
  state.can_undo = m_history.CanUndo();
  state.can_redo = m_history.CanRedo();
  state.editable = !m_read_only;
  state.selected = m_anchor != m_caret;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  state.pastable = data != nullptr && data->hasText();
  state.has_text = m_lines.Size() > 0;
  Carry(ChooseEditCommand(this, event->globalPos(), state));
}

void TextArea::inputMethodEvent(QInputMethodEvent* event) {
  if (m_read_only) {
    event->ignore();
    return;
  }
  // Tells whether the event changes the text or the composed text; one that carries only
  // attributes must not delete the selection.
  const bool input = !event->commitString().isEmpty() || event->replacementLength() > 0 ||
                     event->preeditString() != (m_preedit ? m_preedit->text : QString());
  // Input replaces the selection. This comes before the range below is worked out, because that
  // range counts from the caret the deletion leaves.
  if (input && m_anchor != m_caret) Replace(Selection().first, Selection().second, {});
  if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
    // The replacement range counts UTF-16 units from the caret.
    const std::size_t caret_units = m_lines.Utf16Before(m_caret);
    // With the caret at unit 10, a replacement start of -3 and a length of 3 cover units 7 to 10.
    // A start before the text is held at 0.
    const auto start = static_cast<std::size_t>(
        std::max<qsizetype>(0, static_cast<qsizetype>(caret_units) + event->replacementStart()));
    const std::size_t from = m_lines.OffsetOfUtf16(start);
    const std::size_t to =
        m_lines.OffsetOfUtf16(start + static_cast<std::size_t>(event->replacementLength()));
    // Cleared before the edit, since its offset belongs to the text as it was.
    m_preedit.reset();
    const std::string text = WithLineFeeds(event->commitString().toStdString());
    // The caret stays where it was in the text around the replaced range; within it, it goes
    // after the new text.
    std::size_t caret = m_caret < from ? m_caret : from + text.size();
    // A caret behind the range moves with the text: with bytes 4..7 replaced by 5 bytes, 9 becomes
    // 9 - 3 + 5 = 11.
    if (m_caret >= to) caret = m_caret - (to - from) + text.size();
    Replace(from, to, text);
    // Needed after Replace, which has put the caret behind the new text.
    SetCaret(caret, false);
  }
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type != QInputMethodEvent::Selection) continue;
    // Counted from the start of the caret's line, as the surrounding text is.
    const std::size_t line_units = m_lines.Utf16Before(m_lines.LineStart(m_lines.LineOf(m_caret)));
    const std::size_t anchor = line_units + static_cast<std::size_t>(std::max(0, attribute.start));
    Select(m_lines.OffsetOfUtf16(anchor),
           m_lines.OffsetOfUtf16(anchor + static_cast<std::size_t>(std::max(0, attribute.length))));
  }
  // Comes after the commit and the selection attributes, as the composed text is placed at the
  // caret they leave.
  TakePreedit(*event);
  EnsureCaretVisible();
  viewport()->update();
  event->accept();
}

void TextArea::TakePreedit(const QInputMethodEvent& event) {
  if (event.preeditString().isEmpty()) {
    m_preedit.reset();
    return;
  }
  // The caret stands at the end of the composed text unless a Cursor attribute says otherwise.
  Preedit preedit{
      m_caret, event.preeditString(), static_cast<int>(event.preeditString().size()), {}};
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) preedit.caret = attribute.start;
    if (attribute.type != QInputMethodEvent::TextFormat) continue;
    const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
    if (format.isValid()) preedit.formats.append({attribute.start, attribute.length, format});
  }
  m_preedit = std::move(preedit);
}

std::pair<std::size_t, std::size_t> TextArea::SurroundingRange() const {
  const std::size_t line = m_lines.LineOf(m_caret);
  const std::size_t start = m_lines.LineStart(line);
  const std::size_t end = m_lines.LineEnd(line);
  // Both distances are limited by the line before they are applied, so neither end leaves it and
  // the unsigned subtraction cannot wrap.
  std::size_t from = m_caret - std::min(m_caret - start, kSurroundingBytes);
  std::size_t to = m_caret + std::min(end - m_caret, kSurroundingBytes);
  // Whole characters only.
  while (from > start && (static_cast<unsigned char>(m_lines.At(from)) & 0xC0) == 0x80) --from;
  while (to < end && (static_cast<unsigned char>(m_lines.At(to)) & 0xC0) == 0x80) ++to;
  return {from, to};
}

QVariant TextArea::inputMethodQuery(Qt::InputMethodQuery query) const {
  // The answers below that give surrounding text or places in it count from this same range, so
  // that they agree with each other.
  const auto [from, to] = SurroundingRange();
  const auto units_from = [this, from = from](std::size_t offset) {
    return Units(m_lines.Utf16Before(offset) - m_lines.Utf16Before(from));
  };
  switch (query) {
    case Qt::ImEnabled:
      return !m_read_only;
    case Qt::ImCursorRectangle:
      return CaretRect();
    case Qt::ImFont:
      return font();
    case Qt::ImHints:
      return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImSurroundingText:
      return Utf16(m_lines.Slice(from, to));
    case Qt::ImCursorPosition:
      return units_from(m_caret);
    case Qt::ImAnchorPosition:
      // The anchor may be on another line or too far away; it is then reported at the nearer end
      // of the surrounding text.
      return units_from(std::clamp(m_anchor, from, to));
    case Qt::ImAbsolutePosition:
      return static_cast<int>(CursorPosition());
    case Qt::ImTextBeforeCursor:
      return Utf16(m_lines.Slice(from, m_caret));
    case Qt::ImTextAfterCursor:
      return Utf16(m_lines.Slice(m_caret, to));
    case Qt::ImCurrentSelection: {
      const auto [first, last] = Selection();
      return Utf16(m_lines.Slice(std::clamp(first, from, to), std::clamp(last, from, to)));
    }
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

// Refusing the focus change lets Tab arrive in keyPressEvent as a key.
bool TextArea::focusNextPrevChild(bool /*next*/) { return false; }

// The scroll bar moves by lines, not pixels, so the view is painted anew instead of being shifted
// by the given amounts.
void TextArea::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

}  // namespace kronvik
