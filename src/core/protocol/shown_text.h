#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "core/protocol/utf8_text.h"
#include "core/text/text_lines.h"

namespace kronvik {

// Bytes of the protocol file as the protocol window shows them: UTF-8 with a line feed ending
// each line (CR LF, a lone CR and a lone LF each end a line), decoded in the encoding EncodingOf
// gives those bytes: a part of the file read on its own (a run another program appended) is
// decoded by its own rule, so that every byte of it reads back as it was. The byte order mark
// stays a character, so that it is written back.
struct ShownText {
  std::string text;
  TextEncoding encoding = TextEncoding::kUtf8;
};
// A stop request ends the work early with a text nobody must use.
ShownText ShowBytes(std::string_view bytes, const std::stop_token& stop = {});

// The origin (TextOrigin) the protocol window gives a stretch of text read from the file in
// encoding.
TextOrigin OriginOf(TextEncoding encoding);

// The window's text as the file's bytes, with CR LF line ends: each stretch read from the file
// in the encoding it was read in, so that untouched bytes go back as they came, and what the
// user typed in typed_encoding, the encoding of the file as loaded. In Latin-1 a character
// Latin-1 cannot hold stays in UTF-8, so that nothing typed is lost.
std::string FileBytesOfText(const TextLines& text, TextEncoding typed_encoding);

}  // namespace kronvik
