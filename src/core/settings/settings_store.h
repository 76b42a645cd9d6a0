#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kronvik {

// Outcome of one read: the value is there, is not there, or is there in another kind.
enum class ReadStatus { kOk, kMissing, kWrongKind };

template <typename T>
struct StoreRead {
  ReadStatus status = ReadStatus::kMissing;
  T value{};
};

// The persistent key of the program: named values of three kinds (integer, flag, text).
// Reads and writes are valid only between Open and Close.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // Without create, fails when the key does not exist yet (a first run).
  virtual bool Open(bool create) = 0;
  virtual void Close() = 0;

  virtual StoreRead<int32_t> ReadInteger(std::string_view name) = 0;
  virtual StoreRead<std::string> ReadText(std::string_view name) = 0;
  virtual bool WriteInteger(std::string_view name, int32_t value) = 0;
  virtual bool WriteText(std::string_view name, std::string_view value) = 0;

  // Flags are stored as the integers 0 and 1; any non-zero integer reads as true.
  StoreRead<bool> ReadFlag(std::string_view name) {
    const StoreRead<int32_t> read = ReadInteger(name);
    return {read.status, read.value != 0};
  }
  bool WriteFlag(std::string_view name, bool value) { return WriteInteger(name, value ? 1 : 0); }
};

}  // namespace kronvik
