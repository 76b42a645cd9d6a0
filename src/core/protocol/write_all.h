#pragma once

#include <string>
#include <string_view>

namespace kronvik {

// Writes every byte to the open descriptor, going on after short writes and interruptions.
// False with errno set when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// Appends the bytes at the end of the file at path in one go, creating the file when needed.
// False when it could not be opened, written or closed, and when the path names anything but a
// regular file (a device, a pipe, a folder); a failed write leaves the file as it was.
bool AppendToRegularFile(const std::string& path, std::string_view bytes);

}  // namespace kronvik
