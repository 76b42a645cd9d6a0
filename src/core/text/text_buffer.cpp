#include "core/text/text_buffer.h"

#include <algorithm>
#include <utility>

namespace kronvik {
namespace {

// Bytes between UTF-16 marks: a measure reads at most this many.
constexpr std::size_t kMarkStride = 4096;
// Indexing looks for a stop request after each stretch of this many bytes.
constexpr std::size_t kStretchBytes = 1 << 20;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf16Units(std::string_view bytes) {
  std::size_t units = 0;
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    // A lead of four bytes stands for a character beyond 16 bits: two units.
    units +=
        static_cast<std::size_t>(!IsContinuation(byte)) + static_cast<std::size_t>(value >= 0xF0);
  }
  return units;
}

TextBuffer::TextBuffer(std::size_t capacity, TextOrigin origin)
    : m_capacity(capacity), m_origin(origin) {
  m_bytes.reserve(capacity);
}

TextBuffer::TextBuffer(std::string bytes, TextOrigin origin, const std::stop_token& stop)
    : m_bytes(std::move(bytes)), m_capacity(m_bytes.size()), m_origin(origin) {
  m_utf16_marks.reserve(m_bytes.size() / kMarkStride + 1);
  IndexFrom(0, stop);
}

void TextBuffer::Append(std::string_view bytes) {
  const std::size_t old_size = m_bytes.size();
  m_bytes.append(bytes);
  IndexFrom(old_size);
}

void TextBuffer::IndexFrom(std::size_t offset, const std::stop_token& stop) {
  const std::string_view bytes(m_bytes);
  // A stretch at a time, so that a stop request is answered at once.
  for (std::size_t from = offset; from < bytes.size(); from += kStretchBytes) {
    if (stop.stop_requested()) return;
    const std::string_view stretch = bytes.substr(from, kStretchBytes);
    for (std::size_t at = stretch.find('\n'); at != std::string_view::npos;
         at = stretch.find('\n', at + 1)) {
      m_line_feeds.push_back(from + at);
    }
  }
  for (std::size_t mark = m_utf16_marks.size() * kMarkStride; mark <= bytes.size();
       mark += kMarkStride) {
    if (mark % kStretchBytes == 0 && stop.stop_requested()) return;
    const std::size_t previous = mark - kMarkStride;
    m_utf16_marks.push_back(m_utf16_marks.back() + Utf16Units(bytes.substr(previous, kMarkStride)));
  }
}

std::size_t TextBuffer::LineFeedsBefore(std::size_t offset) const {
  return static_cast<std::size_t>(
      std::lower_bound(m_line_feeds.begin(), m_line_feeds.end(), offset) - m_line_feeds.begin());
}

std::size_t TextBuffer::Utf16Before(std::size_t offset) const {
  const std::size_t mark = offset / kMarkStride;
  const std::size_t from = mark * kMarkStride;
  return m_utf16_marks[mark] + Utf16Units(std::string_view(m_bytes).substr(from, offset - from));
}

std::size_t TextBuffer::OffsetAfterUtf16(std::size_t from, std::size_t units) const {
  const std::size_t wanted = Utf16Before(from) + units;
  // The last mark not past the wanted count, but not before from.
  const auto after = std::upper_bound(m_utf16_marks.begin(), m_utf16_marks.end(), wanted);
  std::size_t offset =
      std::max(from, static_cast<std::size_t>(after - m_utf16_marks.begin() - 1) * kMarkStride);
  std::size_t counted = Utf16Before(offset);
  for (; offset < m_bytes.size(); ++offset) {
    const char byte = m_bytes[offset];
    if (!IsContinuation(byte) && counted >= wanted) return offset;
    counted += static_cast<std::size_t>(!IsContinuation(byte)) +
               static_cast<std::size_t>(static_cast<unsigned char>(byte) >= 0xF0);
  }
  return m_bytes.size();
}

}  // namespace kronvik
