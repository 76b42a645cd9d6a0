#include "widgets/text_area.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cmath>

#include "widgets/edit_menu.h"
#include "widgets/line_layout.h"
#include "widgets/text_places.h"

namespace kronvik {
namespace {

// Space around the text, as in a plain text editor.
constexpr int kMargin = 4;
// A line per step while a drag selects past the view's edge.
constexpr int kDragScrollMs = 50;

bool IsTyped(const QString& text, Qt::KeyboardModifiers modifiers) {
  // Ctrl with Alt is AltGr on some keyboards.
  const bool control = (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
  return !control && !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == '\t');
}

}  // namespace

TextArea::TextArea(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(1);
  connect(&m_drag_scroll, &QTimer::timeout, this,
          [this] { SetCaret(OffsetAt(m_drag_point), true); });
  connect(&m_blink, &QTimer::timeout, this, [this] {
    m_caret_shown = !m_caret_shown;
    viewport()->update();
  });
  TakeFont();
}

TextArea::~TextArea() = default;

QString TextArea::PlainText() const { return Utf16(m_lines.Text()); }

void TextArea::SetText(TextLines lines) {
  const bool was_modified = IsModified();
  m_lines = std::move(lines);
  m_history = EditHistory();
  m_anchor = 0;
  m_caret = 0;
  m_x_offset = 0;
  AfterTextChange(was_modified);
  SetCaret(0, false);
}

void TextArea::InsertText(const QString& text) {
  const auto [from, to] = Selection();
  Replace(from, to, WithLineFeeds(text.toStdString()));
}

void TextArea::AppendUnrecorded(std::string_view text) {
  const std::size_t end = m_lines.Size();
  m_lines.Replace(end, end, text);
  // A caret at the end stays there, as typing there goes on after the added text.
  if (m_anchor == end) m_anchor = m_lines.Size();
  if (m_caret == end) m_caret = m_lines.Size();
  UpdateScrollRange();
  viewport()->update();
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

QPoint TextArea::SelectionEndPlace() const {
  const std::size_t end = Selection().second;
  const std::size_t line = m_lines.LineOf(end);
  return {Places().ColumnOf(line, end), static_cast<int>(line)};
}

QString TextArea::SelectedText() const {
  const auto [from, to] = Selection();
  return Utf16(std::string_view(m_lines.Text()).substr(from, to - from));
}

std::pair<std::size_t, std::size_t> TextArea::Selection() const {
  return std::minmax(m_anchor, m_caret);
}

int TextArea::LineHeight() const { return m_line_height; }

void TextArea::TakeFont() {
  // As high as a laid out line is, so that the selection's background meets the next line's.
  m_line_height = std::max(1, static_cast<int>(std::ceil(LineLayout(QString(), font()).Height())));
  UpdateScrollRange();
  EnsureCaretVisible();
}

int TextArea::VisibleLines() const {
  return std::max(1, (viewport()->height() - 2 * kMargin) / LineHeight());
}

QPointF TextArea::LineTopLeft(std::size_t line) const {
  const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
  const qreal row = static_cast<qreal>(line) - static_cast<qreal>(first);
  return {static_cast<qreal>(kMargin - m_x_offset), kMargin + row * LineHeight()};
}

std::size_t TextArea::OffsetAt(QPoint point) const {
  const qreal row = std::floor(static_cast<qreal>(point.y() - kMargin) / LineHeight());
  const qreal line = std::clamp(verticalScrollBar()->value() + row, 0.0,
                                static_cast<qreal>(m_lines.LineCount() - 1));
  const auto index = static_cast<std::size_t>(line);
  const TextPlaces places = Places();
  const QString text = places.LineText(index);
  const LineLayout layout(text, font());
  return places.OffsetOf(index, text, layout.Column(point.x() - LineTopLeft(index).x()));
}

QRect TextArea::CaretRect() const {
  const std::size_t line = m_lines.LineOf(m_caret);
  const TextPlaces places = Places();
  const LineLayout layout(places.LineText(line), font());
  const QPointF top_left = LineTopLeft(line);
  return QRectF(top_left.x() + layout.X(places.ColumnOf(line, m_caret)), top_left.y(), 1,
                LineHeight())
      .toAlignedRect();
}

void TextArea::SetCaret(std::size_t offset, bool extend) {
  m_caret = offset;
  if (!extend) m_anchor = offset;
  RestartBlink();
  EnsureCaretVisible();
  viewport()->update();
  emit CaretMoved();
}

void TextArea::Move(TextMotion motion, bool extend) {
  const bool vertical = motion == TextMotion::kNextLine || motion == TextMotion::kPreviousLine ||
                        motion == TextMotion::kNextPage || motion == TextMotion::kPreviousPage;
  if (!vertical) m_goal_x = -1;
  const auto [from, to] = Selection();
  // A step to either side without Shift ends a selection at its own side.
  const bool ends_selection = !extend && from != to;
  if (ends_selection && motion == TextMotion::kPreviousCharacter) {
    SetCaret(from, false);
  } else if (ends_selection && motion == TextMotion::kNextCharacter) {
    SetCaret(to, false);
  } else {
    SetCaret(Target(motion), extend);
  }
}

std::size_t TextArea::Target(TextMotion motion) {
  return Places().Target(motion, m_caret, m_goal_x, VisibleLines());
}

TextPlaces TextArea::Places() const { return {m_lines, font()}; }

void TextArea::Replace(std::size_t from, std::size_t to, std::string_view text) {
  if (m_read_only) return;
  const bool was_modified = IsModified();
  m_history.Replace(m_lines, from, to, text);
  m_goal_x = -1;
  AfterTextChange(was_modified);
  SetCaret(from + text.size(), false);
}

void TextArea::Delete(TextMotion motion) {
  auto [from, to] = Selection();
  if (from == to) std::tie(from, to) = std::minmax(m_caret, Target(motion));
  Replace(from, to, {});
}

void TextArea::Undo() { TakeHistoryStep(&EditHistory::Undo); }

void TextArea::Redo() { TakeHistoryStep(&EditHistory::Redo); }

void TextArea::TakeHistoryStep(std::optional<std::size_t> (EditHistory::*step)(TextLines&)) {
  if (m_read_only) return;
  const bool was_modified = IsModified();
  if (const auto caret = (m_history.*step)(m_lines)) {
    AfterTextChange(was_modified);
    SetCaret(*caret, false);
  }
}

void TextArea::Cut() {
  if (m_read_only) return;
  Copy();
  Delete(TextMotion::kNone);
}

void TextArea::Copy() {
  if (m_anchor != m_caret) QGuiApplication::clipboard()->setText(SelectedText());
}

void TextArea::Paste() { InsertText(QGuiApplication::clipboard()->text()); }

void TextArea::SelectAll() {
  m_anchor = 0;
  SetCaret(m_lines.Size(), true);
}

void TextArea::AfterTextChange(bool was_modified) {
  UpdateScrollRange();
  viewport()->update();
  if (IsModified() != was_modified) emit ModificationChanged();
}

void TextArea::UpdateScrollRange() {
  const int lines = static_cast<int>(std::min<std::size_t>(m_lines.LineCount(), INT_MAX));
  verticalScrollBar()->setPageStep(VisibleLines());
  verticalScrollBar()->setRange(0, std::max(0, lines - VisibleLines()));
}

void TextArea::EnsureCaretVisible() {
  const auto line = static_cast<int>(m_lines.LineOf(m_caret));
  QScrollBar* bar = verticalScrollBar();
  if (line < bar->value()) bar->setValue(line);
  if (line >= bar->value() + VisibleLines()) bar->setValue(line - VisibleLines() + 1);
  const int x = CaretRect().x() + m_x_offset - kMargin;
  const int width = std::max(0, viewport()->width() - 2 * kMargin - 1);
  const int offset = std::clamp(m_x_offset, std::max(0, x - width), x);
  if (offset != m_x_offset) {
    m_x_offset = offset;
    viewport()->update();
  }
}

void TextArea::RestartBlink() {
  m_caret_shown = true;
  const int flash = QApplication::cursorFlashTime();
  if (hasFocus() && flash > 0) {
    m_blink.start(flash / 2);
  } else {
    m_blink.stop();
  }
}

void TextArea::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  const auto [from, to] = Selection();
  const TextPlaces places = Places();
  const std::size_t caret_line = m_lines.LineOf(m_caret);
  const bool caret = hasFocus() && m_caret_shown && !m_read_only;
  for (auto line = static_cast<std::size_t>(verticalScrollBar()->value());
       line < m_lines.LineCount() && LineTopLeft(line).y() < viewport()->height(); ++line) {
    const std::size_t start = m_lines.LineStart(line);
    const std::size_t end = m_lines.LineEnd(line);
    const LineLayout layout(places.LineText(line), font());
    const bool selected = from < to && from <= end && to > start;
    const int selected_from = selected && from > start ? places.ColumnOf(line, from) : 0;
    const int selected_to = selected ? places.ColumnOf(line, std::min(to, end)) : 0;
    layout.Draw(painter, LineTopLeft(line), selected_from, selected_to, selected && to > end,
                palette());
    if (caret && line == caret_line) {
      layout.DrawCaret(painter, LineTopLeft(line), places.ColumnOf(line, m_caret));
    }
  }
}

void TextArea::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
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
  } else if (IsTyped(event->text(), event->modifiers()) && !m_read_only) {
    InsertText(event->text());
  } else {
    event->ignore();
    return;
  }
  event->accept();
}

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
  if (event->button() == Qt::LeftButton) {
    SetCaret(OffsetAt(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0);
  } else if (event->button() == Qt::MiddleButton && !m_read_only &&
             QGuiApplication::clipboard()->supportsSelection()) {
    // X11's primary selection, pasted where the middle button is pressed.
    SetCaret(OffsetAt(event->position().toPoint()), false);
    InsertText(QGuiApplication::clipboard()->text(QClipboard::Selection));
  }
}

