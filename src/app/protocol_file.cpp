#include "app/protocol_file.h"

#include <utility>

#include "core/protocol/protocol_writer.h"

namespace kronvik {

ProtocolFile::ProtocolFile(QString default_path, QObject* parent)
    : QObject(parent), m_default_path(std::move(default_path)) {}

bool ProtocolFile::AppendRunToProtocol(const std::vector<std::string>& entries) {
  if (!kronvik::AppendRunToProtocol(Path().toStdString(), entries)) return false;
  emit RunWritten(entries);
  return true;
}

}  // namespace kronvik
