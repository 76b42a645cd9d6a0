#pragma once

#include <cstdint>
#include <string>

#include "core/settings/settings_store.h"

namespace kronvik {

// Position and size of the protocol window as kept in the settings key, with its defaults.
struct ProtocolWindowGeometry {
  int32_t left = 628;
  int32_t top = 107;
  int32_t width = 287;
  int32_t height = 393;
};

struct LoadedProtocolWindowGeometry {
  // The values read before a failure, defaults for the rest.
  ProtocolWindowGeometry geometry;
  // Message naming the value that failed; empty when none failed.
  std::string error;
};

// Reads "LeftP", "TopP", "WidthP", "HeightP" if the key exists; a missing key is a first run.
LoadedProtocolWindowGeometry LoadProtocolWindowGeometry(SettingsStore& store);

// Writes the four values, creating the key. Returns the message of the first failed write;
// empty when saved or when the key could not be opened.
std::string SaveProtocolWindowGeometry(SettingsStore& store,
                                       const ProtocolWindowGeometry& geometry);

}  // namespace kronvik
