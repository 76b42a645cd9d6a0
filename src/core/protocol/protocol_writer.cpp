#include "core/protocol/protocol_writer.h"

#include <string_view>

#include "core/protocol/write_all.h"

namespace kronvik {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

bool AppendRunToProtocol(const std::string& path, const std::vector<std::string>& entries) {
  // A run that does not count leaves no half block for the next run to continue.
  return AppendToRegularFile(path, RunBlock(entries));
}

std::string RunBlock(const std::vector<std::string>& entries) {
  std::string block;
  for (const std::string& entry : entries) {
    block += entry;
    block += kLineEnd;
  }
  block += kLineEnd;
  return block;
}

}  // namespace kronvik
