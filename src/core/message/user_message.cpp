/*
 * Fills a message's numbered placeholders in one pass, so a %1 inside an argument stays as it is.
 */
#include "core/message/user_message.h"

namespace kronvik {

std::string UserMessage::English() const {
  std::string english;
  for (size_t i = 0; text[i] != '\0'; ++i) {
    const char next = text[i + 1];
    const bool placeholder = text[i] == '%' && next >= '1' && next <= '9';
    // A placeholder without a matching argument is copied unchanged.
    if (placeholder && static_cast<size_t>(next - '1') < arguments.size()) {
      english += arguments[static_cast<size_t>(next - '1')];
      ++i;
    } else {
      english += text[i];
    }
  }
  return english;
}

}  // namespace kronvik
