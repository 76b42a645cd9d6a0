#pragma once

#include <string>
#include <string_view>

namespace kronvik {

// Whether bytes are well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Latin-1 bytes as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

}  // namespace kronvik
