#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "core/settings/program_files.h"
#include "core/settings/settings_store.h"

namespace kronvik {

// The settings key on QSettings: an INI file on Linux, the user's registry on Windows.
// Every write is flushed at once, so a failure is reported for the value that caused it.
class QtSettingsStore : public SettingsStore {
 public:
  // The program's key: its INI settings file, on Windows HKCU\Software\<program name>.
  static std::unique_ptr<QtSettingsStore> ForProgram(const ProgramFiles& files);

  // location is an INI file path (IniFormat) or a registry path (NativeFormat on Windows).
  QtSettingsStore(QString location, QSettings::Format format);
  ~QtSettingsStore() override;

  bool Open(bool create) override;
  void Close() override;
  StoreRead<int32_t> ReadInteger(std::string_view name) override;
  StoreRead<std::string> ReadText(std::string_view name) override;
  bool WriteInteger(std::string_view name, int32_t value) override;
  bool WriteText(std::string_view name, std::string_view value) override;

 private:
  bool Exists() const;
  bool Write(std::string_view name, const QVariant& value);

  QString m_location;
  QSettings::Format m_format = QSettings::IniFormat;
  std::unique_ptr<QSettings> m_settings;
};

}  // namespace kronvik
