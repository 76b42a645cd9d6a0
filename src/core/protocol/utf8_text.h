#pragma once

#include <string>
#include <string_view>

namespace kronvik {

// Whether bytes are well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Latin-1 bytes as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);
// UTF-8 text as Latin-1 bytes. A character Latin-1 cannot hold stays in UTF-8, so that nothing
// typed is lost.
std::string Utf8ToLatin1(std::string_view text);

// How the protocol file's bytes map to text: UTF-8, or Latin-1 for bytes that are not
// well-formed UTF-8 (written by another tool), so that every byte reads back as it was.
enum class TextEncoding { kUtf8, kLatin1 };

// The one rule every reader of the protocol file follows, for the whole file or one line.
TextEncoding EncodingOf(std::string_view bytes);

}  // namespace kronvik
