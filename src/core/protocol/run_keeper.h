#pragma once

#include <string>
#include <vector>

namespace kronvik {

// The finished runs on their way into the protocol file. A run the file does not take (a full
// disk, another copy of the program saving the file, no permission) is kept, in order, and goes
// in before the next one as soon as the file takes them again; at the program's end what is
// still kept goes to a rescue file. No run is ever dropped.
class RunKeeper {
 public:
  // What a try wrote: the runs now in the file, in their order, and the errno of why the rest
  // is still kept (0 when nothing is).
  struct Written {
    std::vector<std::vector<std::string>> runs;
    int error = 0;
  };

  // Keeps the run's entries after those kept before and writes them all to the file at path.
  Written Append(const std::string& path, std::vector<std::string> entries);
  // Writes the kept runs to the file at path, when there are any.
  Written Retry(const std::string& path);
  int Kept() const { return static_cast<int>(m_kept.size()); }
  // At the end: the kept runs' blocks, exactly as they would have gone into the protocol file,
  // added to its rescue file beside it, else in fallback_dir. Returns the rescue file's path;
  // empty when nothing was kept or no rescue file took the runs.
  std::string Rescue(const std::string& protocol_path, const std::string& fallback_dir);
  // The kept runs as they would go into the file.
  std::string KeptBlocks() const;

 private:
  std::vector<std::vector<std::string>> m_kept;
};

}  // namespace kronvik
