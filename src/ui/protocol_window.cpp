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

constexpr int kFormPointSize = 8;
constexpr int kMemoPointSize = 10;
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

TFormProtocol::TFormProtocol(SettingsStore& store, ProgramDialogs& dialogs,
                             std::function<QString()> protocol_path, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_store(store),
      m_dialogs(dialogs),
      m_protocol_path(std::move(protocol_path)),
      m_memo(new QPlainTextEdit(this)),
      m_edited_panel(new QLabel(this)),
      m_caret_panel(new QLabel(this)) {
  setObjectName("FormProtocol");
  // Closing this window must never end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont form_font = font();
  form_font.setPointSize(kFormPointSize);
  setFont(form_font);

  m_memo->setObjectName("Memo1");
  QFont memo_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  memo_font.setPointSize(kMemoPointSize);
  m_memo->setFont(memo_font);
  m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_memo->setTabChangesFocus(false);
  m_memo->installEventFilter(this);
  m_memo->viewport()->installEventFilter(this);
  setCentralWidget(m_memo);

  statusBar()->setObjectName("StatusBar1");
  m_edited_panel->setObjectName("Panel0");
  m_edited_panel->setFixedWidth(kEditedPanelWidth);
  m_edited_panel->setAlignment(Qt::AlignCenter);
  m_caret_panel->setObjectName("Panel1");
  m_caret_panel->setFixedWidth(kCaretPanelWidth);
  statusBar()->addWidget(m_edited_panel);
  statusBar()->addWidget(m_caret_panel);

  LoadGeometry();
}

TFormProtocol::~TFormProtocol() { SaveGeometry(); }

void TFormProtocol::LoadGeometry() {
  const LoadedProtocolGeometry loaded = LoadProtocolGeometry(m_store);
  move(loaded.geometry.left, loaded.geometry.top);
  resize(loaded.geometry.width, loaded.geometry.height);
  if (!loaded.error.empty()) m_dialogs.ShowError(QString::fromStdString(loaded.error));
}

void TFormProtocol::SaveGeometry() {
  const std::string error = SaveProtocolGeometry(m_store, {x(), y(), width(), height()});
  if (!error.empty()) m_dialogs.ShowError(QString::fromStdString(error));
}

bool TFormProtocol::IsEdited() const { return m_memo->document()->isModified(); }

void TFormProtocol::FormShow() {
  const QString path = m_protocol_path();
  const ProtocolText loaded = ReadProtocolText(path);
  if (!loaded.error.isEmpty()) {
    m_dialogs.ShowError(loaded.error);
    return;
  }
  m_memo->setPlainText(loaded.text);
  m_encoding = loaded.encoding;
  setWindowTitle(path);
  ScrollToEnd();
}

void TFormProtocol::ScrollToEnd() {
  QTextCursor cursor = m_memo->textCursor();
  cursor.movePosition(QTextCursor::End);
  m_memo->setTextCursor(cursor);
  m_memo->verticalScrollBar()->setValue(m_memo->verticalScrollBar()->maximum());
  m_memo->ensureCursorVisible();
  UpdateStatus();
}

void TFormProtocol::UpdateStatus() {
  m_edited_panel->setText(IsEdited() ? "E" : "");
  const int end = m_memo->textCursor().selectionEnd();
  const QTextBlock line = m_memo->document()->findBlock(end);
  // The column is shown in 16 bits.
  const auto column = static_cast<quint16>(end - line.position() + 1);
  m_caret_panel->setText(QString("%1:%2").arg(column).arg(line.blockNumber() + 1));
}

void TFormProtocol::AppendRun(const std::vector<std::string>& entries) {
  QTextDocument* document = m_memo->document();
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

QByteArray TFormProtocol::TextBytes() const {
  return EncodeProtocolText(m_memo->toPlainText().replace('\n', "\r\n"), m_encoding);
}

bool TFormProtocol::SaveFile() {
  const QString error = WriteProtocolFile(m_protocol_path(), TextBytes());
  if (!error.isEmpty()) {
    m_dialogs.ShowError(error);
    return false;
  }
  // The text is now the file's; undoing an edit makes it edited again.
  m_memo->document()->setModified(false);
  UpdateStatus();
  return true;
}

bool TFormProtocol::SaveIfConfirmed() {
  if (!IsEdited()) return true;
  const SaveAnswer answer = m_dialogs.AskSave();
  if (answer == SaveAnswer::kSave) return SaveFile();
  // Without an answer the program is ending: the window stays with its edits, which are kept.
  return answer == SaveAnswer::kDiscard;
}

void TFormProtocol::ToggleFromCommand() {
  if (!isVisible()) {
    show();
  } else if (SaveIfConfirmed()) {
    hide();
  }
}

bool TFormProtocol::ConfirmDiscardOrSave() {
  if (!isVisible() || !IsEdited()) return true;
  const SaveAnswer answer = m_dialogs.AskSave();
  if (answer == SaveAnswer::kSave) return SaveFile();
  // Discarded edits go with the window; unanswered ones stay for the end to keep.
  if (answer == SaveAnswer::kDiscard) hide();
  return true;
}

std::optional<QByteArray> TFormProtocol::UnsavedEdits() const {
  if (!isVisible() || !IsEdited()) return std::nullopt;
  return TextBytes();
}

void TFormProtocol::FormClose(QCloseEvent* event) {
  if (SaveIfConfirmed()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TFormProtocol::FormActivate() { emit activated(); }

void TFormProtocol::FormDeactivate() { emit deactivated(); }

void TFormProtocol::Memo1KeyUp(int key) {
  UpdateStatus();
  if (key == Qt::Key_Escape) close();
}

void TFormProtocol::Memo1MouseUp() { UpdateStatus(); }

bool TFormProtocol::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  if (event->type() == QEvent::WindowDeactivate) FormDeactivate();
  return QMainWindow::event(event);
}

void TFormProtocol::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Restoring from the task bar is no new showing.
  if (!event->spontaneous()) FormShow();
}

void TFormProtocol::closeEvent(QCloseEvent* event) { FormClose(event); }

bool TFormProtocol::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_memo && event->type() == QEvent::KeyRelease) {
    Memo1KeyUp(static_cast<QKeyEvent*>(event)->key());
  } else if (watched == m_memo->viewport() && event->type() == QEvent::MouseButtonRelease) {
    Memo1MouseUp();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace kronvik
