#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <string>
#include <vector>

#include "core/protocol/run_keeper.h"
#include "core/stopwatch/finished_run_sink.h"

namespace kronvik {

// The protocol file finished runs are written to: the configured one, else the default. A run
// the file does not take is kept and tried again, before the next run, every second and when
// asked, and rescued to a file of its own at the end.
class ProtocolFile : public QObject, public FinishedRunSink {
  Q_OBJECT

 public:
  // Runs the file does not take are tried again this often.
  static constexpr int kRetryMs = 1000;

  // default_path: where runs go while none is configured; fallback_dir: where the rescue file
  // goes when the protocol's folder takes no file.
  ProtocolFile(QString default_path, std::string fallback_dir, QObject* parent = nullptr);

  QString Path() const { return m_configured_path.isEmpty() ? m_default_path : m_configured_path; }
  // An empty path goes back to the default; a relative one lies beside the default.
  void Configure(const QString& path);

  // Whether the run is in the file now; a run that is not is kept.
  bool AppendRunToProtocol(const std::vector<std::string>& entries) override;
  // Writes the kept runs now, if the file takes them.
  void WriteKeptRuns();
  int KeptRuns() const { return m_keeper.Kept(); }
  std::string KeptBlocks() const { return m_keeper.KeptBlocks(); }
  // At the end: the kept runs go to the rescue file. Returns its path, empty when none.
  QString RescueKeptRuns();

 signals:
  // A run is in the file; only such a run is mirrored, so the protocol window never shows a
  // lost one.
  void RunWritten(const std::vector<std::string>& entries);
  // Runs kept before are in the file now: they count for the day.
  void KeptRunsWritten(int runs);
  // The file did not take a run: errno tells why; the run is kept.
  void RunKept(int error);

 private:
  // Mirrors what was written and keeps trying while runs are kept; later: the runs were kept.
  void Take(const RunKeeper::Written& written, bool later);

  QString m_default_path;
  QString m_configured_path;
  std::string m_fallback_dir;
  RunKeeper m_keeper;
  QTimer m_retry;
};

}  // namespace kronvik
