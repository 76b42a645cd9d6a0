/*
 * Queues finished runs in m_kept and hands the whole queue to AppendBlocks as one string, so a try
 * either empties the queue or leaves it intact. Append adds to the queue and goes through Retry;
 * Rescue sends the same bytes to another file.
 */
#include "core/protocol/run_keeper.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/protocol/kept_edits.h"
#include "core/protocol/protocol_writer.h"

namespace kronvik {

RunKeeper::Written RunKeeper::Append(const std::string& path, std::vector<std::string> entries) {
  m_kept.push_back(std::move(entries));
  return Retry(path);
}

RunKeeper::Written RunKeeper::Retry(const std::string& path) {
  if (m_kept.empty()) return {};
  const AppendOutcome outcome = AppendBlocks(path, KeptBlocks());
  if (!outcome.written) return {{}, outcome.error};
  return {std::exchange(m_kept, {}), 0};
}

std::string RunKeeper::Rescue(const std::string& protocol_path, const std::string& fallback_dir) {
  if (m_kept.empty()) return {};
  const std::string blocks = KeptBlocks();
  std::string rescue = UnwrittenRunsPath(protocol_path);
  // The fallback folder is created only once the append beside the protocol has failed; if both
  // fail, m_kept stays as it is.
  if (!AppendBlocks(rescue, blocks).written) {
    std::error_code ignored;
    std::filesystem::create_directories(fallback_dir, ignored);
    rescue = UnwrittenRunsPathIn(protocol_path, fallback_dir);
    if (!AppendBlocks(rescue, blocks).written) return {};
  }
  // The end may be a shutdown: the runs are on the disk before the program goes.
  if (const int fd = ::open(rescue.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  // Cleared only after an append took the blocks, so a second call adds no duplicates.
  m_kept.clear();
  return rescue;
}

std::string RunKeeper::KeptBlocks() const {
  std::string blocks;
  for (const std::vector<std::string>& run : m_kept) blocks += RunBlock(run);
  return blocks;
}

}  // namespace kronvik
