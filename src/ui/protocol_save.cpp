/*
 * A save runs in two background stages: planning turns the text into bytes and reads what changed
 * in the file, and writing passes these to RewriteProtocol. OnPlanned decides in between whether
 * to go on, and OnWritten works out the new file state. Success, refusal and failure all go
 * through End, which calls done. m_done doubles as the running flag, while runs given to HoldRun
 * wait in m_runs_meanwhile to be matched against the written file.
 */
#include "ui/protocol_save.h"

#include <QFile>

#include <utility>

#include "core/protocol/foreign_appends.h"
#include "core/protocol/protocol_writer.h"
#include "core/protocol/shown_text.h"
#include "ui/user_prompts.h"

namespace kronvik {
namespace {

// What others appended to the file since the text was read, to keep after it.
std::string KeptAppends(const ProtocolChanges& changes, const std::vector<std::string>& own_runs) {
  if (changes.read_part_changed) return {};
  return ForeignAppends(ByteView(changes.appended), own_runs);
}

}  // namespace

ProtocolSave::ProtocolSave(UserPrompts& dialogs, std::string edits_fallback, QObject* parent)
    : QObject(parent),
      m_dialogs(dialogs),
      m_edits_fallback(std::move(edits_fallback)),
      m_planning(this),
      m_writing(this) {}

// The stages' callbacks use this object's members, so both stages must end before those are
// destroyed.
ProtocolSave::~ProtocolSave() { Complete(); }

void ProtocolSave::Start(const QString& path, const TextLines& text, TextEncoding encoding,
                         const ProtocolFileState& file, Done done) {
  m_path = path;
  m_done = std::move(done);
  m_runs_meanwhile.clear();
  m_planning.Start(
      [&text, path, encoding, file](std::stop_token) {
        Plan plan;
        plan.text = FileBytesOfText(text, encoding);
        plan.changes = ReadProtocolChanges(path, file.read_end, file.fingerprint);
        plan.kept = KeptAppends(plan.changes, file.own_runs);
        return plan;
      },
      [this](Plan plan) { OnPlanned(std::move(plan)); });
}

void ProtocolSave::OnPlanned(Plan plan) {
  m_plan = std::move(plan);
  if (!m_plan.changes.error.isEmpty()) return End(false, m_plan.changes.error);
  // A refusal is not an error: the empty text makes End skip the error box, and done gets saved as
  // false.
  if (m_plan.changes.read_part_changed && !m_dialogs.AskOverwriteChangedFile())
    return End(false, {});
  // m_plan stays filled after this, because OnWritten still needs m_plan.text for the fingerprint.
  m_writing.Start([rewrite = ProtocolRewrite{QFile::encodeName(m_path).toStdString(), m_plan.text,
                                             m_plan.kept, m_plan.changes.end, m_edits_fallback}](
                      std::stop_token) { return RewriteProtocol(rewrite); },
                  [this](const RewriteOutcome& outcome) { OnWritten(outcome); });
}

void ProtocolSave::OnWritten(const RewriteOutcome& outcome) {
  if (outcome.error != 0 || outcome.not_regular)
    return End(false, SaveError(m_path, outcome.error, outcome.not_regular));
  // The text shows the file as saved: what follows the text, this program's runs of meanwhile
  // among it. A run of ours that went in only after the new file was in place is past it, and
  // is mirrored as usual.
  m_result.others = ShowBytes(outcome.after_text);
  std::vector<std::vector<std::string>> later;
  size_t from = 0;
  // Each search begins behind the previous match, so two runs with equal blocks need two
  // occurrences in the file. A run that is not found goes to later and leaves from where it was.
  for (std::vector<std::string>& run : m_runs_meanwhile) {
    const size_t at = outcome.after_text.find(RunBlock(run), from);
    if (at == std::string::npos) {
      later.push_back(std::move(run));
    } else {
      from = at + RunBlock(run).size();
    }
  }
  m_runs_meanwhile = std::move(later);
  ContentFingerprint fingerprint;
  fingerprint.Add(m_plan.text);
  fingerprint.Add(outcome.after_text);
  // The new state covers text and tail together: 1000 bytes of text with 50 after them give a
  // read_end of 1050. The list of own runs starts empty, as the shown text now includes them.
  m_result.file = {
      static_cast<qint64>(m_plan.text.size() + outcome.after_text.size()), fingerprint, {}};
  End(true, {});
}

void ProtocolSave::End(bool saved, const QString& error) {
  // Shown while m_done is still set, so Running stays true until ShowError returns.
  if (!error.isEmpty()) m_dialogs.ShowError(error);
  SaveResult result = std::exchange(m_result, {});
  result.saved = saved;
  // After a failed or refused save no run has been matched, so all the held ones are handed on.
  result.runs_meanwhile = std::exchange(m_runs_meanwhile, {});
  m_plan = {};
  // m_done is cleared before the call, so Running is already false inside done.
  std::exchange(m_done, nullptr)(std::move(result));
}

void ProtocolSave::Complete() {
  // Finishing the planning can start the writing through OnPlanned, so both are checked again
  // until neither runs.
  while (m_planning.Running() || m_writing.Running()) {
    m_planning.Finish();
    m_writing.Finish();
  }
}

}  // namespace kronvik
