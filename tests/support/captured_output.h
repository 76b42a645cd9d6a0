#pragma once

// Temporary streams in place of the standard output and error, read back as text.

#include <cstdio>
#include <memory>
#include <string>

namespace kronvik::testing_files {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using StdioFile = std::unique_ptr<std::FILE, FileCloser>;

// Everything written to file so far.
inline std::string Contents(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, count);
  return text;
}

}  // namespace kronvik::testing_files
