#include "ui/protocol_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>

#include <utility>

#include "core/settings/protocol_window_geometry.h"
#include "ui/protocol_text_file.h"
#include "ui/run_serving_events.h"

namespace kronvik {
namespace {

constexpr int kWindowPointSize = 8;
constexpr int kEditorPointSize = 10;
constexpr int kEditedPanelWidth = 20;
constexpr int kCaretPanelWidth = 50;
// A step of the filling in: short beside the display's tick, long enough for the text to come
// in quickly.
constexpr qint64 kFillStepMs = 8;
constexpr qsizetype kFillPiece = 4 * 1024;
// The line ends of a run as the protocol writer leaves it.
constexpr qint64 kLineEndBytes = 2;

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

// The document's raw text with the file's line ends. A line break typed within a line ends a
// line in the file too.
QString FileText(QString raw) {
  for (QChar& c : raw) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = '\n';
  }
  return raw.replace('\n', "\r\n");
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

  m_fill_step.setSingleShot(true);
  connect(&m_fill_step, &QTimer::timeout, this, &ProtocolWindow::FillStep);
  connect(&m_loader, &ProtocolTextLoader::Loaded, this, &ProtocolWindow::TakeLoadedText);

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
  CancelLoad();
  m_loading = true;
  m_editor->setReadOnly(true);
  statusBar()->showMessage("Loading ..");
  m_editor->clear();
  // The filling in is no edit of the user's and must not be undone.
  m_editor->document()->setUndoRedoEnabled(false);
  m_loader.Start(m_protocol_path());
}

void ProtocolWindow::TakeLoadedText(const ProtocolText& loaded) {
  if (!loaded.error.isEmpty()) {
    m_dialogs.ShowError(loaded.error);
    m_file_end = 0;
    FinishLoad();
    return;
  }
  m_encoding = loaded.encoding;
  m_file_end = loaded.end;
  setWindowTitle(m_protocol_path());
  m_unfilled = loaded.text;
  m_filled = 0;
  FillStep();
}

void ProtocolWindow::FillStep() {
  QElapsedTimer step;
  step.start();
  QTextCursor cursor(m_editor->document());
  cursor.movePosition(QTextCursor::End);
  while (m_filled < m_unfilled.size() && step.elapsed() < kFillStepMs) {
    // Cut after a line end, so that no character is split.
    const qsizetype line_end = m_unfilled.indexOf('\n', m_filled + kFillPiece);
    const qsizetype end = line_end < 0 ? m_unfilled.size() : line_end + 1;
    cursor.insertText(m_unfilled.mid(m_filled, end - m_filled));
    m_filled = end;
  }
  m_editor->document()->setModified(false);
  if (m_filled < m_unfilled.size()) {
    m_fill_step.start(0);
    return;
  }
  // Runs that finished while the file was loading.
  const ProtocolText appended = ReadProtocolTail(m_protocol_path(), m_file_end, m_encoding);
  if (appended.error.isEmpty()) {
    AppendFileText(appended.text);
    m_file_end = appended.end;
  }
  FinishLoad();
}

void ProtocolWindow::FinishLoad() {
  m_unfilled = QString();
  m_editor->document()->setUndoRedoEnabled(true);
  m_editor->document()->setModified(false);
  m_editor->setReadOnly(false);
  statusBar()->clearMessage();
  m_loading = false;
  ScrollToEnd();
  UpdateStatus();
  emit TextLoaded();
}

void ProtocolWindow::CancelLoad() {
  m_loader.Cancel();
  m_fill_step.stop();
  m_unfilled = QString();
  if (!m_loading) return;
  m_loading = false;
  m_editor->setReadOnly(false);
  statusBar()->clearMessage();
}

void ProtocolWindow::AppendFileText(const QString& text) {
  if (text.isEmpty()) return;
  QTextDocument* document = m_editor->document();
  const bool edited = IsEdited();
  const bool undo = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  QTextCursor cursor(document);
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
  document->setUndoRedoEnabled(undo);
  document->setModified(edited);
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
  // The run is in the file already; the load takes it from there.
  if (m_loading) return;
  // The save copies it from the file; the text takes it once saved.
  if (m_saving) {
    m_runs_during_save.push_back(entries);
    return;
  }
  for (const std::string& entry : entries) m_file_end += static_cast<qint64>(entry.size());
  m_file_end += static_cast<qint64>(entries.size() + 1) * kLineEndBytes;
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
  return EncodeProtocolText(FileText(m_editor->document()->toRawText()), m_encoding);
}

bool ProtocolWindow::SaveFile() {
  const QString path = m_protocol_path();
  const qint64 taken_end = m_file_end;
  const TextEncoding encoding = m_encoding;
  // Runs mirrored meanwhile are copied from the file's end when the save is put in place.
  m_saving = true;
  m_editor->setReadOnly(true);
  const QTextDocument* document = m_editor->document();
  QSaveFile file(path);
  QByteArray bytes;
  SaveStep step = SaveStep::kFailed;
  QString error;
  // Nothing changes the text until the save is done: the worker may read it while the
  // interface thread only paints it.
  RunServingEvents([&] {
    bytes = EncodeProtocolText(FileText(document->toRawText()), encoding);
    step = WriteProtocolSave(file, bytes, error);
  });
  if (step == SaveStep::kWritten) {
    error = CommitProtocolSave(file, taken_end);
  } else if (step == SaveStep::kFolderTakesNoFile) {
    error = WriteProtocolFileInPlace(path, bytes, taken_end);
  }
  m_editor->setReadOnly(false);
  m_saving = false;
  const std::vector<std::vector<std::string>> runs = std::exchange(m_runs_during_save, {});
  if (!error.isEmpty()) {
    m_dialogs.ShowError(error);
    for (const std::vector<std::string>& run : runs) AppendRun(run);
    return false;
  }
  // The text is now the file's; undoing an edit makes it edited again.
  m_editor->document()->setModified(false);
  for (const std::vector<std::string>& run : runs) AppendRun(run);
  // Those runs are in the file already.
  m_file_end = QFileInfo(path).size();
  return true;
}

bool ProtocolWindow::SaveIfConfirmed() {
  if (m_saving) return false;
  if (!IsEdited()) return true;
  const SaveAnswer answer = m_dialogs.AskSave();
  if (answer == SaveAnswer::kSave) return SaveFile();
  // Without an answer the program is ending: the window stays with its edits, which are kept.
  return answer == SaveAnswer::kDiscard;
}

void ProtocolWindow::ToggleFromCommand() {
  if (m_saving) return;
  if (!isVisible()) {
    show();
  } else if (SaveIfConfirmed()) {
    hide();
  }
}

bool ProtocolWindow::ConfirmDiscardOrSave() {
  if (m_saving) return false;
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

void ProtocolWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  // Minimising is no hiding.
  if (!event->spontaneous()) CancelLoad();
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