void TextArea::mouseReleaseEvent(QMouseEvent* event) {
  m_drag_scroll.stop();
  // What the mouse selected becomes the primary selection, for a middle click anywhere.
  if (event->button() == Qt::LeftButton && m_anchor != m_caret &&
      QGuiApplication::clipboard()->supportsSelection()) {
    QGuiApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
  }
}

void TextArea::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  m_drag_point = event->position().toPoint();
  SetCaret(OffsetAt(m_drag_point), true);
  // Above or below the view the selection goes on growing while the mouse stands still.
  const bool outside = m_drag_point.y() < 0 || m_drag_point.y() >= viewport()->height();
  if (outside && !m_drag_scroll.isActive()) m_drag_scroll.start(kDragScrollMs);
  if (!outside) m_drag_scroll.stop();
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto [first, last] = Places().WordAround(OffsetAt(event->position().toPoint()));
  m_anchor = first;
  SetCaret(last, true);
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
  state.pastable = !QGuiApplication::clipboard()->text().isEmpty();
  state.has_text = m_lines.Size() > 0;
  Carry(ChooseEditCommand(this, event->globalPos(), state));
}

void TextArea::inputMethodEvent(QInputMethodEvent* event) {
  if (!m_read_only && !event->commitString().isEmpty()) InsertText(event->commitString());
  event->accept();
}

QVariant TextArea::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImCursorRectangle) return CaretRect();
  if (query == Qt::ImEnabled) return !m_read_only;
  return QAbstractScrollArea::inputMethodQuery(query);
}

bool TextArea::focusNextPrevChild(bool /*next*/) { return false; }

void TextArea::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

}  // namespace kronvik
