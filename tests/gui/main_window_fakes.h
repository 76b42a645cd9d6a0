#pragma once

#include "recording_dialogs.h"
#include "timing/counter_clock.h"

namespace kronvik {

// One count per microsecond, moved by the test only.
class FakeClock : public CounterClock {
 public:
  int64_t ReadCounter() override { return now; }
  double CountSpeed() const override { return 1.0; }
  int64_t now = 1'000'000;
};

}  // namespace kronvik
