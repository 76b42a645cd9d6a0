#pragma once

#include <QString>

#include <string>
#include <vector>

#include "app/companion_windows.h"
#include "core/stopwatch/finished_run_sink.h"

namespace kronvik {

// The protocol file finished runs are written to: the configured one, else the default. A run
// that is in the file shows in the protocol window too while that is open.
class ProtocolFile : public FinishedRunSink {
 public:
  // The windows outlive the file.
  ProtocolFile(QString default_path, const CompanionWindows& windows);

  QString Path() const { return m_configured_path.isEmpty() ? m_default_path : m_configured_path; }
  // An empty path goes back to the default.
  void Configure(const QString& path) { m_configured_path = path; }

  bool AppendRunToProtocol(const std::vector<std::string>& entries) override;

 private:
  QString m_default_path;
  QString m_configured_path;
  const CompanionWindows& m_windows;
};

}  // namespace kronvik
