#include "ui/qt_settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include <cerrno>
#include <optional>

namespace kronvik {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A decimal integer, however long.
bool IsInteger(const QString& text) {
  static const QRegularExpression kInteger(R"(^\s*[+-]?\d+\s*$)");
  return kInteger.match(text).hasMatch();
}

// The value of a key as the INI file holds it: the line's text after "=", without the blanks
// around it. A name "Group/Key" is the key of the section [Group], any other one of the general
// section.
std::optional<QString> WrittenText(const QString& path, const QString& name) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  const qsizetype slash = name.indexOf('/');
  const QString section = "[" + (slash < 0 ? QString("General") : name.left(slash)) + "]";
  const QString key = name.mid(slash + 1);
  std::optional<QString> found;
  bool inside = slash < 0;  // keys before any section belong to the general one
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith('[')) {
      inside = line == section;
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (inside && equals > 0 && line.left(equals).trimmed() == key) {
      found = line.mid(equals + 1).trimmed();
    }
  }
  return found;
}

// Only a regular file is read or written: opening a pipe or a device would hold the program for
// good (a pipe waits for its other end).
bool IsRegularOrMissing(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode);
}

}  // namespace

std::unique_ptr<QtSettingsStore> QtSettingsStore::ForProgram(const ProgramFiles& files) {
#ifdef _WIN32
  return std::make_unique<QtSettingsStore>(
      "HKEY_CURRENT_USER\\Software\\" + QString::fromStdString(files.name),
      QSettings::NativeFormat);
#else
  return std::make_unique<QtSettingsStore>(QString::fromStdString(files.SettingsFile()),
                                           QSettings::IniFormat);
#endif
}

QtSettingsStore::QtSettingsStore(QString location, QSettings::Format format)
    : m_location(std::move(location)), m_format(format) {}

QtSettingsStore::~QtSettingsStore() = default;

bool QtSettingsStore::Exists() const {
  // A file that cannot be read is a key that cannot be opened.
  if (m_format == QSettings::IniFormat) {
    QFile file(m_location);
    return QFileInfo(m_location).isFile() && file.open(QIODevice::ReadOnly);
  }
  // A registry key without values is as good as a missing one.
  const QSettings key(m_location, m_format);
  return !key.childKeys().isEmpty();
}

bool QtSettingsStore::Open(bool create) {
  Close();
  if (!create && !Exists()) return false;
  if (m_format == QSettings::IniFormat && !IsRegularOrMissing(m_location)) return false;
  m_settings = std::make_unique<QSettings>(m_location, m_format);
  // Also creates the missing directories of an INI file.
  if (create && !m_settings->isWritable()) {
    Close();
    return false;
  }
  return true;
}

void QtSettingsStore::Close() { m_settings.reset(); }

StoreRead<int32_t> QtSettingsStore::ReadInteger(std::string_view name) {
  if (!m_settings) return {};
  const QVariant value = m_settings->value(Utf8(name));
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      return {};
    case QMetaType::Int:
      return {ReadStatus::kOk, value.toInt()};
    case QMetaType::UInt:  // a registry DWORD holds the bits of a signed value
      return {ReadStatus::kOk, static_cast<int32_t>(value.toUInt())};
    case QMetaType::LongLong:
    case QMetaType::ULongLong:  // more than four bytes of data: the registry refuses the read
      return {};
    case QMetaType::QString:
      // An INI file holds every value as text; the registry has typed values.
      if (m_format == QSettings::IniFormat) {
        const QString text = value.toString();
        bool ok = false;
        const int parsed = text.toInt(&ok, 10);
        if (ok) return {ReadStatus::kOk, parsed};
        if (IsInteger(text)) return {};  // more than four bytes of data, as above
      }
      break;
    default:
      break;
  }
  return {ReadStatus::kWrongKind, 0};
}

StoreRead<std::string> QtSettingsStore::ReadText(std::string_view name) {
  if (!m_settings) return {};
  const QVariant value = m_settings->value(Utf8(name));
  if (!value.isValid()) return {};
  // A text with commas that was not written by us (unquoted) reads as a list.
  if (value.typeId() == QMetaType::QStringList && m_format == QSettings::IniFormat) {
    if (const auto written = WrittenText(m_location, Utf8(name))) {
      return {ReadStatus::kOk, written->toStdString()};
    }
  }
  if (value.typeId() != QMetaType::QString) return {ReadStatus::kWrongKind, {}};
  return {ReadStatus::kOk, value.toString().toStdString()};
}

bool QtSettingsStore::Write(std::string_view name, const QVariant& value) {
  if (!m_settings) return false;
  m_settings->setValue(Utf8(name), value);
  m_settings->sync();
  // A format error of the file read before is no write failure: the file is rewritten whole.
  return m_settings->status() != QSettings::AccessError;
}

bool QtSettingsStore::WriteInteger(std::string_view name, int32_t value) {
  return Write(name, QVariant(static_cast<int>(value)));
}

bool QtSettingsStore::WriteText(std::string_view name, std::string_view value) {
  return Write(name, QVariant(Utf8(value)));
}

}  // namespace kronvik
