#pragma once

#include "core/course/course_event.h"

namespace kronvik {

// Where a station reads its clock's state from: the kernel, or a fake in the tests.
class ClockStateSource {
 public:
  virtual ~ClockStateSource() = default;
  virtual ClockState Read() = 0;
};

}  // namespace kronvik
