/*
 * Passes values to an open store until a write fails. The stored message is the stop flag, so
 * callers can write a whole group and ask for the error once at the end.
 */
#include "core/settings/settings_writer.h"

namespace kronvik {

UserMessage SetFailure(std::string_view name) {
  return {KRONVIK_MESSAGE("Settings", "Failed to set data for '%1'"), {std::string(name)}};
}

void SettingsWriter::Check(bool written, std::string_view name) {
  // Reached only while no error is set, so the first failure is never overwritten.
  if (!written) m_error = SetFailure(name);
}

void SettingsWriter::Integer(std::string_view name, int32_t value) {
  if (!m_error) Check(m_store.WriteInteger(name, value), name);
}

void SettingsWriter::Flag(std::string_view name, bool value) {
  if (!m_error) Check(m_store.WriteFlag(name, value), name);
}

void SettingsWriter::Text(std::string_view name, std::string_view value) {
  if (!m_error) Check(m_store.WriteText(name, value), name);
}

}  // namespace kronvik
