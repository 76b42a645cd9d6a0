#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/settings_store.h"
#include "ui/background_task.h"
#include "ui/protocol_save.h"
#include "ui/protocol_text_file.h"
#include "ui/user_prompts.h"

class QLabel;

namespace kronvik {

class FindBar;
class TextArea;

// What a caller may do about the protocol window's edits.
enum class EditsDecision {
  kGoOn,       // now: nothing to save, or saved or discarded
  kStay,       // not: the save failed or was declined
  kAfterSave,  // once the save under way went through: `then` comes then, and never otherwise
};

// The protocol window: shows the protocol file in an editable text area, follows new runs
// while visible and writes the text back when the user confirms. Created hidden; the main
// window's Protocol command shows and hides it. The file is read and written off the interface
// thread, so that a file of any size never stops the display; meanwhile the text is read-only.
class ProtocolWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Takes its position and size from store at once. protocol_path gives the current protocol
  // file each time the file is loaded or saved; data_folder takes the edits while the file is
  // rewritten in place, where the protocol's folder takes no file. store and dialogs must
  // outlive the window, which writes its geometry when destroyed.
  ProtocolWindow(SettingsStore& store, UserPrompts& dialogs, std::function<QString()> protocol_path,
                 const QString& data_folder, QWidget* parent = nullptr);
  ~ProtocolWindow() override;

  // Shows the end of the text with the caret there.
  void ScrollToEnd();
  // Mirrors a run just written to the file while the window shows: an empty line, then the
  // entries (UTF-8), then ScrollToEnd. The lines are no edit of the user's and do not set the
  // edited mark. While the file is loading the run comes from the file once the rest of it is in;
  // while it is saved the run shows once the save is done.
  void AppendRun(const std::vector<std::string>& entries);

  // The Protocol command: shows the window (reloading the file), or hides it; an edited text
  // is offered for saving first, and the window hides once it is saved. A failed save keeps the
  // window open.
  void ToggleFromCommand();
  // Esc was released in the window: an open find bar closes, else the window.
  void CloseOnEscape();
  // Ctrl+F, F3 and Shift+F3: the find bar opens, finds the next place after the caret, or the
  // one before it.
  void OpenFind();
  void FindNext();
  void FindPrevious();
  // At program end and before an export: while visible with an edited text, asks whether to
  // save it; discarded edits go with the window, and unanswered ones (the program is ending)
  // stay to be kept. kAfterSave while a save is under way: then runs on context once it went
  // through.
  EditsDecision ConfirmDiscardOrSave(QObject* context, std::function<void()> then);
  // The edits nobody saved or discarded (the end came by a signal), as the file's bytes;
  // none while the window is hidden or holds the file's text.
  std::optional<QByteArray> UnsavedEdits() const;
  // Waits for the file work under way and finishes it: for the program's end.
  void FinishFileWork();

  // The text holds edits of the user's that are not in the file.
  bool IsEdited() const;
  // Stores the window's position and size, as its destruction does.
  void SaveGeometry();
  // The file is being read, or written.
  bool IsLoading() const { return m_work == FileWork::kLoading; }
  bool IsSaving() const { return m_work == FileWork::kSaving; }

 signals:
  // The file's text is all in and can be edited.
  void TextLoaded();
  // A save ended, written or not.
  void SaveEnded(bool saved);
  // While this window is active the main window leaves Ctrl+A and Ctrl+C (About, settings)
  // to the text.
  void Activated();
  void Deactivated();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the window does with its file; the text is read-only while it is anything but kNone.
  enum class FileWork { kNone, kLoading, kSaving };

  // Replaces the text with the file's, names the file in the caption and shows the end; the
  // reading starts here and the rest follows once the file is read.
  void LoadFile();
  void TakeLoadedText(ProtocolText loaded);
  void FinishLoad();
  void CancelLoad();
  void SetWork(FileWork work);
  // The text now holds the file's first end bytes, of that fingerprint, and nothing appended since.
  void TakeFileState(qint64 end, const ContentFingerprint& fingerprint);
  // Adds shown text at the end as no edit of the user's; its bytes were read in encoding.
  void AppendFileText(std::string_view text, TextEncoding encoding);
  // Panel 0: "E" while edited; panel 1: column:line of the caret.
  void UpdateStatus();

  // Asks about an edited text and saves it on OK, then runs then; ending: the program is ending,
  // and an unanswered question lets it go on.
  EditsDecision DecideAboutEdits(bool ending, QObject* context, std::function<void()> then);
  void StartSave();
  void TakeSaveResult(SaveResult result);
  // The text as the file's bytes: CR LF line ends, the file's encoding.
  QByteArray TextBytes() const;
  void LoadGeometry();

  SettingsStore& m_store;
  UserPrompts& m_dialogs;
  std::function<QString()> m_protocol_path;
  TextArea* m_editor = nullptr;
  FindBar* m_find_bar = nullptr;
  QLabel* m_edited_panel = nullptr;
  QLabel* m_caret_panel = nullptr;
  // The encoding of the file as loaded; what the user types is written in it.
  TextEncoding m_encoding = TextEncoding::kUtf8;
  ProtocolFileState m_file;
  FileWork m_work = FileWork::kNone;
  BackgroundTask<ProtocolText> m_loading;
  ProtocolSave m_save;
  // Who goes on once the save under way went through.
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_after_save;
};

}  // namespace kronvik
