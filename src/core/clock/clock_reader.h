#pragma once

#include <cstdint>

namespace kronvik {

// A counter read as a plain function with its context, so that reading the clock costs one
// indirect call and nothing else.
struct ClockReader {
  int64_t (*read)(void* context) = nullptr;
  void* context = nullptr;

  int64_t operator()() const { return read(context); }
};

}  // namespace kronvik
