/*
 * Keeps an editable text in step with a file that others append to. Showing the window starts a
 * background load, whose result is topped up with what was appended meanwhile; after that
 * AppendRun adds new runs directly. A save also runs in the background, and what arrives during it
 * is added when its result is taken. m_work says which of these is going on and makes the text
 * read-only, while m_file records which part of the file the text stands for. Closing, hiding by
 * command and ending the program go through DecideAboutEdits, which may put the caller's next step
 * off until a save succeeds.
 */
#include "ui/protocol_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "core/protocol/protocol_writer.h"
#include "core/protocol/shown_text.h"
#include "core/settings/protocol_window_geometry.h"
#include "ui/protocol_text_file.h"
#include "widgets/find_bar.h"
#include "widgets/text_area.h"

namespace kronvik {
namespace {

constexpr int kWindowPointSize = 8;
constexpr int kEditorPointSize = 10;
constexpr int kEditedPanelWidth = 20;
constexpr int kCaretPanelWidth = 50;
constexpr char kWidestCaretPosition[] = "65535:9999999";
constexpr int kPanelPadding = 4;

// Appends lines to text the way a line list does: a text ending in a line end (or an empty
// text) gains the line and a line end, any other text gains a line end and the line.
std::string AppendedLines(const TextLines& text, const std::vector<std::string>& lines) {
  // Returns only the part to add, not the whole text. For the lines "b" and "c", a text "a" gains
  // "\nb\nc", while "a\n" gains "b\nc\n".
  std::string appended;
  bool open = text.Size() > 0 && text.At(text.Size() - 1) != '\n';
  for (const std::string& line : lines) {
    appended += open ? '\n' + line : line + '\n';
    // Looks at what was really added: an empty line after an open text leaves just a line end, so
    // the next line needs none before it. At least one character was added, so back() is valid.
    open = appended.back() != '\n';
  }
  return appended;
}

}  // namespace

// The find bar is built from *m_editor, so m_editor must stay declared before m_find_bar: members
// are initialised in the order of their declaration.
ProtocolWindow::ProtocolWindow(SettingsStore& store, UserPrompts& dialogs,
                               std::function<QString()> protocol_path, const QString& data_folder,
                               QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_store(store),
      m_dialogs(dialogs),
      m_protocol_path(std::move(protocol_path)),
      m_editor(new TextArea(this)),
      m_find_bar(new FindBar(*m_editor, this)),
      m_edited_panel(new QLabel(this)),
      m_caret_panel(new QLabel(this)),
      m_loading(this),
      m_save(dialogs, QFile::encodeName(data_folder).toStdString(), this) {
  setObjectName("ProtocolWindow");
  // Closing this window must never end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont window_font = font();
  window_font.setPointSize(kWindowPointSize);
  setFont(window_font);

  m_editor->setObjectName("ProtocolText");
  m_editor->setAccessibleName(tr("Protocol"));
  QFont editor_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  editor_font.setPointSize(kEditorPointSize);
  m_editor->setFont(editor_font);
  m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(m_editor, &TextArea::CaretMoved, this, &ProtocolWindow::UpdateStatus);
  connect(m_editor, &TextArea::ModificationChanged, this, &ProtocolWindow::UpdateStatus);
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_editor, 1);
  layout->addWidget(m_find_bar);
  setCentralWidget(central);

  statusBar()->setObjectName("StatusBar");
  m_edited_panel->setObjectName("EditedMark");
  m_edited_panel->setFixedWidth(kEditedPanelWidth);
  m_edited_panel->setAlignment(Qt::AlignCenter);
  m_caret_panel->setObjectName("CaretPosition");
  // Wide enough for the widest column and a line of seven digits.
  m_caret_panel->setFixedWidth(std::max(
      kCaretPanelWidth, m_caret_panel->fontMetrics().horizontalAdvance(kWidestCaretPosition) +
                            2 * m_caret_panel->margin() + m_caret_panel->contentsMargins().left() +
                            m_caret_panel->contentsMargins().right() + kPanelPadding));
  // Read out as words: the panels' own texts say little to a listener.
  m_edited_panel->setAccessibleName(tr("Not edited"));
  m_caret_panel->setAccessibleName(tr("Caret position"));
  statusBar()->addWidget(m_edited_panel);
  statusBar()->addWidget(m_caret_panel);

  LoadGeometry();
}

ProtocolWindow::~ProtocolWindow() {
  // The callbacks of the load and the save use this window, so the work has to end while its
  // members still exist.
  FinishFileWork();
  SaveGeometry();
}

void ProtocolWindow::LoadGeometry() {
  const LoadedProtocolWindowGeometry loaded = LoadProtocolWindowGeometry(m_store);
  move(loaded.geometry.left, loaded.geometry.top);
  resize(loaded.geometry.width, loaded.geometry.height);
  // Reported after the move and resize, which use the returned geometry even when there is an
  // error.
  if (!loaded.error.empty()) m_dialogs.ShowError(QString::fromStdString(loaded.error));
}

void ProtocolWindow::SaveGeometry() {
  // x() and y() include the window frame, as move() does, and width() and height() leave it out,
  // as resize() does, so a stored geometry comes back unshifted.
  const std::string error = SaveProtocolWindowGeometry(m_store, {x(), y(), width(), height()});
  if (!error.empty()) m_dialogs.ShowError(QString::fromStdString(error));
}

bool ProtocolWindow::IsEdited() const { return m_editor->IsModified(); }

void ProtocolWindow::SetWork(FileWork work) {
  m_work = work;
  m_editor->SetReadOnly(work != FileWork::kNone);
}

void ProtocolWindow::LoadFile() {
  // Must come before SetWork: cancelling a load puts the work back to kNone.
  CancelLoad();
  SetWork(FileWork::kLoading);
  statusBar()->showMessage(tr("Loading .."));
  m_editor->SetText({});
  // Asked for here, on the interface thread; the worker gets its own copy of the path.
  const QString path = m_protocol_path();
  m_loading.Start([path](std::stop_token stop) { return ReadProtocolText(path, stop); },
                  [this](ProtocolText loaded) { TakeLoadedText(std::move(loaded)); });
}

void ProtocolWindow::TakeLoadedText(ProtocolText loaded) {
  if (!loaded.error.isEmpty()) {
    m_dialogs.ShowError(loaded.error);
    // The text is empty after a failed load, so the state says that no byte of the file was read.
    TakeFileState(0, {});
    FinishLoad();
    return;
  }
  m_encoding = loaded.encoding;
  TakeFileState(loaded.end, loaded.fingerprint);
  setWindowTitle(m_protocol_path());
  m_editor->SetText(std::move(loaded.text));
  // Runs that finished while the file was read.
  const ProtocolText appended =
      ReadProtocolTail(m_protocol_path(), m_file.read_end, m_file.fingerprint);
  // If this second reading fails, the text and the state of the first one stay, and they still
  // match each other.
  if (appended.error.isEmpty()) {
    AppendFileText(appended.text.Text(), appended.encoding);
    TakeFileState(appended.end, appended.fingerprint);
  }
  FinishLoad();
}

void ProtocolWindow::FinishLoad() {
  // Sets the unedited mark once all the file's text is in. TextLoaded goes out last, when
  // IsLoading is already false and the text can be edited.
  m_editor->SetModified(false);
  SetWork(FileWork::kNone);
  statusBar()->clearMessage();
  ScrollToEnd();
  UpdateStatus();
  emit TextLoaded();
}

void ProtocolWindow::CancelLoad() {
  m_loading.Cancel();
  // The window can be hidden during a save too; its kSaving must then stay until the result is
  // taken.
  if (m_work != FileWork::kLoading) return;
  SetWork(FileWork::kNone);
  statusBar()->clearMessage();
}

void ProtocolWindow::AppendFileText(std::string_view text, TextEncoding encoding) {
  m_editor->AppendUnrecorded(text, OriginOf(encoding));
}

void ProtocolWindow::TakeFileState(qint64 end, const ContentFingerprint& fingerprint) {
  m_file = {end, fingerprint, {}};
}

void ProtocolWindow::ScrollToEnd() { m_editor->MoveCaretToEnd(); }

void ProtocolWindow::UpdateStatus() {
  m_edited_panel->setText(IsEdited() ? "E" : "");
  m_edited_panel->setAccessibleName(IsEdited() ? tr("Edited") : tr("Not edited"));
  // Places count from zero, the panel from one. The column wraps at 16 bits, so an x of 65535
  // shows as 0.
  const QPoint place = m_editor->SelectionEndPlace();
  // The column is shown in 16 bits.
  const auto column = static_cast<quint16>(place.x() + 1);
  m_caret_panel->setText(QString("%1:%2").arg(column).arg(place.y() + 1));
  m_caret_panel->setAccessibleName(tr("Column %1, line %2").arg(column).arg(place.y() + 1));
}

void ProtocolWindow::AppendRun(const std::vector<std::string>& entries) {
  // A hidden window needs no runs, since showing it loads the file again.
  if (!isVisible()) return;
  switch (m_work) {
    case FileWork::kLoading:  // the run is in the file already; the load takes it from there
      return;
    case FileWork::kSaving:  // the save copies it from the file; the text takes it once saved
      // Held runs come back in the result's runs_meanwhile and pass through here once more.
      return m_save.HoldRun(entries);
    case FileWork::kNone:
      break;
  }
  // The run is noted beside the file state, whose read_end and fingerprint stay as they are until
  // the file is next read or saved.
  m_file.own_runs.push_back(RunBlock(entries));
  // Starts with one empty string, the blank line before the entries.
  std::vector<std::string> lines = {{}};
  lines.insert(lines.end(), entries.begin(), entries.end());
  // The file has the entries' own UTF-8 bytes.
  AppendFileText(AppendedLines(m_editor->Lines(), lines), TextEncoding::kUtf8);
  ScrollToEnd();
}

QByteArray ProtocolWindow::TextBytes() const {
  const std::string bytes = FileBytesOfText(m_editor->Lines(), m_encoding);
  return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

void ProtocolWindow::StartSave() {
  SetWork(FileWork::kSaving);
  // The text stays as it is until the save is done: the worker reads it meanwhile.
  m_save.Start(m_protocol_path(), m_editor->Lines(), m_encoding, m_file,
               [this](SaveResult result) { TakeSaveResult(std::move(result)); });
}

void ProtocolWindow::TakeSaveResult(SaveResult result) {
  // Comes first, because AppendRun below would hold the runs again while the work is still
  // kSaving.
  SetWork(FileWork::kNone);
  if (result.saved) {
    // The text is now the file's; undoing an edit makes it edited again.
    m_editor->SetModified(false);
    AppendFileText(result.others.text, result.others.encoding);
    // Has to precede the AppendRun calls: they add to m_file.own_runs, which this assignment
    // replaces.
    m_file = result.file;
  }
  for (const std::vector<std::string>& run : result.runs_meanwhile) AppendRun(run);
  // Emptied before the callbacks run, since one of them may ask about edits again and add to
  // m_after_save during the loop.
  auto waiting = std::exchange(m_after_save, {});
  // After a failed save the waiting steps are dropped, not kept for the next one. The QPointer is
  // null once its context is destroyed, and that step is skipped.
  for (auto& [context, then] : waiting)
    if (result.saved && context) then();
  emit SaveEnded(result.saved);
}

EditsDecision ProtocolWindow::DecideAboutEdits(bool ending, QObject* context,
                                               std::function<void()> then) {
  // No question is asked during a save: the text is read-only, so what is being written is all
  // there is to save.
  if (m_work == FileWork::kSaving) {
    m_after_save.emplace_back(context, std::move(then));
    return EditsDecision::kAfterSave;
  }
  if (!isVisible() || !IsEdited()) return EditsDecision::kGoOn;
  switch (m_dialogs.AskSave()) {
    case SaveAnswer::kSave:
      // Queued before the save starts, so that its result is sure to find the step.
      m_after_save.emplace_back(context, std::move(then));
      StartSave();
      return EditsDecision::kAfterSave;
    // When the program isn't ending, the caller hides the window itself. At the end it is hidden
    // here, so UnsavedEdits returns nothing although the text still counts as edited.
    case SaveAnswer::kDiscard:
      // Discarded edits go with the window.
      if (ending) hide();
      return EditsDecision::kGoOn;
    case SaveAnswer::kNone:
      // The program is ending: the window stays with its edits, which are kept.
      return ending ? EditsDecision::kGoOn : EditsDecision::kStay;
  }
  return EditsDecision::kStay;
}

void ProtocolWindow::ToggleFromCommand() {
  if (!isVisible()) return show();
  // With kAfterSave the lambda hides the window later, and with kStay nothing does.
  if (DecideAboutEdits(false, this, [this] { hide(); }) == EditsDecision::kGoOn) hide();
}

void ProtocolWindow::CloseOnEscape() {
  if (m_find_bar->IsOpen()) return m_find_bar->Close();
  close();
}

void ProtocolWindow::OpenFind() { m_find_bar->Open(); }

void ProtocolWindow::FindNext() { m_find_bar->FindNext(); }

void ProtocolWindow::FindPrevious() { m_find_bar->FindPrevious(); }

EditsDecision ProtocolWindow::ConfirmDiscardOrSave(QObject* context, std::function<void()> then) {
  return DecideAboutEdits(true, context, std::move(then));
}

std::optional<QByteArray> ProtocolWindow::UnsavedEdits() const {
  if (!isVisible() || !IsEdited()) return std::nullopt;
  return TextBytes();
}

void ProtocolWindow::FinishFileWork() {
  // A load can be given up without loss, but a save under way is completed.
  m_loading.Cancel();
  m_save.Complete();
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
  // The window closes once a save went through.
  if (DecideAboutEdits(false, this, [this] { hide(); }) == EditsDecision::kGoOn) {
    event->accept();
  } else {
    // Refused for now: if a save was started, the lambda hides the window when it succeeds.
    event->ignore();
  }
}

}  // namespace kronvik
