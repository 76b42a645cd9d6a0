#include "ui/protocol_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>

#include "core/settings/protocol_window_geometry.h"
#include "ui/protocol_text_file.h"

namespace kronvik {
namespace {

constexpr int kWindowPointSize = 8;
constexpr int kEditorPointSize = 10;
constexpr int kEditedPanelWidth = 20;
constexpr int kCaretPanelWidth = 50;

// Appends one line the way a line list does: a text ending in a line end (or an empty text)
// gains the line and a line end, any other text gains a line end and the line.
void AppendLine(QTextCursor& cursor, const QString& line) {
  cursor.movePosition(QTextCursor::End);
  if (cursor.block().text().isEmpty()) {
    cursor.insertText(line + '\n');
  } else {
    cursor.insertText('\n' + line);
  }
}

}  // namespace

ProtocolWindow::ProtocolWindow(SettingsStore& store, UserPrompts& dialogs,
                               std::function<QString()> protocol_path, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_store(store),
      m_dialogs(dialogs),
      m_protocol_path(std::move(protocol_path)),
      m_editor(new QPlainTextEdit(this)),
      m_edited_panel(new QLabel(this)),
      m_caret_panel(new QLabel(this)) {
  setObjectName("ProtocolWindow");
  // Closing this window must never end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont window_font = font();
  window_font.setPointSize(kWindowPointSize);
  setFont(window_font);

  m_editor->setObjectName("ProtocolText");
  QFont editor_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  editor_font.setPointSize(kEditorPointSize);
  m_editor->setFont(editor_font);
  m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_editor->setTabChangesFocus(false);
  m_editor->installEventFilter(this);
  connect(m_editor, &QPlainTextEdit::cursorPositionChanged, this, &ProtocolWindow::UpdateStatus);
  connect(m_editor, &QPlainTextEdit::modificationChanged, this, &ProtocolWindow::UpdateStatus);
  setCentralWidget(m_editor);

  statusBar()->setObjectName("StatusBar");
  m_edited_panel->setObjectName("EditedMark");
  m_edited_panel->setFixedWidth(kEditedPanelWidth);
  m_edited_panel->setAlignment(Qt::AlignCenter);
  m_caret_panel->setObjectName("CaretPosition");
  m_caret_panel->setFixedWidth(kCaretPanelWidth);
  statusBar()->addWidget(m_edited_panel);
  statusBar()->addWidget(m_caret_panel);

  LoadGeometry();
}

ProtocolWindow::~ProtocolWindow() { SaveGeometry(); }

void ProtocolWindow::LoadGeometry() {
  const LoadedProtocolWindowGeometry loaded = LoadProtocolWindowGeometry(m_store);
  move(loaded.geometry.left, loaded.geometry.top);
  resize(loaded.geometry.width, loaded.geometry.height);
  if (!loaded.error.empty()) m_dialogs.ShowError(QString::fromStdString(loaded.error));
}

void ProtocolWindow::SaveGeometry() {
  const std::string error = SaveProtocolWindowGeometry(m_store, {x(), y(), width(), height()});
  if (!error.empty()) m_dialogs.ShowError(QString::fromStdString(error));
}

bool ProtocolWindow::IsEdited() const { return m_editor->document()->isModified(); }

void ProtocolWindow::LoadFile() {
  const QString path = m_protocol_path();
  const ProtocolText loaded = ReadProtocolText(path);
  if (!loaded.error.isEmpty()) {
    m_dialogs.ShowError(loaded.error);
    return;
  }
  m_editor->setPlainText(loaded.text);
  m_encoding = loaded.encoding;
  setWindowTitle(path);
  ScrollToEnd();
}

void ProtocolWindow::ScrollToEnd() {
  QTextCursor cursor = m_editor->textCursor();
  cursor.movePosition(QTextCursor::End);
  m_editor->setTextCursor(cursor);
  m_editor->verticalScrollBar()->setValue(m_editor->verticalScrollBar()->maximum());
  m_editor->ensureCursorVisible();
}

void ProtocolWindow::UpdateStatus() {
  m_edited_panel->setText(IsEdited() ? "E" : "");
  const int end = m_editor->textCursor().selectionEnd();
  const QTextBlock line = m_editor->document()->findBlock(end);
  // The column is shown in 16 bits.
  const auto column = static_cast<quint16>(end - line.position() + 1);
  m_caret_panel->setText(QString("%1:%2").arg(column).arg(line.blockNumber() + 1));
}

void ProtocolWindow::AppendRun(const std::vector<std::string>& entries) {
  QTextDocument* document = m_editor->document();
  // Lines inserted without undo would spoil the positions of the user's undo steps, so the
  // history goes; the user's edits stay marked, and a text as in the file stays unmarked.
  const bool edited = IsEdited();
  document->setUndoRedoEnabled(false);
  QTextCursor cursor(document);
  AppendLine(cursor, {});
  for (const std::string& entry : entries) AppendLine(cursor, QString::fromStdString(entry));
  document->setUndoRedoEnabled(true);
  document->setModified(edited);
  ScrollToEnd();
}

QByteArray ProtocolWindow::TextBytes() const {
  return EncodeProtocolText(m_editor->toPlainText().replace('\n', "\r\n"), m_encoding);
}

bool ProtocolWindow::SaveFile() {
  const QString error = WriteProtocolFile(m_protocol_path(), TextBytes());
  if (!error.isEmpty()) {
    m_dialogs.ShowError(error);
    return false;
  }
  // The text is now the file's; undoing an edit makes it edited again.
  m_editor->document()->setModified(false);
  return true;
}

bool ProtocolWindow::SaveIfConfirmed() {
  if (!IsEdited()) return true;
  const SaveAnswer answer = m_dialogs.AskSave();
  if (answer == SaveAnswer::kSave) return SaveFile();
  // Without an answer the program is ending: the window stays with its edits, which are kept.
  return answer == SaveAnswer::kDiscard;
}

void ProtocolWindow::ToggleFromCommand() {
  if (!isVisible()) {
    show();
  } else if (SaveIfConfirmed()) {
    hide();
  }
}

bool ProtocolWindow::ConfirmDiscardOrSave() {
  if (!isVisible() || !IsEdited()) return true;
  const SaveAnswer answer = m_dialogs.AskSave();
  if (answer == SaveAnswer::kSave) return SaveFile();
  // Discarded edits go with the window; unanswered ones stay for the end to keep.
  if (answer == SaveAnswer::kDiscard) hide();
  return true;
}

std::optional<QByteArray> ProtocolWindow::UnsavedEdits() const {
  if (!isVisible() || !IsEdited()) return std::nullopt;
  return TextBytes();
}

bool ProtocolWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) emit Activated();
  if (event->type() == QEvent::WindowDeactivate) emit Deactivated();
  return QMainWindow::event(event);
}

void ProtocolWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Restoring from the task bar is no new showing.
  if (!event->spontaneous()) LoadFile();
}

void ProtocolWindow::closeEvent(QCloseEvent* event) {
  if (SaveIfConfirmed()) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool ProtocolWindow::eventFilter(QObject* watched, QEvent* event) {
  // Esc closes on its release: its press may first have closed the main window's calendar.
  if (watched == m_editor && event->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    close();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace kronvik
