#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/message/user_message.h"
#include "core/settings/settings_store.h"

namespace kronvik {

// Reads a group of values in order and stops at the first one that fails: that read and
// every later one give nothing, and error() names the failed value.
class SettingsReader {
 public:
  explicit SettingsReader(SettingsStore& store) : m_store(store) {}

  std::optional<int32_t> Integer(std::string_view name);
  std::optional<bool> Flag(std::string_view name);
  // A missing text reads as an empty text; only a text of another kind fails.
  std::optional<std::string> Text(std::string_view name);

  bool Failed() const { return m_error.has_value(); }
  // "Failed to get data for '<name>'" or "Invalid data type for '<name>'"; none while none failed.
  const std::optional<UserMessage>& Error() const { return m_error; }

 private:
  template <typename T>
  std::optional<T> Take(const StoreRead<T>& read, std::string_view name);

  SettingsStore& m_store;
  std::optional<UserMessage> m_error;
};

}  // namespace kronvik
