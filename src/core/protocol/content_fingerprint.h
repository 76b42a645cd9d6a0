#pragma once

#include <cstdint>
#include <string_view>

namespace kronvik {

// A 64-bit FNV-1a hash of bytes, fed in any number of pieces: the same bytes give the same
// fingerprint however they were cut. Tells whether a file still holds what was read from it.
class ContentFingerprint {
 public:
  void Add(std::string_view bytes);
  bool operator==(const ContentFingerprint&) const = default;

 private:
  static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
  std::uint64_t m_value = kOffsetBasis;
};

}  // namespace kronvik
