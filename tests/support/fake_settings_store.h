#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/settings/settings_store.h"

namespace kronvik {

// A store held in memory: the stand-in for the real key in tests of the load and save order.
class FakeSettingsStore : public SettingsStore {
 public:
  // A value of a kind the program never writes (binary data, a list).
  struct OtherKind {
    bool operator==(const OtherKind&) const = default;
  };
  using Value = std::variant<int32_t, std::string, OtherKind>;

  bool Open(bool create) override;
  void Close() override;
  StoreRead<int32_t> ReadInteger(std::string_view name) override;
  StoreRead<std::string> ReadText(std::string_view name) override;
  bool WriteInteger(std::string_view name, int32_t value) override;
  bool WriteText(std::string_view name, std::string_view value) override;

  // Stores a value directly; the key then exists.
  void Set(const std::string& name, Value value);
  void Remove(const std::string& name) { m_values.erase(name); }
  // Writes of this value fail from now on.
  void FailWriteOf(const std::string& name) { m_failing.insert(name); }
  // The key cannot be created (a read-only store).
  void set_creatable(bool creatable) { m_creatable = creatable; }

  bool exists() const { return m_exists; }
  bool is_open() const { return m_open; }
  const std::map<std::string, Value, std::less<>>& values() const { return m_values; }
  // Names in the order they were read or written, failed attempts included.
  const std::vector<std::string>& reads() const { return m_reads; }
  const std::vector<std::string>& writes() const { return m_writes; }

 private:
  template <typename T>
  StoreRead<T> Read(std::string_view name);
  bool Write(std::string_view name, Value value);

  std::map<std::string, Value, std::less<>> m_values;
  std::set<std::string, std::less<>> m_failing;
  std::vector<std::string> m_reads;
  std::vector<std::string> m_writes;
  bool m_exists = false;
  bool m_creatable = true;
  bool m_open = false;
};

}  // namespace kronvik
