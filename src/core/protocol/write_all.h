#pragma once

#include <string_view>

namespace kronvik {

// Writes every byte to the open descriptor, going on after short writes and interruptions.
// False with errno set when a write fails.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace kronvik
