#include "core/protocol/shown_text.h"

#include <algorithm>

#include "core/text/text_lines.h"

namespace kronvik {
namespace {

std::string WithCrLf(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  for (const char c : text) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  return bytes;
}

}  // namespace

std::string ShownText(std::string_view bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::kLatin1) return WithLineFeeds(Latin1ToUtf8(bytes));
  if (IsValidUtf8(bytes)) return WithLineFeeds(bytes);
  return WithLineFeeds(WithReplacementCharacters(bytes));
}

std::string FileBytesOfShownText(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::kLatin1) return WithCrLf(Utf8ToLatin1(text));
  return WithCrLf(text);
}

}  // namespace kronvik
