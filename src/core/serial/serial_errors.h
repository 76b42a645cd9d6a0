#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "core/message/user_message.h"

namespace kronvik {

// A serial port failure: a fixed text followed by the system error code, which what() tells
// in English and Message() hands out for the user's language.
class SerialError : public std::runtime_error {
 public:
  const UserMessage& Message() const { return m_message; }

 protected:
  explicit SerialError(UserMessage message)
      : std::runtime_error(message.English()), m_message(std::move(message)) {}

 private:
  UserMessage m_message;
};

// The device named by Port could not be opened.
class SerialOpenError : public SerialError {
 public:
  explicit SerialOpenError(int error)
      : SerialError(
            {KRONVIK_MESSAGE("Serial", "Unable to open com port: %1"), {std::to_string(error)}}) {}
};

// The line settings were refused.
class SerialSetupError : public SerialError {
 public:
  explicit SerialSetupError(int error)
      : SerialError(
            {KRONVIK_MESSAGE("Serial", "Unable to set com state: %1"), {std::to_string(error)}}) {}
};

}  // namespace kronvik
