#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/message/user_message.h"
#include "core/settings/settings_store.h"

namespace kronvik {

// "Failed to set data for '<name>'": the value could not be written.
UserMessage SetFailure(std::string_view name);

// Writes values in order and stops at the first one that fails; later writes are skipped.
class SettingsWriter {
 public:
  explicit SettingsWriter(SettingsStore& store) : m_store(store) {}

  void Integer(std::string_view name, int32_t value);
  void Flag(std::string_view name, bool value);
  void Text(std::string_view name, std::string_view value);

  // "Failed to set data for '<name>'"; none while every write succeeded.
  const std::optional<UserMessage>& Error() const { return m_error; }

 private:
  void Check(bool written, std::string_view name);

  SettingsStore& m_store;
  std::optional<UserMessage> m_error;
};

}  // namespace kronvik
