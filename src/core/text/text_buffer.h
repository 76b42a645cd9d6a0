#pragma once

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace kronvik {

// Who gave a stretch of text: the user's typing and pasting (kTyped), or a caller's own number
// for text it added, which the text keeps with the stretch through every edit.
using TextOrigin = std::uint8_t;
inline constexpr TextOrigin kTyped = 0;

// UTF-8 bytes that only ever grow at their end, with an index of their line feeds and of the
// UTF-16 units before every few kilobytes, so that any stretch of them is measured in lines and
// UTF-16 units without being read whole.
class TextBuffer {
 public:
  // An empty buffer that takes capacity bytes before its bytes move.
  TextBuffer(std::size_t capacity, TextOrigin origin);
  // A buffer of bytes that takes no more. A stop request ends the indexing early with a buffer
  // nobody must use.
  TextBuffer(std::string bytes, TextOrigin origin, const std::stop_token& stop = {});

  std::size_t Size() const { return m_bytes.size(); }
  // How many bytes can still be appended without moving the others.
  std::size_t Room() const { return m_capacity - m_bytes.size(); }
  TextOrigin Origin() const { return m_origin; }
  std::string_view Bytes(std::size_t from, std::size_t length) const {
    return std::string_view(m_bytes).substr(from, length);
  }
  void Append(std::string_view bytes);

  // The line feeds before offset, and where the n-th of them (from 0) stands.
  std::size_t LineFeedsBefore(std::size_t offset) const;
  std::size_t LineFeedAt(std::size_t n) const { return m_line_feeds[n]; }
  // The UTF-16 units of the characters that start before offset.
  std::size_t Utf16Before(std::size_t offset) const;
  // The first character boundary at or after from with at least units UTF-16 units between;
  // the end when there is none.
  std::size_t OffsetAfterUtf16(std::size_t from, std::size_t units) const;

 private:
  void IndexFrom(std::size_t offset, const std::stop_token& stop = {});

  std::string m_bytes;
  std::size_t m_capacity = 0;
  TextOrigin m_origin = kTyped;
  std::vector<std::size_t> m_line_feeds;
  // The UTF-16 units before each multiple of the mark stride.
  std::vector<std::size_t> m_utf16_marks{0};
};

// The UTF-16 units of the characters that start in bytes.
std::size_t Utf16Units(std::string_view bytes);

}  // namespace kronvik
