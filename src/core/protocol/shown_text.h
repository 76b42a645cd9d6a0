#pragma once

#include <string>
#include <string_view>

#include "core/protocol/utf8_text.h"

namespace kronvik {

// The protocol file's bytes as the protocol window shows them: UTF-8 with a line feed ending
// each line. CR LF, a lone CR and a lone LF each end a line. In a UTF-8 file a byte that is
// not well-formed shows as U+FFFD; the byte order mark stays a character, so that it is written
// back.
std::string ShownText(std::string_view bytes, TextEncoding encoding);

// The inverse: the text as the file's bytes, with CR LF line ends.
std::string FileBytesOfShownText(std::string_view text, TextEncoding encoding);

}  // namespace kronvik
