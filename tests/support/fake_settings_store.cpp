/*
 * Keeps settings in a map and logs the name of each read and write before checking whether it can
 * succeed. Access through the store interface needs a successful Open first, while a test can
 * plant values directly at any time.
 */
#include "support/fake_settings_store.h"

namespace kronvik {

bool FakeSettingsStore::Open(bool create) {
  // An existing store opens whatever create says; a missing one needs both create and m_creatable.
  if (!m_exists && !(create && m_creatable)) return false;
  m_exists = true;
  m_open = true;
  return true;
}

void FakeSettingsStore::Close() { m_open = false; }

template <typename T>
StoreRead<T> FakeSettingsStore::Read(std::string_view name) {
  m_reads.emplace_back(name);
  const auto found = m_values.find(name);
  if (!m_open || found == m_values.end()) return {};
  // get_if gives null for another kind, so text "5" read as an integer yields kWrongKind and 0.
  if (const T* value = std::get_if<T>(&found->second)) return {ReadStatus::kOk, *value};
  return {ReadStatus::kWrongKind, T{}};
}

StoreRead<int32_t> FakeSettingsStore::ReadInteger(std::string_view name) {
  return Read<int32_t>(name);
}

StoreRead<std::string> FakeSettingsStore::ReadText(std::string_view name) {
  return Read<std::string>(name);
}

bool FakeSettingsStore::Write(std::string_view name, Value value) {
  m_writes.emplace_back(name);
  // A refused write leaves the earlier value in place.
  if (!m_open || m_failing.contains(name)) return false;
  m_values.insert_or_assign(std::string(name), std::move(value));
  return true;
}

bool FakeSettingsStore::WriteInteger(std::string_view name, int32_t value) {
  return Write(name, value);
}

bool FakeSettingsStore::WriteText(std::string_view name, std::string_view value) {
  return Write(name, std::string(value));
}

void FakeSettingsStore::Set(const std::string& name, Value value) {
  m_values.insert_or_assign(name, std::move(value));
  m_exists = true;
}

}  // namespace kronvik
