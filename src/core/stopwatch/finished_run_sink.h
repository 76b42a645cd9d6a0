#pragma once

#include <string>
#include <vector>

namespace kronvik {

// Where a finished run goes: the protocol file (and its window, when open).
class FinishedRunSink {
 public:
  virtual ~FinishedRunSink() = default;
  // Writes the split list entries as one block. Returns whether the run is in the file now,
  // that is whether it counts as written today.
  virtual bool AppendRunToProtocol(const std::vector<std::string>& entries) = 0;
};

}  // namespace kronvik
