#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "core/protocol/content_fingerprint.h"
#include "core/protocol/protocol_rewrite.h"
#include "core/protocol/shown_text.h"
#include "core/protocol/utf8_text.h"
#include "core/text/text_lines.h"
#include "ui/background_task.h"
#include "ui/protocol_text_file.h"

namespace kronvik {

class UserPrompts;

// What the protocol window knows of its file: where the part its text was made from ends, the
// fingerprint of that part, and the blocks of the runs this program appended since, which the
// text shows already.
struct ProtocolFileState {
  qint64 read_end = 0;
  ContentFingerprint fingerprint;
  std::vector<std::string> own_runs;
};

// How a save ended.
struct SaveResult {
  bool saved = false;
  // Saved: what the file holds after the text's bytes (what others appended, and runs of this
  // program that went in meanwhile), as shown text in the encoding of its own bytes, and what is
  // known of the file now.
  ShownText others;
  ProtocolFileState file;
  // The runs this program finished while the save was under way that the file holds only past
  // what was saved, to be mirrored now.
  std::vector<std::vector<std::string>> runs_meanwhile;
};

// Writes the protocol window's text over the protocol file, keeping what others appended since
// the text was read, and asking before it overwrites a part of the file that another program
// changed. The file work runs off the interface thread (RewriteProtocol: the file's lock keeps
// every run appended meanwhile, by this program or another copy).
class ProtocolSave : public QObject {
  Q_OBJECT

 public:
  using Done = std::function<void(SaveResult)>;

  // dialogs outlive the save; edits_fallback: where the edits go while the file is rewritten in
  // place, when the protocol's folder takes no file.
  ProtocolSave(UserPrompts& dialogs, std::string edits_fallback, QObject* parent = nullptr);
  ~ProtocolSave() override;

  // Starts the save of text (shown text, line feeds; typed text in encoding, the rest as it was
  // read) over the file at path; text must stay as it is until done has run. A failure is shown
  // in the error box.
  void Start(const QString& path, const TextLines& text, TextEncoding encoding,
             const ProtocolFileState& file, Done done);
  bool Running() const { return static_cast<bool>(m_done); }
  // A run this program finished while the save is under way: it is in the file already.
  void HoldRun(const std::vector<std::string>& entries) { m_runs_meanwhile.push_back(entries); }
  // Waits for the save under way and ends it on this thread: for the program's end.
  void Complete();

 private:
  // The text as the file's bytes, what others appended since it was read, and what became of
  // the file meanwhile.
  struct Plan {
    std::string text;
    std::string kept;
    ProtocolChanges changes;
  };

  void OnPlanned(Plan plan);
  void OnWritten(const RewriteOutcome& outcome);
  void End(bool saved, const QString& error);

  UserPrompts& m_dialogs;
  std::string m_edits_fallback;
  QString m_path;
  Plan m_plan;
  SaveResult m_result;
  std::vector<std::vector<std::string>> m_runs_meanwhile;
  Done m_done;
  BackgroundTask<Plan> m_planning;
  BackgroundTask<RewriteOutcome> m_writing;
};

}  // namespace kronvik
