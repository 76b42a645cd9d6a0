#pragma once

#include <QString>
#include <cstdint>

namespace kronvik {

// The settings the configuration panel edits.
struct PanelValues {
  bool transparency = true;
  QString protocol_path;
  uint32_t color = 0;  // 0x00BBGGRR; 0 for none
  QString picture;
  int laps = 0;           // hardware lap limit; 0 = unlimited
  int32_t countdown = 0;  // milliseconds as typed; 0 means one minute
};

}  // namespace kronvik
