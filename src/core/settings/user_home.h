#pragma once

#include <string>

namespace kronvik {

// The user's home folder: $HOME, or where the password database puts it when HOME is unset or
// empty, as GLib takes it (Qt would take "/"). Empty when neither tells.
std::string UserHomeFolder();

}  // namespace kronvik
