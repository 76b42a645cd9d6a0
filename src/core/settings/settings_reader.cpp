/*
 * Reads typed values from an open store and turns a failed read into a stored message. That
 * message also serves as the stop flag: once it is set, the reads return before they touch the
 * store, so it keeps naming the first value that failed.
 */
#include "core/settings/settings_reader.h"

namespace kronvik {

template <typename T>
std::optional<T> SettingsReader::Take(const StoreRead<T>& read, std::string_view name) {
  switch (read.status) {
    case ReadStatus::kOk:
      return read.value;
    case ReadStatus::kMissing:
      m_error = UserMessage{KRONVIK_MESSAGE("Settings", "Failed to get data for '%1'"),
                            {std::string(name)}};
      break;
    case ReadStatus::kWrongKind:
      m_error = UserMessage{KRONVIK_MESSAGE("Settings", "Invalid data type for '%1'"),
                            {std::string(name)}};
      break;
  }
  return std::nullopt;
}

std::optional<int32_t> SettingsReader::Integer(std::string_view name) {
  if (Failed()) return std::nullopt;
  return Take(m_store.ReadInteger(name), name);
}

std::optional<bool> SettingsReader::Flag(std::string_view name) {
  if (Failed()) return std::nullopt;
  return Take(m_store.ReadFlag(name), name);
}

std::optional<std::string> SettingsReader::Text(std::string_view name) {
  if (Failed()) return std::nullopt;
  StoreRead<std::string> read = m_store.ReadText(name);
  // The status is changed before Take sees it; otherwise a missing text would set the error and
  // stop the reads after it.
  if (read.status == ReadStatus::kMissing) read = {ReadStatus::kOk, {}};
  return Take(read, name);
}

}  // namespace kronvik
