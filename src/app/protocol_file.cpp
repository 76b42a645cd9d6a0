/*
 * Appends finished runs to the protocol file and holds on to those it did not take. A RunKeeper
 * does the writing and keeping; a timer retries while runs are kept, and Take turns each result
 * into signals and timer state. At the program's end RescueKeptRuns moves what is left elsewhere.
 */
#include "app/protocol_file.h"

#include <QFile>

#include <cerrno>

#include <utility>

#include "ui/protocol_path.h"

namespace kronvik {

ProtocolFile::ProtocolFile(QString default_path, std::string fallback_dir, QObject* parent)
    : QObject(parent),
      m_default_path(std::move(default_path)),
      m_fallback_dir(std::move(fallback_dir)) {
  m_retry.setInterval(kRetryMs);
  connect(&m_retry, &QTimer::timeout, this, &ProtocolFile::WriteKeptRuns);
}

void ProtocolFile::Configure(const QString& path) {
  m_configured_path = ResolvedProtocolPath(path, m_default_path);
}

bool ProtocolFile::AppendRunToProtocol(const std::vector<std::string>& entries) {
  // Read before Append, which changes the count. With 2 runs kept, a successful append emits
  // KeptRunsWritten(2) and then RunWritten for each run in the result.
  const int kept_before = m_keeper.Kept();
  const RunKeeper::Written written =
      m_keeper.Append(QFile::encodeName(Path()).toStdString(), entries);
  if (written.runs.empty()) {
    Take(written, false);
    return false;
  }
  // The runs kept before went in first, and count now; this one counts as the caller's.
  if (kept_before > 0) emit KeptRunsWritten(kept_before);
  Take(written, false);
  return true;
}

void ProtocolFile::WriteKeptRuns() {
  const RunKeeper::Written written = m_keeper.Retry(QFile::encodeName(Path()).toStdString());
  if (!written.runs.empty()) emit KeptRunsWritten(static_cast<int>(written.runs.size()));
  Take(written, true);
}

// The flag later marks a timer retry, whose failure is not reported, so a lasting error does not
// raise RunKept at every interval.
void ProtocolFile::Take(const RunKeeper::Written& written, bool later) {
  for (const std::vector<std::string>& run : written.runs) emit RunWritten(run);
  if (m_keeper.Kept() == 0) {
    m_retry.stop();
    return;
  }
  // Restarting an active timer would put off the retry with each new run.
  if (!m_retry.isActive()) m_retry.start();
  // Another copy saving the file holds it for a moment: no reason to alarm anyone.
  if (written.error != EWOULDBLOCK && !later) emit RunKept(written.error);
}

QString ProtocolFile::RescueKeptRuns() {
  m_retry.stop();
  return QFile::decodeName(
      m_keeper.Rescue(QFile::encodeName(Path()).toStdString(), m_fallback_dir).c_str());
}

}  // namespace kronvik
