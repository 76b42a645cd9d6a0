#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/settings_store.h"
#include "ui/protocol_text_file.h"
#include "ui/protocol_text_loader.h"
#include "ui/user_prompts.h"

class QLabel;

namespace kronvik {

class TextArea;

// The protocol window: shows the protocol file in an editable text area, follows new runs
// while visible and writes the text back when the user confirms. Created hidden; the main
// window's Protocol command shows and hides it. The file is read and written off the interface
// thread, so that a file of any size never stops the display; meanwhile the text is read-only.
class ProtocolWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Takes its position and size from store at once. protocol_path gives the current protocol
  // file each time the file is loaded or saved. store and dialogs must outlive the window,
  // which writes its geometry when destroyed.
  ProtocolWindow(SettingsStore& store, UserPrompts& dialogs, std::function<QString()> protocol_path,
                 QWidget* parent = nullptr);
  ~ProtocolWindow() override;

  // Shows the end of the text with the caret there.
  void ScrollToEnd();
  // Mirrors a run just written to the file: an empty line, then the entries (UTF-8), then
  // ScrollToEnd. The lines are no edit of the user's and do not set the edited mark. While the
  // file is loading, the run comes from the file once the rest of it is in.
  void AppendRun(const std::vector<std::string>& entries);

  // The Protocol command: shows the window (reloading the file), or hides it; an edited text
  // is offered for saving first. A failed save keeps the window open.
  void ToggleFromCommand();
  // At program end: while visible with an edited text, asks whether to save it; discarded
  // edits go with the window. False only when the user chose to save and saving failed (the
  // error was shown): the program must stay open.
  bool ConfirmDiscardOrSave();
  // The edits nobody saved or discarded (the end came by a signal), as the file's bytes;
  // none while the window is hidden or holds the file's text.
  std::optional<QByteArray> UnsavedEdits() const;

  // Esc was released in the window: it closes.
  void CloseOnEscape();

  // The text holds edits of the user's that are not in the file.
  bool IsEdited() const;
  // Stores the window's position and size, as its destruction does.
  void SaveGeometry();
  // The file is being read.
  bool IsLoading() const { return m_loading; }

 signals:
  // The file's text is all in and can be edited.
  void TextLoaded();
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
  // Replaces the text with the file's, names the file in the caption and shows the end; the
  // reading starts here and the rest follows once the file is read.
  void LoadFile();
  void TakeLoadedText(const std::shared_ptr<ProtocolText>& loaded);
  void FinishLoad();
  void CancelLoad();
  // The text now holds the file's first end bytes, of that fingerprint, and nothing appended since.
  void TakeFileState(qint64 end, const ContentFingerprint& fingerprint);
  // Adds shown text at the end as no edit of the user's.
  void AppendFileText(std::string_view text);
  // Panel 0: "E" while edited; panel 1: column:line of the caret.
  void UpdateStatus();

  // Asks about an edited text and saves on OK. False when saving failed or the question got no
  // answer (the program is ending), and when the file changed since it was read and may not be
  // saved over.
  bool SaveIfConfirmed();
  bool SaveFile();
  // The text as the file's bytes: CR LF line ends, the file's encoding.
  QByteArray TextBytes() const;
  void LoadGeometry();

  SettingsStore& m_store;
  UserPrompts& m_dialogs;
  std::function<QString()> m_protocol_path;
  TextArea* m_editor = nullptr;
  QLabel* m_edited_panel = nullptr;
  QLabel* m_caret_panel = nullptr;
  // The encoding of the file as loaded; the text is written back in it.
  TextEncoding m_encoding = TextEncoding::kUtf8;
  // The part of the file the text was made from: where it ends and its fingerprint. What lies
  // past it was appended since, by this program (m_own_runs) or by another.
  qint64 m_read_end = 0;
  ContentFingerprint m_read_fingerprint;
  // The blocks of the runs this program appended since, which the text shows already.
  std::vector<std::string> m_own_runs;
  ProtocolTextLoader m_loader;
  bool m_loading = false;
  bool m_saving = false;
  std::vector<std::vector<std::string>> m_runs_during_save;
};

}  // namespace kronvik
