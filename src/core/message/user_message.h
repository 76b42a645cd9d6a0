#pragma once

#include <string>
#include <vector>

// Mark a text that a user reads for Qt's translation tools without Qt: lupdate reads both as
// QT_TRANSLATE_NOOP (the build and scripts/check-translations.sh tell it so), and the layers
// above translate the text where it is shown, in its context. The first gives the text; the
// second the context and the text, the first two fields of a UserMessage.
#define KRONVIK_TRANSLATE_NOOP(context, text) text
#define KRONVIK_MESSAGE(context, text) context, text

namespace kronvik {

// A sentence the core hands out for a user to read: its English text, with %1, %2 ... where
// the arguments go, and the context it is translated in. The arguments (names, numbers,
// system messages) are never translated.
struct UserMessage {
  const char* context = "";
  const char* text = "";
  std::vector<std::string> arguments;

  // The text with its arguments put in: what the terminal shows, and the words of the message
  // in English.
  std::string English() const;
};

}  // namespace kronvik
