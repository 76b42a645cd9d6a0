#pragma once

#include <QObject>
#include <QString>

#include <string>
#include <vector>

#include "core/stopwatch/finished_run_sink.h"

namespace kronvik {

// The protocol file finished runs are written to: the configured one, else the default.
class ProtocolFile : public QObject, public FinishedRunSink {
  Q_OBJECT

 public:
  explicit ProtocolFile(QString default_path, QObject* parent = nullptr);

  QString Path() const { return m_configured_path.isEmpty() ? m_default_path : m_configured_path; }
  // An empty path goes back to the default.
  void Configure(const QString& path) { m_configured_path = path; }

  bool AppendRunToProtocol(const std::vector<std::string>& entries) override;

 signals:
  // A run is in the file; only such a run is mirrored, so the protocol window never shows a
  // lost one.
  void RunWritten(const std::vector<std::string>& entries);

 private:
  QString m_default_path;
  QString m_configured_path;
};

}  // namespace kronvik
