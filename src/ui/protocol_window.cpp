#include "ui/protocol_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QSaveFile>
#include <QStatusBar>

#include <utility>

#include "core/protocol/foreign_appends.h"
#include "core/protocol/protocol_writer.h"
#include "core/protocol/shown_text.h"
#include "core/settings/protocol_window_geometry.h"
#include "ui/protocol_text_file.h"
#include "ui/run_serving_events.h"
#include "widgets/text_area.h"

namespace kronvik {
namespace {

constexpr int kWindowPointSize = 8;
constexpr int kEditorPointSize = 10;
constexpr int kEditedPanelWidth = 20;
constexpr int kCaretPanelWidth = 50;
// Appends lines to text the way a line list does: a text ending in a line end (or an empty
// text) gains the line and a line end, any other text gains a line end and the line.
std::string AppendedLines(const std::string& text, const std::vector<std::string>& lines) {
  std::string appended;
  bool open = !text.empty() && text.back() != '\n';
  for (const std::string& line : lines) {
    appended += open ? '\n' + line : line + '\n';
    open = appended.back() != '\n';
  }
  return appended;
}

QByteArray ToBytes(const std::string& bytes) {
  return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

// What others appended to the file since the text was read, to keep after it.
std::string KeptAppends(const ProtocolChanges& changes, const std::vector<std::string>& own_runs) {
  if (changes.read_part_changed) return {};
  return ForeignAppends(ByteView(changes.appended), own_runs);
}

// What a save left in the protocol file after the bytes it wrote.
struct SaveOutcome {
  // Appended to the file while the save was under way.
  QByteArray appended;
  // Of the whole file as saved.
  ContentFingerprint fingerprint;
  // Empty when saved.
  QString error;
};

// Writes bytes over the protocol file at path, keeping what is appended past appended_from until
// the new file is in place. The long part runs off the interface thread.
SaveOutcome WriteSave(const QString& path, const QByteArray& bytes, qint64 appended_from) {
  SaveOutcome outcome;
  QSaveFile file(path);
  SaveStep step = SaveStep::kFailed;
  RunServingEvents([&] {
    step = WriteProtocolSave(file, bytes, outcome.error);
    outcome.fingerprint.Add(ByteView(bytes));
  });
  if (step == SaveStep::kWritten) {
    outcome.error = CommitProtocolSave(file, appended_from, outcome.appended);
  } else if (step == SaveStep::kFolderTakesNoFile) {
    outcome.error = WriteProtocolFileInPlace(path, bytes, appended_from, outcome.appended);
  }
  outcome.fingerprint.Add(ByteView(outcome.appended));
  return outcome;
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
      m_editor(new TextArea(this)),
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
  m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(m_editor, &TextArea::CaretMoved, this, &ProtocolWindow::UpdateStatus);
  connect(m_editor, &TextArea::ModificationChanged, this, &ProtocolWindow::UpdateStatus);
  setCentralWidget(m_editor);

  statusBar()->setObjectName("StatusBar");
  m_edited_panel->setObjectName("EditedMark");
  m_edited_panel->setFixedWidth(kEditedPanelWidth);
  m_edited_panel->setAlignment(Qt::AlignCenter);
  m_caret_panel->setObjectName("CaretPosition");
  m_caret_panel->setFixedWidth(kCaretPanelWidth);
  statusBar()->addWidget(m_edited_panel);
  statusBar()->addWidget(m_caret_panel);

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

bool ProtocolWindow::IsEdited() const { return m_editor->IsModified(); }

void ProtocolWindow::LoadFile() {
  CancelLoad();
  m_loading = true;
  m_editor->SetReadOnly(true);
  statusBar()->showMessage("Loading ..");
  m_editor->SetText({});
  m_loader.Start(m_protocol_path());
}

void ProtocolWindow::TakeLoadedText(const std::shared_ptr<ProtocolText>& loaded) {
  if (!loaded->error.isEmpty()) {
    m_dialogs.ShowError(loaded->error);
    TakeFileState(0, {});
    FinishLoad();
    return;
  }
  m_encoding = loaded->encoding;
  TakeFileState(loaded->end, loaded->fingerprint);
  setWindowTitle(m_protocol_path());
  m_editor->SetText(std::move(loaded->text));
  // Runs that finished while the file was read.
  const ProtocolText appended =
      ReadProtocolTail(m_protocol_path(), m_read_end, m_encoding, m_read_fingerprint);
  if (appended.error.isEmpty()) {
    AppendFileText(appended.text.Text());
    TakeFileState(appended.end, appended.fingerprint);
  }
  FinishLoad();
}

void ProtocolWindow::FinishLoad() {
  m_editor->SetModified(false);
  m_editor->SetReadOnly(false);
  statusBar()->clearMessage();
  m_loading = false;
  ScrollToEnd();
  UpdateStatus();
  emit TextLoaded();
}

void ProtocolWindow::CancelLoad() {
  m_loader.Cancel();
  if (!m_loading) return;
  m_loading = false;
  m_editor->SetReadOnly(false);
  statusBar()->clearMessage();
}

void ProtocolWindow::AppendFileText(std::string_view text) { m_editor->AppendUnrecorded(text); }

void ProtocolWindow::TakeFileState(qint64 end, const ContentFingerprint& fingerprint) {
  m_read_end = end;
  m_read_fingerprint = fingerprint;
  m_own_runs.clear();
}

void ProtocolWindow::ScrollToEnd() { m_editor->MoveCaretToEnd(); }

void ProtocolWindow::UpdateStatus() {
  m_edited_panel->setText(IsEdited() ? "E" : "");
  const QPoint place = m_editor->SelectionEndPlace();
  // The column is shown in 16 bits.
  const auto column = static_cast<quint16>(place.x() + 1);
  m_caret_panel->setText(QString("%1:%2").arg(column).arg(place.y() + 1));
}

void ProtocolWindow::AppendRun(const std::vector<std::string>& entries) {
  // The run is in the file already; the load takes it from there.
  if (m_loading) return;
  // The save copies it from the file; the text takes it once saved.
  if (m_saving) {
    m_runs_during_save.push_back(entries);
    return;
  }
  m_own_runs.push_back(RunBlock(entries));
  std::vector<std::string> lines = {{}};
  lines.insert(lines.end(), entries.begin(), entries.end());
  AppendFileText(AppendedLines(m_editor->Lines().Text(), lines));
  ScrollToEnd();
}

QByteArray ProtocolWindow::TextBytes() const {
  return ToBytes(FileBytesOfShownText(m_editor->Lines().Text(), m_encoding));
}

bool ProtocolWindow::SaveFile() {
  const QString path = m_protocol_path();
  const TextEncoding encoding = m_encoding;
  // Runs finished meanwhile are mirrored once the save is done.
  m_saving = true;
  m_editor->SetReadOnly(true);
  const std::string& text = m_editor->Lines().Text();
  std::string bytes;
  std::string kept;
  ProtocolChanges changes;
  // Nothing changes the text or what is known of the file until the save is done: the worker
  // may read them while the interface thread only paints the text.
  RunServingEvents([&] {
    bytes = FileBytesOfShownText(text, encoding);
    changes = ReadProtocolChanges(path, m_read_end, m_read_fingerprint);
    kept = KeptAppends(changes, m_own_runs);
    bytes += kept;
  });
  const bool overwrite = changes.error.isEmpty() &&
                         (!changes.read_part_changed || m_dialogs.AskOverwriteChangedFile());
  const QByteArray written =
      QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  const SaveOutcome outcome =
      overwrite ? WriteSave(path, written, changes.end) : SaveOutcome{{}, {}, changes.error};
  m_editor->SetReadOnly(false);
  m_saving = false;
  const std::vector<std::vector<std::string>> runs = std::exchange(m_runs_during_save, {});
  if (!overwrite || !outcome.error.isEmpty()) {
    if (!outcome.error.isEmpty()) m_dialogs.ShowError(outcome.error);
    for (const std::vector<std::string>& run : runs) AppendRun(run);
    return false;
  }
  // The text is now the file's; undoing an edit makes it edited again.
  m_editor->SetModified(false);
  // The file goes on with what others appended; the runs of this program among it show as
  // mirrored runs do.
  std::vector<std::string> run_blocks;
  for (const std::vector<std::string>& run : runs) run_blocks.push_back(RunBlock(run));
  const std::string others =
      ForeignAppends(kept + std::string(ByteView(outcome.appended)), run_blocks);
  AppendFileText(ShownText(others, encoding));
  for (const std::vector<std::string>& run : runs) AppendRun(run);
  TakeFileState(static_cast<qint64>(bytes.size()) + outcome.appended.size(), outcome.fingerprint);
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

void ProtocolWindow::CloseOnEscape() { close(); }

}  // namespace kronvik
