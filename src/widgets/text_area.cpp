#include "widgets/text_area.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "widgets/line_layout.h"

namespace kronvik {
namespace {

// Space around the text, as in a plain text editor.
constexpr int kMargin = 4;

// A byte order mark stays a character, so that columns and bytes match.
QString Utf16(std::string_view utf8) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string Utf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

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
  QString with_line_feeds = text;
  with_line_feeds.replace("\r\n", "\n").replace('\r', '\n');
  const auto [from, to] = Selection();
  Replace(from, to, Utf8(with_line_feeds));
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
  return {ColumnOf(line, end), static_cast<int>(line)};
}

QString TextArea::SelectedText() const {
  const auto [from, to] = Selection();
  return Utf16(std::string_view(m_lines.Text()).substr(from, to - from));
}

std::pair<std::size_t, std::size_t> TextArea::Selection() const {
  return std::minmax(m_anchor, m_caret);
}

QString TextArea::LineText(std::size_t line) const { return Utf16(m_lines.Line(line)); }

int TextArea::ColumnOf(std::size_t line, std::size_t offset) const {
  const std::size_t start = m_lines.LineStart(line);
  return static_cast<int>(
      Utf16(std::string_view(m_lines.Text()).substr(start, offset - start)).size());
}

std::size_t TextArea::OffsetOf(std::size_t line, const QString& text, int column) const {
  return m_lines.LineStart(line) + static_cast<std::size_t>(text.left(column).toUtf8().size());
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
  const QString text = LineText(index);
  const LineLayout layout(text, font());
  return OffsetOf(index, text, layout.Column(point.x() - LineTopLeft(index).x()));
}

QRect TextArea::CaretRect() const {
  const std::size_t line = m_lines.LineOf(m_caret);
  const LineLayout layout(LineText(line), font());
  const QPointF top_left = LineTopLeft(line);
  return QRectF(top_left.x() + layout.X(ColumnOf(line, m_caret)), top_left.y(), 1, LineHeight())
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

std::size_t TextArea::VerticalTarget(int lines) {
  const std::size_t line = m_lines.LineOf(m_caret);
  if (m_goal_x < 0) m_goal_x = LineLayout(LineText(line), font()).X(ColumnOf(line, m_caret));
  const auto last = static_cast<std::ptrdiff_t>(m_lines.LineCount() - 1);
  const std::ptrdiff_t wanted = static_cast<std::ptrdiff_t>(line) + lines;
  if (wanted < 0) return 0;
  if (wanted > last) return m_lines.Size();
  const auto target = static_cast<std::size_t>(wanted);
  const QString text = LineText(target);
  return OffsetOf(target, text, LineLayout(text, font()).Column(m_goal_x));
}

std::size_t TextArea::Target(TextMotion motion) {
  const std::size_t line = m_lines.LineOf(m_caret);
  const QString text = LineText(line);
  const int column = ColumnOf(line, m_caret);
  const bool words = motion == TextMotion::kNextWord || motion == TextMotion::kPreviousWord;
  switch (motion) {
    case TextMotion::kNextCharacter:
    case TextMotion::kNextWord:
      if (m_caret == m_lines.LineEnd(line)) return std::min(m_caret + 1, m_lines.Size());
      return OffsetOf(line, text, LineLayout(text, font()).Next(column, words));
    case TextMotion::kPreviousCharacter:
    case TextMotion::kPreviousWord:
      if (m_caret == m_lines.LineStart(line)) return m_caret == 0 ? 0 : m_caret - 1;
      return OffsetOf(line, text, LineLayout(text, font()).Previous(column, words));
    case TextMotion::kNextLine:
      return VerticalTarget(1);
    case TextMotion::kPreviousLine:
      return VerticalTarget(-1);
    case TextMotion::kNextPage:
      return VerticalTarget(VisibleLines());
    case TextMotion::kPreviousPage:
      return VerticalTarget(-VisibleLines());
    case TextMotion::kStartOfLine:
      return m_lines.LineStart(line);
    case TextMotion::kEndOfLine:
      return m_lines.LineEnd(line);
    case TextMotion::kStartOfText:
      return 0;
    case TextMotion::kEndOfText:
      return m_lines.Size();
    case TextMotion::kNone:
      break;
  }
  return m_caret;
}

void TextArea::Move(TextMotion motion, bool extend) {
  const bool vertical = motion == TextMotion::kNextLine || motion == TextMotion::kPreviousLine ||
                        motion == TextMotion::kNextPage || motion == TextMotion::kPreviousPage;
  if (!vertical) m_goal_x = -1;
  const auto [from, to] = Selection();
  // A step to either side without Shift ends a selection at its own side.
  if (!extend && from != to && motion == TextMotion::kPreviousCharacter)
    return SetCaret(from, false);
  if (!extend && from != to && motion == TextMotion::kNextCharacter) return SetCaret(to, false);
  SetCaret(Target(motion), extend);
}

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

void TextArea::Undo() {
  if (m_read_only) return;
  const bool was_modified = IsModified();
  if (const auto caret = m_history.Undo(m_lines)) {
    AfterTextChange(was_modified);
    SetCaret(*caret, false);
  }
}

void TextArea::Redo() {
  if (m_read_only) return;
  const bool was_modified = IsModified();
  if (const auto caret = m_history.Redo(m_lines)) {
    AfterTextChange(was_modified);
    SetCaret(*caret, false);
  }
}

void TextArea::Cut() {
  if (m_read_only) return;
  Copy();
  Delete(TextMotion::kNone);
}

void TextArea::Copy() const {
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
  const int width = viewport()->width() - 2 * kMargin - 1;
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
  const std::size_t caret_line = m_lines.LineOf(m_caret);
  const bool caret = hasFocus() && m_caret_shown && !m_read_only;
  for (auto line = static_cast<std::size_t>(verticalScrollBar()->value());
       line < m_lines.LineCount() && LineTopLeft(line).y() < viewport()->height(); ++line) {
    const std::size_t start = m_lines.LineStart(line);
    const std::size_t end = m_lines.LineEnd(line);
    const LineLayout layout(LineText(line), font());
    const bool selected = from < to && from <= end && to > start;
    const int selected_from = selected && from > start ? ColumnOf(line, from) : 0;
    const int selected_to = selected ? ColumnOf(line, std::min(to, end)) : 0;
    layout.Draw(painter, LineTopLeft(line), selected_from, selected_to, selected && to > end,
                palette());
    if (caret && line == caret_line) {
      layout.DrawCaret(painter, LineTopLeft(line), ColumnOf(line, m_caret));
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
  switch (key.action) {
    case TextAction::kMove:
      Move(key.motion, key.select);
      break;
    case TextAction::kDelete:
      Delete(key.motion);
      break;
    case TextAction::kUndo:
      Undo();
      break;
    case TextAction::kRedo:
      Redo();
      break;
    case TextAction::kCut:
      Cut();
      break;
    case TextAction::kCopy:
      Copy();
      break;
    case TextAction::kPaste:
      Paste();
      break;
    case TextAction::kSelectAll:
      SelectAll();
      break;
    case TextAction::kType:
      if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        InsertText("\n");
      } else if (IsTyped(event->text(), event->modifiers()) && !m_read_only) {
        InsertText(event->text());
      } else {
        event->ignore();
        return;
      }
      break;
  }
  event->accept();
}

void TextArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_goal_x = -1;
  SetCaret(OffsetAt(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void TextArea::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) SetCaret(OffsetAt(event->position().toPoint()), true);
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::size_t at = OffsetAt(event->position().toPoint());
  const std::size_t line = m_lines.LineOf(at);
  const QString text = LineText(line);
  const int column = ColumnOf(line, at);
  int first = column;
  int last = column;
  while (first > 0 && text.at(first - 1).isLetterOrNumber()) --first;
  while (last < text.size() && text.at(last).isLetterOrNumber()) ++last;
  m_anchor = OffsetOf(line, text, first);
  SetCaret(OffsetOf(line, text, last), true);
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
  QMenu menu(this);
  const bool selected = m_anchor != m_caret;
  const auto add = [&](const QString& text, bool enabled, const auto& command) {
    QAction* action = menu.addAction(text);
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, command);
  };
  add(tr("&Undo"), !m_read_only && m_history.CanUndo(), [this] { Undo(); });
  add(tr("&Redo"), !m_read_only && m_history.CanRedo(), [this] { Redo(); });
  menu.addSeparator();
  add(tr("Cu&t"), !m_read_only && selected, [this] { Cut(); });
  add(tr("&Copy"), selected, [this] { Copy(); });
  add(tr("&Paste"), !m_read_only && !QGuiApplication::clipboard()->text().isEmpty(),
      [this] { Paste(); });
  menu.addSeparator();
  add(tr("Select All"), m_lines.Size() > 0, [this] { SelectAll(); });
  menu.exec(event->globalPos());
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
