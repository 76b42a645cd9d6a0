#include "core/protocol/shown_text.h"

#include <algorithm>

namespace kronvik {
namespace {

constexpr TextOrigin kReadAsUtf8 = 1;
constexpr TextOrigin kReadAsLatin1 = 2;
// Bytes are looked at in stretches of this size, so that a stop request is answered at once.
constexpr std::size_t kStretchBytes = 1 << 20;

// Where the stretch of bytes from `from` ends: about a stretch on, before a byte that starts a
// character, so that no character is cut.
std::size_t StretchEnd(std::string_view bytes, std::size_t from) {
  std::size_t end = std::min(bytes.size(), from + kStretchBytes);
  while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) ++end;
  return end;
}

void AppendWithCrLf(std::string_view text, std::string& bytes) {
  for (const char c : text) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
}

}  // namespace

ShownText ShowBytes(std::string_view bytes, const std::stop_token& stop) {
  ShownText shown;
  for (std::size_t from = 0; from < bytes.size() && !stop.stop_requested();) {
    const std::size_t end = StretchEnd(bytes, from);
    if (EncodingOf(bytes.substr(from, end - from)) == TextEncoding::kLatin1) {
      shown.encoding = TextEncoding::kLatin1;
      break;
    }
    from = end;
  }
  if (shown.encoding == TextEncoding::kUtf8) {
    shown.text.assign(bytes);
  } else {
    shown.text.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t from = 0; from < bytes.size() && !stop.stop_requested();
         from += kStretchBytes) {
      shown.text += Latin1ToUtf8(bytes.substr(from, kStretchBytes));
    }
  }
  shown.text = WithLineFeeds(std::move(shown.text), stop);
  return shown;
}

TextOrigin OriginOf(TextEncoding encoding) {
  return encoding == TextEncoding::kLatin1 ? kReadAsLatin1 : kReadAsUtf8;
}

std::string FileBytesOfText(const TextLines& text, TextEncoding typed_encoding) {
  std::string bytes;
  bytes.reserve(text.Size() + text.LineCount());
  text.Visit(0, text.Size(), [&bytes, typed_encoding](std::string_view part, TextOrigin origin) {
    const bool latin1 =
        origin == kTyped ? typed_encoding == TextEncoding::kLatin1 : origin == kReadAsLatin1;
    if (latin1) {
      AppendWithCrLf(Utf8ToLatin1(part), bytes);
    } else {
      AppendWithCrLf(part, bytes);
    }
  });
  return bytes;
}

}  // namespace kronvik
