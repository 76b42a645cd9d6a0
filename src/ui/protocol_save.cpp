#include "ui/protocol_save.h"

#include <QSaveFile>

#include <utility>

#include "core/protocol/foreign_appends.h"
#include "core/protocol/protocol_writer.h"
#include "core/protocol/shown_text.h"
#include "ui/user_prompts.h"

namespace kronvik {
namespace {

QByteArray ToBytes(const std::string& bytes) {
  return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

// What others appended to the file since the text was read, to keep after it.
std::string KeptAppends(const ProtocolChanges& changes, const std::vector<std::string>& own_runs) {
  if (changes.read_part_changed) return {};
  return ForeignAppends(ByteView(changes.appended), own_runs);
}

}  // namespace

ProtocolSave::ProtocolSave(UserPrompts& dialogs, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_planning(this), m_writing(this) {}

ProtocolSave::~ProtocolSave() { Complete(); }

void ProtocolSave::Start(const QString& path, const TextLines& text, TextEncoding encoding,
                         const ProtocolFileState& file, Done done) {
  m_path = path;
  m_done = std::move(done);
  m_runs_meanwhile.clear();
  m_planning.Start(
      [&text, path, encoding, file](std::stop_token) {
        Plan plan;
        std::string bytes = FileBytesOfText(text, encoding);
        plan.changes = ReadProtocolChanges(path, file.read_end, file.fingerprint);
        plan.kept = KeptAppends(plan.changes, file.own_runs);
        bytes += plan.kept;
        plan.bytes = ToBytes(bytes);
        return plan;
      },
      [this](Plan plan) { OnPlanned(std::move(plan)); });
}

void ProtocolSave::OnPlanned(Plan plan) {
  m_plan = std::move(plan);
  if (!m_plan.changes.error.isEmpty()) return End(false, m_plan.changes.error);
  if (m_plan.changes.read_part_changed && !m_dialogs.AskOverwriteChangedFile())
    return End(false, {});
  m_file = std::make_unique<QSaveFile>(m_path);
  m_writing.Start(
      [file = m_file.get(), bytes = m_plan.bytes](std::stop_token) {
        Written written;
        written.step = WriteProtocolSave(*file, bytes, written.error);
        written.fingerprint.Add(ByteView(bytes));
        return written;
      },
      [this](Written written) { OnWritten(std::move(written)); });
}

void ProtocolSave::OnWritten(Written written) {
  QByteArray appended;
  QString error = written.error;
  if (written.step == SaveStep::kWritten) {
    error = CommitProtocolSave(*m_file, m_plan.changes.end, appended);
  } else if (written.step == SaveStep::kFolderTakesNoFile) {
    error = WriteProtocolFileInPlace(m_path, m_plan.bytes, m_plan.changes.end, appended);
  }
  m_file.reset();
  if (!error.isEmpty()) return End(false, error);
  // The file goes on with what others appended; the runs of this program among it show as
  // mirrored runs do.
  std::vector<std::string> run_blocks;
  for (const std::vector<std::string>& run : m_runs_meanwhile) run_blocks.push_back(RunBlock(run));
  m_result.others =
      ShowBytes(ForeignAppends(m_plan.kept + std::string(ByteView(appended)), run_blocks));
  written.fingerprint.Add(ByteView(appended));
  m_result.file = {m_plan.bytes.size() + appended.size(), written.fingerprint, {}};
  End(true, {});
}

void ProtocolSave::End(bool saved, const QString& error) {
  if (!error.isEmpty()) m_dialogs.ShowError(error);
  SaveResult result = std::exchange(m_result, {});
  result.saved = saved;
  result.runs_meanwhile = std::exchange(m_runs_meanwhile, {});
  m_plan = {};
  std::exchange(m_done, nullptr)(std::move(result));
}

void ProtocolSave::Complete() {
  while (m_planning.Running() || m_writing.Running()) {
    m_planning.Finish();
    m_writing.Finish();
  }
}

}  // namespace kronvik
