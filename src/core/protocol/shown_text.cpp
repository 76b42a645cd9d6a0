#include "core/protocol/shown_text.h"

#include <algorithm>

namespace kronvik {
namespace {

constexpr TextOrigin kReadAsUtf8 = 1;
constexpr TextOrigin kReadAsLatin1 = 2;

void AppendWithCrLf(std::string_view text, std::string& bytes) {
  for (const char c : text) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
}

}  // namespace

ShownText ShowBytes(std::string_view bytes) {
  const TextEncoding encoding = EncodingOf(bytes);
  if (encoding == TextEncoding::kLatin1) return {WithLineFeeds(Latin1ToUtf8(bytes)), encoding};
  return {WithLineFeeds(std::string(bytes)), encoding};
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
