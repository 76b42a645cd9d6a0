/*
 * Folds bytes into a running hash that carries over between calls.
 */
#include "core/protocol/content_fingerprint.h"

namespace kronvik {
namespace {

constexpr std::uint64_t kPrime = 1099511628211ULL;

}  // namespace

void ContentFingerprint::Add(std::string_view bytes) {
  std::uint64_t value = m_value;
  for (const char byte : bytes) {
    // Without the cast, bytes from 0x80 up could sign-extend and change the hash.
    value ^= static_cast<unsigned char>(byte);
    value *= kPrime;
  }
  m_value = value;
}

}  // namespace kronvik
