#include "app/protocol_file.h"

#include <utility>

#include "core/protocol/protocol_writer.h"
#include "ui/protocol_window.h"

namespace kronvik {

ProtocolFile::ProtocolFile(QString default_path, const CompanionWindows& windows)
    : m_default_path(std::move(default_path)), m_windows(windows) {}

bool ProtocolFile::AppendRunToProtocol(const std::vector<std::string>& entries) {
  if (!kronvik::AppendRunToProtocol(Path().toStdString(), entries)) return false;
  // Only a run that is in the file is mirrored, so the window never shows a lost run.
  ProtocolWindow* window = m_windows.protocol;
  if (window && window->isVisible()) window->AppendRun(entries);
  return true;
}

}  // namespace kronvik
